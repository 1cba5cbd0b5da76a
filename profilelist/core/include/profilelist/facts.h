#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/sectiontable.h"
#include "profilelist/listfile.h"
#include "sections/builtup.h"

// What the profile list shows of a stored row, read from the catalogue store: names,
// mass and the properties compared across profiles. Standard C++ only; texts UTF-8.
namespace profilelist {

// Which value of a property is the better one when profiles are compared.
enum class Better { None, Lower, Higher };

struct Property {
    std::string caption; // with its unit: "Ix, см⁴"
    Better better = Better::None;
};

// A value a stored row has beyond its stored fields (an extended section value), given by
// whoever knows the row's geometry: NaN where it does not apply.
struct ExtraProperty {
    Property property;
    std::function<double(std::size_t storedRow)> value;
    std::string key = {}; // the sections engine's key ("Imin", "surface"): what a pair has of it
};

// One position of a list: a stored row, or a pair built of its profile, with its length
// (m) and count, its steel grade and its construction group (as parseSteel() and
// parseGroup() give them).
struct Placed {
    std::size_t storedRow = 0;
    double length = 0.0;
    long count = 0;
    std::optional<Pair> pair = std::nullopt; // none: the single profile
    std::string steel = std::string(defaultSteel);
    std::string group = std::string(defaultGroup);
};

class ProfileFacts {
public:
    // Compares every stored value field (P, dimensions, A, I, W, S, i, It, Hef, Bef, Sb),
    // then the extra properties. surfacePerMetre gives the painted surface in m²/m, NaN
    // where unknown; without it every surface is unknown. store must not be null.
    explicit ProfileFacts(std::shared_ptr<const catalogue::Catalogue> store, std::vector<ExtraProperty> extra = {},
                          std::function<double(std::size_t storedRow)> surfacePerMetre = {});

    std::size_t rowCount() const { return store_->rowCount(); }
    const std::shared_ptr<const catalogue::Catalogue> &store() const { return store_; }

    // The row's section text, and its short name: the section table's ("ГОСТ 26020-83 Б"),
    // or for a section the table lacks what follows the text's last " по ", or the whole text.
    std::string section(std::size_t storedRow) const;
    // The row's section in the section table; nullptr for a section the table lacks.
    const catalogue::SectionInfo *sectionInfo(std::size_t storedRow) const;
    std::string standard(std::size_t storedRow) const;
    std::string designation(std::size_t storedRow) const; // trimmed
    double massPerMetre(std::size_t storedRow) const;     // kg/m; NaN when not stored
    double surfacePerMetre(std::size_t storedRow) const;  // m²/m; NaN when unknown
    bool hasSurface() const { return bool(surface_); }

    const std::vector<Property> &properties() const { return properties_; }
    // A property's value (NaN when the row has none: a stored field's value stored as zero
    // or no number, as the catalogue marks a quantity that does not apply) and its text as
    // shown: a stored field's stored text, trimmed; an extra value by magnitude. Empty when none.
    double value(std::size_t storedRow, std::size_t property) const;
    std::string text(std::size_t storedRow, std::size_t property) const;

    // The first stored row of the section with this designation (both UTF-8, compared
    // trimmed, byte for byte after conversion); nullopt when there is none.
    std::optional<std::size_t> find(std::string_view section, std::string_view designation) const;
    bool hasSection(std::string_view section) const;

    // A pair of the row's profile: the base's geometry from the delivered catalogue. Empty
    // when the catalogue has no geometry of the row or the pair cannot be built; then why
    // (when given) says why in Russian ("нужен равнополочный уголок").
    std::optional<sections::BuiltUp> builtUp(std::size_t storedRow, const Pair &pair, std::string *why = nullptr) const;
    // The pair's values, worked out once; nullptr when builtUp() is empty.
    const sections::BuiltUpValues *pairValues(std::size_t storedRow, const Pair &pair) const;

    // What a position shows, for a single profile as the stored row's functions above, for a
    // pair from its values: its name by sections::builtUpDesignation, P, A, I, W, i, It (the
    // sum of both), Imin and imin of the cross, the surface; every other property (the base's
    // dimensions, S, the single profile's extended values) is NaN. A pair that cannot be
    // built has NaN everywhere.
    std::string name(const Placed &placed) const;
    double massPerMetre(const Placed &placed) const;
    double surfacePerMetre(const Placed &placed) const;
    double value(const Placed &placed, std::size_t property) const;
    std::string text(const Placed &placed, std::size_t property) const;
    // What a property means for the position where profiles differ in it (a tube's r is its
    // mean radius, a beam's the root radius: sections::valueFieldMeaning); empty where it
    // means the same for every profile. A pair means what its profile does.
    std::string_view meaning(const Placed &placed, std::size_t property) const;

private:
    std::shared_ptr<const catalogue::Catalogue> store_;
    std::vector<Property> properties_;
    std::vector<std::size_t> storedFields_; // store field of each stored property
    std::vector<bool> meaningVaries_;       // per stored property: meaning() may differ by kind
    std::vector<ExtraProperty> extra_;
    std::function<double(std::size_t)> surface_;
    std::size_t type_ = 0, marka_ = 0, mass_ = 0;
    std::unordered_map<std::string, std::size_t> rows_; // section + '\n' + designation, Windows-1251
    std::unordered_map<std::string, std::size_t> sections_;
    std::vector<std::string> keys_; // per property: the pair's value of that name, or empty
    mutable std::map<std::pair<std::size_t, Pair>, std::optional<sections::BuiltUpValues>> pairs_;
};

// The entries of a list file that the catalogue has, and a message naming those it has not
// and the pairs that cannot be built of their profile.
struct Resolved {
    std::vector<Placed> positions;
    std::string unknown; // empty when every entry was found
};
Resolved resolve(const ProfileFacts &facts, const std::vector<ListEntry> &entries);

// The file entries of the positions.
std::vector<ListEntry> listEntries(const ProfileFacts &facts, const std::vector<Placed> &positions);

} // namespace profilelist
