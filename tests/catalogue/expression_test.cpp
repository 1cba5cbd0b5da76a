/*
 * Tests the filter parser and the requirement parser over a five-row catalogue whose numeric
 * columns are stored as texts. Filters go through CatalogueDataSet::setFilter and are judged by
 * the Num values of the rows left visible. Requirements come from parseRequirement, which turns
 * comparisons into per-field Bound ranges converted to the stored units. validate checks bounds
 * built by hand. Field names resolve through resolveField, which tries the engineering symbols
 * first and then the field names in any case. parseExpression is also called directly in each of
 * its three syntaxes, and likelyMillimetres and plainSuperscripts are checked on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/expression.h"
#include "catalogue/record.h"
#include "catalogue/requirement.h"
#include "catalogue/units.h"
#include "smallcatalogue.h"

namespace {

using catalogue::Bound;
using catalogue::CatalogueDataSet;
using catalogue::utf8ToCp1251;

class ExpressionTest : public ::testing::Test {
protected:
    // Row 5 stores texts that are no numbers (abc, 1,5, - and an empty text), so numeric
    // comparisons on those fields must leave it out. Rows given no Sy match Sy = 0 below, so an
    // unlisted value reads as zero. A is stored with a leading space.
    void SetUp() override
    {
        // ix and Ix differ in the last row only where the symbols are mixed up.
        block = testsupport::catalogueBlock({
            {"I",
             "20Б1",
             {{"P", "21.30"},
              {"H", "20.00"},
              {"B", "10.00"},
              {"Wx", "184.4"},
              {"I0x", "8.260"},
              {"Ix", "1844.0"},
              {"A", " 27.16"},
              {"Sy", "100.0"}}},
            {"I",
             "20Ш1",
             {{"P", "30.60"},
              {"H", "19.30"},
              {"B", "15.00"},
              {"Wx", "275.5"},
              {"I0x", "8.262"},
              {"Ix", "2659.0"},
              {"A", " 38.95"},
              {"Sy", "50.63"}}},
            {"L",
             "50x50x5",
             {{"P", "3.770"},
              {"H", "5.000"},
              {"B", "5.000"},
              {"Wx", "3.130"},
              {"I0x", "1.530"},
              {"Ix", "11.20"},
              {"A", " 4.800"}}},
            {"T",
             "10БТ1",
             {{"P", "11.18"},
              {"H", "10.00"},
              {"B", "10.00"},
              {"Wx", "15.11"},
              {"I0x", "2.867"},
              {"Ix", "117.05"},
              {"A", " 14.24"}}},
            {"X", "odd", {{"P", "500"}, {"H", "abc"}, {"B", "1,5"}, {"Wx", "-"}, {"I0x", ""}, {"Ix", "1e3"}}},
        });
        data.open(block);
    }

    std::vector<int> visibleNums() const
    {
        std::vector<int> nums;
        const auto num = std::size_t(data.fieldIndex("Num"));
        for (std::size_t r = 0; r < data.recordCount(); ++r)
            nums.push_back(static_cast<int>(data.number(r, num)));
        return nums;
    }

    // Index of a field known to exist; an unknown name would give -1 and wrap to SIZE_MAX.
    std::size_t field(const char *name) const { return std::size_t(data.fieldIndex(name)); }

    std::vector<std::byte> block;
    CatalogueDataSet data;
};

TEST_F(ExpressionTest, NumberComparisonsAndAnd)
{
    struct Case {
        std::string expression; // UTF-8
        std::vector<int> nums;
    };
    // Symbols name fields by their engineering letter: ix is I0x, and d and b are B. A name that
    // is no symbol, like IX or i0X, falls back to a field name in any case. Numbers compare as
    // values, so Wx >= 184.4 and Wx <= 184.4 both keep row 1. Only upper-case AND joins
    // comparisons in this syntax.
    const Case cases[] = {
        {"Wx >= 184.4", {1, 2}},
        {"Wx>184.4", {2}},
        {"Wx < 15.11", {3}},
        {"Wx <= 15.11", {3, 4}},
        {"Wx = 275.5", {2}},
        {"Wx <> 275.5", {1, 3, 4}}, // a value that is no number matches nothing
        {"ix > 8.26", {2}},         // the radius of gyration, field I0x
        {"Ix > 2000", {2}},         // the moment of inertia
        {"IX > 2000", {2}},         // no symbol: the field Ix in any case
        {"i0X > 8.26", {2}},
        {"h <= 10", {3, 4}},
        {"H <= 10", {3, 4}},
        {"d > 12", {2}},
        {"b > 12", {2}},
        {"A > 20", {1, 2}}, // the stored leading space is no obstacle
        {"Sy = 0", {3, 4, 5}},
        {"Num >= 4", {4, 5}},
        {"Num > -1", {1, 2, 3, 4, 5}},
        {"P >= .5 AND P < 12", {3, 4}},
        {"P < 12 AND h >= 10", {4}},
        {"Type = 'I' AND Wx > 200", {2}},
        {"Wx > 100 AND Type = 'I' AND Marka = '20Б1'", {1}},
        {"Wx>=184.4 AND Wx<=184.4", {1}},
        {"Wx = '275.5'", {2}}, // a quoted text still compares the stored text
        {"Wx = '275.50'", {}},
        {"Type = 'I' AND Type = 'L'", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression);
        // Each setFilter replaces the previous one, so the cases are independent.
        data.setFilter(utf8ToCp1251(c.expression));
        EXPECT_EQ(visibleNums(), c.nums);
    }
}

TEST_F(ExpressionTest, MalformedExpressionsSayWhatAndWhere)
{
    struct Case {
        const char *expression;
        const char *message;
    };
    // Positions count characters from 1: in Wx >= abc the a is character 7. Lower-case and is no
    // keyword here, so in Wx > 5 and h < 3 it is trailing text at character 8. A bare - or , is an
    // unexpected character. A token that starts as a number but does not finish as one is quoted
    // whole.
    const Case cases[] = {
        {"Wx >= abc", "expected a number or a quoted text after '>=' at character 7"},
        {"Wx >=", "expected a number or a quoted text after '>='"},
        {"Type < 'x'", "the operator '<' is not supported for a text at character 6"},
        {"Type < 5", "the field 'Type' holds texts and cannot be compared with a number"},
        {"Marka > 20", "holds texts"},
        {"Num > '1'", "holds numbers"},
        {"Wx > 5 and h < 3", "unexpected text after the comparison at character 8"},
        {"Wx > 5 h < 3", "unexpected text after the comparison"},
        {"Wx > 5 AND", "expected a comparison after AND"},
        {"Wx > 5 AND AND h < 3", "expected '=' after the field name"},
        {"AND Wx > 5", "expected '=' after the field name at character 5"},
        {"Wx > 5,5", "unexpected ','"},
        {"Wx > 5.5.5", "'5.5.5' is not a number"},
        {"Wx > 5.", "'5.' is not a number"},
        {"Wx > 500x", "'500x' is not a number"},
        {"Wx > -", "unexpected '-'"},
        {"Ixx > 5", "there is no field 'Ixx'"},
        {"D > 5", "there is no field 'D'"}, // d is a symbol; D is neither a symbol nor a field
        {"Wx >< 5", "expected a number or a quoted text after '>'"},
        {"Wx => 5", "expected a number or a quoted text after '='"},
        {"Wx ! 5", "unexpected '!'"},
        {"h <= 40cm", "'40cm' is not a number"}, // units belong to a requirement's text
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression);
        try {
            data.setFilter(c.expression);
            ADD_FAILURE() << "accepted";
        } catch (const catalogue::FilterError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A rejected expression leaves the filter empty, as it was after open.
        EXPECT_EQ(data.filter(), "");
    }
    // 1 followed by 400 zeros is beyond the range of a double, and setFilter refuses it.
    const std::string huge = "Wx > 1" + std::string(400, '0');
    EXPECT_THROW(data.setFilter(huge), catalogue::FilterError);
}

TEST_F(ExpressionTest, RequirementsFromText)
{
    struct Case {
        const char *text;
        std::map<std::size_t, Bound> bounds;
    };
    // The expected bounds are keyed by these field indices in the opened data set's descriptors.
    const std::size_t wx = field("Wx"), h = field("H"), a = field("A"), ix = field("I0x");
    // A Bound holds the minimum first and the maximum second, either left empty. Strict and
    // non-strict comparisons give the same bound (Wx > 500 gives minimum 500), and = sets both.
    // Repeated bounds on one field keep the tightest, so Wx>=500 Wx>=600 Wx<=700 Wx<800 gives 600
    // to 700. Comparisons may be joined by spaces or by AND in any case, and a comma is a decimal
    // point here.
    const Case cases[] = {
        {"Wx>=500", {{wx, {500.0, {}}}}},
        {"Wx > 500 h<=40", {{wx, {500.0, {}}}, {h, {{}, 40.0}}}},
        {"Wx >= 500 and h <= 40", {{wx, {500.0, {}}}, {h, {{}, 40.0}}}},
        {"Wx >= 500 AND h <= 40", {{wx, {500.0, {}}}, {h, {{}, 40.0}}}},
        {"A <= 12,5", {{a, {{}, 12.5}}}},
        {"h = 20", {{h, {20.0, 20.0}}}},
        {"Wx>=500 Wx>=600 Wx<=700 Wx<800", {{wx, {600.0, 700.0}}}},
        {"ix >= 0", {{ix, {0.0, {}}}}},
        {"", {}},
        // A unit converts to the stored one exactly; a space may stand before it.
        {"h<=400mm", {{h, {{}, 40.0}}}},
        {"h <= 400 mm", {{h, {{}, 40.0}}}},
        {"h<=40cm", {{h, {{}, 40.0}}}},
        {"h<=0,4m", {{h, {{}, 40.0}}}},
        {"h<=12.34mm", {{h, {{}, 1.234}}}},
        {"h<=400мм Wx>=500см3", {{h, {{}, 40.0}}, {wx, {500.0, {}}}}},
        {"A>=50cm2", {{a, {50.0, {}}}}},
        {"A>=5000mm2 and A <= 60 см2", {{a, {50.0, 60.0}}}},
        {"Wx>=500000mm3", {{wx, {500.0, {}}}}},
        {"ix>=82,6мм", {{ix, {8.26, {}}}}},
        {"P<=30kg/m", {{field("P"), {{}, 30.0}}}},
        {"P<=30 кг/м h<=20", {{field("P"), {{}, 30.0}}, {h, {{}, 20.0}}}},
        {"Ix>=1844cm4", {{field("Ix"), {1844.0, {}}}}},
        {"Ix>=18440000mm4", {{field("Ix"), {1844.0, {}}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A unit converts to the stored one: cm for lengths, cm2 for areas, cm3 for moduli, cm4
        // for moments and kg/m for mass per metre. So 400mm gives 40, 12.34mm gives 1.234, 5000mm2
        // gives 50 and 18440000mm4 gives 1844.
        const catalogue::Requirement r = catalogue::parseRequirement(utf8ToCp1251(c.text), data.fields());
        EXPECT_EQ(r.bounds, c.bounds);
        // None of these texts sets sections.
        EXPECT_FALSE(r.sections);
    }
}

TEST_F(ExpressionTest, RequirementTextThatIsNoBound)
{
    struct Case {
        const char *text;
        const char *message;
        bool syntax; // FilterError, else RequirementError
    };
    // The syntax flag separates the two error types. FilterError covers text that does not parse,
    // including every unit error, which quotes the unit as written (in h<=40cm2 it starts at
    // character 6). RequirementError covers a comparison that parses but gives no usable bound:
    // <>, a text, a negative value, or a minimum above the maximum.
    const Case cases[] = {
        {"Wx <> 5", "'<>' gives no bound on Wx", false},
        {"Type = 'x'", "'Type' is compared with a text", false},
        {"Wx >= -5", "The bound on Wx is negative: -5", false},
        {"Wx >= 600 Wx <= 500", "The minimum of Wx (600) is above its maximum (500)", false},
        {"ix >= 3 ix <= 2.5", "The minimum of ix", false},
        {"Wx >= ", "expected a number", true},
        {"Marka > 5", "holds texts", true},
        {"Wx >= 5,5,5", "is not a number", true},
        {"Wx >= 5 and", "expected a comparison after AND", true},
        {"Wx 5", "expected '=' after the field name", true},
        {"500", "expected a field name", true},
        {"h<=40cm2", "the unit 'cm2' does not fit 'h', a length in cm at character 6", true},
        {"A>=50 mm", "the unit 'mm' does not fit 'A', an area in cm2", true},
        {"Wx>=500см4", "the unit 'см4' does not fit 'Wx', a section modulus in cm3", true},
        {"P<=30m2/m", "does not fit 'P', a mass per metre in kg/m", true},
        {"Num>=5mm", "'Num' takes no unit", true},
        {"h<=40mn", "unknown unit 'mn'", true},
        {"h<=40см.", "is not a number", true},
        {"P<=30kg", "unknown unit 'kg'", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            catalogue::parseRequirement(utf8ToCp1251(c.text), data.fields());
            ADD_FAILURE() << "accepted";
        } catch (const catalogue::RequirementError &e) {
            EXPECT_FALSE(c.syntax) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        } catch (const catalogue::FilterError &e) {
            EXPECT_TRUE(c.syntax) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ExpressionTest, ValidateRefusesBoundsNoOneCanMeet)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        std::size_t field;
        Bound bound;
        const char *message;
    };
    // validate needs the index of an existing field that holds numbers. Each bound must be finite
    // and not negative, and a minimum may not exceed its maximum.
    const Case cases[] = {
        {field("Type"), {1.0, {}}, "holds texts"},       {99, {1.0, {}}, "no field number 99"},
        {field("Wx"), {nan, {}}, "not a finite number"}, {field("Wx"), {{}, inf}, "not a finite number"},
        {field("Wx"), {{}, -0.5}, "negative"},           {field("P"), {2.0, 1.0}, "above its maximum"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        catalogue::Requirement r;
        r.bounds[c.field] = c.bound;
        try {
            catalogue::validate(r, data.fields());
            ADD_FAILURE() << "accepted";
        } catch (const catalogue::RequirementError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // An equal minimum and maximum pass, as does a zero bound on Num.
    catalogue::Requirement fine;
    fine.bounds[field("P")] = {1.0, 1.0};
    fine.bounds[field("Num")] = {0.0, {}};
    EXPECT_NO_THROW(catalogue::validate(fine, data.fields()));
}

TEST(ExpressionFields, SymbolsFirstThenRecordNamesInAnyCase)
{
    const auto fields = catalogue::profileFieldDescriptors();
    struct Case {
        const char *name;
        const char *field; // nullptr: none
    };
    // Where a symbol and a field name clash, the symbol wins and case matters: ix is I0x, but Ix
    // and iX are the field Ix. Names that are no symbol, such as TF, hef or num, match a field
    // name in any case. S, T, D and the empty name match nothing.
    const Case cases[] = {
        {"P", "P"},   {"h", "H"},     {"b", "B"},     {"d", "B"},     {"s", "Ts"},    {"t", "Tf"},    {"r", "R"},
        {"A", "A"},   {"Ix", "Ix"},   {"Wx", "Wx"},   {"Sx", "Sx"},   {"ix", "I0x"},  {"Iy", "Iy"},   {"Wy", "Wy"},
        {"Sy", "Sy"}, {"iy", "I0y"},  {"It", "It"},   {"iX", "Ix"},   {"IY", "Iy"},   {"it", "It"},   {"ts", "Ts"},
        {"TF", "Tf"}, {"hef", "Hef"}, {"num", "Num"}, {"S", nullptr}, {"T", nullptr}, {"D", nullptr}, {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int index = catalogue::resolveField(fields, c.name);
        if (!c.field)
            EXPECT_EQ(index, -1);
        else
            EXPECT_EQ(index >= 0 ? fields[std::size_t(index)].name : "-", c.field);
    }
    // A name written as a field's comes before the same name in another case.
    std::vector<catalogue::FieldDescriptor> computed = fields;
    // Imax and imax, added as computed fields, differ only in case. An exact spelling picks its
    // own field; any other case, like IMAX, goes to the earlier one in the list.
    for (const char *name : {"Imax", "imax"})
        computed.push_back({name, 0, catalogue::TypeCode::Double, 0, {}});
    EXPECT_EQ(catalogue::resolveField(computed, "imax"), int(computed.size()) - 1);
    EXPECT_EQ(catalogue::resolveField(computed, "Imax"), int(computed.size()) - 2);
    EXPECT_EQ(catalogue::resolveField(computed, "IMAX"), int(computed.size()) - 2);
    // fieldSymbol maps back from field to symbol, and a field with no symbol keeps its own name.
    EXPECT_EQ(catalogue::fieldSymbol("I0x"), "ix");
    EXPECT_EQ(catalogue::fieldSymbol("B"), "b");
    EXPECT_EQ(catalogue::fieldSymbol("Hef"), "Hef");
}

// A filter with units is read as typed in UTF-8 (the table tool's --where): AND in any
// case, ≥ and ≤ for >= and <=, and an error quotes the character as typed at its position
// counted in characters. The grid's filter keeps its own rules.
TEST_F(ExpressionTest, TypedFilterWithUnits)
{
    // Renders each comparison as field name, operator code, number and text, so that two spellings
    // can be compared by what they parse to.
    const auto comparisons = [&](std::string_view typed, catalogue::Syntax syntax) {
        std::vector<std::string> out;
        for (const catalogue::Comparison &c : catalogue::parseExpression(typed, data.fields(), syntax))
            out.push_back(data.fields()[c.field].name + std::to_string(int(c.op)) + "|" + std::to_string(c.number) + "|"
                          + catalogue::cp1251ToUtf8(c.text));
        return out;
    };
    // FilterWithUnits takes the UTF-8 text as typed, while the Filter cases below pass theirs
    // through utf8ToCp1251 first.
    const auto typed = catalogue::Syntax::FilterWithUnits;
    struct Same {
        const char *typed, *plain;
    };
    // 400 мм and 40см both become 40, the stored cm, so they equal the plain spellings.
    const Same same[] = {
        {"Wx≥500 and h≤40", "Wx>=500 AND h<=40"},
        {"Wx ≥ 500 And h ≤ 400 мм", "Wx>=500 AND h<=40"},
        {"h≤40см AND Type='Двутавры'", "h<=40 AND Type='Двутавры'"},
    };
    for (const Same &c : same) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(comparisons(c.typed, typed), comparisons(c.plain, typed));
    }

    struct Bad {
        std::string expression;
        catalogue::Syntax syntax;
        const char *message;
    };
    // Characters are counted, not bytes, so the ≠ in h≤40 AND Wx ≠ 5 is character 13 although ≤
    // takes several bytes. After a space, an unknown word such as мн is an unexpected character;
    // attached to the number, it is an unknown unit. In Filter syntax, ≥ has already become ?
    // through utf8ToCp1251, and a non-ASCII byte is reported by its hex value.
    const Bad bad[] = {
        {"Wx → 500", typed, "unexpected '→' at character 4"},
        {"h≤40 AND Wx ≠ 5", typed, "unexpected '≠' at character 13"},
        {"h≤40 AND Wx>=5 мн", typed, "unexpected 'м' at character 16"},
        {"h≤40 AND Wx>=5мн", typed, "unknown unit 'мн'"},
        {"Wx>=5 or h<3", typed, "unexpected text after the comparison at character 7"},
        {std::string("Wx >= 5 \xFF"), typed, "unexpected the byte 0xFF at character 9"},
        // The grid's filter: upper-case AND only, and neither ≥ nor ≤.
        {"Wx>=500 and h<=40", catalogue::Syntax::Filter, "unexpected text after the comparison"},
        {utf8ToCp1251("Wx ≥ 500"), catalogue::Syntax::Filter, "unexpected '?' at character 4"},
        {utf8ToCp1251("Wx > 5 Ж"), catalogue::Syntax::Filter, "unexpected the byte 0xC6 at character 8"},
        {utf8ToCp1251("Wx > 5 AND Ж"), catalogue::Syntax::Filter, "unexpected the byte 0xC6 at character 12"},
    };
    for (const Bad &c : bad) {
        SCOPED_TRACE(c.expression);
        try {
            catalogue::parseExpression(c.expression, data.fields(), c.syntax);
            ADD_FAILURE() << "accepted";
        } catch (const catalogue::FilterError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A length above any profile's, typed without a unit, was likely meant in mm; a unit, or
// another quantity, says nothing.
TEST_F(ExpressionTest, LengthsAboveAnyProfilesAreLikelyMillimetres)
{
    struct Case {
        const char *text;
        bool warned;
    };
    // Only length fields such as h, b and ix warn, and only when typed without a unit: h<=100 does
    // not warn but h<=100.5 does. Any unit, mm or cm, silences the warning, and one warning among
    // several comparisons is enough.
    const Case cases[] = {
        {"h<=400", true},    {"h <= 100", false}, {"h<=100.5", true}, {"ix>=120", true},   {"h<=400mm", false},
        {"h<=400cm", false}, {"Wx>=400", false},  {"P>=400", false},  {"Num>=400", false}, {"b>=2 h<=250", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        bool warned = false;
        // The Requirement syntax is used directly; the || stops calling likelyMillimetres once a
        // comparison has warned.
        for (const catalogue::Comparison &comparison :
             catalogue::parseExpression(c.text, data.fields(), catalogue::Syntax::Requirement))
            warned = warned || catalogue::likelyMillimetres(comparison, data.fields());
        EXPECT_EQ(warned, c.warned);
    }
}

TEST(Units, SuperscriptsReadAsDigits)
{
    // A superscript 2, 3, 4 or 6 after a unit becomes the plain digit.
    EXPECT_EQ(catalogue::plainSuperscripts("A>=50 см² Wx>=5 cm³ Ix>=1 см⁴ Iw>=2 см⁶"),
              "A>=50 см2 Wx>=5 cm3 Ix>=1 см4 Iw>=2 см6");
    // Subscripts, and superscripts standing apart from a unit, are left as they are.
    EXPECT_EQ(catalogue::plainSuperscripts("20Б1 ₂ ¹"), "20Б1 ₂ ¹");
}

} // namespace
