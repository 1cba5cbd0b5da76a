/*
 * Reads and writes the semicolon-separated list of profile positions that the take-off works from.
 * readListFile checks the raw bytes in order: size, UTF-16 marks, BOM, blank, control characters,
 * then UTF-8 with a Windows-1251 fallback. It then picks the separator from the first line, splits
 * the text into records with splitRecords, and matches the header. Each position is parsed into a
 * ListEntry, and the first bad field stops the read with a message that names the record's
 * starting line. writeListFile always writes all eight columns with a BOM and CRLF line ends, and
 * readListFile accepts that layout.
 */
#include "profilelist/listfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "catalogue/cp1251.h"
#include "design/steel.h"
#include "profilelist/takeoff.h"

namespace profilelist {
namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
// The header is matched as a prefix, so a 4- or 6-column header must equal the first four or six
// of these names.
constexpr std::array<std::string_view, 8> header = {"Стандарт", "Профиль",    "Длина (м)", "Количество",
                                                    "Сечение",  "Зазор (мм)", "Сталь",     "Элемент"};
// Files written before pairs had the first four columns only, those written before grades six.
constexpr std::size_t singleColumns = 4;
constexpr std::size_t pairColumns = 6;

// A record keeps the line it started on, because a quoted field can run over several lines and
// messages should point at the start.
struct Record {
    std::vector<std::string> fields;
    std::size_t line = 0;
};

std::string lineText(std::size_t line)
{
    return "Строка " + std::to_string(line) + ": ";
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

// Length of the UTF-8 sequence at text[i], or 0 when it is malformed (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned min = 0;
    unsigned value = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, value = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u)
            return 0;
        value = (value << 6) | (byte(i + k) & 0x3Fu);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

// At most 40 characters of a value for a message, never cutting a character in two.
std::string quoted(std::string_view value)
{
    std::size_t end = 0;
    // Malformed bytes return 0 and do not advance end, so the loop still stops after 40 steps and
    // the value is cut at the bad byte.
    for (int characters = 0; end < value.size() && characters < 40; ++characters)
        end += sequenceLength(value, end);
    return "«" + std::string(value.substr(0, end)) + (end < value.size() ? "…»" : "»");
}

// True when the bytes hold a control character other than a tab or a line end.
bool binary(std::string_view text)
{
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return true;
    }
    return false;
}

// Where the bytes first fail as UTF-8, or empty.
std::string utf8Problem(std::string_view text)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0)
            return "Файл не в кодировке UTF-8 (строка " + std::to_string(line) + "): сохраните список в UTF-8.";
        // Line counting sees only single-byte characters here, and the newline is one of them.
        line += text[i] == '\n';
        i += length;
    }
    return {};
}

// Splits the text into records (RFC 4180). Empty error on success.
std::string splitRecords(std::string_view text, char separator, std::vector<Record> &records)
{
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        record.line = line;
        std::string field;
        bool more = true;
        while (more) {
            field.clear();
            // A field that opens with a quote runs to the matching quote, and a doubled quote
            // inside it stands for one quote, so a;"b""c" gives the fields a and b"c.
            if (i < text.size() && text[i] == '"') {
                const std::size_t opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size())
                        return lineText(opened) + "кавычка не закрыта.";
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    line += text[i] == '\n';
                    field += text[i++];
                }
                // Blanks after the closing quote are skipped, but anything else before the
                // separator or the line end is an error.
                while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                    ++i;
                if (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                    return lineText(line) + "после закрывающей кавычки лишние знаки.";
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"')
                        return lineText(line) + "кавычка внутри поля без кавычек.";
                    field += text[i++];
                }
            }
            record.fields.push_back(field);
            // After a separator another field always follows, so a line ending in ";" gets a
            // trailing empty field.
            if (i < text.size() && text[i] == separator) {
                ++i;
            } else {
                more = false;
                // CRLF, a lone CR and a lone LF each end a record.
                if (i < text.size() && text[i] == '\r')
                    ++i;
                if (i < text.size() && text[i] == '\n')
                    ++i;
                ++line;
            }
        }
        // Whitespace-only lines become one blank field and are dropped, but their line numbers are
        // still counted.
        const bool blank = record.fields.size() == 1 && trimmed(record.fields.front()).empty();
        if (!blank)
            records.push_back(std::move(record));
    }
    return {};
}

std::string arrangementNames()
{
    std::string names;
    for (const sections::Arrangement arrangement : sections::arrangements)
        names += (names.empty() ? "" : ", ") + std::string(sections::arrangementName(arrangement));
    return names;
}

// The arrangement and gap fields of a record: no value for a single profile (both empty).
Parsed<Pair> parsePair(std::string_view nameField, std::string_view gapField)
{
    const std::string name = trimmed(nameField), gapText = trimmed(gapField);
    // A single profile leaves both fields empty and gets no value and no error. A gap without an
    // arrangement is an error.
    if (name.empty() && gapText.empty())
        return {};
    if (name.empty())
        return {std::nullopt, "зазор " + quoted(gapText) + " указан, а сечение нет"};
    Pair pair;
    try {
        pair.arrangement = sections::arrangementFromName(name);
    } catch (const std::invalid_argument &) {
        return {std::nullopt, "сечения " + quoted(name) + " нет; бывают: " + arrangementNames()};
    }
    // For ChannelsBox the number is a width, which must be above zero and within largestDimension.
    // For every other arrangement it is a gap from 0 up to largestGap.
    const bool box = pair.arrangement == sections::Arrangement::ChannelsBox;
    const std::string what = box ? "ширина" : "зазор";
    if (gapText.empty())
        return {std::nullopt, "у сечения «" + name + "» не указан " + (box ? "размер B (ширина)" : "зазор")};
    // Digits with at most one decimal dot or comma, as a length is typed.
    std::string plain = gapText;
    for (char &c : plain)
        if (c == ',')
            c = '.';
    double gap = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), gap, std::chars_format::fixed);
    // Only digits with one dot get through. This rules out signs, exponents, "inf" and "nan",
    // which from_chars could otherwise accept.
    const bool digitsOnly = plain.find_first_not_of("0123456789.") == std::string::npos
                            && plain.find('.') == plain.rfind('.') && plain != ".";
    if (!digitsOnly || error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(gap))
        return {std::nullopt, quoted(gapText) + ": " + what + " — число миллиметров, например 10 или 12,5"};
    const double largest = box ? sections::largestDimension : sections::largestGap;
    if ((box && gap <= 0.0) || gap > largest)
        return {std::nullopt, quoted(gapText) + ": " + what + (box ? " больше 0 и не больше " : " от 0 до ")
                                  + lengthText(largest) + " мм"};
    // Checks the value is a whole number of tenths: 12,5 passes, while 12,55 rounds to a different
    // tenth and is refused.
    const double tenths = std::round(gap * 10.0) / 10.0;
    if (std::abs(tenths - gap) > 1e-9)
        return {std::nullopt, quoted(gapText) + ": " + what + " — с точностью до 0,1 мм"};
    pair.gap = tenths;
    return {pair, {}};
}

// The characters of a UTF-8 text that sequenceLength() reads through; text is valid UTF-8.
std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    // The step is at least one byte, so a malformed byte cannot stall the count.
    for (std::size_t i = 0; i < text.size(); i += std::max<std::size_t>(1, sequenceLength(text, i)))
        ++count;
    return count;
}

Text parseMarking(std::string_view text, std::string_view what, std::size_t longest)
{
    std::string value = trimmed(text);
    // The message ends with "а" for every label except "элемент".
    if (value.empty())
        return {{}, std::string(what) + " не указан" + (what == "элемент" ? "" : "а")};
    // The value is checked again here because parseSteel and parseGroup can be called on text that
    // readListFile has not checked.
    if (!utf8Problem(value).empty() || binary(value))
        return {{}, quoted(value) + ": в тексте недопустимые знаки"};
    if (characters(value) > longest)
        return {{}, quoted(value) + ": не длиннее " + std::to_string(longest) + " знаков"};
    return {value, {}};
}

std::string headerText()
{
    std::string text;
    for (std::string_view name : header)
        text += (text.empty() ? "" : ";") + std::string(name);
    return text;
}

} // namespace

Text parseSteel(std::string_view text)
{
    // A grade that design::Steel recognizes is stored under its canonical name. Other text is kept
    // as typed.
    Text read = parseMarking(text, "марка стали", longestSteel);
    if (read.error.empty())
        if (const std::optional<design::Steel> grade = design::Steel::grade(read.value))
            read.value = std::string(grade->name());
    return read;
}

Text parseGroup(std::string_view text)
{
    return parseMarking(text, "элемент", longestGroup);
}

ListFile readListFile(std::string_view bytes)
{
    // The size limit comes first, so no other check runs on an oversized input.
    if (bytes.size() > largestListFile)
        return {{}, "Файл слишком велик для списка профилей (больше 1 МБ)."};
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return {{}, "Файл в кодировке UTF-16: сохраните список в UTF-8."};
    // A BOM is taken as a promise of UTF-8, so a BOM-marked file with bad bytes is rejected rather
    // than decoded as Windows-1251.
    const bool marked = bytes.starts_with(bom);
    if (marked)
        bytes.remove_prefix(bom.size());
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {{}, "Файл пуст."};
    // Control characters first: binary data is rarely valid text either, and is better
    // called what it is.
    if (binary(bytes))
        return {{}, "Файл не похож на список профилей: в нём двоичные данные."};
    // decoded is declared outside the if because bytes points into it for the rest of the read.
    std::string decoded;
    if (std::string problem = utf8Problem(bytes); !problem.empty()) {
        if (marked)
            return {{}, problem};
        if (bytes.find('\x98') != std::string_view::npos) // the one byte Windows-1251 leaves undefined
            return {{}, "Файл ни в кодировке UTF-8, ни в Windows-1251: сохраните список в UTF-8."};
        decoded = catalogue::cp1251ToUtf8(bytes);
        bytes = decoded;
    }

    // The header's separator: ";" unless the header has none and has a ",".
    const std::string_view first = bytes.substr(0, bytes.find('\n'));
    // A header such as Стандарт,Профиль,Длина (м),Количество has no ";" and does have a ",", so
    // "," becomes the separator. Without that, ";" is used.
    const char separator =
        first.find(';') == std::string_view::npos && first.find(',') != std::string_view::npos ? ',' : ';';
    std::vector<Record> records;
    if (std::string problem = splitRecords(bytes, separator, records); !problem.empty())
        return {{}, problem};

    // Only blank records (a lone "" is one) give no header either.
    const std::size_t columns = records.empty() ? 0 : records.front().fields.size();
    // The header's column count sets the most fields a position may have. A position may have
    // fewer fields, but only 4, 6 or 8.
    bool isHeader = columns == header.size() || columns == pairColumns || columns == singleColumns;
    for (std::size_t k = 0; isHeader && k < columns; ++k)
        isHeader = trimmed(records.front().fields[k]) == header[k];
    if (!isHeader)
        return {{}, "Первая строка — не заголовок списка профилей «" + headerText() + "»."};
    if (records.size() == 1)
        return {{}, "В файле нет ни одной позиции."};
    // The header is excluded from the position count.
    if (records.size() - 1 > maxFilePositions)
        return {{}, "В файле больше " + std::to_string(maxFilePositions) + " позиций."};

    ListFile file;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const Record &record = records[r];
        const std::string at = lineText(record.line);
        const std::size_t fields = record.fields.size();
        // The message lists the columns the header asked for, even when the record has fewer
        // fields that would still be allowed.
        if (fields > columns || (fields != singleColumns && fields != pairColumns && fields != header.size()))
            return {{},
                    at + "полей " + std::to_string(fields)
                        + (columns == singleColumns ? ", а нужно 4: стандарт, профиль, длина, количество."
                           : columns == pairColumns
                               ? ", а нужно 6: стандарт, профиль, длина, количество, сечение, зазор."
                               : ", а нужно 8: стандарт, профиль, длина, количество, сечение, зазор, сталь, "
                                 "элемент.")};
        ListEntry entry;
        entry.section = trimmed(record.fields[0]);
        entry.designation = trimmed(record.fields[1]);
        entry.line = record.line;
        if (entry.section.empty())
            return {{}, at + "не указан стандарт."};
        if (entry.designation.empty())
            return {{}, at + "не указан профиль."};
        // The raw field goes to parseLength, which trims it itself. The trimmed text is used only
        // for quoting in the message.
        const Parsed<double> length = parseLength(record.fields[2]);
        if (!length.value)
            return {{}, at + quoted(trimmed(record.fields[2])) + ": " + length.error + "."};
        const Parsed<long> count = parseCount(record.fields[3]);
        if (!count.value)
            return {{}, at + quoted(trimmed(record.fields[3])) + ": " + count.error + "."};
        entry.length = *length.value;
        entry.count = *count.value;
        // A record with only four fields keeps the entry's default pair, steel and group.
        if (record.fields.size() > singleColumns) {
            Parsed<Pair> pair = parsePair(record.fields[4], record.fields[5]);
            if (!pair.error.empty())
                return {{}, at + pair.error + "."};
            entry.pair = pair.value;
        }
        if (record.fields.size() > pairColumns) {
            // An empty field leaves the entry's default value and gives no error.
            const auto marking = [&](std::string_view field, Text (*parse)(std::string_view), std::string &into) {
                if (trimmed(field).empty())
                    return std::string();
                Text read = parse(field);
                if (read.error.empty())
                    into = std::move(read.value);
                return read.error;
            };
            // Both fields are parsed before either error is checked. When both are bad, the steel
            // error is reported.
            for (const std::string &error : {marking(record.fields[6], parseSteel, entry.steel),
                                             marking(record.fields[7], parseGroup, entry.group)})
                if (!error.empty())
                    return {{}, at + error + "."};
        }
        file.entries.push_back(std::move(entry));
    }
    return file;
}

std::string writeListFile(const std::vector<ListEntry> &entries)
{
    // Values holding ";", ",", a quote or a line end are quoted with doubled quotes, so the file
    // reads back whichever separator a reader picks. Numbers from lengthText and to_string never
    // need quoting.
    const auto field = [](std::string_view value) {
        if (value.find_first_of(";,\"\r\n") == std::string_view::npos)
            return std::string(value);
        std::string text = "\"";
        for (char c : value) {
            if (c == '"')
                text += '"';
            text += c;
        }
        return text + '"';
    };
    std::string text(bom);
    text += headerText() + "\r\n";
    // A single profile writes its two pair columns empty, so a row looks like count;;;steel;group.
    for (const ListEntry &entry : entries)
        text += field(entry.section) + ';' + field(entry.designation) + ';' + lengthText(entry.length) + ';'
                + std::to_string(entry.count) + ';'
                + (entry.pair ? std::string(sections::arrangementName(entry.pair->arrangement)) + ';'
                                    + lengthText(entry.pair->gap)
                              : std::string(";"))
                + ';' + field(entry.steel) + ';' + field(entry.group) + "\r\n";
    return text;
}

} // namespace profilelist
