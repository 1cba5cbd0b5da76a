#include <memory>
#include <string>

#include "catalogue/sectiontable.h"
#include "search/index.h"
#include "table.h"

namespace table {

std::vector<std::size_t> foundRows(const catalogue::Catalogue &store, std::string_view text)
{
    // The index lives for this call only: it may share the caller's store without owning it.
    const std::shared_ptr<const catalogue::Catalogue> shared(&store, [](const catalogue::Catalogue *) {});
    std::vector<std::string> standards;
    for (const catalogue::SectionInfo &section : catalogue::sectionTable())
        standards.emplace_back(section.type);
    const std::size_t limit = store.rowCount() + standards.size();
    const search::Index index(shared, std::move(standards));
    std::vector<std::size_t> rows;
    for (const search::Match &match : index.find(text, limit))
        if (match.kind == search::Match::Kind::Profile)
            rows.push_back(match.index);
    return rows;
}

} // namespace table
