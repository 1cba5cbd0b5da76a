/*
 * Builds the scope tree's pair entry: a tickable top-level item with two child rows that hold
 * widgets, the arrangement combo and the gap edit with its label. Switching the arrangement
 * relabels the gap, swaps its placeholder and the tooltip kept in gapTip_, then emits changed; gap
 * edits emit changed directly. The tick itself is seen through the tree's own item changes, which
 * owns() lets a caller trace to this entry. scope() reads both widgets on demand, marks the gap
 * edit through an "invalid" property, and yields a PairScope only when the entry is ticked and the
 * gap reads.
 */
#include "pairscopeentry.h"
#include "qtext/utf8.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>

namespace {

using qtext::fromUtf8;

// A control row under the entry: no check box, not selectable, no scope of its own (as a
// leaf without profiles is); the widget does the work.
QTreeWidgetItem *controlRow(QTreeWidgetItem *parent, QTreeWidget *tree, QWidget *widget)
{
    // Parented to the entry, so owns() recognises the row through parent().
    auto *row = new QTreeWidgetItem(parent);
    // With no flags the row cannot be ticked or selected, yet its embedded widget still takes
    // input.
    row->setFlags(Qt::NoItemFlags);
    tree->setItemWidget(row, 0, widget);
    return row;
}

} // namespace

PairScopeEntry::PairScopeEntry(QTreeWidget *tree) : QObject(tree)
{
    // Appended after whatever top-level items the tree already holds.
    item_ = new QTreeWidgetItem(tree, {QStringLiteral("Составные сечения")});
    item_->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item_->setCheckState(0, Qt::Unchecked);
    item_->setToolTip(0, QStringLiteral("Пары уголков и швеллеров каталога, подходящих к выбранному сечению"));

    // Created without a parent; setItemWidget in controlRow hands it to the tree.
    arrangement_ = new QComboBox;
    arrangement_->setObjectName(QStringLiteral("arrangementCombo"));
    // Each item's data is the arrangement as an int, cast back to sections::Arrangement wherever
    // it is read.
    for (const sections::Arrangement a : sections::arrangements)
        arrangement_->addItem(fromUtf8(sections::arrangementCaption(a)), int(a));
    arrangement_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    arrangement_->setMinimumContentsLength(18);
    arrangement_->setToolTip(QStringLiteral("Как стоят два профиля"));
    controlRow(item_, tree, arrangement_);

    auto *gapRow = new QWidget;
    auto *layout = new QHBoxLayout(gapRow);
    layout->setContentsMargins(0, 0, 0, 0);
    gapLabel_ = new QLabel(selection::gapCaption(sections::Arrangement::Tee));
    gap_ = new QLineEdit;
    gap_->setObjectName(QStringLiteral("gapEdit"));
    gap_->setPlaceholderText(QStringLiteral("10"));
    // Wide enough for "00000,0" in the edit's font, plus 12 px for frame and margins.
    gap_->setMaximumWidth(gap_->fontMetrics().horizontalAdvance(QStringLiteral("00000,0")) + 12);
    gapLabel_->setBuddy(gap_);
    layout->addWidget(gapLabel_);
    layout->addWidget(gap_);
    layout->addStretch(1);
    controlRow(item_, tree, gapRow);
    // Expanded so the two control rows show without a click.
    item_->setExpanded(true);

    connect(arrangement_, &QComboBox::currentIndexChanged, this, [this] {
        const auto a = sections::Arrangement(arrangement_->currentData().toInt());
        const bool box = a == sections::Arrangement::ChannelsBox;
        gapLabel_->setText(selection::gapCaption(a));
        // Only the box arrangement loses the "10" placeholder, as its gap is an outer width and
        // has no default.
        gap_->setPlaceholderText(box ? QString() : QStringLiteral("10"));
        gapTip_ = box ? QStringLiteral("Габарит B по наружным граням стенок, мм")
                      : QStringLiteral("Зазор между обушками (толщина фасонки), мм; 10, если не задан");
        emit changed();
    });
    // Runs the handler once, so the label, placeholder and gapTip_ match the first arrangement;
    // the changed it emits reaches no one, as nothing can be connected before the constructor
    // returns.
    emit arrangement_->currentIndexChanged(0); // the tooltips
    connect(gap_, &QLineEdit::textChanged, this, &PairScopeEntry::changed);
}

bool PairScopeEntry::owns(const QTreeWidgetItem *item) const
{
    // Only the entry and its direct children count; a null item gives false.
    return item == item_ || (item && item->parent() == item_);
}

std::optional<selection::PairScope> PairScopeEntry::scope(QStringList &problems) const
{
    const auto arrangement = sections::Arrangement(arrangement_->currentData().toInt());
    const bool ticked = item_->checkState(0) == Qt::Checked;
    const selection::Reading gap = selection::readGap(gap_->text(), arrangement);
    // An unticked entry never shows a gap error, whatever is typed.
    const QString why = ticked ? gap.error : QString();
    gap_->setToolTip(why.isEmpty() ? gapTip_ : why);
    // A style sheet that selects on the property only updates on repolish, so the widget is
    // unpolished and polished, and only when the flag actually flips.
    if (gap_->property("invalid").toBool() != !why.isEmpty()) {
        gap_->setProperty("invalid", !why.isEmpty());
        gap_->style()->unpolish(gap_);
        gap_->style()->polish(gap_);
    }
    if (!ticked)
        return std::nullopt;
    if (!gap.value) {
        // Only reached when ticked, so problems gets the entry's reason only while it is in use.
        problems << QStringLiteral("составные сечения (%1)").arg(why);
        return std::nullopt;
    }
    return selection::PairScope{arrangement, *gap.value};
}
