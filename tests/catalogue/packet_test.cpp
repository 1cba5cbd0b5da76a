/*
 * Tests readPacket and writePacket, the reader and writer of the binary packet that holds the
 * catalogue, and writeCatalogue, which builds such a block from ProfileRow values. A block starts
 * with a 32-bit little-endian length of the packet that follows. Inside come a header, field
 * descriptors with their properties, and then the rows. Small helpers patch words in place, so
 * each damage test changes one value of a good block and checks the PacketError message and the
 * block offset it reports. Texts read back are string_views into the block, so the block must
 * outlive the Packet.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "catalogue/cp1251.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "smallcatalogue.h"

namespace {

using namespace catalogue;
using Block = std::vector<std::byte>;

// Writes the low byte first, at at and at + 1, which must both lie within the block.
void put16(Block &b, std::size_t at, unsigned v)
{
    b[at] = std::byte(v & 0xFF);
    b[at + 1] = std::byte(v >> 8 & 0xFF);
}

// Two 16-bit halves, the low half at the lower offset.
void put32(Block &b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// Builds the word from the highest byte down, shifting each earlier one up, so the bytes are read
// little-endian.
std::uint32_t get32(const Block &b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::to_integer<std::uint32_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// Cuts the packet to n bytes and makes the length word agree, so that the reader meets the
// cut inside the packet rather than at the length word.
Block truncatedPacket(Block b, std::size_t n)
{
    // Four bytes of length word plus n packet bytes. resize either cuts or pads with zeros, so
    // truncatedPacket(Block(40), 20) gives 24 bytes with length word 20.
    b.resize(4 + n);
    put32(b, 0, static_cast<std::uint32_t>(n));
    return b;
}

// size is how many bytes hold the text's length, as the reader's messages and the one-byte length
// of openEndedText show; the reader accepts 1, 2 or 4.
FieldDescriptor textField(std::string name, std::uint16_t size, std::vector<Property> properties = {})
{
    return {std::move(name), size, TypeCode::Text, 0, std::move(properties)};
}

// The reader accepts only size 8 for a number field.
FieldDescriptor numberField(std::string name)
{
    return {std::move(name), 8, TypeCode::Double, 0, {}};
}

class PacketTest : public ::testing::Test {
protected:
    // Rows Num 1 to 3, with two section texts.
    Block threeRows()
    {
        return testsupport::catalogueBlock(
            {{"Уголки равнополочные по ГОСТ 8509-93", "20x20x3"},
             {"Уголки равнополочные по ГОСТ 8509-93", "20x20x4"},
             {"Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78", "25x2.5"}});
    }
};

TEST_F(PacketTest, CatalogueRoundTrip)
{
    const Block block = threeRows();
    const Packet p = readPacket(block);
    // The reader returns exactly the profile layout and the catalogue properties the writer used.
    EXPECT_EQ(p.fields, profileFieldDescriptors());
    EXPECT_EQ(p.properties, catalogueProperties());
    ASSERT_EQ(p.rowCount, 3u);
    ASSERT_EQ(p.values.size(), 3u * 22);
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(std::get<double>(p.at(r, 0)), static_cast<double>(r + 1));
    EXPECT_EQ(std::get<std::string_view>(p.at(1, 2)), "20x20x4");
    EXPECT_EQ(std::get<std::string_view>(p.at(2, 1)),
              utf8ToCp1251("Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78"));
    // Field 21 of a row given no value holds the text 0.0000.
    EXPECT_EQ(std::get<std::string_view>(p.at(2, 21)), "0.0000");
}

TEST_F(PacketTest, CatalogueHeaderMatchesTheStoredLayout)
{
    const Block block = threeRows();
    EXPECT_EQ(get32(block, 0), block.size() - 4);
    const unsigned char signature[] = {0x96, 0x19, 0xE0, 0xBD};
    EXPECT_EQ(std::memcmp(block.data() + 4, signature, 4), 0);
    EXPECT_EQ(get32(block, 8), 1u);   // version
    EXPECT_EQ(get32(block, 12), 24u); // header size
    // The field count is a 16-bit word, so the upper half of this 32-bit read belongs to the row
    // count at 18.
    EXPECT_EQ(get32(block, 16) & 0xFFFF, 22u);
    EXPECT_EQ(get32(block, 18), 3u); // rows
    EXPECT_EQ(get32(block, 22), 3u); // attribute word
    // 22 descriptors with their WIDTH properties and the LCID list end at packet offset 538.
    EXPECT_EQ(get32(block, 26) & 0xFFFF, 538u);
    // The first row: status byte and 6 field status bytes, all zero, then Num 1.0.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(block[4 + 538 + i], std::byte{0});
    double num = 0;
    std::memcpy(&num, block.data() + 4 + 538 + 7, 8);
    EXPECT_EQ(num, 1.0);
}

TEST(Packet, OtherLayoutsRoundTrip)
{
    const std::string longText(300, 'x');
    const std::vector<FieldDescriptor> fields = {numberField("N"), textField("Short", 1),
                                                 textField("Medium", 2, {{"WIDTH", TypeCode::Int16, 400}}),
                                                 textField("Long", 4)};
    const std::vector<Property> properties = {{"LCID", TypeCode::Int32, 1049}, {"X", TypeCode::Int16, -5}};
    // The values cover a negative and a very large number, empty texts, a 300-byte text behind 2-
    // and 4-byte lengths, an embedded NUL and a non-ASCII byte.
    const std::vector<std::vector<Value>> rows = {
        {-2.5, std::string_view(""), std::string_view(longText), std::string_view("a\0b", 3)},
        {1e300, std::string_view("\xFF"), std::string_view(""), std::string_view(longText)},
    };
    const Block block = writePacket(fields, properties, rows); // the packet's texts are views into it
    const Packet p = readPacket(block);
    EXPECT_EQ(p.fields, fields);
    EXPECT_EQ(p.properties, properties);
    ASSERT_EQ(p.rowCount, 2u);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(p.at(r, f), rows[r][f]) << "row " << r << " field " << f;

    // A packet with no rows reads back with an empty values vector.
    const Block noRows = writePacket(fields, properties, {});
    const Packet empty = readPacket(noRows);
    EXPECT_EQ(empty.rowCount, 0u);
    EXPECT_TRUE(empty.values.empty());
}

TEST(Packet, WriterRefusesRowsThatDoNotFitTheirFields)
{
    const std::vector<FieldDescriptor> fields = {numberField("N"), textField("T", 1, {{"WIDTH", TypeCode::Int16, 4}})};
    const std::string tooLong(300, 'x');
    const std::vector<std::vector<std::vector<Value>>> bad = {
        {{1.0}},                                          // a value missing
        {{std::string_view("1"), std::string_view("a")}}, // text for a number
        {{1.0, 2.0}},                                     // number for a text
        {{1.0, std::string_view("abcde")}},               // longer than WIDTH
    };
    for (const auto &rows : bad)
        EXPECT_THROW(writePacket(fields, {}, rows), CatalogueError);
    // 300 bytes cannot follow a one-byte length, even without WIDTH.
    EXPECT_THROW(writePacket({textField("T", 1)}, {}, {{std::string_view(tooLong)}}), CatalogueError);
    // A text size of 3, or no fields at all, is refused by the writer too.
    EXPECT_THROW(writePacket({textField("T", 3)}, {}, {}), CatalogueError);
    EXPECT_THROW(writePacket({}, {}, {}), CatalogueError);
}

// A small packet whose last value is a text without WIDTH: its length byte can point past
// the end while everything before it stays sound.
Block openEndedText()
{
    return writePacket({numberField("N"), textField("T", 1)}, {}, {{1.0, std::string_view("abc")}});
}

// One damaged block. make builds it, message must appear in what(), and offset is compared with
// PacketError::offset() unless it is SIZE_MAX.
struct Damage {
    const char *name;
    std::function<Block()> make;
    const char *message; // part of what()
    std::size_t offset;  // PacketError::offset()
};

class DamagedBlock : public PacketTest {};

TEST_F(DamagedBlock, EachDamageIsReportedWithItsOffset)
{
    const Block good = threeRows();
    // The packet length: the block size without its length word.
    const std::size_t L = good.size() - 4;
    // Block offsets in the catalogue's first descriptor, Num: name at 28, size at 32,
    // type code at 34; Type's size at 45, type code at 47.
    auto with = [&good](std::function<void(Block &)> change) {
        // Copies good and the change into the closure, so each make() returns a freshly damaged
        // copy and good stays intact.
        return [good, change] {
            Block b = good;
            change(b);
            return b;
        };
    };
    const Block open = openEndedText();
    // The block ends in the length byte of abc and its three text bytes, so that byte stands 4
    // bytes before the end.
    const std::size_t openTextAt = open.size() - 4; // the length byte of "abc"

    // Offsets are block offsets, so packet offset p appears as 4 + p, and the first row starts at
    // 4 + 538. A row count too large for the bytes is caught at the count word, while a count one
    // too high is caught at the block's end. The Type length byte sits at 4 + 538 + 15, after 7
    // status bytes and the 8-byte Num.
    const std::vector<Damage> cases = {
        {"empty block", [] { return Block{}; }, "fewer than its length word", 0},
        {"length word only", [] { return Block(3); }, "fewer than its length word", 0},
        {"length past the end", with([L](Block &b) { put32(b, 0, static_cast<std::uint32_t>(L + 1)); }), "exceeds", 0},
        {"bytes after the packet", with([](Block &b) { b.push_back(std::byte{0}); }), "follow the end of the packet",
         4 + L},
        {"packet shorter than its header", [] { return truncatedPacket(Block(40), 20); }, "fewer than its header", 4},
        {"wrong signature", with([](Block &b) { b[6] = std::byte{0}; }), "signature", 6},
        {"unknown version", with([](Block &b) { put32(b, 8, 2); }), "version 2", 8},
        {"wrong header size", with([](Block &b) { put32(b, 12, 28); }), "header size 28", 12},
        {"no fields", with([](Block &b) { put16(b, 16, 0); }), "no fields", 16},
        {"empty field name", with([](Block &b) { b[28] = std::byte{0}; }), "field name is empty", 28},
        {"unknown field type code", with([](Block &b) { put16(b, 34, 0x0005); }), "unknown type code 0x0005", 34},
        {"number field of size 4", with([](Block &b) { put16(b, 32, 4); }), "size 4, not 8", 32},
        {"text field of size 3", with([](Block &b) { put16(b, 45, 3); }), "size 3, not 1, 2 or 4", 45},
        {"first-row offset off by one", with([](Block &b) { put16(b, 26, 539); }), "first row at packet offset 539",
         26},
        {"row count beyond the bytes", with([](Block &b) { put32(b, 18, 0xFFFFFFFF); }), "row count 4294967295", 18},
        {"one row more than stored", with([](Block &b) { put32(b, 18, 4); }), "row 4", 4 + L},
        {"one row less than stored", with([](Block &b) { put32(b, 18, 2); }), "left over after the last row", SIZE_MAX},
        {"row status not zero", with([](Block &b) { b[4 + 538] = std::byte{2}; }), "row 1: the row status", 4 + 538},
        {"field status not zero", with([](Block &b) { b[4 + 538 + 6] = std::byte{0x40}; }), "a field status",
         4 + 538 + 6},
        {"text longer than its WIDTH", with([](Block &b) { b[4 + 538 + 7 + 8] = std::byte{251}; }),
         "row 1, field 'Type': the text length 251 exceeds the field's WIDTH 250", 4 + 538 + 15},
        {"text longer than the bytes left",
         [open, openTextAt] {
             Block b = open;
             b[openTextAt] = std::byte{200};
             return b;
         },
         "row 1, field 'T': the text of 200 bytes runs past the end", openTextAt},
    };
    for (const Damage &d : cases) {
        SCOPED_TRACE(d.name);
        const Block b = d.make();
        try {
            readPacket(b);
            ADD_FAILURE() << "read without error";
        } catch (const PacketError &e) {
            EXPECT_NE(std::string(e.what()).find(d.message), std::string::npos) << e.what();
            if (d.offset != SIZE_MAX) {
                EXPECT_EQ(e.offset(), d.offset) << e.what();
            }
            // Whatever the damage, the reported offset lies within the block.
            EXPECT_LE(e.offset(), b.size()) << e.what();
        }
    }
}

TEST_F(DamagedBlock, EveryCutIsReportedNeverReadPast)
{
    const Block good = threeRows();
    // Every proper prefix of the good block must fail. Raw prefixes disagree with their length
    // word; the consistent ones have it fixed, so the cut is met inside the packet.
    for (std::size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE("cut at " + std::to_string(n));
        const Block raw(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(readPacket(raw), PacketError);
        // With fewer than 4 bytes there is no length word to make consistent.
        if (n >= 4) {
            const Block consistent = truncatedPacket(good, n - 4);
            try {
                readPacket(consistent);
                ADD_FAILURE() << "read without error";
            } catch (const PacketError &e) {
                EXPECT_LE(e.offset(), consistent.size());
            }
        }
    }
}

TEST_F(DamagedBlock, AnyFlippedByteIsReadOrReportedNeverACrash)
{
    const Block good = threeRows();
    for (std::size_t i = 0; i < good.size(); ++i) {
        Block b = good;
        // Inverting one byte may still leave a readable packet, for instance inside a text. When
        // it reads, the values must still number rowCount times the field count.
        b[i] ^= std::byte{0xFF};
        try {
            const Packet p = readPacket(b);
            EXPECT_EQ(p.values.size(), p.rowCount * p.fields.size());
        } catch (const PacketError &) {
        }
    }
}

TEST(CatalogueWriterTest, NumbersRowsAndWritesTextsInFieldOrder)
{
    std::vector<ProfileRow> rows(2);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].type = "T" + std::to_string(r);
        rows[r].marka = "M" + std::to_string(r);
        // values covers the fields after Num, Type and Marka, hence index i + 3. Each text is the
        // field's name plus the row number, so a misplaced column shows.
        for (std::size_t i = 0; i < rows[r].values.size(); ++i)
            rows[r].values[i] = std::string(profileFields[i + 3].name) + std::to_string(r);
    }
    const Block block = writeCatalogue(rows);
    const Packet p = readPacket(block);
    ASSERT_EQ(p.fields.size(), profileFields.size());
    ASSERT_EQ(p.rowCount, 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        // writeCatalogue numbers rows from 1 in the order given.
        EXPECT_EQ(std::get<double>(p.at(r, 0)), double(r + 1));
        for (std::size_t f = 1; f < profileFields.size(); ++f) {
            const std::string expected = f == 1 ? rows[r].type : f == 2 ? rows[r].marka : rows[r].values[f - 3];
            EXPECT_EQ(std::get<std::string_view>(p.at(r, f)), expected) << profileFields[f].name;
        }
    }
    // No rows still give a readable packet.
    EXPECT_EQ(readPacket(writeCatalogue({})).rowCount, 0u);
}

TEST(CatalogueWriterTest, RefusesATextLongerThanItsField)
{
    ProfileRow row{"T", "M", {}};
    row.values.fill("1");
    row.values.back() = std::string(11, '1'); // A: 10 characters
    EXPECT_THROW(writeCatalogue({&row, 1}), CatalogueError);
    row.values.back() = std::string(10, '1');
    EXPECT_NO_THROW(writeCatalogue({&row, 1}));
    // A 101-character Marka is past its field's width, so the write is refused again.
    row.marka = std::string(101, 'x');
    EXPECT_THROW(writeCatalogue({&row, 1}), CatalogueError);
}

} // namespace
