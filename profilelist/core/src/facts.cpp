/*
 * Reads a stored row's names, mass and compared properties, and the same for a built-up pair of
 * its profile. The constructor resolves the fields once and lays out properties_ as the stored
 * fields in storedProperties order, followed by the extra properties. keys_, and for the stored
 * part storedFields_ and meaningVaries_, run in step with properties_. It also indexes rows by
 * section and designation in Windows-1251. Pair values come from sections::builtUpValues, cached
 * per row and Pair by pairValues(), and are looked up under each property's key. resolve() and
 * listEntries() convert between list file entries and positions.
 */
#include "profilelist/facts.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "catalogue/cp1251.h"
#include "catalogue/quantities.h"
#include "catalogue/sectiontable.h"
#include "profilelist/takeoff.h"
#include "sections/format.h"
#include "sections/profiles.h"
#include "shapes/rowshape.h"

namespace profilelist {
namespace {

struct StoredProperty {
    std::string_view field;
    Better better;
};

// Every stored value field in the grid's order; the three the grid hides last.
constexpr std::array<StoredProperty, 19> storedProperties = {{
    {"P", Better::Lower},   {"H", Better::None},   {"B", Better::None},     {"Ts", Better::None},
    {"Tf", Better::None},   {"R", Better::None},   {"A", Better::Higher},   {"Ix", Better::Higher},
    {"Wx", Better::Higher}, {"Sx", Better::None},  {"I0x", Better::Higher}, {"Iy", Better::Higher},
    {"Wy", Better::Higher}, {"Sy", Better::None},  {"I0y", Better::Higher}, {"It", Better::Higher},
    {"Hef", Better::None},  {"Bef", Better::None}, {"Sb", Better::None},
}};

// Only spaces are stripped; tabs and other blanks stay.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::size_t fieldOf(const catalogue::Catalogue &store, std::string_view name)
{
    const int field = store.fieldIndex(name);
    if (field < 0)
        throw std::invalid_argument("the catalogue has no field " + std::string(name));
    return std::size_t(field);
}

// The newline separates the two trimmed texts, so a designation cannot run into its section's
// text.
std::string key(std::string_view section, std::string_view designation)
{
    return std::string(trimmed(section)) + '\n' + std::string(trimmed(designation));
}

// The name under which a pair has the value of a stored field (pairValue), or empty.
std::string pairKey(std::string_view field)
{
    for (const std::string_view key : {"P", "A", "Ix", "Wx", "Iy", "Wy", "It"})
        if (field == key)
            return std::string(key);
    // The catalogue's I0x and I0y are a pair's ix and iy. Every other field (H, B, Ts, Tf, R, Sx,
    // Sy, Hef, Bef, Sb) gets an empty key and so no pair value.
    return field == "I0x" ? "ix" : field == "I0y" ? "iy" : std::string();
}

// The plain values are looked up first. Imin and imin are optional on a pair and give NaN when
// absent, as does any key not listed.
double pairValue(const sections::BuiltUpValues &v, std::string_view key)
{
    const std::pair<std::string_view, double> values[] = {
        {"P", v.P},   {"A", v.A},   {"Ix", v.Ix}, {"Wx", v.Wx}, {"ix", v.ix},
        {"Iy", v.Iy}, {"Wy", v.Wy}, {"iy", v.iy}, {"It", v.It}, {"surface", v.surface},
    };
    for (const auto &[name, value] : values)
        if (name == key)
            return value;
    if (key == "Imin" && v.Imin)
        return *v.Imin;
    if (key == "imin" && v.imin)
        return *v.imin;
    return std::nan("");
}

// Windows-1251 of a UTF-8 text, or nullopt when it has a character the code page lacks.
std::optional<std::string> toCp1251(std::string_view utf8)
{
    // Checking before converting means a text with a character outside the code page makes find()
    // and hasSection() report no match.
    if (catalogue::firstUnconvertible(utf8) != std::string_view::npos)
        return std::nullopt;
    return catalogue::utf8ToCp1251(utf8);
}

} // namespace

ProfileFacts::ProfileFacts(std::shared_ptr<const catalogue::Catalogue> store, std::vector<ExtraProperty> extra,
                           std::function<double(std::size_t)> surfacePerMetre)
    : store_(std::move(store)), extra_(std::move(extra)), surface_(std::move(surfacePerMetre))
{
    // Checked before any field lookup, since every lookup dereferences the store.
    if (!store_)
        throw std::invalid_argument("no catalogue");
    // fieldOf throws std::invalid_argument when Type, Marka, P or any field of storedProperties is
    // missing, so construction fails rather than reading another column.
    type_ = fieldOf(*store_, "Type");
    marka_ = fieldOf(*store_, "Marka");
    mass_ = fieldOf(*store_, "P");
    for (const StoredProperty &stored : storedProperties) {
        properties_.push_back({catalogue::typographicCaption(*catalogue::storedQuantity(stored.field)), stored.better});
        storedFields_.push_back(fieldOf(*store_, stored.field));
        bool varies = false; // whether some kind gives the field a meaning of its own
        // Tries each sections::Kind from 0 to HollowSection. One non-empty meaning is enough to
        // mark the field, so meaning() builds a row's shape only for marked fields.
        for (int kind = 0; kind <= int(sections::Kind::HollowSection); ++kind)
            varies = varies || !sections::valueFieldMeaning(sections::Kind(kind), stored.field).empty();
        meaningVaries_.push_back(varies);
        // keys_ gets one entry per property, stored then extra, so value(Placed) can index it by
        // property number.
        keys_.push_back(pairKey(stored.field));
    }
    for (const ExtraProperty &property : extra_) {
        properties_.push_back(property.property);
        keys_.push_back(property.key);
    }
    // Walking from the last row to the first lets an earlier row overwrite a later one with the
    // same key, so each map keeps the first row. For example, rows 3 and 7 sharing a key leave 3.
    for (std::size_t row = store_->rowCount(); row-- > 0;) { // the first row of a key wins
        rows_[key(store_->text(row, type_), store_->text(row, marka_))] = row;
        sections_[std::string(trimmed(store_->text(row, type_)))] = row;
    }
}

std::string ProfileFacts::section(std::size_t storedRow) const
{
    return catalogue::cp1251ToUtf8(trimmed(store_->text(storedRow, type_)));
}

const catalogue::SectionInfo *ProfileFacts::sectionInfo(std::size_t storedRow) const
{
    return catalogue::sectionByType(store_->text(storedRow, type_));
}

std::string ProfileFacts::standard(std::size_t storedRow) const
{
    if (const catalogue::SectionInfo *info = sectionInfo(storedRow))
        return std::string(info->shortName);
    const std::string text = section(storedRow);
    const std::size_t by = text.rfind(" по ");
    // The separator's size in bytes skips exactly " по " in the converted UTF-8 text, so "A по B"
    // gives "B".
    return by == std::string::npos ? text : text.substr(by + std::string_view(" по ").size());
}

std::string ProfileFacts::designation(std::size_t storedRow) const
{
    return catalogue::cp1251ToUtf8(trimmed(store_->text(storedRow, marka_)));
}

double ProfileFacts::massPerMetre(std::size_t storedRow) const
{
    // Unlike value(), a stored zero is not turned into NaN here.
    return store_->number(storedRow, mass_);
}

double ProfileFacts::surfacePerMetre(std::size_t storedRow) const
{
    // Checked here rather than left to surface_, so a row past the end throws even when no surface
    // function was given.
    if (storedRow >= rowCount())
        throw std::out_of_range("no such stored row");
    return surface_ ? surface_(storedRow) : std::nan("");
}

double ProfileFacts::value(std::size_t storedRow, std::size_t property) const
{
    // Stored properties come first, so a smaller index is a stored field and the rest index extra_
    // after subtracting the count. With the 19 stored fields, property 20 is extra_[1].
    if (property < storedFields_.size()) {
        // The catalogue stores a quantity that does not apply to a section as zero.
        const double stored = store_->number(storedRow, storedFields_[property]);
        return stored == 0.0 ? std::nan("") : stored;
    }
    // An extra value goes to the caller's function, so the row is checked before calling it.
    if (storedRow >= rowCount())
        throw std::out_of_range("no such stored row");
    return extra_.at(property - storedFields_.size()).value(storedRow);
}

std::string ProfileFacts::text(std::size_t storedRow, std::size_t property) const
{
    // A field that value() reads as NaN shows as empty; otherwise the stored text is shown as
    // written, not a reformatted number.
    if (property < storedFields_.size())
        return std::isnan(value(storedRow, property))
                   ? std::string()
                   : catalogue::cp1251ToUtf8(trimmed(store_->text(storedRow, storedFields_[property])));
    const double number = value(storedRow, property);
    return std::isfinite(number) ? sections::formatByMagnitude(number) : std::string();
}

std::optional<std::size_t> ProfileFacts::find(std::string_view section, std::string_view designation) const
{
    // Both texts are converted because rows_ holds the catalogue's Windows-1251 text; key() trims
    // them after conversion.
    const std::optional<std::string> s = toCp1251(section), d = toCp1251(designation);
    if (!s || !d)
        return std::nullopt;
    const auto found = rows_.find(key(*s, *d));
    if (found == rows_.end())
        return std::nullopt;
    return found->second;
}

bool ProfileFacts::hasSection(std::string_view section) const
{
    const std::optional<std::string> s = toCp1251(section);
    return s && sections_.contains(std::string(trimmed(*s)));
}

std::optional<sections::BuiltUp> ProfileFacts::builtUp(std::size_t storedRow, const Pair &pair, std::string *why) const
{
    const std::optional<shapes::RowShape> shape =
        shapes::rowShape(store_->text(storedRow, type_), store_->text(storedRow, marka_));
    if (!shape) {
        if (why)
            *why = "в каталоге нет его размеров";
        return std::nullopt;
    }
    const sections::BuiltUp built{pair.arrangement, shape->kind, shape->dimensions, pair.gap};
    // Only the first problem is reported. A problem with the profile itself gives its reason
    // alone; any other names the dimension and the gap through lengthText, as in "<dimension> =
    // 12.5 мм: <reason>".
    if (const std::vector<sections::Problem> problems = sections::validateBuiltUp(built); !problems.empty()) {
        if (why)
            *why = problems.front().dimension == "profile"
                       ? problems.front().reason
                       : problems.front().dimension + " = " + lengthText(pair.gap) + " мм: " + problems.front().reason;
        return std::nullopt;
    }
    return built;
}

const sections::BuiltUpValues *ProfileFacts::pairValues(std::size_t storedRow, const Pair &pair) const
{
    // Checked first, so a bad row throws before it reaches the catalogue or gets a cache entry.
    if (storedRow >= rowCount())
        throw std::out_of_range("no such stored row");
    // A failed build is cached too, as an empty optional, so it is not retried. std::map keeps its
    // entries in place on later inserts, so the returned pointer stays valid while this object
    // lives.
    auto found = pairs_.find({storedRow, pair});
    if (found == pairs_.end()) {
        std::optional<sections::BuiltUpValues> values;
        if (const std::optional<sections::BuiltUp> built = builtUp(storedRow, pair))
            values = sections::builtUpValues(*built);
        found = pairs_.emplace(std::pair{storedRow, pair}, values).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::string ProfileFacts::name(const Placed &placed) const
{
    const std::string base = designation(placed.storedRow);
    return placed.pair ? sections::builtUpDesignation(placed.pair->arrangement, base, placed.pair->gap) : base;
}

double ProfileFacts::massPerMetre(const Placed &placed) const
{
    // For a pair the mass is property 0, which is P in storedProperties and has the pair key "P".
    return placed.pair ? value(placed, 0) : massPerMetre(placed.storedRow);
}

double ProfileFacts::surfacePerMetre(const Placed &placed) const
{
    if (!placed.pair)
        return surfacePerMetre(placed.storedRow);
    const sections::BuiltUpValues *values = pairValues(placed.storedRow, *placed.pair);
    return values ? values->surface : std::nan("");
}

double ProfileFacts::value(const Placed &placed, std::size_t property) const
{
    if (!placed.pair)
        return value(placed.storedRow, property);
    const std::string &key = keys_.at(property);
    const sections::BuiltUpValues *values = pairValues(placed.storedRow, *placed.pair);
    // A property with no pair key, or with a key pairValue does not know, gives NaN; so does a
    // non-finite pair value.
    const double v = values && !key.empty() ? pairValue(*values, key) : std::nan("");
    return std::isfinite(v) ? v : std::nan("");
}

std::string ProfileFacts::text(const Placed &placed, std::size_t property) const
{
    if (!placed.pair)
        return text(placed.storedRow, property);
    const double number = value(placed, property);
    return std::isfinite(number) ? sections::formatByMagnitude(number) : std::string();
}

std::string_view ProfileFacts::meaning(const Placed &placed, std::size_t property) const
{
    // Extra properties and stored fields whose meaning never varies return empty without building
    // the row's shape.
    if (property >= storedFields_.size() || !meaningVaries_[property])
        return {};
    const std::optional<shapes::RowShape> shape =
        shapes::rowShape(store_->text(placed.storedRow, type_), store_->text(placed.storedRow, marka_));
    return shape ? sections::valueFieldMeaning(shape->kind, store_->fields()[storedFields_[property]].name)
                 : std::string_view();
}

Resolved resolve(const ProfileFacts &facts, const std::vector<ListEntry> &entries)
{
    // Up to 15 skipped entries are listed by line, the rest counted: 18 skipped lists 15 and adds
    // "… и ещё 3".
    constexpr std::size_t named = 15; // at most so many are listed, the rest counted
    Resolved resolved;
    std::size_t missing = 0;
    bool unbuilt = false; // a pair of a profile the catalogue has
    for (const ListEntry &entry : entries) {
        std::string why;
        if (const std::optional<std::size_t> row = facts.find(entry.section, entry.designation)) {
            // A single profile is placed once found; a pair only when builtUp accepts it, and
            // builtUp otherwise fills why.
            if (!entry.pair || facts.builtUp(*row, *entry.pair, &why)) {
                resolved.positions.push_back({*row, entry.length, entry.count, entry.pair, entry.steel, entry.group});
                continue;
            }
            unbuilt = true;
            why = "из профиля «" + entry.designation + "» не составить «"
                  + std::string(sections::arrangementCaption(entry.pair->arrangement)) + "»: " + why;
        } else {
            // For an entry not found, hasSection tells a missing designation apart from a missing
            // section.
            why = facts.hasSection(entry.section)
                      ? "в стандарте «" + entry.section + "» нет профиля «" + entry.designation + "»"
                      : "нет стандарта «" + entry.section + "»";
        }
        // Every skipped entry is counted, even past the listed ones, so the closing remainder is
        // exact.
        if (++missing > named)
            continue;
        resolved.unknown += "\n• строка " + std::to_string(entry.line) + ": " + why;
    }
    if (missing > named)
        resolved.unknown += "\n… и ещё " + std::to_string(missing - named);
    // A single pair that cannot be built switches the heading to the general wording, since not
    // every skipped entry is then a missing profile.
    if (missing > 0)
        resolved.unknown =
            (unbuilt ? "Эти позиции пропущены:" : "Этих профилей нет в каталоге, они пропущены:") + resolved.unknown;
    return resolved;
}

std::vector<ListEntry> listEntries(const ProfileFacts &facts, const std::vector<Placed> &positions)
{
    std::vector<ListEntry> entries;
    for (const Placed &position : positions)
        entries.push_back({facts.section(position.storedRow), facts.designation(position.storedRow), position.length,
                           position.count, 0, position.pair, position.steel, position.group});
    return entries;
}

} // namespace profilelist
