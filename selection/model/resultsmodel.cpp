/*
 * Table model of the selection's results, one row per id in order_: ids below rowCount_ are
 * catalogue rows, and rowCount_ + r is the built-up pair made from catalogue row r, which is why
 * the per-id arrays are 2 × rowCount_ long. setRequirement does the rebuilding: it selects stored
 * rows, adds pairs meeting the bounds and runs the member check, which keeps only passing rows. It
 * then lays out the columns, the lightest marks and the shortfall text. data, sortKey, sort and
 * table read that state, and full check results are made on demand and cached in working_.
 */
#include "resultsmodel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <QHash>
#include <QLocale>

#include "catalogue/cp1251.h"
#include "catalogue/expression.h"
#include "quantities.h"
#include "sections/format.h"
#include "shapes/rowshape.h"
#include "qtext/utf8.h"

namespace selection {
namespace {

// The first four columns are always present; FixedColumns counts them and is also the utilisation
// column's index when a member is set.
enum FixedColumn { MarkColumn, MarkaColumn, StandardColumn, MassColumn, FixedColumns };

QString fromCp1251(std::string_view text)
{
    // Store text is Windows-1251; it is trimmed after conversion.
    const std::string utf8 = catalogue::cp1251ToUtf8(text);
    return qtext::fromUtf8(utf8).trimmed();
}

QString utilisationText(double u)
{
    // Two decimals with a dot; localeText swaps the separator for display.
    return QString::number(u, 'f', 2);
}

QString withUnit(const QString &number, const QString &unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

using qtext::fromUtf8;

// A check's name without its clause, for the «Проверка» column.
QString shortCheckName(design::CheckId id)
{
    // Keeps the text before the first ", ", dropping the clause.
    return fromUtf8(design::checkName(id)).section(QStringLiteral(", "), 0, 0);
}

// A pair's value of a store field; NaN for a quantity a pair has no value of.
double pairValue(const sections::BuiltUpValues &v, std::string_view field)
{
    // "I0x" and "I0y" are the store's names of the gyration radii ix and iy.
    const std::pair<std::string_view, double> values[] = {
        {"P", v.P},   {"A", v.A},   {"Ix", v.Ix},  {"Wx", v.Wx}, {"I0x", v.ix},
        {"Iy", v.Iy}, {"Wy", v.Wy}, {"I0y", v.iy}, {"It", v.It},
    };
    for (const auto &[name, value] : values)
        if (name == field)
            return value;
    // The NaN is also how selectPairs tells which bounds pairs cannot meet.
    return std::nan("");
}

const QString pairCategory = QStringLiteral("Составные сечения");

// Why a profile was not checked, without the leading "не проверено: ".
QString notCheckedWhy(const design::Result &r)
{
    QString why = QString::fromStdString(r.notChecked);
    const QString lead = QStringLiteral("не проверено: ");
    // A reason without the prefix is returned whole.
    return why.startsWith(lead) ? why.mid(lead.size()) : why;
}

} // namespace

ResultsModel::ResultsModel(std::shared_ptr<const catalogue::RequirementQuery> query, QObject *parent)
    : QAbstractTableModel(parent), query_(std::move(query))
{
    const catalogue::Catalogue &store = query_->store();
    rowCount_ = std::uint32_t(store.rowCount());
    type_ = std::size_t(store.fieldIndex("Type"));
    marka_ = std::size_t(store.fieldIndex("Marka"));
    std::unordered_map<std::string_view, const catalogue::SectionInfo *> bySection;
    for (const auto &s : query_->sections())
        bySection.emplace(s.type, catalogue::sectionByType(s.type));
    rowSection_.resize(store.rowCount());
    for (std::size_t row = 0; row < store.rowCount(); ++row)
        rowSection_[row] = bySection[store.text(row, type_)];
    // Two marks per stored row: the second half holds the pair ids.
    lightest_.assign(2 * store.rowCount(), 0);
    // Starts with an empty requirement, no member and no pairs.
    setRequirement({});
}

void ResultsModel::setRequirement(const catalogue::Requirement &requirement,
                                  const std::optional<design::Member> &member, const std::optional<PairScope> &pairs)
{
    // The member is checked before anything changes: the first problem's reason is thrown.
    if (member)
        if (const auto problems = design::memberProblems(*member); !problems.empty())
            throw std::invalid_argument(problems.front().reason);
    std::vector<std::uint32_t> rows = query_->select(requirement); // throws, changing nothing
    // Computed before the reset, but used only when nothing is left to show.
    const std::optional<catalogue::Shortfall> shortfall = query_->explain(requirement);

    beginResetModel();
    requirement_ = requirement;
    member_ = member;
    pairs_ = pairs;
    // Pairs are added to rows before order_ takes them, so the check runs over both.
    selectPairs(requirement, rows);
    order_ = std::move(rows);
    // Taken before runCheck drops failing rows: if the bounds left some and the check removed them
    // all, the catalogue's shortfall is not the cause, and describe explains by the check.
    const bool boundsLeaveSome = !order_.empty();
    runCheck();
    // Pairs count towards the scope only while pairs are on.
    inScope_ = query_->scopeSize(requirement) + (pairs_ ? pairsInScope_ : 0);
    sortColumn_ = -1;

    const auto &fields = query_->store().fields();
    columns_.clear();
    // The fixed columns have no field, except the mass column.
    columns_.push_back({-1, QString()});
    columns_.push_back({-1, QStringLiteral("Марка")});
    columns_.push_back({-1, QStringLiteral("Стандарт")});
    columns_.push_back({int(query_->massField()), quantityOf("P")->caption()});
    if (member_) {
        columns_.push_back({utilisationField, QStringLiteral("Использование")});
        columns_.push_back({governingField, QStringLiteral("Проверка")});
    }
    // Bounded grid quantities follow in the grid's order, the mass left out as it already has a
    // column; bounds on fields with no Quantity come last under the store's name.
    for (const Quantity &q : quantities()) {
        const int field = query_->store().fieldIndex(q.field);
        if (field >= 0 && field != int(query_->massField()) && requirement.bounds.contains(std::size_t(field)))
            columns_.push_back({field, q.caption()});
    }
    for (const auto &[field, bound] : requirement.bounds) // bounds on fields outside the grid
        if (!quantityOf(fields[field].name))
            columns_.push_back({int(field), QString::fromStdString(fields[field].name)});

    // order_ is still lightest first, so the first row met of each category is its lightest; all
    // pairs form one category, and rows with no section get no star.
    std::fill(lightest_.begin(), lightest_.end(), 0);
    std::vector<int> categories;
    bool pairMarked = false;
    for (std::uint32_t row : order_) {
        if (row >= rowCount_) { // the pairs are a category of their own
            if (!pairMarked)
                lightest_[row] = 1;
            pairMarked = true;
            continue;
        }
        const catalogue::SectionInfo *s = section(row);
        if (!s || std::find(categories.begin(), categories.end(), s->category) != categories.end())
            continue;
        categories.push_back(s->category);
        lightest_[row] = 1;
    }
    // The shortfall text is made only when no row is left.
    shortfall_ = order_.empty() ? describe(boundsLeaveSome ? std::nullopt : shortfall) : QString();
    endResetModel();
}

void ResultsModel::selectPairs(const catalogue::Requirement &requirement, std::vector<std::uint32_t> &rows)
{
    // Cleared on every call, so the list describes only the current pair scope.
    pairLeftOut_.clear();
    if (!pairs_)
        return;
    const catalogue::Catalogue &store = query_->store();
    // Pairs are rebuilt only when the arrangement or the gap changes; otherwise the cache, with
    // any profiles pairVerdict has made, is reused.
    if (pairsMade_ != pairs_) {
        pairOf_.assign(rowCount_, std::nullopt);
        pairsInScope_ = 0;
        for (std::uint32_t row = 0; row < rowCount_; ++row) {
            const std::optional<shapes::RowShape> shape =
                shapes::rowShape(store.text(row, type_), store.text(row, marka_));
            if (!shape || !sections::fitsArrangement(pairs_->arrangement, shape->kind))
                continue;
            const sections::BuiltUp built{pairs_->arrangement, shape->kind, shape->dimensions, pairs_->gap};
            if (!sections::validateBuiltUp(built).empty()) // a channel too wide for the box
                continue;
            pairOf_[row] = Pair{built, sections::builtUpValues(built), std::nullopt};
            ++pairsInScope_;
        }
        pairsMade_ = pairs_;
    }
    // The bounds a pair has a value for apply; the others are left out for pairs.
    const auto &fields = store.fields();
    std::vector<std::pair<std::string_view, catalogue::Bound>> bounds;
    for (const auto &[field, bound] : requirement.bounds) {
        const std::string_view name = fields[field].name;
        // Probed with empty values, since only the field's name decides whether a pair has the
        // quantity; such bounds are listed in pairLeftOut_ and ignored for pairs.
        if (std::isnan(pairValue(sections::BuiltUpValues{}, name))) {
            const Quantity *q = quantityOf(name);
            pairLeftOut_ << (q ? q->label() : QString::fromStdString(fields[field].name));
            continue;
        }
        bounds.emplace_back(name, bound);
    }
    const std::size_t singles = rows.size();
    for (std::uint32_t row = 0; row < rowCount_; ++row) {
        if (!pairOf_[row])
            continue;
        // Both limits are inclusive; a NaN value fails any limit that is set.
        const bool meets = std::all_of(bounds.begin(), bounds.end(), [&](const auto &b) {
            const double v = pairValue(pairOf_[row]->values, b.first);
            return (!b.second.min || v >= *b.second.min) && (!b.second.max || v <= *b.second.max);
        });
        if (meets)
            rows.push_back(rowCount_ + row);
    }
    // Lightest first among the profiles and the pairs together; the sections' order kept.
    // A mass that is no number goes last, as the query puts it.
    const auto key = [this](std::uint32_t id) {
        const double m = mass(id);
        return std::isnan(m) ? INFINITY : m;
    };
    // Sorted only when a pair was added; pair ids come after the stored rows, so at equal mass a
    // stored profile stays ahead of a pair.
    if (rows.size() > singles)
        std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
}

const sections::BuiltUpValues *ResultsModel::pairValues(std::uint32_t id) const
{
    // pairOf_ is empty until a pair scope has been built once.
    if (id < rowCount_ || pairOf_.empty() || !pairOf_[id - rowCount_])
        return nullptr;
    return &pairOf_[id - rowCount_]->values;
}

double ResultsModel::mass(std::uint32_t id) const
{
    if (const sections::BuiltUpValues *v = pairValues(id))
        return v->P;
    return query_->store().column(query_->massField())[id];
}

QString ResultsModel::name(std::uint32_t id) const
{
    if (id < rowCount_)
        return text(id, int(marka_));
    // Only pair ids reach here, and they exist only while pairs_ is set; the designation joins the
    // arrangement, the base profile's marka and the gap.
    const std::string pair =
        sections::builtUpDesignation(pairs_->arrangement, text(baseOf(id), int(marka_)).toStdString(), pairs_->gap);
    return qtext::fromUtf8(pair);
}

design::Result ResultsModel::fullCheck(std::uint32_t row) const
{
    const catalogue::Catalogue &store = query_->store();
    // A prepared profile is checked when catalogueProfiles made one for the row, otherwise the
    // store row itself.
    if (row < rowCount_)
        return profiles_[row] ? design::check(*profiles_[row], *member_) : design::check(store, row, *member_);
    const Pair &pair = *pairOf_[row - rowCount_];
    return design::check(pair.profile.value(), *member_); // made by pairVerdict
}

design::Verdict ResultsModel::pairVerdict(std::uint32_t row)
{
    Pair &pair = *pairOf_[row - rowCount_];
    // Built once per pair, with the base profile's section number or 0 when it has none, and kept
    // while the pair scope stays the same.
    if (!pair.profile) {
        const catalogue::SectionInfo *s = section(row - rowCount_);
        pair.profile = design::builtUpProfile(pair.builtUp, s ? s->number : 0);
    }
    return design::verdict(*pair.profile, *member_);
}

void ResultsModel::runCheck()
{
    failing_ = notChecked_ = 0;
    notCheckedReason_.clear();
    verdicts_.clear();
    working_.clear();
    closest_.reset();
    // Without a member order_ keeps every selected row.
    if (!member_)
        return;
    const catalogue::Catalogue &store = query_->store();
    // Made once, on the first check; resultOf_ is indexed by id like lightest_.
    if (profiles_.empty()) {
        profiles_ = design::catalogueProfiles(store);
        resultOf_.assign(2 * store.rowCount(), 0);
    }
    // Every stored row's verdict at once (a tenth of a millisecond for the catalogue); of the
    // rows that meet the bounds the failing ones are counted and the one nearest to passing
    // is kept for the shortfall. The full check is made only for a row that cannot be
    // checked (for the reason) or that is looked at.
    const std::vector<design::Verdict> stored = design::verdicts(profiles_, *member_);
    std::vector<std::uint32_t> passing;
    // The rows not checked, by reason: the largest group's reason is the one shown.
    QHash<QString, std::size_t> reasons;
    for (std::uint32_t row : order_) {
        // Stored rows take the batch verdict; pairs are judged one by one, which also builds their
        // profile before any fullCheck of them.
        const design::Verdict v = row < rowCount_ ? stored[row] : pairVerdict(row);
        if (!v.checked) {
            ++notChecked_;
            // A full check is made here only to learn the reason.
            ++reasons[notCheckedWhy(fullCheck(row))];
            continue;
        }
        if (!v.passes()) {
            ++failing_;
            // The failing row with the least utilisation is kept; at equal utilisation the first
            // in order wins.
            if (!closest_ || v.utilisation < closest_->second.utilisation)
                closest_.emplace(row, v);
            continue;
        }
        // resultOf_ maps an id to its verdict and holds only for rows passing in this run.
        resultOf_[row] = std::uint32_t(verdicts_.size());
        verdicts_.push_back(v);
        passing.push_back(row);
    }
    std::size_t largest = 0;
    for (auto at = reasons.cbegin(); at != reasons.cend(); ++at)
        if (at.value() > largest || (at.value() == largest && at.key() < notCheckedReason_)) {
            largest = at.value();
            notCheckedReason_ = at.key();
        }
    // With several reasons the one shown gets " и др.".
    if (reasons.size() > 1)
        notCheckedReason_ += QStringLiteral(" и др.");
    // Only passing rows stay, in the order they came.
    order_ = std::move(passing);
}

const design::Result *ResultsModel::checkResult(int row) const
{
    // Null without a member or for a row outside the table.
    if (!member_ || row < 0 || row >= int(order_.size()))
        return nullptr;
    return &working(order_[std::size_t(row)]);
}

const design::Result &ResultsModel::working(std::uint32_t row) const
{
    // Cached by id until the next runCheck clears working_.
    auto at = working_.find(row);
    if (at == working_.end())
        at = working_.emplace(row, fullCheck(row)).first;
    return at->second;
}

int ResultsModel::utilisationColumn() const
{
    return member_ ? FixedColumns : -1;
}

QString ResultsModel::checkTip(const design::Result &r) const
{
    QStringList lines;
    const design::SteelUsed &steel = r.steel;
    // An empty grade means Ry was typed by hand.
    if (steel.grade.empty())
        lines << QStringLiteral("Ry = %1 МПа (задано вручную)").arg(formatNumber(steel.Ry));
    else
        lines << QStringLiteral("Сталь %1, табл. %2, t = %3 мм: Ry = %4 МПа")
                     .arg(fromUtf8(steel.grade), fromUtf8(steel.table), formatNumber(steel.t), formatNumber(steel.Ry));
    // One line per check with its utilisation; stability adds φ and its axis, lateral-torsional
    // φb, the wall checks slenderness and its limit, and the governing check is marked.
    for (const design::CheckOutcome &c : r.checks()) {
        QString line = fromUtf8(design::checkName(c.id)) + QStringLiteral(": ") + utilisationText(c.utilisation);
        if (c.id == design::CheckId::Stability)
            line += QStringLiteral(" (φ = %1, ось %2)")
                        .arg(formatNumber(r.stability.phi, 3))
                        .arg(r.stability.governingAxis);
        if (c.id == design::CheckId::LateralTorsional)
            line += QStringLiteral(" (φb = %1)").arg(formatNumber(r.lateralTorsional.phiB, 3));
        const bool web = c.id == design::CheckId::Web || c.id == design::CheckId::BeamWeb;
        if (web || c.id == design::CheckId::Flange || c.id == design::CheckId::TubeSide
            || c.id == design::CheckId::BeamFlange) {
            // Web and BeamWeb read the web's values, the other wall checks the outstand's.
            const design::WallValues &w = web ? r.walls.web : r.walls.outstand;
            line += QStringLiteral(" (λ̄ = %1, предел %2)").arg(formatNumber(w.lambdaBar, 3), formatNumber(w.limit, 3));
        }
        if (c.id == r.governing)
            line += QStringLiteral(" — определяет");
        lines << line;
    }
    QStringList items;
    for (std::string_view item : r.notCheckedList())
        items << fromUtf8(item);
    if (!items.isEmpty())
        lines << QStringLiteral("Не проверяется: ") + items.join(QStringLiteral("; "));
    for (std::string_view note : r.notes())
        lines << fromUtf8(note);
    return lines.join(QLatin1Char('\n'));
}

int ResultsModel::rowOf(std::size_t storedRow) const
{
    const auto at = std::find(order_.begin(), order_.end(), storedRow);
    // Stored rows only: a pair id returns -1 even when listed; rowOfPair finds pairs by their base
    // row.
    return at == order_.end() || storedRow >= rowCount_ ? -1 : int(at - order_.begin());
}

int ResultsModel::rowOfPair(std::size_t baseRow) const
{
    if (baseRow >= rowCount_)
        return -1;
    const auto at = std::find(order_.begin(), order_.end(), rowCount_ + baseRow);
    return at == order_.end() ? -1 : int(at - order_.begin());
}

int ResultsModel::columnField(int column) const
{
    // Fields below -1 are clamped to -1.
    return column >= 0 && column < int(columns_.size()) ? std::max(-1, columns_[std::size_t(column)].field) : -1;
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(order_.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

const catalogue::SectionInfo *ResultsModel::section(std::size_t row) const
{
    // A pair id maps to its base row's section.
    return rowSection_[baseOf(std::uint32_t(row))];
}

QString ResultsModel::shortName(std::size_t row) const
{
    const catalogue::SectionInfo *s = section(row);
    return s ? qtext::fromUtf8(s->shortName) : QString();
}

QString ResultsModel::category(std::size_t row) const
{
    if (row >= rowCount_)
        return pairCategory;
    const catalogue::SectionInfo *s = section(row);
    if (!s)
        return {};
    // The section's category is an index into catalogue::sectionCategories.
    const std::string_view text = catalogue::sectionCategories()[std::size_t(s->category)].text;
    return qtext::fromUtf8(text);
}

QString ResultsModel::text(std::size_t row, int field) const
{
    return fromCp1251(query_->store().text(row, std::size_t(field)));
}

QString ResultsModel::shownText(std::size_t row, int field) const
{
    // Non-finite values, such as a quantity a pair lacks, show a dash.
    if (row >= rowCount_) { // a pair's quantities are all shown in the grid's units
        const double v = value(row, field);
        return std::isfinite(v) ? QString::fromStdString(sections::formatByMagnitude(v)) : QStringLiteral("—");
    }
    const Quantity *q = quantityOf(query_->store().fields()[std::size_t(field)].name);
    // Stored rows show in the entry unit, e.g. "19.35" cm as "193.5" mm; fields with no Quantity
    // show their stored text.
    return q ? q->entryText(text(row, field), value(row, field)) : text(row, field);
}

double ResultsModel::value(std::size_t row, int field) const
{
    if (const sections::BuiltUpValues *v = pairValues(std::uint32_t(row)))
        return pairValue(*v, query_->store().fields()[std::size_t(field)].name);
    return query_->store().column(std::size_t(field))[row];
}

double ResultsModel::utilisation(std::size_t row, int field) const
{
    const auto at = requirement_.bounds.find(std::size_t(field));
    if (at == requirement_.bounds.end())
        return std::nan("");
    const double v = value(row, field);
    if (std::isnan(v))
        return v;
    // The larger of min/v and v/max, never below 0: min 100 with v = 125 gives 0.8, max 200 with v
    // = 150 gives 0.75, so 0.8.
    double u = 0.0;
    if (at->second.min)
        u = std::max(u, *at->second.min / v);
    if (at->second.max)
        u = std::max(u, v / *at->second.max);
    return u;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    // A view asks with its current index even when there is none (its own Ctrl+C does).
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The view row is turned into an id, a stored row or a pair.
    const std::size_t row = order_[std::size_t(index.row())];
    const int column = index.column();
    const int field = columns_[std::size_t(column)].field;
    switch (role) {
    case Qt::DisplayRole:
        if (column == MarkColumn)
            return lightest_[row] ? QStringLiteral("★") : QString();
        if (column == MarkaColumn)
            return name(std::uint32_t(row));
        if (column == StandardColumn)
            return shortName(row);
        // resultOf_ holds every shown row, as only passing rows stay in order_ once a member is
        // set.
        if (field == utilisationField)
            return localeText(utilisationText(verdicts_[resultOf_[row]].utilisation));
        if (field == governingField)
            return shortCheckName(verdicts_[resultOf_[row]].governing);
        // A bounded value is followed by its utilisation, e.g. "193,5 (0,80)".
        if (requirement_.bounds.contains(std::size_t(field)) && !std::isnan(utilisation(row, field)))
            return localeText(shownText(row, field)) + QStringLiteral(" (")
                   + localeText(utilisationText(utilisation(row, field))) + QLatin1Char(')');
        return localeText(shownText(row, field));
    case Qt::ToolTipRole:
        if (column == MarkColumn && lightest_[row])
            return QStringLiteral("Самый лёгкий в категории «%1»").arg(category(row));
        if (column == StandardColumn && section(row))
            return fromCp1251(query_->store().text(baseOf(std::uint32_t(row)), type_));
        if (column == MarkaColumn && row >= rowCount_)
            return QStringLiteral("%1 из двух профилей «%2»")
                .arg(fromUtf8(sections::arrangementCaption(pairs_->arrangement)).section(QLatin1Char(' '), 0, 0),
                     text(baseOf(std::uint32_t(row)), int(marka_)));
        // The full check is made lazily, when the tooltip is asked for.
        if (field == utilisationField || field == governingField)
            return wrapTip(checkTip(working(std::uint32_t(row))));
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column <= StandardColumn || field == governingField
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    case SortRole:
        return sortKey(row, column);
    case LightestRole:
        return bool(lightest_[row]);
    default:
        return {};
    }
}

QVariant ResultsModel::sortKey(std::size_t row, int column) const
{
    // Starred rows sort first.
    if (column == MarkColumn)
        return lightest_[row] ? 0 : 1;
    if (column == MarkaColumn)
        return name(std::uint32_t(row));
    if (column == StandardColumn)
        return shortName(row);
    const int field = columns_[std::size_t(column)].field;
    if (field == utilisationField)
        return verdicts_[resultOf_[row]].utilisation;
    if (field == governingField)
        return shortCheckName(verdicts_[resultOf_[row]].governing);
    return value(row, field);
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_[std::size_t(section)].caption;
    if (role == Qt::ToolTipRole && section == MarkColumn)
        return QStringLiteral("★ — самый лёгкий профиль категории");
    return {};
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void ResultsModel::sort(int column, Qt::SortOrder order)
{
    if (column >= int(columns_.size()))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered as ids before reordering and mapped back to their new rows
    // afterwards.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint32_t> rows;
    for (const QModelIndex &i : before)
        rows.push_back(order_[std::size_t(i.row())]);

    const auto byMass = [&](std::uint32_t a, std::uint32_t b) {
        const double ma = mass(a), mb = mass(b);
        // Mass ascending with ties by id, a fixed base order for the stable sort by column below.
        return ma < mb || (!(mb < ma) && a < b);
    };
    std::sort(order_.begin(), order_.end(), byMass);
    if (column >= 0) {
        // Keys are indexed by id, hence 2 × rowCount_, and computed once per row rather than per
        // comparison.
        std::vector<QVariant> keys(2 * std::size_t(rowCount_));
        for (std::uint32_t row : order_)
            keys[row] = sortKey(row, column);
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            // Descending swaps the operands rather than reversing, so rows with equal keys stay in
            // mass order.
            const QVariant &x = order == Qt::AscendingOrder ? keys[a] : keys[b];
            const QVariant &y = order == Qt::AscendingOrder ? keys[b] : keys[a];
            return QVariant::compare(x, y) == QPartialOrdering::Less;
        });
    }
    // A negative column leaves the mass order alone.
    sortColumn_ = column < 0 ? -1 : column;

    QModelIndexList after;
    for (std::size_t i = 0; i < rows.size(); ++i)
        after.push_back(index(rowOf(rows[i]), before[qsizetype(i)].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

gridexport::Table ResultsModel::table() const
{
    gridexport::Table t;
    // The star column is left out; each bounded column is followed by its utilisation, captioned
    // by the symbol before the comma.
    for (std::size_t c = MarkaColumn; c < columns_.size(); ++c) {
        t.captions << columns_[c].caption;
        // Numeric for all but marka, standard and the governing check.
        t.numeric << (c >= MassColumn && columns_[c].field != governingField);
        if (c >= MassColumn && requirement_.bounds.contains(std::size_t(columns_[c].field))) {
            t.captions << columns_[c].caption.section(QLatin1Char(','), 0, 0) + QStringLiteral(": использование");
            t.numeric << true;
        }
    }
    for (std::uint32_t row : order_) {
        QStringList cells;
        // Cells follow the captions: marka, standard, then each column from the mass on.
        cells << name(row) << shortName(row);
        for (std::size_t c = MassColumn; c < columns_.size(); ++c) {
            const int field = columns_[c].field;
            if (field == utilisationField || field == governingField) {
                const design::Verdict &r = verdicts_[resultOf_[row]];
                cells << (field == utilisationField ? utilisationText(r.utilisation) : shortCheckName(r.governing));
                continue;
            }
            cells << shownText(row, field);
            if (requirement_.bounds.contains(std::size_t(field))) {
                const double u = utilisation(row, field);
                // A value the row lacks leaves the utilisation cell empty.
                cells << (std::isnan(u) ? QString() : utilisationText(u));
            }
        }
        t.rows << cells;
    }
    return t;
}

QString ResultsModel::describe(const std::optional<catalogue::Shortfall> &s) const
{
    // Checked in order: no standard chosen, nothing in scope, the check's failures, the pairs,
    // then the bound that leaves none.
    if (requirement_.sections && requirement_.sections->empty() && !pairs_)
        return QStringLiteral("Не выбран ни один стандарт.");
    if (inScope_ == 0)
        return QStringLiteral("В выбранных стандартах нет профилей.");
    // s is null when the bounds left rows that the check removed, see setRequirement, or when
    // explain gave none.
    if (!s && member_ && (failing_ > 0 || notChecked_ > 0)) {
        const QString none = requirement_.bounds.empty()
                                 ? QStringLiteral("Ни один профиль в выбранных стандартах")
                                 : QStringLiteral("Ни один профиль в выбранных стандартах, отвечающий границам,");
        // No closest row means none failed, so every row in bounds was left unchecked.
        if (!closest_)
            return QStringLiteral("%1 не удалось проверить: %2.").arg(none, notCheckedReason_);
        const auto &[row, r] = *closest_;
        QString check = fromUtf8(design::checkName(r.governing));
        // The check's name goes mid-sentence, so its first letter is lowered.
        check[0] = check[0].toLower();
        return QStringLiteral("%1 не проходит проверку; ближе всех — %2 (%3): %4, использование %5.")
            .arg(none, name(row), shortName(row), check, utilisationText(r.utilisation));
    }
    if (!s && pairs_)
        return QStringLiteral("Ни один профиль в выбранных стандартах и ни одно составное сечение не отвечает всем "
                              "границам.");
    if (!s)
        return QString();
    const catalogue::Catalogue &store = query_->store();
    const std::string &name = store.fields()[s->field].name;
    const Quantity *q = quantityOf(name);
    const QString symbol = q ? q->label() : QString::fromStdString(name);
    const QString unit = q ? q->unit() : QString();
    // The bound is shown in the entry unit: an h bound of 40 cm reads "h ≥ 400 мм".
    const double scale = q ? q->entryPerGrid : 1.0;
    const QString bound = symbol + (s->minimum ? QStringLiteral(" ≥ ") : QStringLiteral(" ≤ "))
                          + withUnit(formatNumber(s->bound * scale), unit);
    // No single bound is to blame: the one cutting most is named, with how many it excludes of the
    // scope.
    if (s->othersLeaveNone)
        return QStringLiteral("Ни один профиль в выбранных стандартах не отвечает всем границам; больше всего "
                              "отсекает %1 (%2 из %3).")
            .arg(bound)
            .arg(s->excluded)
            .arg(s->scope);
    // No profile in scope has a value of this quantity.
    if (!s->closest)
        return QStringLiteral("У профилей в выбранных стандартах нет величины %1.").arg(symbol);
    const std::size_t row = *s->closest;
    const QString actual = withUnit(localeText(shownText(row, int(s->field))), unit);
    // For a lower bound the nearest profile has the largest value.
    const QString nearest = s->minimum ? QStringLiteral("наибольший") : QStringLiteral("наименьший");
    // A ';' between the designation and the value: with a decimal comma, "10, 100 мм"
    // would read as one number.
    if (s->amongOthers)
        return QStringLiteral("Ни один профиль в выбранных стандартах, отвечающий остальным границам, не имеет %1; "
                              "%2 из них — %3; %4.")
            .arg(bound, nearest, text(row, int(marka_)), actual);
    return QStringLiteral("Ни один профиль в выбранных стандартах не имеет %1; %2 — %3; %4.")
        .arg(bound, nearest, text(row, int(marka_)), actual);
}

} // namespace selection
