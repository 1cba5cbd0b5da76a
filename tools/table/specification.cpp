/*
 * Handles the --specification option by itself: it spots the option anywhere among the arguments,
 * reads one profile list file into a buffer one byte longer than the largest list, resolves the
 * entries against the catalogue's facts with extended values, and writes the specification as CSV.
 * runSpecification returns nullopt without output when the option is absent, so the caller goes on
 * to the other options.
 */
#include <fstream>
#include <vector>

#include "profilelist/extended.h"
#include "profilelist/listfile.h"
#include "profilelist/specification.h"
#include "specificationoption.h"

namespace table {
namespace {

constexpr std::string_view option = "--specification";

// Quotes only a field holding a comma, a quote or a line end, doubling each quote: a"b becomes
// "a""b".
std::string field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The final return covers a value that no case names, so every kind prints some text.
std::string_view kindName(profilelist::SpecificationRow::Kind kind)
{
    using Kind = profilelist::SpecificationRow::Kind;
    switch (kind) {
    case Kind::Row:
        return "row";
    case Kind::GradeTotal:
        return "grade_total";
    case Kind::StandardTotal:
        return "standard_total";
    case Kind::Total:
        return "total";
    case Kind::Grade:
        return "grade";
    }
    return "row";
}

} // namespace

std::string_view specificationUsage()
{
    return "\nThe steel specification of a profile list file:\n"
           "  --specification FILE  the list's specification as CSV, columns kind,profile,steel,size,\n"
           "                    one per construction group, total (tonnes); alone on the line\n";
}

std::optional<int> runSpecification(std::span<const std::string_view> args,
                                    const std::function<std::shared_ptr<const catalogue::Catalogue>()> &store,
                                    std::ostream &out, std::ostream &err)
{
    // Any argument naming the option claims the whole line, so mixing it with other options is an
    // error rather than being ignored.
    bool asked = false;
    for (const std::string_view arg : args)
        asked = asked || arg == option || arg.starts_with(std::string(option) + "=");
    if (!asked)
        return std::nullopt;
    const auto usageError = [&](const std::string &message) {
        err << "balkosbor-table: " << message << "\n";
        return 2;
    };
    std::string path;
    // Only two forms pass: the sole argument --specification=FILE, or --specification and FILE as
    // the only two; "--specification=" alone leaves path empty and fails next.
    if (args.size() == 1 && args[0].starts_with(std::string(option) + "="))
        path = std::string(args[0].substr(option.size() + 1));
    else if (args.size() == 2 && args[0] == option)
        path = std::string(args[1]);
    else
        return usageError("--specification takes one list file and no other option");
    if (path.empty())
        return usageError("--specification: no list file named");

    std::ifstream file(path, std::ios::binary);
    if (!file)
        return usageError(path + ": the file cannot be read");
    // One byte past the largest list, so that the reader sees a file too large.
    std::vector<char> buffer(profilelist::largestListFile + 1);
    // A short file sets failbit at end of file, which is expected here; only badbit counts as a
    // read failure, and gcount gives the bytes actually read.
    file.read(buffer.data(), std::streamsize(buffer.size()));
    if (file.bad())
        return usageError(path + ": the file cannot be read");
    const profilelist::ListFile list =
        profilelist::readListFile(std::string_view(buffer.data(), std::size_t(file.gcount())));
    if (!list.error.empty())
        return usageError(path + ": " + list.error);

    const profilelist::ProfileFacts facts = profilelist::factsWithExtendedValues(store());
    const profilelist::Resolved resolved = profilelist::resolve(facts, list.entries);
    // Unknown entries are reported but do not stop the output; status 2 follows only when no
    // position resolved at all.
    if (!resolved.unknown.empty())
        err << "balkosbor-table: " << path << ": " << resolved.unknown << "\n";
    if (resolved.positions.empty())
        return 2;
    const profilelist::Specification specification = profilelist::specify(facts, resolved.positions);

    // The group columns follow the specification's group order, and each row writes its group
    // masses in that same order.
    out << "kind,profile,steel,size";
    for (const std::string &group : specification.groups)
        out << ',' << field(group);
    out << ",total\n";
    for (const profilelist::SpecificationRow &row : specification.rows) {
        out << kindName(row.kind) << ',' << field(row.profile) << ',' << field(row.steel) << ',' << field(row.size);
        for (const std::optional<double> &kg : row.groupKg)
            out << ',' << profilelist::tonnesText(kg);
        out << ',' << profilelist::massText(row) << '\n';
    }
    return out.flush() ? 0 : 1;
}

} // namespace table
