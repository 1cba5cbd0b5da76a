/*
 * Reads and writes the stored packet: a 4-byte length word, a 24-byte header, the field
 * descriptors with their property lists, the data-set properties, then the rows. readLayout checks
 * everything before the rows through the bounds-checked Cursor and derives a codec per field.
 * readPacket then walks the rows with readRows and a sink that turns each value into a Value.
 * writePacket builds the same bytes in one pass, writing zeros for the length and the first-row
 * offset and patching them once they are known. Every integer is little-endian on both sides.
 */
#include "catalogue/packet.h"

#include <bit>

#include "packet_format.h"

namespace catalogue {
namespace detail {

// Assembles the eight bytes little-endian. The loop starts at the last byte, so each shift moves
// the earlier bytes up and p[0] ends in the lowest bits. That is the order in which writePacket
// puts the two 32-bit halves. p must have eight readable bytes, which readRows checks before it
// calls the sink.
double getDouble(const std::byte *p)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | std::to_integer<std::uint64_t>(p[i]);
    return std::bit_cast<double>(bits);
}

namespace {

// Formats the low 16 bits as 0x followed by four upper-case hex digits, highest first, so 0x1F
// becomes 0x001F; higher bits are ignored.
std::string hex16(unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
        s += digits[(value >> shift) & 0xF];
    return s;
}

// Reads the descriptors and property lists, each read checked against the packet's end.
class Cursor {
public:
    // pos and end are block offsets, and end is the packet's end. pos must not exceed end;
    // readLayout ensures this by checking that the packet holds its whole header before it creates
    // the Cursor.
    Cursor(std::span<const std::byte> block, std::size_t pos, std::size_t end) : block_(block), pos_(pos), end_(end) {}

    std::size_t pos() const { return pos_; }

    // Written as end_ - pos_ < n rather than pos_ + n > end_, so a large n cannot wrap around.
    // This relies on pos_ never passing end_, which every read keeps by checking before it
    // advances. The error carries the offset of the read that failed.
    void need(std::size_t n, const char *what) const
    {
        if (end_ - pos_ < n)
            throw PacketError(std::string(what) + " runs past the end of the packet", pos_);
    }
    std::uint8_t u8(const char *what)
    {
        need(1, what);
        return std::to_integer<std::uint8_t>(block_[pos_++]);
    }
    std::uint16_t u16(const char *what)
    {
        need(2, what);
        const auto v = get16(block_.data() + pos_);
        pos_ += 2;
        return v;
    }
    std::uint32_t u32(const char *what)
    {
        need(4, what);
        const auto v = get32(block_.data() + pos_);
        pos_ += 4;
        return v;
    }
    // A one-byte length from 1 to 255, then that many bytes taken as they are, with no check on
    // their encoding. An empty name is reported at the offset of its length byte.
    std::string name(const char *what)
    {
        const std::size_t at = pos_;
        const std::uint8_t n = u8(what);
        if (n == 0)
            throw PacketError(std::string(what) + " is empty", at);
        need(n, what);
        std::string s(reinterpret_cast<const char *>(block_.data() + pos_), n);
        pos_ += n;
        return s;
    }

    // A property is its name, a 16-bit value size, a 16-bit type code and then the value. Only 16-
    // and 32-bit integers are accepted, and the size must agree with the type: 2 or 4. The 16-bit
    // value is read unsigned and then reinterpreted, so the bytes FF FF give -1. Errors point at
    // the size or the type word, not at the name.
    Property property()
    {
        Property p;
        p.name = name("a property name");
        const std::size_t sizeAt = pos_;
        const std::uint16_t size = u16("a property's value size");
        const std::size_t typeAt = pos_;
        const std::uint16_t type = u16("a property's type code");
        if (type == static_cast<std::uint16_t>(TypeCode::Int16)) {
            if (size != 2)
                throw PacketError("property '" + p.name + "' has value size " + std::to_string(size)
                                      + " for a 16-bit integer",
                                  sizeAt);
            p.type = TypeCode::Int16;
            p.value = static_cast<std::int16_t>(u16("a property value"));
        } else if (type == static_cast<std::uint16_t>(TypeCode::Int32)) {
            if (size != 4)
                throw PacketError("property '" + p.name + "' has value size " + std::to_string(size)
                                      + " for a 32-bit integer",
                                  sizeAt);
            p.type = TypeCode::Int32;
            p.value = static_cast<std::int32_t>(u32("a property value"));
        } else {
            throw PacketError("property '" + p.name + "' has the unknown type code " + hex16(type), typeAt);
        }
        return p;
    }

    // A 16-bit count followed by that many properties, so the reservation is at most 65535 entries
    // whatever the packet claims.
    std::vector<Property> properties(const char *what)
    {
        const std::uint16_t count = u16(what);
        std::vector<Property> list;
        list.reserve(count);
        for (std::uint16_t i = 0; i < count; ++i)
            list.push_back(property());
        return list;
    }

private:
    std::span<const std::byte> block_;
    std::size_t pos_;
    std::size_t end_;
};

} // namespace

// Takes the whole block, length word included. The length word must account for exactly the bytes
// after it, no fewer and no more. The signature, version and header size must equal kSignature,
// kVersion and kHeaderSize. The header holds the field count at packet offset 12 (16 bits), the
// row count at 14 (32 bits) and the first row at 22 (16 bits). Every error offset is a block
// offset, which is why kLengthWord is added.
Layout readLayout(std::span<const std::byte> block)
{
    const std::byte *const b = block.data();
    if (block.size() < kLengthWord)
        throw PacketError("the block has " + std::to_string(block.size()) + " bytes, fewer than its length word", 0);
    const std::size_t length = get32(b);
    const std::size_t present = block.size() - kLengthWord;
    if (length > present)
        throw PacketError("the packet length " + std::to_string(length) + " exceeds the " + std::to_string(present)
                              + " bytes present",
                          0);
    if (length < present)
        throw PacketError(std::to_string(present - length) + " bytes follow the end of the packet",
                          kLengthWord + length);
    // Checked only after the exact length match, so length is now the true packet size and the 24
    // header bytes can be read directly.
    if (length < kHeaderSize)
        throw PacketError("the packet has " + std::to_string(length) + " bytes, fewer than its header", kLengthWord);

    const std::byte *const h = b + kLengthWord;
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (std::to_integer<std::uint8_t>(h[i]) != kSignature[i])
            throw PacketError("the packet signature is wrong", kLengthWord + i);
    }
    if (const auto version = get32(h + 4); version != kVersion)
        throw PacketError("the format version " + std::to_string(version) + " is not supported", kLengthWord + 4);
    if (const auto headerSize = get32(h + 8); headerSize != kHeaderSize)
        throw PacketError("the header size " + std::to_string(headerSize) + " is not 24", kLengthWord + 8);
    const std::size_t fieldCount = get16(h + 12);
    if (fieldCount == 0)
        throw PacketError("the packet declares no fields", kLengthWord + 12);
    const std::size_t rowCount = get32(h + 14);
    const std::size_t firstRow = get16(h + 22);

    Layout layout;
    layout.end = kLengthWord + length;
    layout.rowCount = rowCount;
    layout.firstRow = kLengthWord + firstRow;
    layout.fields.reserve(fieldCount);
    layout.codecs.reserve(fieldCount);

    Cursor in(block, kLengthWord + kHeaderSize, layout.end);
    // The least a row can take: the row status byte, the field status bytes, 8 bytes per number
    // field and the length prefix of each text field. For three fields (a number, a text of size
    // 2, a number) this is 1 + 1 + 8 + 2 + 8 = 20 bytes.
    std::size_t minRowSize = 1 + statusBytes(fieldCount);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        FieldDescriptor f;
        f.name = in.name("a field name");
        const std::size_t sizeAt = in.pos();
        f.size = in.u16("a field size");
        const std::size_t typeAt = in.pos();
        const std::uint16_t type = in.u16("a field type code");
        f.attributes = in.u16("a field's attributes");
        f.properties = in.properties("a field's property count");

        FieldCodec codec;
        // Only numbers of size 8 and texts with a 1-, 2- or 4-byte length prefix are known. A text
        // field's size is the width of its length prefix, not of its text.
        if (type == static_cast<std::uint16_t>(TypeCode::Double)) {
            if (f.size != 8)
                throw PacketError("number field '" + f.name + "' has size " + std::to_string(f.size) + ", not 8",
                                  sizeAt);
            f.type = TypeCode::Double;
            minRowSize += 8;
        } else if (type == static_cast<std::uint16_t>(TypeCode::Text)) {
            if (f.size != 1 && f.size != 2 && f.size != 4)
                throw PacketError("text field '" + f.name + "' has size " + std::to_string(f.size) + ", not 1, 2 or 4",
                                  sizeAt);
            f.type = TypeCode::Text;
            codec.text = true;
            codec.prefix = static_cast<std::uint8_t>(f.size);
            // Any property named WIDTH caps the text length the rows may hold; when there are
            // several, the last one wins. Its value is a 16- or 32-bit integer, so a negative
            // value is rejected before the cast.
            for (const Property &p : f.properties) {
                if (p.name != "WIDTH")
                    continue;
                if (p.value < 0)
                    throw PacketError("text field '" + f.name + "' declares a negative WIDTH", sizeAt);
                codec.maxLength = static_cast<std::uint32_t>(p.value);
            }
            minRowSize += f.size;
        } else {
            throw PacketError("field '" + f.name + "' has the unknown type code " + hex16(type), typeAt);
        }
        layout.fields.push_back(std::move(f));
        layout.codecs.push_back(codec);
    }
    // The data-set properties follow the last field descriptor directly.
    layout.properties = in.properties("the data-set property count");

    // The header's first-row offset must land exactly where the descriptors end, so no bytes lie
    // unread between them and the rows.
    if (in.pos() != layout.firstRow)
        throw PacketError("the header puts the first row at packet offset " + std::to_string(firstRow)
                              + " but the field list ends at packet offset " + std::to_string(in.pos() - kLengthWord),
                          kLengthWord + 22);
    // Bounds the row count before anything is allocated for it.
    if (rowCount > (layout.end - layout.firstRow) / minRowSize)
        throw PacketError("the row count " + std::to_string(rowCount) + " cannot fit in the "
                              + std::to_string(layout.end - layout.firstRow) + " bytes of rows",
                          kLengthWord + 14);
    // From here on, rowCount times minRowSize fits in the rows' bytes, which bounds the
    // reservation in readPacket.
    return layout;
}

// Rows are numbered from 1 in the message. A field index outside the fields, such as the SIZE_MAX
// that readRows passes for status bytes, leaves the field name out.
void throwRowError(const Layout &layout, std::size_t row, std::size_t field, std::size_t offset,
                   const std::string &what)
{
    std::string where = "row " + std::to_string(row + 1);
    if (field < layout.fields.size())
        where += ", field '" + layout.fields[field].name + "'";
    throw PacketError(where + ": " + what, offset);
}

} // namespace detail

namespace {

// Appends each value that readRows reports to values, in row-major order; the row and field
// arguments are ignored because the order alone places each value. Texts become string_views into
// block itself, so they stay valid only as long as the block's bytes do.
struct ValueSink {
    std::span<const std::byte> block;
    std::vector<Value> &values;

    void number(std::size_t, std::size_t, std::size_t offset)
    {
        values.emplace_back(detail::getDouble(block.data() + offset));
    }
    void text(std::size_t, std::size_t, std::size_t offset, std::size_t length)
    {
        values.emplace_back(std::string_view(reinterpret_cast<const char *>(block.data() + offset), length));
    }
};

// Writes the low byte first; only the low 16 bits of v are written.
void put16(std::vector<std::byte> &out, std::uint32_t v)
{
    out.push_back(static_cast<std::byte>(v & 0xFF));
    out.push_back(static_cast<std::byte>(v >> 8 & 0xFF));
}

// Writes the low half first, so the four bytes come out little-endian.
void put32(std::vector<std::byte> &out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The limit is on bytes, because the length is a single byte: a name of 200 two-byte UTF-8
// characters is 400 bytes and is rejected.
void putName(std::vector<std::byte> &out, const std::string &name, const char *what)
{
    if (name.empty() || name.size() > 255)
        throw CatalogueError(std::string("The ") + what + " '" + name + "' must have 1 to 255 characters.");
    out.push_back(static_cast<std::byte>(name.size()));
    for (const char c : name)
        out.push_back(static_cast<std::byte>(c));
}

// Writes what Cursor::properties reads: a 16-bit count, then for each property its name, value
// size, type code and value. A 16-bit value is range-checked and stored as two's complement bytes,
// so -1 becomes FF FF; a 32-bit value is written as its bit pattern.
void putProperties(std::vector<std::byte> &out, const std::vector<Property> &properties)
{
    if (properties.size() > 0xFFFF)
        throw CatalogueError("Too many properties for one list.");
    put16(out, static_cast<std::uint32_t>(properties.size()));
    for (const Property &p : properties) {
        putName(out, p.name, "property name");
        if (p.type == TypeCode::Int16) {
            if (p.value < INT16_MIN || p.value > INT16_MAX)
                throw CatalogueError("The value of property '" + p.name + "' does not fit 16 bits.");
            put16(out, 2);
            put16(out, static_cast<std::uint16_t>(p.type));
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(p.value)));
        } else if (p.type == TypeCode::Int32) {
            put16(out, 4);
            put16(out, static_cast<std::uint16_t>(p.type));
            put32(out, static_cast<std::uint32_t>(p.value));
        } else {
            throw CatalogueError("Property '" + p.name + "' must be a 16- or 32-bit integer.");
        }
    }
}

} // namespace

// Checks the layout and then every row before returning, so any fault throws PacketError and no
// partial packet comes back. The reservation is bounded because readLayout capped rowCount by the
// bytes present.
Packet readPacket(std::span<const std::byte> block)
{
    detail::Layout layout = detail::readLayout(block);
    Packet packet;
    packet.rowCount = layout.rowCount;
    packet.values.reserve(layout.rowCount * layout.fields.size());
    ValueSink sink{block, packet.values};
    detail::readRows(block, layout, sink);
    // Moved only after readRows, which reads layout.fields for the field count and for the names
    // in its errors. Moving them earlier would leave readRows zero fields to walk.
    packet.fields = std::move(layout.fields);
    packet.properties = std::move(layout.properties);
    return packet;
}

// Each row must have one value per field: a double for a number field and a string_view for a text
// field. A text's length is limited by its prefix width, or by a WIDTH property when that is
// smaller.
std::vector<std::byte> writePacket(const std::vector<FieldDescriptor> &fields, const std::vector<Property> &properties,
                                   const std::vector<std::vector<Value>> &rows)
{
    if (fields.empty() || fields.size() > 0xFFFF)
        throw CatalogueError("A packet needs 1 to 65535 fields.");
    if (rows.size() > UINT32_MAX)
        throw CatalogueError("Too many rows for one packet.");

    // The longest text each field accepts. Number fields keep SIZE_MAX, which is never read.
    std::vector<std::size_t> maxLength(fields.size(), SIZE_MAX);
    std::vector<std::byte> out;
    put32(out, 0); // the length, known at the end
    for (const std::uint8_t b : detail::kSignature)
        out.push_back(static_cast<std::byte>(b));
    put32(out, detail::kVersion);
    put32(out, detail::kHeaderSize);
    put16(out, static_cast<std::uint32_t>(fields.size()));
    put32(out, static_cast<std::uint32_t>(rows.size()));
    put32(out, detail::kAttributes);
    put16(out, 0); // the first-row offset, known after the descriptors

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDescriptor &f = fields[i];
        putName(out, f.name, "field name");
        if (f.type == TypeCode::Double) {
            if (f.size != 8)
                throw CatalogueError("Number field '" + f.name + "' must have size 8.");
        } else if (f.type == TypeCode::Text) {
            if (f.size != 1 && f.size != 2 && f.size != 4)
                throw CatalogueError("Text field '" + f.name + "' must have size 1, 2 or 4.");
            // The largest length the prefix can hold: 255 for size 1, 65535 for size 2, and
            // UINT32_MAX for size 4, taken directly. A WIDTH that is negative or not smaller
            // leaves this limit unchanged.
            maxLength[i] = f.size == 4 ? UINT32_MAX : (std::size_t{1} << (8 * f.size)) - 1;
            for (const Property &p : f.properties) {
                if (p.name == "WIDTH" && p.value >= 0 && static_cast<std::size_t>(p.value) < maxLength[i])
                    maxLength[i] = static_cast<std::size_t>(p.value);
            }
        } else {
            throw CatalogueError("Field '" + f.name + "' must be a number or a text field.");
        }
        put16(out, f.size);
        put16(out, static_cast<std::uint16_t>(f.type));
        put16(out, f.attributes);
        putProperties(out, f.properties);
    }
    putProperties(out, properties);

    // The first-row offset counts from the packet start, after the length word, as readLayout
    // expects. It is patched into header bytes 22 and 23, low byte first.
    const std::size_t firstRow = out.size() - detail::kLengthWord;
    if (firstRow > 0xFFFF)
        throw CatalogueError("The field descriptors take more than 65535 bytes.");
    out[detail::kLengthWord + 22] = static_cast<std::byte>(firstRow & 0xFF);
    out[detail::kLengthWord + 23] = static_cast<std::byte>(firstRow >> 8);

    const std::size_t status = detail::statusBytes(fields.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<Value> &row = rows[r];
        if (row.size() != fields.size())
            throw CatalogueError("Row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) + " values for "
                                 + std::to_string(fields.size()) + " fields.");
        // The row status byte and the field status bytes, all zero, as readRows requires.
        out.insert(out.end(), 1 + status, std::byte{0});
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldDescriptor &f = fields[i];
            if (f.type == TypeCode::Double) {
                const double *number = std::get_if<double>(&row[i]);
                if (!number)
                    throw CatalogueError("Row " + std::to_string(r + 1) + ", field '" + f.name + "' needs a number.");
                // The double's bit pattern as two 32-bit halves, low half first. This gives eight
                // little-endian bytes, in the order getDouble reads them.
                const auto bits = std::bit_cast<std::uint64_t>(*number);
                put32(out, static_cast<std::uint32_t>(bits));
                put32(out, static_cast<std::uint32_t>(bits >> 32));
                continue;
            }
            const std::string_view *text = std::get_if<std::string_view>(&row[i]);
            if (!text)
                throw CatalogueError("Row " + std::to_string(r + 1) + ", field '" + f.name + "' needs a text.");
            // Checked against the limit set while writing the descriptors, so the length always
            // fits the prefix written next.
            if (text->size() > maxLength[i])
                throw CatalogueError("Row " + std::to_string(r + 1) + ", field '" + f.name + "': the text of "
                                     + std::to_string(text->size()) + " characters is longer than the field allows ("
                                     + std::to_string(maxLength[i]) + ").");
            const auto length = static_cast<std::uint32_t>(text->size());
            if (f.size == 1)
                out.push_back(static_cast<std::byte>(length));
            else if (f.size == 2)
                put16(out, length);
            else
                put32(out, length);
            for (const char c : *text)
                out.push_back(static_cast<std::byte>(c));
        }
    }

    // The length excludes its own four bytes and is patched last, once every row is written.
    const std::size_t length = out.size() - detail::kLengthWord;
    if (length > UINT32_MAX)
        throw CatalogueError("The packet is larger than 4 GiB.");
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::byte>(length >> (8 * i) & 0xFF);
    return out;
}

} // namespace catalogue
