/*
 * Turns comparison expressions, each a field name, an operator and a number or quoted text joined
 * by AND, into Comparison records checked against the catalogue's fields. Tokenizer reads Filter
 * and Requirement text as Windows-1251 and FilterWithUnits text as UTF-8. It gives quoted texts
 * back in Windows-1251 and, outside Filter, joins a unit to its number. Parser keeps one token
 * ahead and builds a Comparison from each triple, and every error is a FilterError naming a
 * 1-based character position. Filter takes AND only in capitals; Requirement also reads ',' as a
 * decimal point and needs no AND between comparisons.
 */
#include "catalogue/expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "catalogue/cp1251.h"
#include "catalogue/errors.h"
#include "catalogue/quantities.h"
#include "catalogue/units.h"
#include "filter.h"

namespace catalogue {
namespace {

enum class TokenKind { Name, Text, Number, Operator, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // name, unquoted text, operator, or the number as typed
    double number = 0.0;
    std::size_t position = 0;   // 1-based character position in the expression
    const Unit *unit = nullptr; // a number's unit; none: the stored unit
    // Character position of the unit, used in unit errors.
    std::size_t unitPosition = 0;
};

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}
// A Windows-1251 letter outside ASCII: А-я, Ё, ё.
bool isCyrillic(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
}
bool isUnitCharacter(char c)
{
    // Digits and '/' let units such as cm2 and kg/m read as one word.
    return isLetter(c) || isCyrillic(c) || isDigit(c) || c == '/';
}
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters fold, so names match case-blind in ASCII but byte for byte elsewhere.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lower(a[k]) != lower(b[k]))
            return false;
    return true;
}

[[noreturn]] void fail(const std::string &what, std::size_t position)
{
    throw FilterError("The filter is not valid: " + what + " at character " + std::to_string(position) + ".");
}

std::string describeByte(unsigned char b)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("the byte 0x") + digits[b >> 4] + digits[b & 0xF];
}

// The length of the UTF-8 character that starts at s[at]; 0 when none starts there.
std::size_t utf8Length(std::string_view s, std::size_t at)
{
    const auto b = static_cast<unsigned char>(s[at]);
    // A lead byte 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx gives 4. A continuation byte or
    // one from 0xF8 gives 0, as does a character cut off by the end or followed by a byte that is
    // not 10xxxxxx.
    const std::size_t length = b < 0x80             ? 1
                               : (b & 0xE0) == 0xC0 ? 2
                               : (b & 0xF0) == 0xE0 ? 3
                               : (b & 0xF8) == 0xF0 ? 4
                                                    : 0;
    if (length == 0 || at + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The character at s[at]: printable ASCII and, in UTF-8, any whole character as typed;
// anything else by its byte.
std::string describe(std::string_view s, std::size_t at, bool utf8)
{
    const auto b = static_cast<unsigned char>(s[at]);
    // The space and control bytes fall through to the byte form, so a tab shows as the byte 0x09.
    if (b > 0x20 && b < 0x7F)
        return std::string("'") + s[at] + "'";
    if (b < 0x80)
        return describeByte(b);
    if (!utf8)
        return describeByte(b);
    const std::size_t length = utf8Length(s, at);
    return length == 0 ? describeByte(b) : "'" + std::string(s.substr(at, length)) + "'";
}

// The comparison operators a typed (UTF-8) expression may also write as one character.
struct TypedOperator {
    std::string_view character, op;
};
// Each character is matched byte for byte against the UTF-8 text and replaced by its ASCII
// operator.
constexpr TypedOperator typedOperators[] = {{"\u2265", ">="}, {"\u2264", "<="}};

class Tokenizer {
public:
    // A filter with units is read as typed, in UTF-8; the others in Windows-1251.
    Tokenizer(std::string_view s, Syntax syntax) : s_(s), syntax_(syntax), utf8_(syntax == Syntax::FilterWithUnits) {}

    // Returns one token per call; once the text is used up, every call returns End placed after
    // the last character. A name starts with an ASCII letter, so a Cyrillic byte outside quotes is
    // an unexpected character.
    Token next()
    {
        while (pos_ < s_.size() && isSpace(s_[pos_]))
            ++pos_;
        Token t;
        t.position = character(pos_);
        if (pos_ == s_.size())
            return t;
        const char c = s_[pos_];
        if (isLetter(c)) {
            const std::size_t start = pos_;
            while (pos_ < s_.size() && (isLetter(s_[pos_]) || isDigit(s_[pos_]) || s_[pos_] == '_'))
                ++pos_;
            t.kind = TokenKind::Name;
            t.text = std::string(s_.substr(start, pos_ - start));
            return t;
        }
        if (c == '\'')
            return quoted(t);
        // '-' or '.' starts a number only before a digit or point: "-5" and ".5" are numbers,
        // while a lone '-' is unexpected.
        if (isDigit(c)
            || ((c == '-' || c == '.') && pos_ + 1 < s_.size() && (isDigit(s_[pos_ + 1]) || s_[pos_ + 1] == '.')))
            return number(t);
        if (c == '=' || c == '<' || c == '>') {
            t.kind = TokenKind::Operator;
            t.text = c;
            ++pos_;
            // This also reads "==", so the parser can reject it by name.
            if (pos_ < s_.size() && (s_[pos_] == '=' || (c == '<' && s_[pos_] == '>'))) {
                t.text += s_[pos_];
                ++pos_;
            }
            return t;
        }
        if (utf8_)
            for (const TypedOperator &typed : typedOperators)
                if (s_.substr(pos_, typed.character.size()) == typed.character) {
                    t.kind = TokenKind::Operator;
                    t.text = typed.op;
                    pos_ += typed.character.size();
                    return t;
                }
        fail("unexpected " + describe(s_, pos_, utf8_), t.position);
    }

private:
    // The 1-based character position of a byte offset: in UTF-8, continuation bytes count
    // for nothing.
    std::size_t character(std::size_t byte) const
    {
        if (!utf8_)
            return byte + 1;
        // For example in "é>5" the '>' at byte 2 is character 2, since é takes two bytes.
        std::size_t count = 1;
        for (std::size_t k = 0; k < byte && k < s_.size(); ++k)
            count += (static_cast<unsigned char>(s_[k]) & 0xC0) != 0x80;
        return count;
    }

    // A doubled quote stands for one, so 'it''s' gives it's, and a missing closing quote is
    // reported at the opening one. In UTF-8 the finished text is converted, so texts of every
    // syntax reach the comparison in Windows-1251.
    Token quoted(Token &t)
    {
        ++pos_;
        t.kind = TokenKind::Text;
        for (;;) {
            if (pos_ == s_.size())
                fail("the text that begins here has no closing quote", t.position);
            if (s_[pos_] == '\'') {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
                    t.text += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                if (utf8_)
                    t.text = utf8ToCp1251(t.text);
                return t;
            }
            t.text += s_[pos_++];
        }
    }

    // -?digits(.digits)? with ',' for '.' in a requirement; outside a filter a unit may
    // follow, with or without a space. A letter or a second point right after it makes
    // the whole a malformed number.
    Token number(Token &t)
    {
        const bool comma = syntax_ == Syntax::Requirement;
        const std::size_t start = pos_;
        if (s_[pos_] == '-')
            ++pos_;
        std::string plain(s_.substr(start, pos_ - start));
        bool digits = false, point = false, fraction = false, junk = false;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (isDigit(c)) {
                (point ? fraction : digits) = true;
                plain += c;
            } else if ((c == '.' || (comma && c == ',')) && !point) {
                point = true;
                plain += '.';
            } else {
                break;
            }
            ++pos_;
        }
        const std::size_t numberEnd = pos_;
        // A plain Filter reads no unit, so there "400mm" is junk and fails as a malformed number.
        if (syntax_ != Syntax::Filter)
            unit(t);
        while (pos_ < s_.size()
               && (isLetter(s_[pos_]) || isDigit(s_[pos_]) || s_[pos_] == '.' || s_[pos_] == '_'
                   || (comma && s_[pos_] == ','))) {
            ++pos_;
            junk = true;
        }
        // With a unit and no junk the text is just the number, "400" for "400 mm"; otherwise it
        // runs to the end of the junk, so the error quotes it whole.
        t.text = std::string(s_.substr(start, (t.unit && !junk ? numberEnd : pos_) - start));
        if (junk || (!digits && !fraction) || (point && !fraction))
            fail("'" + typed(t.text) + "' is not a number", t.position);
        // The unit's power of ten goes into the text, so that "400mm" reads as exactly 40.
        if (t.unit && t.unit->exponent != 0)
            plain += "e" + std::to_string(t.unit->exponent);
        const auto [end, error] =
            std::from_chars(plain.data(), plain.data() + plain.size(), t.number, std::chars_format::general);
        // A number too large for a double, such as 1 followed by 400 zeros, is reported as out of
        // range.
        if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(t.number))
            fail("the number '" + typed(t.text) + "' is out of range", t.position);
        t.kind = TokenKind::Number;
        return t;
    }

    // A unit right after a number, or after spaces when it is one: "400mm", "400 mm". A
    // word right after the number that is no unit is an error; after a space it is the
    // next comparison's.
    void unit(Token &t)
    {
        std::size_t at = pos_;
        while (at < s_.size() && isSpace(s_[at]))
            ++at;
        std::size_t end = at;
        // In UTF-8 every byte of a letter outside ASCII is above 0x7F.
        while (end < s_.size() && (isUnitCharacter(s_[end]) || (utf8_ && static_cast<unsigned char>(s_[end]) >= 0x80)))
            ++end;
        const std::string_view word = s_.substr(at, end - at);
        const std::string cp1251 = utf8_ ? utf8ToCp1251(word) : std::string(word);
        // The lookup is given the Windows-1251 form, so a UTF-8 word is converted first.
        if (const Unit *found = word.empty() ? nullptr : findUnit(cp1251)) {
            t.unit = found;
            t.unitPosition = character(at);
            pos_ = end;
        } else if (at == pos_ && !word.empty()
                   && (isLetter(word.front()) || static_cast<unsigned char>(word.front()) >= 0x80)) {
            fail("unknown unit '" + typed(word) + "' (mm, cm, cm2, cm3, cm4, kg/m...)", character(at));
        }
    }

    // A piece of the expression in UTF-8, as the user typed it.
    std::string typed(std::string_view piece) const { return utf8_ ? std::string(piece) : cp1251ToUtf8(piece); }

    std::string_view s_;
    Syntax syntax_;
    bool utf8_ = false;
    std::size_t pos_ = 0;
};

// Anything else, ">=" included, gives GreaterOrEqual; the parser rejects "==" before calling this.
Compare toCompare(const std::string &op)
{
    if (op == "=")
        return Compare::Equal;
    if (op == "<>")
        return Compare::NotEqual;
    if (op == "<")
        return Compare::Less;
    if (op == "<=")
        return Compare::LessOrEqual;
    if (op == ">")
        return Compare::Greater;
    return Compare::GreaterOrEqual;
}

class Parser {
public:
    // Reads the first token at once, so token_ always holds the next unread token.
    Parser(std::string_view expression, const std::vector<FieldDescriptor> &fields, Syntax syntax)
        : tokens_(expression, syntax), fields_(fields), syntax_(syntax)
    {
        advance();
    }

    // An empty or blank expression gives no comparisons, and a trailing AND fails. Requirement may
    // also run comparisons together, as in "a >= 10 b <= 5".
    std::vector<Comparison> parse()
    {
        std::vector<Comparison> out;
        if (token_.kind == TokenKind::End)
            return out;
        out.push_back(comparison());
        while (token_.kind != TokenKind::End) {
            if (isAnd()) {
                advance();
                if (token_.kind == TokenKind::End)
                    fail("expected a comparison after AND", token_.position);
            } else if (syntax_ != Syntax::Requirement || token_.kind != TokenKind::Name) {
                fail("unexpected text after the comparison", token_.position);
            }
            out.push_back(comparison());
        }
        return out;
    }

private:
    void advance() { token_ = tokens_.next(); }

    bool isAnd() const
    {
        if (token_.kind != TokenKind::Name)
            return false;
        return syntax_ == Syntax::Filter ? token_.text == "AND" : sameIgnoringCase(token_.text, "AND");
    }

    // A missing value is reported before an unknown field, and for a known text-only field the
    // message asks for a quoted text. A text value needs a Text field and '='. A number needs
    // holdsNumbers, so text fields other than Type and Marka can be compared with numbers and are
    // parsed when filtered.
    Comparison comparison()
    {
        if (token_.kind != TokenKind::Name)
            fail("expected a field name", token_.position);
        const Token name = token_;
        advance();
        if (token_.kind != TokenKind::Operator)
            fail("expected '=' after the field name", token_.position);
        const Token op = token_;
        if (op.text == "==")
            fail("the operator '==' is not supported", op.position);
        advance();
        const Token value = token_;
        const int index = resolveField(fields_, name.text);
        const bool numbers = index >= 0 && holdsNumbers(fields_[static_cast<std::size_t>(index)]);
        if (value.kind != TokenKind::Text && value.kind != TokenKind::Number) {
            if (index >= 0 && !numbers)
                fail("expected a quoted text after '" + op.text + "'", value.position);
            fail("expected a number or a quoted text after '" + op.text + "'", value.position);
        }
        advance();

        if (index < 0)
            fail("there is no field '" + name.text + "'", name.position);
        const FieldDescriptor &field = fields_[static_cast<std::size_t>(index)];
        Comparison c;
        c.field = static_cast<std::size_t>(index);
        c.op = toCompare(op.text);
        c.position = name.position;
        if (value.kind == TokenKind::Text) {
            if (field.type != TypeCode::Text)
                fail("the field '" + name.text + "' holds numbers and cannot be compared with a text", name.position);
            if (c.op != Compare::Equal)
                fail("the operator '" + op.text + "' is not supported for a text", op.position);
            c.text = value.text;
        } else {
            if (!numbers)
                fail("the field '" + name.text + "' holds texts and cannot be compared with a number", name.position);
            if (value.unit)
                checkUnit(name, field, *value.unit, value.unitPosition);
            c.numeric = true;
            c.number = value.number;
            // Only the unit's text is kept; the number already holds its unit's power of ten.
            c.unit = value.unit ? std::string(value.unit->text) : std::string();
        }
        return c;
    }

    // Fields measured as Other take no unit. Any other field needs a unit of its own measure, and
    // the error names that measure and its stored unit.
    static void checkUnit(const Token &name, const FieldDescriptor &field, const Unit &unit, std::size_t position)
    {
        const Measure measure = measureOf(field.name);
        const std::string typed = cp1251ToUtf8(unit.text);
        if (measure == Measure::Other)
            fail("'" + name.text + "' takes no unit, yet '" + typed + "' follows its number", position);
        if (measure != unit.measure)
            fail("the unit '" + typed + "' does not fit '" + name.text + "', " + std::string(measureName(measure))
                     + " in " + std::string(storedUnit(measure)),
                 position);
    }

    Tokenizer tokens_;
    const std::vector<FieldDescriptor> &fields_;
    Syntax syntax_;
    Token token_;
};

} // namespace

namespace detail {
// The first ASCII case-blind match wins; -1 when no field matches.
int findField(const std::vector<FieldDescriptor> &fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameIgnoringCase(fields[i].name, name))
            return static_cast<int>(i);
    return -1;
}
} // namespace detail

std::vector<Comparison> parseExpression(std::string_view expression, const std::vector<FieldDescriptor> &fields,
                                        Syntax syntax)
{
    return Parser(expression, fields, syntax).parse();
}

// Tries a grid symbol first, then an exact name, then a case-blind one. Because of the exact pass,
// when two fields differ only in case, the one typed wins. A symbol whose field is missing gives
// -1 without trying the other passes.
int resolveField(const std::vector<FieldDescriptor> &fields, std::string_view name)
{
    // The grid's symbols stand for the record fields under them.
    for (const Quantity &q : quantityTable)
        if (q.grid && q.symbol == name)
            return detail::findField(fields, q.field);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return static_cast<int>(i);
    return detail::findField(fields, name);
}

// A text field counts as numeric unless it is named Type or Marka, in any ASCII case.
bool holdsNumbers(const FieldDescriptor &field)
{
    if (field.type == TypeCode::Double)
        return true;
    return !sameIgnoringCase(field.name, "Type") && !sameIgnoringCase(field.name, "Marka");
}

// The reverse of the grid mapping in resolveField; a field with no symbol keeps its name.
std::string_view fieldSymbol(std::string_view fieldName)
{
    for (const Quantity &q : quantityTable)
        if (q.grid && q.field == fieldName)
            return q.symbol;
    return fieldName;
}

} // namespace catalogue
