/*
 * Builds the mass and surface specification from placed positions. specify works out each
 * position's mass and surface with TakeOffLine, so its totals match the take-off. Each result is
 * added into nested Sums: per standard title, then per steel grade, then per catalogue row, plus
 * overall and per-grade totals. The tree is then flattened into SpecificationRow values. Mass is
 * also split by group, and only groups with some finite mass become columns. The text helpers turn
 * rows into display strings, marking totals that miss some values with "≥" or "—".
 */
#include "profilelist/specification.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "catalogue/sectiontable.h"
#include "design/steel.h"
#include "profilelist/takeoff.h"
#include "sections/format.h"

namespace profilelist {
namespace {

using Kind = SpecificationRow::Kind;

// Sums of one row, by group index of the list (every group, with mass or not).
struct Sums {
    // A group's value stays empty until a finite mass reaches it, and a shorter vector just means
    // later groups were not yet known.
    std::vector<std::optional<double>> groupKg;
    double massKg = 0.0, surfaceM2 = 0.0;
    bool massComplete = true, surfaceComplete = true;

    // Grows groupKg to the longer of the two, because a Sums built early knows fewer groups than
    // one built later.
    void add(const Sums &other)
    {
        if (groupKg.size() < other.groupKg.size())
            groupKg.resize(other.groupKg.size());
        for (std::size_t g = 0; g < other.groupKg.size(); ++g)
            if (other.groupKg[g])
                groupKg[g] = groupKg[g].value_or(0.0) + *other.groupKg[g];
        massKg += other.massKg;
        surfaceM2 += other.surfaceM2;
        // One position without a finite value makes every total above it incomplete.
        massComplete = massComplete && other.massComplete;
        surfaceComplete = surfaceComplete && other.surfaceComplete;
    }
};

struct Grade {
    std::map<std::size_t, Sums> sizes; // by stored row: the catalogue's order
    Sums total;
};

struct Standard {
    std::size_t firstRow = 0; // the catalogue's section order
    std::string title;
    std::map<std::string, Grade> grades; // by name, byte order: С235, С245, С255, С255Б …
    Sums total;
};

} // namespace

std::string profileTitle(const ProfileFacts &facts, std::size_t storedRow)
{
    // With catalogue info, the title is cut at its first ". " and followed by the standard.
    // Otherwise the last " по " in the section text becomes a space.
    const catalogue::SectionInfo *info = facts.sectionInfo(storedRow);
    if (info && !info->title.empty() && !info->standard.empty()) {
        std::string_view title = info->title;
        if (const std::size_t stop = title.find(". "); stop != std::string_view::npos)
            title = title.substr(0, stop);
        return std::string(title) + ' ' + std::string(info->standard);
    }
    std::string text = facts.section(storedRow);
    if (const std::size_t by = text.rfind(" по "); by != std::string::npos)
        text.replace(by, std::string_view(" по ").size(), " ");
    return text;
}

std::string steelText(std::string_view steel)
{
    // The standard is appended only when the text already is the grade's canonical name. Any other
    // text is shown as typed.
    if (const std::optional<design::Steel> grade = design::Steel::grade(steel); grade && grade->name() == steel)
        return std::string(steel) + ' ' + std::string(design::gradesStandard);
    return std::string(steel);
}

std::string tonnesText(std::optional<double> kg)
{
    // Kilograms are shown as tonnes with three decimals, so 1234.5 kg shows as about 1.235. A
    // missing or non-finite value gives an empty string.
    return kg && std::isfinite(*kg) ? sections::formatFixed(*kg / 1000.0, 3) : std::string();
}

std::string massText(const SpecificationRow &row)
{
    if (row.massComplete)
        return tonnesText(row.massKg);
    // An incomplete total shows as a lower bound when some mass is known, and as "—" when none is.
    return row.massKg > 0.0 ? "≥ " + tonnesText(row.massKg) : "—";
}

std::string surfaceText(const SpecificationRow &row)
{
    const std::string text = sections::formatFixed(row.surfaceM2, 2);
    if (row.surfaceComplete)
        return text;
    return row.surfaceM2 > 0.0 ? "≥ " + text : "—";
}

Specification specify(const ProfileFacts &facts, std::span<const Placed> positions)
{
    std::vector<std::string> groups; // every group, in the order of first appearance
    std::vector<bool> hasMass;
    std::vector<Standard> standards;
    std::map<std::string, Sums> byGrade;
    Sums overall;
    for (const Placed &placed : positions) {
        // Groups are numbered in the order they first appear, and every group gets an index, even
        // one that never has a finite mass.
        const auto found = std::find(groups.begin(), groups.end(), placed.group);
        const std::size_t group = std::size_t(found - groups.begin());
        if (found == groups.end()) {
            groups.push_back(placed.group);
            hasMass.push_back(false);
        }
        // The take-off's own arithmetic, so that the totals are the take-off's.
        const TakeOffLine line{
            {}, facts.massPerMetre(placed), facts.surfacePerMetre(placed), placed.length, placed.count};
        Sums sums;
        sums.groupKg.resize(groups.size());
        const double mass = line.mass(), surface = line.surface();
        if (std::isfinite(mass)) {
            sums.groupKg[group] = mass;
            sums.massKg = mass;
            hasMass[group] = true;
        } else {
            sums.massComplete = false;
        }
        if (std::isfinite(surface))
            sums.surfaceM2 = surface;
        else
            sums.surfaceComplete = false;

        const std::string title = profileTitle(facts, placed.storedRow);
        auto standard =
            std::find_if(standards.begin(), standards.end(), [&](const Standard &s) { return s.title == title; });
        if (standard == standards.end()) {
            // A new standard's title comes from its first position. Its firstRow is lowered
            // further below, so the standards are sorted by the lowest catalogue row they contain.
            standards.push_back({placed.storedRow, title, {}, {}});
            standard = standards.end() - 1;
        }
        standard->firstRow = std::min(standard->firstRow, placed.storedRow);
        // Grades are keyed by the steel text as stored, so a steel and a different spelling of it
        // stay apart.
        Grade &grade = standard->grades[placed.steel];
        grade.sizes[placed.storedRow].add(sums);
        grade.total.add(sums);
        standard->total.add(sums);
        byGrade[placed.steel].add(sums);
        overall.add(sums);
    }
    std::sort(standards.begin(), standards.end(),
              [](const Standard &a, const Standard &b) { return a.firstRow < b.firstRow; });

    Specification specification;
    // Maps each output column to the list's group index, with groups that never had a finite mass
    // left out.
    std::vector<std::size_t> kept; // the list's group index of each column
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (hasMass[g]) {
            specification.groups.push_back(groups[g]);
            kept.push_back(g);
        }
    const auto row = [&](Kind kind, std::string profile, std::string steel, std::string size, const Sums &sums) {
        SpecificationRow out{kind,        std::move(profile), std::move(steel),  std::move(size),     {},
                             sums.massKg, sums.surfaceM2,     sums.massComplete, sums.surfaceComplete};
        for (const std::size_t g : kept)
            out.groupKg.push_back(g < sums.groupKg.size() ? sums.groupKg[g] : std::nullopt);
        specification.rows.push_back(std::move(out));
    };
    // Rows come out per standard: one per catalogue row in each grade, then the grade total, then
    // the standard total. After all standards come the overall total and the per-grade totals, in
    // the map's byte order of grade names.
    for (const Standard &standard : standards) {
        for (const auto &[name, grade] : standard.grades) {
            const std::string steel = steelText(name);
            for (const auto &[storedRow, sums] : grade.sizes)
                row(Kind::Row, standard.title, steel, facts.designation(storedRow), sums);
            row(Kind::GradeTotal, standard.title, steel, {}, grade.total);
        }
        row(Kind::StandardTotal, standard.title, {}, {}, standard.total);
    }
    if (!positions.empty()) {
        row(Kind::Total, {}, {}, {}, overall);
        for (const auto &[name, sums] : byGrade)
            row(Kind::Grade, {}, steelText(name), {}, sums);
    }
    return specification;
}

} // namespace profilelist
