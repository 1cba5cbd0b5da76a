// Feeds arbitrary bytes to the profile list's file reader. What it accepts must be a list
// of valid positions that the writer writes back to the same entries; then the entries are
// looked up in a small catalogue. Any crash, sanitizer report or disagreement is a fault.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "catalogue/catalogue.h"
#include "profilelist/facts.h"
#include "profilelist/listfile.h"
#include "profilelist/takeoff.h"

namespace {

const profilelist::ProfileFacts &facts()
{
    static const std::vector<std::byte> block = [] {
        std::vector<std::vector<catalogue::Value>> rows;
        double num = 1;
        for (const std::string_view marka : {"20", "24", "5 \"x\""}) {
            std::vector<catalogue::Value> row{num++, std::string_view("A"), marka};
            while (row.size() < catalogue::profileFields.size())
                row.emplace_back(std::string_view("1.000"));
            rows.push_back(std::move(row));
        }
        return catalogue::writePacket(catalogue::profileFieldDescriptors(), catalogue::catalogueProperties(), rows);
    }();
    static const profilelist::ProfileFacts facts(std::make_shared<const catalogue::Catalogue>(block));
    return facts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const profilelist::ListFile read = profilelist::readListFile(bytes);
    if (!read.error.empty()) {
        if (!read.entries.empty())
            std::abort(); // an error and entries
        return 0;
    }
    if (read.entries.empty() || read.entries.size() > profilelist::maxFilePositions)
        std::abort();
    for (const profilelist::ListEntry &entry : read.entries)
        if (entry.section.empty() || entry.designation.empty()
            || profilelist::checkedLength(entry.length) != entry.length || entry.count < 1
            || entry.count > profilelist::largestCount)
            std::abort();

    const profilelist::ListFile again = profilelist::readListFile(profilelist::writeListFile(read.entries));
    if (!again.error.empty() || again.entries.size() != read.entries.size())
        std::abort();
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        profilelist::ListEntry a = read.entries[i], b = again.entries[i];
        a.line = b.line = 0;
        if (!(a == b))
            std::abort();
    }
    const profilelist::Resolved resolved = profilelist::resolve(facts(), read.entries);
    if (resolved.positions.size() > read.entries.size()
        || (resolved.positions.size() < read.entries.size()) == resolved.unknown.empty())
        std::abort();
    return 0;
}
