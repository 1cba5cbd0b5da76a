#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace search {

// One entry of a search result.
struct Match {
    enum class Kind { Profile, Standard };
    enum class Tier { Exact, Standard, Prefix, Contains }; // in ranking order
    Kind kind;
    Tier tier;
    std::size_t index;   // a profile's stored row; a standard's position in the list of standards
    bool byTwin = false; // found only through the query's keyboard-layout twin; listed last

    friend bool operator==(const Match &, const Match &) = default;
};

// The designation index over a catalogue, built once, on the first search.
//
// A profile matches when its designation's key equals the query's designation (or one of
// the profile's other names: "100x8" for the equal angle "100x100x8", "20У" for the sloped
// channel "20"), begins with it, or holds it; the query's family words and other words must
// fit the profile's standard. A standard matches when every word of the query fits it.
// Ranking: exact profiles, then standards, then profiles beginning with the query, then the
// rest; profiles in stored order across standards, standards in the order given. What only
// the query's keyboard-layout twin finds ("20,1" for "20б1") follows all that, ranked the
// same way: the text as typed comes first.
//
// find() is safe to call from several threads at once.
class Index {
public:
    // standards: the section texts (Windows-1251) in the order they are to be listed. A row
    // whose section is none of them is found all the same; that section is never listed.
    Index(std::shared_ptr<const catalogue::Catalogue> store, std::vector<std::string> standards);
    ~Index();

    // Up to limit matches of a UTF-8 query, best first. Empty for a query of no words.
    std::vector<Match> find(std::string_view utf8Query, std::size_t limit) const;

    const std::vector<std::string> &standards() const { return standards_; }
    const catalogue::Catalogue &store() const { return *store_; }

    // What the first search builds; opaque.
    struct Section;
    struct Built;

private:
    const Built &built() const;

    std::shared_ptr<const catalogue::Catalogue> store_;
    std::vector<std::string> standards_;
    mutable std::once_flag once_;
    mutable std::unique_ptr<const Built> built_;
};

} // namespace search
