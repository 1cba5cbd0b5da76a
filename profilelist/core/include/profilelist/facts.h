#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue.h"
#include "profilelist/listfile.h"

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

private:
    std::shared_ptr<const catalogue::Catalogue> store_;
    std::vector<Property> properties_;
    std::vector<std::size_t> storedFields_; // store field of each stored property
    std::vector<ExtraProperty> extra_;
    std::function<double(std::size_t)> surface_;
    std::size_t type_ = 0, marka_ = 0, mass_ = 0;
    std::unordered_map<std::string, std::size_t> rows_; // section + '\n' + designation, Windows-1251
    std::unordered_map<std::string, std::size_t> sections_;
};

// One position of a list: a stored row with its length (m) and count.
struct Placed {
    std::size_t storedRow = 0;
    double length = 0.0;
    long count = 0;
};

// The entries of a list file that the catalogue has, and a message naming those it has not.
struct Resolved {
    std::vector<Placed> positions;
    std::string unknown; // empty when every entry was found
};
Resolved resolve(const ProfileFacts &facts, const std::vector<ListEntry> &entries);

// The file entries of the positions.
std::vector<ListEntry> listEntries(const ProfileFacts &facts, const std::vector<Placed> &positions);

} // namespace profilelist
