/*
 * Picks catalogue profiles against a requirement built from three panels: a scope tree of
 * categories, leaves and the pair entry, a from/to box pair for each catalogue quantity, and a
 * member-check form. The constructor builds the panels in order and wires the results table; every
 * edit funnels into update(), which collects ticked leaves and bounds into a
 * catalogue::Requirement, reads the check through readCheck and the pair scope, gives all three to
 * ResultsModel and refreshes the message and count labels. updating_ mutes update() while many
 * boxes are set at once. Results leave the window only as signals carrying the model's stored row.
 */
#include "selectionwindow.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>

#include "escapeclose.h"
#include "fieldmark.h"
#include "windowplacement.h"
#include "design/steel.h"
#include "gridexport.h"
#include "icons.h"
#include "pairscopeentry.h"
#include "quantities.h"
#include "resultsmodel.h"
#include "selectioninput.h"
#include "ui_selectionwindow.h"
#include "qtext/utf8.h"

using selection::Quantity;
using selection::ResultsModel;

namespace {

using qtext::fromUtf8;

} // namespace

SelectionWindow::SelectionWindow(std::shared_ptr<const catalogue::Catalogue> store,
                                 std::function<std::string()> currentSection, QWidget *parent)
    : QWidget(parent, Qt::Window), currentSection_(std::move(currentSection)),
      ui(std::make_unique<Ui::SelectionWindow>())
{
    // Must come first: every build step below works on widgets the form creates.
    ui->setupUi(this);
    closeOnEscape(this);
    openOnScreen(this);
    setStyleSheet(markedFieldStyle());
    // The query owns the catalogue store and is shared with the results model.
    query_ = std::make_shared<const catalogue::RequirementQuery>(std::move(store));
    model_ = std::make_unique<ResultsModel>(query_);
    // scope_ must exist before buildScope, which turns each category and leaf into tree items.
    scope_ = selection::scopeTree(*query_);

    // Order matters: buildBounds chains the tab order from the scope tree to kindCombo, and
    // buildCheck measures the finished check form.
    buildScope();
    buildBounds();
    buildCheck();

    QTableView *view = ui->resultsView;
    view->setModel(model_.get());
    // Rows one text line plus 6 px tall; the minimum height below relies on this size.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // However small the window, a few results show.
    view->setMinimumHeight(view->horizontalHeader()->sizeHint().height()
                           + 5 * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
    view->verticalHeader()->hide();
    // Column -1 means no sort indicator, so results first appear in the model's own order.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    // Lets eventFilter turn Return/Enter and Insert on the table into show and add.
    view->installEventFilter(this);
    connect(view, &QTableView::doubleClicked, this, &SelectionWindow::showResult);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTableView::customContextMenuRequested, this, &SelectionWindow::resultsMenu);
    // WidgetShortcut limits Ctrl+C to the table having focus; copyResults copies the model's whole
    // table, not a selection.
    auto *copy = new QShortcut(QKeySequence::Copy, view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &SelectionWindow::copyResults);

    // Connected only after buildScope, so building the items never reaches scopeTicked.
    connect(ui->scopeTree, &QTreeWidget::itemChanged, this, &SelectionWindow::scopeTicked);
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setSizes({330, 850});
    // First fill of the results, counts and visible check rows from the default inputs.
    update();
}

SelectionWindow::~SelectionWindow() = default;

QTableView *SelectionWindow::resultsView() const
{
    return ui->resultsView;
}

void SelectionWindow::buildScope()
{
    QTreeWidget *tree = ui->scopeTree;
    // Setting check states emits itemChanged; blocking keeps the half-built tree from reaching any
    // handler.
    const QSignalBlocker quiet(tree);
    for (const selection::ScopeCategory &category : scope_) {
        const QIcon icon = icons::tree(category.icon);
        auto *node = new QTreeWidgetItem(tree, {fromUtf8(category.text)});
        node->setIcon(0, icon);
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
        for (const selection::ScopeLeaf &leaf : category.leaves) {
            auto *item = new QTreeWidgetItem(node, {fromUtf8(leaf.text)});
            item->setIcon(0, icon);
            item->setToolTip(0, fromUtf8(leaf.text));
            // The leaf's type is kept under UserRole; update() reads it back as a section name of
            // the requirement.
            item->setData(0, Qt::UserRole, QByteArray::fromStdString(leaf.type));
            if (leaf.rows == 0) {
                // Shown, not enabled, and with no check box, so that it counts for nothing
                // in its category's tick.
                item->setFlags(Qt::NoItemFlags);
                item->setToolTip(0, fromUtf8(leaf.text) + QStringLiteral(" — нет профилей"));
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
                // leaves_ holds only leaves with profiles, and it is what update() and
                // scopeToMainCategory walk.
                leaves_.push_back(item);
            }
        }
    }
    tree->expandAll();
    // Created last, so the top-level items before it line up index for index with scope_, which
    // scopeToMainCategory relies on.
    pairs_ = new PairScopeEntry(tree);
    connect(pairs_, &PairScopeEntry::changed, this, &SelectionWindow::update);
}

void SelectionWindow::buildBounds()
{
    // Two blocks of columns side by side, P to Ix and Wx to It, so that the window fits a
    // 1366×768 screen: label, from, to, unit, the bound from loads.
    constexpr int blockColumns = 4; // label, от, до, unit
    // Half the quantities, rounded up: 13 quantities give 7 rows in the first block and 6 in the
    // second.
    const std::size_t perBlock = (selection::quantities().size() + 1) / 2;
    QGridLayout *grid = ui->boundsGrid;
    const auto header = [&](int column, const QString &text) {
        auto *label = new QLabel(text);
        label->setStyleSheet(QStringLiteral("color: palette(mid);"));
        grid->addWidget(label, 0, column);
    };
    for (int block = 0; block < 2; ++block) {
        header(block * blockColumns + 1, QStringLiteral("от"));
        header(block * blockColumns + 2, QStringLiteral("до"));
    }
    for (const Quantity &q : selection::quantities()) {
        const int field = query_->store().fieldIndex(q.field);
        // A quantity whose field the store lacks gets no row; placement uses bounds_.size(), so it
        // leaves no gap.
        if (field < 0)
            continue;
        BoundRow b;
        b.field = std::size_t(field);
        b.quantity = &q;
        auto *label = new QLabel(q.label());
        b.min = new QLineEdit;
        b.max = new QLineEdit;
        for (QLineEdit *box : {b.min, b.max}) {
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000,0")) + 12);
            box->setMaximumWidth(80);
            // Names such as min_<field> and max_<field> make each box findable by its quantity.
            box->setObjectName(QStringLiteral("%1_%2").arg(box == b.min ? QStringLiteral("min") : QStringLiteral("max"),
                                                           qtext::fromUtf8(q.field)));
            // Any keystroke in any bound reruns the whole selection.
            connect(box, &QLineEdit::textChanged, this, &SelectionWindow::update);
        }
        label->setBuddy(b.min);
        // With 7 per block, the eighth kept row (bounds_.size() 7) lands in row 1, column 4: the
        // first row of the second block.
        const int row = 1 + int(bounds_.size() % perBlock);
        const int column = int(bounds_.size() / perBlock) * blockColumns;
        grid->addWidget(label, row, column);
        grid->addWidget(b.min, row, column + 1);
        grid->addWidget(b.max, row, column + 2);
        grid->addWidget(new QLabel(q.unit()), row, column + 3);
        bounds_.push_back(b);
    }
    // Spare width goes to the unit columns 3 and 7, so the label and box columns keep their
    // widths.
    grid->setColumnStretch(blockColumns - 1, 1);
    grid->setColumnStretch(2 * blockColumns - 1, 1);
    // The window is kept while hidden, and so are its bounds: say so when it opens again,
    // and offer to clear them. The row is always there, so that nothing moves.
    boundsKeptNote_ = new QLabel;
    boundsKeptNote_->setObjectName(QStringLiteral("boundsKeptNote"));
    boundsKeptNote_->setStyleSheet(QStringLiteral("color: palette(mid);"));
    resetBounds_ = new QPushButton(QStringLiteral("Сбросить границы"));
    resetBounds_->setObjectName(QStringLiteral("resetBounds"));
    resetBounds_->setToolTip(QStringLiteral("Очистить все границы «от» и «до»"));
    connect(resetBounds_, &QPushButton::clicked, this, &SelectionWindow::resetBounds);
    // One row below the taller block, the first, holding perBlock rows.
    const int lastRow = 1 + int(perBlock);
    // Each spans a block, so that neither widens a column of the boxes.
    grid->addWidget(boundsKeptNote_, lastRow, 0, 1, blockColumns);
    grid->addWidget(resetBounds_, lastRow, blockColumns, 1, blockColumns, Qt::AlignRight);
    grid->setRowStretch(lastRow + 1, 1); // the bounds at the top of a group as tall as the check's
    // Tab goes through the bounds row by row, between the scope and the check.
    QWidget *previous = ui->scopeTree;
    for (const BoundRow &b : bounds_) {
        // Tab visits each row's from and then to box before the next row.
        setTabOrder(previous, b.min);
        setTabOrder(b.min, b.max);
        previous = b.max;
    }
    setTabOrder(previous, resetBounds_);
    setTabOrder(resetBounds_, ui->kindCombo);
}

void SelectionWindow::resetBounds()
{
    // Each clear emits textChanged; updating_ turns those 2×N updates into one at the end.
    updating_ = true;
    for (const BoundRow &b : bounds_) {
        b.min->clear();
        b.max->clear();
    }
    updating_ = false;
    // With all boxes empty this update disables the reset button and clears the kept-bounds note.
    update();
}

void SelectionWindow::buildCheck()
{
    QComboBox *steel = ui->steelCombo;
    for (std::string_view grade : design::steelGrades())
        steel->addItem(fromUtf8(grade), fromUtf8(grade));
    steel->addItem(QStringLiteral("Ry вручную"), QString());
    // findData gives -1 when the grade is absent, and std::max falls back to the first item.
    steel->setCurrentIndex(std::max(0, steel->findData(QStringLiteral("С255"))));

    // One line: a word-wrapped label in a form with hidden rows trips Qt 6.4's height-for-width.
    auto *hint = new QLabel(QStringLiteral("Выберите вид работы элемента, чтобы проверить профили."));
    hint->setObjectName(QStringLiteral("checkHint"));
    hint->setStyleSheet(QStringLiteral("color: palette(mid);"));
    ui->checkForm->addRow(hint);
    // Pairs: γc of a truss web member offered beside γc, in the γc row (so that no row
    // moves when it shows), and a word on bending.
    trussWebGammaC_ =
        new QPushButton(QStringLiteral("γc = %1 для элемента решётки фермы")
                            .arg(QString::number(design::trussWebGammaC).replace(QLatin1Char('.'), QLatin1Char(','))));
    trussWebGammaC_->setObjectName(QStringLiteral("trussWebGammaC"));
    trussWebGammaC_->setToolTip(selection::trussWebGammaCNote());
    QSizePolicy keep = trussWebGammaC_->sizePolicy();
    // Hidden, the button still holds its space, so the γc edit keeps one width whether or not it
    // shows.
    keep.setRetainSizeWhenHidden(true);
    trussWebGammaC_->setSizePolicy(keep);
    connect(trussWebGammaC_, &QPushButton::clicked, this,
            [this] { ui->gammaEdit->setText(QLocale().toString(selection::trussWebGammaC)); });
    int gammaRow = 0;
    QFormLayout::ItemRole role;
    ui->checkForm->getWidgetPosition(ui->gammaEdit, &gammaRow, &role);
    // takeRow hands over the row's layout items, not its widgets: they are ours to delete.
    const QFormLayout::TakeRowResult taken = ui->checkForm->takeRow(gammaRow);
    delete taken.labelItem;
    delete taken.fieldItem;
    auto *gammaRowBox = new QHBoxLayout;
    gammaRowBox->setContentsMargins(0, 0, 0, 0);
    // The edit takes the spare width of the new row; the button stays at its size hint.
    gammaRowBox->addWidget(ui->gammaEdit, 1);
    gammaRowBox->addWidget(trussWebGammaC_);
    // Same row and the same label, so the form's order is unchanged.
    ui->checkForm->insertRow(gammaRow, ui->gammaLabel, gammaRowBox);
    pairBendingNote_ = new QLabel(QStringLiteral("Составные сечения при изгибе не проверяются."));
    pairBendingNote_->setObjectName(QStringLiteral("pairBendingNote"));
    ui->checkForm->addRow(pairBendingNote_);
    purposeCombo_ = new QComboBox;
    purposeCombo_->setObjectName(QStringLiteral("purposeCombo"));
    purposeCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    purposeCombo_->setMinimumContentsLength(14);
    purposeCombo_->setToolTip(
        QStringLiteral("Предельная гибкость λu по назначению элемента (табл. 32, 33 СП 16.13330.2017), заданная "
                       "вручную или без проверки"));
    {
        int lambdaRow = 0;
        QFormLayout::ItemRole role;
        ui->checkForm->getWidgetPosition(ui->lambdaEdit, &lambdaRow, &role);
        // Inserted at the λu row's index, which puts the purpose choice directly above λu.
        ui->checkForm->insertRow(lambdaRow, checkinput::caption(design::Input::Purpose), purposeCombo_);
    }
    connect(purposeCombo_, &QComboBox::currentIndexChanged, this, &SelectionWindow::update);

    // The boxes and captions of design's table of inputs; the kinds after «Без проверки».
    using design::Input;
    // Qn and Pn share normativeEdit; readCheck picks which one the box means from the load kind.
    const std::pair<Input, QLineEdit *> boxes[] = {
        {Input::Ry, ui->ryEdit},          {Input::GammaC, ui->gammaEdit},
        {Input::LambdaU, ui->lambdaEdit}, {Input::N, ui->forceEdit},
        {Input::Lx, ui->lxEdit},          {Input::Ly, ui->lyEdit},
        {Input::M, ui->momentEdit},       {Input::MxOut, ui->momentOutEdit},
        {Input::Q, ui->shearEdit},        {Input::Lb, ui->lbEdit},
        {Input::Span, ui->spanEdit},      {Input::Qn, ui->normativeEdit},
        {Input::Pn, ui->normativeEdit},   {Input::DeflectionLimit, ui->deflectionEdit},
    };
    for (const auto &[input, box] : boxes) {
        inputBoxes_[std::size_t(input)] = box;
        // The shared box is connected once, through Qn, so one keystroke triggers one update.
        if (input != Input::Pn)
            connect(box, &QLineEdit::textChanged, this, &SelectionWindow::update);
        // For the shared box Pn's caption, set last, stays; readCheck sets normativeLabel again on
        // each update.
        if (auto *label = qobject_cast<QLabel *>(ui->checkForm->labelForField(box)))
            label->setText(checkinput::caption(input));
    }
    ui->gammaLabel->setText(checkinput::caption(Input::GammaC));
    for (std::size_t k = 0; k < design::memberKindCount; ++k) {
        // Item 0 is the no-check entry; items are added only when the form supplies fewer than
        // kinds + 1.
        if (int(k) + 1 >= ui->kindCombo->count())
            ui->kindCombo->addItem(QString());
        ui->kindCombo->setItemText(int(k) + 1, checkinput::kindCaption(design::memberKindTable[k].kind));
    }
    for (QComboBox *combo : {ui->kindCombo, steel, ui->typeXCombo, ui->typeYCombo, ui->loadCombo, ui->flangeCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &SelectionWindow::update);
    // Run last, when every row the form will ever show is in place.
    reserveCheckSize();
}

void SelectionWindow::showCheckRows(int kind, bool typedRy, bool pairs)
{
    using design::Input;
    QFormLayout *form = ui->checkForm;
    const auto used = [&](Input input) {
        // kind -1 (no check) uses no input at all.
        return kind >= 0 && design::inputRow(input).need(design::MemberKind(kind)) != design::Need::Unused;
    };
    for (const design::InputRow &row : design::inputTable) {
        QLineEdit *box = inputBoxes_[std::size_t(row.input)];
        if (!box || row.input == Input::Pn)
            continue;
        // Ry is asked for only when the steel choice is manual.
        const bool shown = used(row.input) && (row.input != Input::Ry || typedRy);
        if (row.input == Input::GammaC) { // in a row of its own with the truss web member's γc
            int at = 0;
            QFormLayout::ItemRole role;
            form->getWidgetPosition(ui->gammaLabel, &at, &role);
            // gammaEdit now sits inside a nested layout, so the form row is found through its
            // label.
            form->setRowVisible(at, shown);
        } else {
            form->setRowVisible(box, shown);
        }
    }
    form->setRowVisible(ui->steelCombo, kind >= 0);
    // The hint shows only while no kind is chosen, in place of every other row.
    form->setRowVisible(findChild<QLabel *>(QStringLiteral("checkHint")), kind < 0);
    form->setRowVisible(ui->typeLayout, used(Input::TypeX));
    form->setRowVisible(purposeCombo_, used(Input::Purpose));
    if (kind >= 0 && used(Input::Purpose)) {
        const std::vector<checkinput::PurposeChoice> choices = checkinput::purposeChoices(design::MemberKind(kind));
        const int i = purposeCombo_->currentIndex();
        // A purpose without a typed limit hides λu even when the kind uses it.
        if (i >= 0 && i < int(choices.size()) && !choices[std::size_t(i)].typed)
            form->setRowVisible(ui->lambdaEdit, false);
    }
    form->setRowVisible(ui->loadCombo, used(Input::Load));
    form->setRowVisible(ui->flangeCombo, used(Input::Flange));
    // The bending note shows only with pairs in scope and a kind that pairsTake rejects.
    form->setRowVisible(pairBendingNote_, pairs && kind >= 0 && !design::pairsTake(design::MemberKind(kind)));
}

void SelectionWindow::reserveCheckSize()
{
    // Every label as wide as the widest, so that the boxes' column stays where it is.
    QFormLayout *form = ui->checkForm;
    // Two passes: find the widest label, then give every label that width.
    int widest = 0;
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole); label && label->widget())
            widest = std::max(widest, label->widget()->sizeHint().width());
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole); label && label->widget())
            label->widget()->setMinimumWidth(widest);
    QSize largest;
    // Every kind from -1 up is laid out with all optional rows on; the largest size becomes the
    // group's minimum, so switching kinds never resizes it. The rows left showing are set right by
    // the first update().
    for (int kind = -1; kind < int(design::memberKindCount); ++kind) {
        showCheckRows(kind, true, true);
        ui->checkForm->invalidate();
        ui->checkForm->activate();
        largest = largest.expandedTo(ui->checkGroup->sizeHint());
    }
    ui->checkGroup->setMinimumSize(largest);
}

QLineEdit *SelectionWindow::boundBox(std::string_view field, bool minimum) const
{
    // Linear search by field; nullptr when the store had no such field and the row was skipped.
    for (const BoundRow &b : bounds_)
        if (static_cast<const Quantity *>(b.quantity)->field == field)
            return minimum ? b.min : b.max;
    return nullptr;
}

void SelectionWindow::scopeToMainCategory()
{
    const std::optional<std::size_t> opening =
        selection::openingCategory(scope_, currentSection_ ? currentSection_() : std::string());
    QTreeWidgetItem *category = opening ? ui->scopeTree->topLevelItem(int(*opening)) : nullptr;
    const QSignalBlocker quiet(ui->scopeTree);
    for (QTreeWidgetItem *leaf : leaves_)
        leaf->setCheckState(0, !category || leaf->parent() == category ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < ui->scopeTree->topLevelItemCount(); ++i)
        if (!pairs_->owns(ui->scopeTree->topLevelItem(i)))
            tickCategory(ui->scopeTree->topLevelItem(i));
    // Signals were blocked above, so one update covers every tick changed.
    update();
}

void SelectionWindow::tickCategory(QTreeWidgetItem *category)
{
    int checked = 0, checkable = 0;
    for (int i = 0; i < category->childCount(); ++i) {
        const QTreeWidgetItem *leaf = category->child(i);
        // Leaves without profiles are disabled and count neither way.
        if (leaf->flags() & Qt::ItemIsEnabled) {
            ++checkable;
            checked += leaf->checkState(0) == Qt::Checked;
        }
    }
    // Two of three enabled leaves ticked gives PartiallyChecked; a category with no enabled leaf
    // has checked 0 and reads Unchecked.
    category->setCheckState(0, checked == 0           ? Qt::Unchecked
                               : checked == checkable ? Qt::Checked
                                                      : Qt::PartiallyChecked);
}

void SelectionWindow::scopeTicked(QTreeWidgetItem *item)
{
    // Ticks and edits in the pair entry have no category to sync, only a new selection.
    if (pairs_->owns(item)) {
        update();
        return;
    }
    {
        // A category's tick goes to its leaves; a leaf's tick shows in its category.
        const QSignalBlocker quiet(ui->scopeTree);
        if (!item->parent()) {
            // Any state other than Unchecked, partial included, ticks every enabled leaf.
            const Qt::CheckState state = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
            for (int i = 0; i < item->childCount(); ++i)
                if (item->child(i)->flags() & Qt::ItemIsEnabled)
                    item->child(i)->setCheckState(0, state);
        }
        // For a category this settles its own box to what its leaves now say.
        tickCategory(item->parent() ? item->parent() : item);
    }
    ui->scopeTree->viewport()->update();
    update();
}

void SelectionWindow::open()
{
    // Only a hidden window is re-scoped and noted; one already open keeps the user's ticks.
    if (!isVisible()) {
        scopeToMainCategory();
        boundsKeptNote_->setText(anyBound() ? QStringLiteral("Границы сохранены с прошлого подбора.") : QString());
    }
    show();
    raise();
    activateWindow();
}

void SelectionWindow::open(const catalogue::Requirement &requirement)
{
    // Each setText would run update(); they are muted and one update runs after.
    updating_ = true;
    // Index 0 drops any member check, so only the given bounds select.
    ui->kindCombo->setCurrentIndex(0);
    for (const BoundRow &b : bounds_) {
        const auto at = requirement.bounds.find(b.field);
        // entryPerGrid turns a stored bound into the unit of the box: a stored 2 with scale 10 is
        // shown as 20.
        const double scale = static_cast<const Quantity *>(b.quantity)->entryPerGrid;
        b.min->setText(at != requirement.bounds.end() && at->second.min
                           ? selection::formatNumber(*at->second.min * scale, 10)
                           : QString());
        b.max->setText(at != requirement.bounds.end() && at->second.max
                           ? selection::formatNumber(*at->second.max * scale, 10)
                           : QString());
    }
    updating_ = false;
    update();
    // open() may re-scope the tree and, with bounds now present, set the kept note.
    open();
    boundsKeptNote_->clear(); // the bounds just given, not the last ones
}

bool SelectionWindow::anyBound() const
{
    for (const BoundRow &b : bounds_)
        if (!b.min->text().isEmpty() || !b.max->text().isEmpty())
            return true;
    return false;
}

std::optional<design::Member> SelectionWindow::readCheck(QStringList &problems)
{
    using design::Input;
    // Kinds follow "Без проверки" in the order of design::MemberKind.
    const int kind = ui->kindCombo->currentIndex() - 1;
    // purposeKind_ is the kind the purpose list was filled for; it is refilled only when the kind
    // changes, so the user's choice survives other edits.
    if (kind != purposeKind_) {
        // Another kind: its list, at «Основные колонны» where table 32 applies.
        const QSignalBlocker quiet(purposeCombo_);
        purposeCombo_->clear();
        if (kind >= 0) {
            for (const checkinput::PurposeChoice &c : checkinput::purposeChoices(design::MemberKind(kind)))
                purposeCombo_->addItem(c.caption);
            purposeCombo_->setCurrentIndex(checkinput::defaultPurposeChoice(design::MemberKind(kind)));
        }
        purposeKind_ = kind;
    }
    const bool typed = ui->steelCombo->currentData().toString().isEmpty();
    const auto load = design::LoadKind(ui->loadCombo->currentIndex());
    // The pair scope is read only to know whether pairs are in scope; update() reads it again with
    // the real list, so its problem is not reported twice.
    QStringList unused;
    const std::optional<selection::PairScope> pairs = pairs_->scope(unused);
    showCheckRows(kind, typed, pairs.has_value());
    trussWebGammaC_->setVisible(kind >= 0 && selection::trussWebGammaCApplies(pairs, design::MemberKind(kind)));
    // A uniform load means qn; any other load means Pn, in the same box.
    const Input normative = load == design::LoadKind::Uniform ? Input::Qn : Input::Pn;
    ui->normativeLabel->setText(checkinput::caption(normative));
    // Visits each input that has a box, skipping whichever of qn and Pn is not in use, so the
    // shared box is visited once: with a uniform load Pn is skipped.
    const auto boxes = [&](auto &&each) {
        for (const design::InputRow &row : design::inputTable)
            if (QLineEdit *box = inputBoxes_[std::size_t(row.input)];
                box && row.input != (normative == Input::Qn ? Input::Pn : Input::Qn))
                each(row.input, box);
    };
    if (kind < 0) {
        // No kind: every mark is cleared and nothing is checked.
        boxes([](Input, QLineEdit *box) { markField(box, {}); });
        return std::nullopt;
    }

    checkinput::MemberTexts texts;
    texts.kind = design::MemberKind(kind);
    texts.steel = ui->steelCombo->currentData().toString();
    boxes([&](Input input, QLineEdit *box) { texts[input] = box->text(); });
    texts.load = load;
    texts.flange = design::Flange(ui->flangeCombo->currentIndex());
    const auto sectionType = [](const QComboBox *combo) -> std::optional<design::SectionType> {
        // Index 0 means taking the type from the section; index n means SectionType n − 1.
        if (combo->currentIndex() <= 0) // "по сечению"
            return std::nullopt;
        return design::SectionType(combo->currentIndex() - 1);
    };
    texts.typeX = sectionType(ui->typeXCombo);
    texts.typeY = sectionType(ui->typeYCombo);
    const std::vector<checkinput::PurposeChoice> choices = checkinput::purposeChoices(texts.kind);
    if (const int i = purposeCombo_->currentIndex(); i >= 0 && i < int(choices.size())) {
        texts.purpose = choices[std::size_t(i)].purpose;
        if (!choices[std::size_t(i)].typed)
            texts[Input::LambdaU].clear();
    }

    const checkinput::MemberReading reading = checkinput::readMember(texts);
    std::array<QString, design::inputCount> why;
    for (const checkinput::InputProblem &p : reading.problems)
        why[std::size_t(p.input)] = p.reason;
    // qn and Pn share one box: either's problem marks it.
    if (why[std::size_t(normative)].isEmpty())
        why[std::size_t(normative)] = why[std::size_t(normative == Input::Qn ? Input::Pn : Input::Qn)];
    boxes([&](Input input, QLineEdit *box) { markField(box, why[std::size_t(input)]); });
    if (const QString leftOut = selection::checkLeftOut(reading.problems); !leftOut.isEmpty())
        problems << leftOut;
    // Empty when the reading fails; update() then runs the selection without a check.
    return reading.member;
}

void SelectionWindow::update()
{
    // Set while many boxes are filled at once; the caller runs update() itself afterwards.
    if (updating_)
        return;
    catalogue::Requirement r;
    // The section list exists even when no leaf is ticked.
    r.sections.emplace();
    for (QTreeWidgetItem *leaf : leaves_)
        if (leaf->checkState(0) == Qt::Checked)
            r.sections->push_back(leaf->data(0, Qt::UserRole).toByteArray().toStdString());

    QStringList problems;
    // readCheck's problems come first in the message, then the pair entry's, then the bounds'.
    const std::optional<design::Member> member = readCheck(problems);
    const std::optional<selection::PairScope> pairs = pairs_->scope(problems);
    for (const BoundRow &b : bounds_) {
        const selection::BoundReading read =
            selection::readBound(*static_cast<const Quantity *>(b.quantity), b.min->text(), b.max->text());
        problems << read.leftOut;
        markField(b.min, read.minWhy);
        markField(b.max, read.maxWhy);
        // A row with neither side read adds no bound at all.
        if (read.bound.min || read.bound.max)
            r.bounds[b.field] = read.bound;
    }

    requirement_ = r;
    // Counts raw text, so even unreadable text keeps the reset button enabled.
    const bool bounded = anyBound();
    resetBounds_->setEnabled(bounded);
    if (!bounded)
        boundsKeptNote_->clear();
    QTableView *view = ui->resultsView;
    {
        // The indicator is cleared without signalling, so no sort is triggered and new results
        // show in the model's order.
        const QSignalBlocker quiet(view->horizontalHeader());
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    model_->setRequirement(r, member, pairs);
    if (!model_->pairLeftOut().isEmpty())
        problems << QStringLiteral("для составных сечений — %1 (у пары нет этих величин)")
                        .arg(model_->pairLeftOut().join(QStringLiteral(", ")));
    view->resizeColumnsToContents();
    ui->messageLabel->setText(selection::leftOutText(problems));
    ui->messageLabel->setVisible(!problems.isEmpty());
    // Rows found out of the rows in scope, from the model after setRequirement.
    ui->countLabel->setText(QStringLiteral("Найдено: %1 из %2").arg(model_->rowCount()).arg(model_->inScope()));
    QString failing;
    // The check counts appear only when a member was read.
    if (member) {
        failing = QStringLiteral("Не проходят проверку: %1").arg(model_->failingCheck());
        if (model_->notChecked() > 0)
            failing +=
                QStringLiteral("; не проверены: %1 (%2)").arg(model_->notChecked()).arg(model_->notCheckedReason());
    }
    ui->checkCountLabel->setText(failing);
    ui->checkCountLabel->setVisible(member.has_value());
    ui->shortfallLabel->setText(model_->shortfall());
    ui->shortfallLabel->setVisible(!model_->shortfall().isEmpty());
}

void SelectionWindow::showResult(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // storedRow maps the result row to the catalogue row that the signal carries.
    emit showProfileRequested(model_->storedRow(index.row()));
}

void SelectionWindow::addResultToList(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A pair row also carries the arrangement and gap it was found with.
    if (const auto &pairs = model_->pairs(); pairs && model_->isPair(index.row()))
        emit addPairToListRequested(model_->storedRow(index.row()), pairs->arrangement, pairs->gap);
    else
        emit addToListRequested(model_->storedRow(index.row()));
}

void SelectionWindow::resultsMenu(const QPoint &pos)
{
    const QModelIndex index = ui->resultsView->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = index.row();
    QMenu menu(this);
    // The index is captured by value; menu.exec blocks until an action runs or the menu closes.
    menu.addAction(QStringLiteral("Показать в главном окне"), this, [this, index] { showResult(index); });
    menu.addAction(QStringLiteral("Карточка профиля"), this, [this, row] { openCard(row); });
    menu.addAction(QStringLiteral("Добавить в список профилей\tIns"), this, [this, index] { addResultToList(index); });
    menu.exec(ui->resultsView->viewport()->mapToGlobal(pos));
}

void SelectionWindow::openCard(int resultRow)
{
    const std::size_t row = model_->storedRow(resultRow);
    const std::optional<design::Member> &member = model_->member();
    // Four cases: pair or single profile, each with or without the current member check.
    if (const auto &pairs = model_->pairs(); pairs && model_->isPair(resultRow)) {
        if (member)
            emit pairCardWithCheckRequested(row, pairs->arrangement, pairs->gap, *member);
        else
            emit pairCardRequested(row, pairs->arrangement, pairs->gap);
    } else if (member) {
        emit profileCardWithCheckRequested(row, *member);
    } else {
        emit profileCardRequested(row);
    }
}

bool SelectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->resultsView && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        // Return and Enter are consumed so the view does not act on them too.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            showResult(ui->resultsView->currentIndex());
            return true;
        }
        // Insert only without modifiers, matching the Ins shown in the context menu.
        if (key == Qt::Key_Insert && press->modifiers() == Qt::NoModifier) {
            addResultToList(ui->resultsView->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SelectionWindow::copyResults() const
{
    const gridexport::Table t = model_->table();
    // One locale decimal separator for both the tab-separated and the HTML form.
    const QString decimal = QLocale().decimalPoint();
    auto *mime = new QMimeData;
    mime->setText(gridexport::toTabSeparated(t, decimal));
    mime->setHtml(gridexport::toHtml(t, decimal));
    // The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(mime);
}
