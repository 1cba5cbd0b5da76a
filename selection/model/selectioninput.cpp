/*
 * Turns the selection window's typed inputs into what the catalogue query uses and into the
 * reasons shown for inputs left out. readBound reads a quantity's two boxes into a bound in grid
 * units, while checkLeftOut and leftOutText join problem texts into the window's lines. scopeTree
 * pairs each standard of the browser's tree with its row count from the query. openingCategory
 * then picks the category to open on from that tree.
 */
#include "selectioninput.h"

#include "catalogue/cp1251.h"
#include "quantities.h"
#include "standards.h"

namespace selection {

BoundReading readBound(const Quantity &q, const QString &min, const QString &max)
{
    BoundReading out;
    const Reading low = readNumber(min);
    const Reading high = readNumber(max);
    out.minWhy = low.error;
    out.maxWhy = high.error;
    if (!low.error.isEmpty())
        out.leftOut << QStringLiteral("%1, от: %2").arg(q.label(), low.error);
    if (!high.error.isEmpty())
        out.leftOut << QStringLiteral("%1, до: %2").arg(q.label(), high.error);
    // Dividing by entryPerGrid turns the typed unit into the grid's: with entryPerGrid 10, a typed
    // 100 becomes 10.
    if (low.value)
        out.bound.min = *low.value / q.entryPerGrid;
    if (high.value)
        out.bound.max = *high.value / q.entryPerGrid;
    // An inverted pair drops both bounds, so the quantity is not bounded at all.
    if (out.bound.min && out.bound.max && *out.bound.min > *out.bound.max) {
        const QString why = QStringLiteral("нижняя граница больше верхней");
        out.leftOut << QStringLiteral("%1: %2").arg(q.label(), why);
        // A box's own reading error is kept rather than replaced by the inversion reason.
        if (out.minWhy.isEmpty())
            out.minWhy = why;
        if (out.maxWhy.isEmpty())
            out.maxWhy = why;
        out.bound = {};
    }
    return out;
}

QString checkLeftOut(const std::vector<checkinput::InputProblem> &problems)
{
    if (problems.empty())
        return {};
    QStringList reasons;
    for (const checkinput::InputProblem &p : problems)
        reasons << p.reason;
    return QStringLiteral("проверка по СП 16.13330 (%1)").arg(reasons.join(QStringLiteral(", ")));
}

QString leftOutText(const QStringList &leftOut)
{
    if (leftOut.isEmpty())
        return {};
    return QStringLiteral("Не учтено: ") + leftOut.join(QStringLiteral("; ")) + QLatin1Char('.');
}

std::vector<ScopeCategory> scopeTree(const catalogue::RequirementQuery &query)
{
    std::vector<ScopeCategory> scope;
    for (const browser::StandardCategory &category : browser::standards()) {
        ScopeCategory &node = scope.emplace_back(ScopeCategory{category.text, category.icon, {}});
        for (const browser::StandardLeaf &leaf : category.leaves) {
            // The type is converted to Windows-1251 so it can be compared with the query's section
            // types.
            ScopeLeaf &item = node.leaves.emplace_back(ScopeLeaf{leaf.text, catalogue::utf8ToCp1251(leaf.text), 0});
            // The count stays 0 when no section matches, and a later match overwrites an earlier
            // one.
            for (const auto &section : query.sections())
                if (section.type == item.type)
                    item.rows = section.rows;
        }
    }
    return scope;
}

std::optional<std::size_t> openingCategory(const std::vector<ScopeCategory> &scope, std::string_view shownType)
{
    if (shownType.empty())
        return std::nullopt;
    for (std::size_t c = 0; c < scope.size(); ++c)
        for (const ScopeLeaf &leaf : scope[c].leaves)
            if (leaf.rows > 0 && leaf.type == shownType)
                return c;
    return std::nullopt;
}

} // namespace selection
