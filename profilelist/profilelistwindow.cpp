/*
 * Hosts the profile list window around one PositionsModel; the ComparisonModel, the TotalsModel
 * and the specification form all read from it. Positions come in through addProfile and addPair
 * and change through the views: edited cells, drags, column moves and Delete. Every change reaches
 * the other tables through followPositions or model signals and marks the window modified. Files,
 * printing and warnings go through the dialogs_ callbacks, which the constructor sets to real
 * dialogs and setDialogs can replace. Copying follows the open tab; export, print and PDF give the
 * specification on its tab and the take-off otherwise.
 */
#include "profilelistwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "comparisondrawings.h"
#include "comparisonmodel.h"
#include "design/steel.h"
#include "escapeclose.h"
#include "windowplacement.h"
#include "gridexport.h"
#include "listtables.h"
#include "positionsmodel.h"
#include "profilelist/listfile.h"
#include "savedialog.h"
#include "specificationform.h"
#include "specificationsheet.h"
#include "storedprofile.h"
#include "takeoffsheet.h"
#include "totalsmodel.h"
#include "ui_profilelistwindow.h"
#include "qtext/utf8.h"

namespace {

// The caption of the window's message boxes.
const QString listCaption = QStringLiteral("Список профилей");

using qtext::fromUtf8;

// The comparison as painted: the best value of a row on green and bold, the base column
// on a light tint, the base's caption bold. The model itself stays Qt Core only.
class ComparisonLook : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The best mark wins over the base tint, so a best value in the base column shows green. Other
    // roles, and fonts of cells that are not best, fall through to the comparison model unchanged.
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The cast relies on the source being the ComparisonModel that setUpViews sets.
        const bool base =
            index.isValid() && index.column() == static_cast<ComparisonModel *>(sourceModel())->baseColumn();
        if (role == Qt::BackgroundRole) {
            if (index.data(ComparisonModel::BestRole).toBool())
                return QColor(0xcd, 0xeb, 0xc5);
            if (base)
                return QColor(0xee, 0xf2, 0xf8);
            return {};
        }
        if (role == Qt::FontRole && index.data(ComparisonModel::BestRole).toBool()) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // BaseRole is read through the proxy from the comparison model's header, which marks the
        // base profile's column.
        if (role == Qt::FontRole && orientation == Qt::Horizontal
            && QIdentityProxyModel::headerData(section, orientation, ComparisonModel::BaseRole).toBool()) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// Numbers with the locale's decimal separator, shown and edited; the models keep the dots
// that the files and the copied tables start from.
class LocaleNumbers : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The delegate's usual text passes through withDecimal with the locale's decimal point; the
    // model's value itself is not changed.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return withDecimal(QStyledItemDelegate::displayText(value, locale), locale.decimalPoint());
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The editor opens with the same separator the cell shows, so an edit starts from the text
        // as seen; PositionsModel::setData takes the text as typed.
        QStyledItemDelegate::setEditorData(editor, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(withDecimal(line->text(), editor->locale().decimalPoint()));
    }
};

// A grade or a construction group typed, or chosen from what the list offers.
class ChoiceEditor : public QStyledItemDelegate {
public:
    ChoiceEditor(std::function<QStringList()> choices, QObject *parent)
        : QStyledItemDelegate(parent), choices_(std::move(choices))
    {}

    // The choices are fetched each time an editor opens, so the group list follows the positions
    // of that moment. NoInsert keeps typed text out of the drop-down, while currentText still
    // carries it to setData.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(choices_());
        return box;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The static_cast relies on the editor being the QComboBox made by createEditor.
        static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // A refused text changes nothing in the model, which reports why through editRefused.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }

private:
    std::function<QStringList()> choices_;
};

// The grid's export form of a table of the list.
gridexport::Table exported(const ListTable &table)
{
    return {table.captions, table.numeric, table.rows};
}

// Collects the distinct rows, or columns when columns is set, of the selected cells in the order
// selectedIndexes gives them. A whole selected row yields one index per cell, hence the contains
// check. With nothing selected the current cell stands in, so Delete on a focused cell still
// removes its position.
QList<int> selectedRows(const QAbstractItemView *view, bool columns)
{
    QList<int> lines;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        const int line = columns ? index.column() : index.row();
        if (!lines.contains(line))
            lines << line;
    }
    if (lines.isEmpty() && view->currentIndex().isValid())
        lines << (columns ? view->currentIndex().column() : view->currentIndex().row());
    return lines;
}

} // namespace

ProfileListWindow::ProfileListWindow(std::shared_ptr<const profilelist::ProfileFacts> facts, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProfileListWindow>()), facts_(std::move(facts))
{
    ui->setupUi(this);
    closeOnEscape(this);
    openOnScreen(this);
    setWindowFlag(Qt::Window);
    // The positions model comes first: the comparison and totals models take its pointer, and
    // setUpViews needs all three.
    positions_ = std::make_unique<PositionsModel>(facts_);
    comparison_ = std::make_unique<ComparisonModel>(positions_.get());
    totals_ = std::make_unique<TotalsModel>(positions_.get());
    setUpViews();

    // The folder of the last chosen file is remembered for the next dialog; a cancelled dialog
    // returns an empty path and leaves it as it was.
    dialogs_.fileName = [this](const QString &caption, const QString &suggested, const QString &filter, bool save) {
        const QString path =
            save ? askSaveFileName(this, caption, folder_, suggested, filter, QFileInfo(suggested).suffix())
                 : askOpenFileName(this, caption, folder_, filter);
        if (!path.isEmpty())
            folder_ = QFileInfo(path).absolutePath();
        return path;
    };
    dialogs_.warning = [this](const QString &message) { QMessageBox::warning(this, listCaption, message); };
    // Escape, closing the box or any result other than Save and Discard counts as Cancel.
    dialogs_.unsaved = [this](const QString &question) {
        QMessageBox box(QMessageBox::Warning, listCaption, question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return Unsaved::Save;
        case QMessageBox::Discard:
            return Unsaved::Discard;
        default:
            return Unsaved::Cancel;
        }
    };
    // Returns false when the print dialog is cancelled, otherwise whatever the painting returns.
    dialogs_.print = [this](const std::function<bool(QPagedPaintDevice &)> &paint) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return paint(printer);
    };

    connect(ui->openButton, &QPushButton::clicked, this, &ProfileListWindow::askOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &ProfileListWindow::askSave);
    // With edits set, an edited length or count also marks the window modified, not only added,
    // removed or moved positions.
    followPositions(
        positions_.get(), this, [this] { setWindowModified(true); }, true);
    connect(ui->removeButton, &QPushButton::clicked, this, &ProfileListWindow::removeSelected);
    connect(ui->copyButton, &QPushButton::clicked, this, &ProfileListWindow::copyTable);
    connect(ui->exportButton, &QPushButton::clicked, this, &ProfileListWindow::askExport);
    connect(ui->printButton, &QPushButton::clicked, this, &ProfileListWindow::askPrint);
    connect(ui->pdfButton, &QPushButton::clicked, this, &ProfileListWindow::askPdf);
    connect(positions_.get(), &PositionsModel::editRefused, this, &ProfileListWindow::tell);
    // Moves keep the count, so only inserts, removals and resets refresh the count and the
    // buttons.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(positions_.get(), signal, this, &ProfileListWindow::updateState);
    connect(positions_.get(), &QAbstractItemModel::modelReset, this, &ProfileListWindow::updateState);
    // Starts with the buttons set for an empty list and the untitled caption; setFileName also
    // clears the modified mark.
    updateState();
    setFileName(QString());
    tell(QStringLiteral("Добавляйте профили клавишей Insert в таблице главного окна. Щелчок по заголовку "
                        "столбца делает профиль базой сравнения, Enter показывает его в главном окне."));
}

ProfileListWindow::~ProfileListWindow() = default;

QTableView *ProfileListWindow::comparisonView() const
{
    return ui->comparisonView;
}
QTableView *ProfileListWindow::positionsView() const
{
    return ui->positionsView;
}
QTableView *ProfileListWindow::totalsView() const
{
    return ui->totalsView;
}
QTableView *ProfileListWindow::specificationView() const
{
    return ui->specificationView;
}

SpecificationForm ProfileListWindow::specification() const
{
    // The surface column appears in the form only while the surface box is checked.
    return specificationForm(*positions_, ui->surfaceBox->isChecked());
}

bool ProfileListWindow::onSpecification() const
{
    return ui->views->currentWidget() == ui->specificationPage;
}

void ProfileListWindow::showSpecification()
{
    // Rebuilds the whole tab from a fresh form. Spans belong to the view, not to the model, so
    // they are cleared first; otherwise the old spans would stay over a layout with other group
    // columns.
    const SpecificationForm form = specification();
    const int columns = form.columnCount(), firstGroup = SpecificationForm::FirstGroup, total = form.totalColumn();
    QTableView *view = ui->specificationView;
    view->clearSpans();
    specification_->clear();
    specification_->setColumnCount(columns);
    QFont strong = view->font();
    strong.setBold(true);
    const QString decimal = QLocale().decimalPoint();
    const auto item = [&](const QString &text, bool bold, Qt::Alignment align) {
        auto *cell = new QStandardItem(text);
        cell->setTextAlignment(align | Qt::AlignVCenter);
        if (bold)
            cell->setFont(strong);
        return cell;
    };
    // Two rows of captions: the groups under the caption that spans them.
    const QColor captionTint(0xee, 0xf2, 0xf8);
    QList<QStandardItem *> top, under;
    for (int c = 0; c < columns; ++c) {
        const bool group = c >= firstGroup && c < total;
        // In the top row a group column shows groupsCaption() over the first group and nothing
        // over the others; the second row holds only the group names.
        top << item(group && c == firstGroup ? SpecificationForm::groupsCaption()
                    : group                  ? QString()
                                             : form.captions[c],
                    true, Qt::AlignHCenter);
        under << item(group ? form.captions[c] : QString(), true, Qt::AlignHCenter);
        top.last()->setBackground(captionTint);
        under.last()->setBackground(captionTint);
    }
    specification_->appendRow(top);
    specification_->appendRow(under);
    // Columns outside the groups span both caption rows. The groups' caption spans them only when
    // there are two or more: with groups at 4–6 and the total at 7, it covers columns 4–6.
    for (int c = 0; c < columns; ++c)
        if (c < firstGroup || c >= total)
            view->setSpan(0, c, 2, 1);
    if (total > firstGroup + 1)
        view->setSpan(0, firstGroup, 1, total - firstGroup);
    for (int r = 0; r < form.rows.size(); ++r) {
        const SpecificationForm::Line line = form.lines[r];
        // Grade, standard and overall totals are bold; profile rows, grade rows and the «В том
        // числе по маркам:» line are not.
        const bool bold = line == SpecificationForm::Line::GradeTotal || line == SpecificationForm::Line::StandardTotal
                          || line == SpecificationForm::Line::Total;
        QList<QStandardItem *> cells;
        for (int c = 0; c < columns; ++c)
            cells << item(form.isNumeric(c) ? withDecimal(form.rows[r][c], decimal) : form.rows[r][c], bold,
                          form.isNumeric(c)                ? Qt::AlignRight
                          : c == SpecificationForm::Number ? Qt::AlignHCenter
                                                           : Qt::AlignLeft);
        specification_->appendRow(cells);
    }
    // The form's proportions: 40, 30, 30, 10 mm, 15 mm a group, 25 mm the total and the surface.
    const int perMm = std::max(4, view->fontMetrics().horizontalAdvance(u'0') / 2 + 2);
    const int widths[] = {40, 30, 30, 10};
    for (int c = 0; c < columns; ++c)
        view->setColumnWidth(c, perMm * (c < firstGroup ? widths[c] : c < total ? 15 : 25));
    view->resizeRowsToContents();
}

void ProfileListWindow::setUpViews()
{
    comparisonLook_ = new ComparisonLook(this);
    comparisonLook_->setSourceModel(comparison_.get());
    QTableView *compared = ui->comparisonView;
    compared->setModel(comparisonLook_);
    compared->setItemDelegate(new LocaleNumbers(compared));
    // Each column is one position, so a selection takes whole columns, which removeSelected reads
    // as positions.
    compared->setSelectionBehavior(QAbstractItemView::SelectColumns);
    compared->setEditTriggers(QAbstractItemView::NoEditTriggers);
    compared->setWordWrap(false);
    QHeaderView *profiles = compared->horizontalHeader();
    profiles->setDefaultSectionSize(136); // eight side by side in the window's first size
    // The base column keeps its tint readable under a selection.
    QPalette palette = compared->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0xc6, 0xdb, 0xf2));
        // Selected text keeps the normal text colour, readable on the light highlight.
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    compared->setPalette(palette);
    profiles->setSectionsClickable(true);
    profiles->setSectionsMovable(true);
    profiles->setHighlightSections(false);
    profiles->setDefaultAlignment(Qt::AlignCenter);
    compared->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    compared->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    compared->verticalHeader()->setDefaultSectionSize(compared->fontMetrics().height() + 6);
    // sectionClicked gives the logical column, the same as the visual one, because header moves
    // are always undone below.
    connect(profiles, &QHeaderView::sectionClicked, comparison_.get(), &ComparisonModel::setBaseColumn);
    // The profiles drawn above their columns; a row of no known geometry stays blank.
    drawings_ = new ComparisonDrawings(
        compared,
        [facts = facts_](const ComparisonDrawings::Drawn &drawn) {
            // A pair is drawn from the built-up section of its base row, a single profile from its
            // stored dimensions. An std::invalid_argument thrown on either way also gives an empty
            // outline instead of leaving the drawing.
            const auto &[row, pair] = drawn;
            try {
                if (pair) {
                    const std::optional<sections::BuiltUp> built = facts->builtUp(row, *pair);
                    return built ? ComparedOutline(sections::builtUpShape(*built)) : ComparedOutline();
                }
                const std::optional<card::ProfileData> profile = card::storedProfile(*facts->store(), row);
                if (!profile || !profile->dimensionsKnown)
                    return ComparedOutline();
                return ComparedOutline(card::ProfileDrawing(profile->kind, profile->dimensions));
            } catch (const std::invalid_argument &) {
                return ComparedOutline();
            }
        },
        [this](int column) -> std::optional<ComparisonDrawings::Drawn> {
            const auto &list = positions_->positions();
            if (column < 0 || std::size_t(column) >= list.size())
                return std::nullopt;
            const profilelist::Placed &placed = list[std::size_t(column)].placed;
            return ComparisonDrawings::Drawn{placed.storedRow, placed.pair};
        },
        ui->comparisonPage);
    ui->comparisonLayout->insertWidget(0, drawings_);
    ui->comparisonLayout->setSpacing(0);
    // Rows no profile of the list has a value for (the principal axes of I-beams only) stay out of the way.
    const auto hideEmptyRows = [this, compared] {
        for (int row = 0; row < comparison_->rowCount(); ++row)
            compared->setRowHidden(row, comparison_->columnCount() > 0 && !comparison_->rowHasValue(row));
    };
    connect(comparison_.get(), &QAbstractItemModel::modelReset, this, hideEmptyRows);
    // A column dragged along the captions moves its position in the list.
    connect(profiles, &QHeaderView::sectionMoved, this, [this, profiles](int logical, int from, int to) {
        {
            const QSignalBlocker quiet(profiles);
            profiles->moveSection(to, from);
        }
        // movePositions wants the row to stand before in the old list, so a move to the right adds
        // one. Dragging column 1 to place 3 moves it before old row 4: [0,1,2,3,4] becomes
        // [0,2,3,1,4], putting it at index 3.
        positions_->movePositions({logical}, to > from ? to + 1 : to);
    });

    QTableView *list = ui->positionsView;
    list->setModel(positions_.get());
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    // InternalMove drags rows through the model's own MIME data and drop handling, which move
    // positions without removing and reinserting them.
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDragDropOverwriteMode(false);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setWordWrap(false);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    QHeaderView *captions = list->horizontalHeader();
    captions->setSectionResizeMode(PositionsModel::Section, QHeaderView::Stretch);
    // Numeric columns from MassPerMetre to Surface show the locale's separator; Steel and Group
    // get choice editors below.
    for (int column = PositionsModel::MassPerMetre; column <= PositionsModel::Surface; ++column)
        list->setItemDelegateForColumn(column, new LocaleNumbers(list));
    for (int column = PositionsModel::Designation; column < PositionsModel::ColumnCount; ++column)
        captions->resizeSection(column, column == PositionsModel::Surface ? 120
                                        : column == PositionsModel::Steel ? 70
                                        : column == PositionsModel::Group ? 110
                                                                          : 96);
    list->setItemDelegateForColumn(PositionsModel::Steel,
                                   new ChoiceEditor(
                                       [] {
                                           QStringList grades;
                                           for (const std::string_view grade : design::steelGrades())
                                               grades << QString::fromUtf8(grade.data(), qsizetype(grade.size()));
                                           return grades;
                                       },
                                       list));
    // The list's groups first, then the usual ones it has not yet.
    list->setItemDelegateForColumn(
        PositionsModel::Group,
        new ChoiceEditor(
            [this] {
                QStringList groups = positions_->groups();
                for (const char *usual : {"Колонны", "Балки", "Связи", "Фермы", "Прогоны", "Прочие"})
                    if (!groups.contains(QString::fromUtf8(usual)))
                        groups << QString::fromUtf8(usual);
                return groups;
            },
            list));
    // A pair's name ("2 ∟ 125x80x8 большими полками, a = 10") is not cut: its column and its
    // comparison column widen to it; they never narrow here.
    const auto fitNames = [list, profiles] {
        QHeaderView *captions = list->horizontalHeader();
        // The width before fitting is kept because resizeColumnToContents may also narrow the
        // column.
        const int before = captions->sectionSize(PositionsModel::Designation);
        list->resizeColumnToContents(PositionsModel::Designation);
        captions->resizeSection(PositionsModel::Designation,
                                std::max(before, captions->sectionSize(PositionsModel::Designation)));
        // A comparison column is widened only when its caption needs more than its current width.
        for (int column = 0; column < profiles->count(); ++column)
            if (profiles->sectionSize(column) < profiles->sectionSizeHint(column))
                profiles->resizeSection(column, profiles->sectionSizeHint(column));
    };
    // Only inserts and resets can bring new names; removals and moves leave widths as they are.
    connect(positions_.get(), &QAbstractItemModel::rowsInserted, this, fitNames);
    connect(positions_.get(), &QAbstractItemModel::modelReset, this, fitNames);

    QTableView *sums = ui->totalsView;
    sums->setModel(totals_.get());
    sums->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sums->verticalHeader()->hide();
    sums->horizontalHeader()->setSectionResizeMode(TotalsModel::Section, QHeaderView::Stretch);
    for (int column = TotalsModel::Section + 1; column < sums->model()->columnCount(); ++column)
        sums->setItemDelegateForColumn(column, new LocaleNumbers(sums));
    sums->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The totals rows take the list's row height, so the two tables line up.
    sums->verticalHeader()->setDefaultSectionSize(list->verticalHeader()->defaultSectionSize());
    sums->horizontalHeader()->resizeSection(TotalsModel::Surface, 120);
    // As tall as its rows, up to eight; more scroll.
    const auto fitTotals = [sums] {
        // The row count includes the overall row: ten sections give eleven rows, of which the
        // height counts eight.
        const int rows = std::min(sums->model()->rowCount(), 8);
        sums->setFixedHeight(sums->horizontalHeader()->sizeHint().height()
                             + rows * sums->verticalHeader()->defaultSectionSize() + 2 * sums->frameWidth() + 2);
    };
    connect(totals_.get(), &QAbstractItemModel::modelReset, this, fitTotals);
    fitTotals();

    // The specification's form: its captions in the first two rows, spanning as on paper.
    specification_ = new QStandardItemModel(this);
    QTableView *form = ui->specificationView;
    form->setModel(specification_);
    form->horizontalHeader()->hide();
    form->verticalHeader()->hide();
    form->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form->setSelectionMode(QAbstractItemView::NoSelection);
    form->setWordWrap(true);
    // With edits set, the form is rebuilt after each edited length or count as well, since masses
    // and group sums depend on them.
    followPositions(
        positions_.get(), this, [this] { showSpecification(); }, true);
    connect(ui->surfaceBox, &QCheckBox::toggled, this, &ProfileListWindow::showSpecification);
    // The first build fills the tab before any change arrives.
    showSpecification();
    // The buttons name what they save or print: the open tab's table.
    connect(ui->views, &QTabWidget::currentChanged, this, [this] {
        // Any tab other than the specification, the comparison included, is described as the
        // take-off, which is what export, print and PDF then produce.
        const bool specification = onSpecification();
        const QString what = specification ? QStringLiteral("спецификацию") : QStringLiteral("ведомость");
        ui->exportButton->setToolTip(QStringLiteral("Сохранить %1 в файл CSV").arg(what));
        ui->printButton->setToolTip(specification ? QStringLiteral("Напечатать спецификацию по форме (A4 или A3)")
                                                  : QStringLiteral("Напечатать ведомость на листах A4"));
        ui->pdfButton->setToolTip(specification ? QStringLiteral("Сохранить спецификацию в файл PDF по форме")
                                                : QStringLiteral("Сохранить ведомость в файл PDF (A4)"));
    });

    // Both views lead to showProfileOf with the position's index: a column in the comparison, a
    // row in the list.
    connect(compared, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { showProfileOf(index.column()); });
    connect(list, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { showProfileOf(index.row()); });
    for (QTableView *view : {compared, list}) {
        // The filter gives both views Delete and Copy; the menu below gives them the same two
        // actions.
        view->installEventFilter(this);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QTableView::customContextMenuRequested, this, [this, view, compared](const QPoint &pos) {
            const QModelIndex index = view->indexAt(pos);
            const int position = view == compared ? index.column() : index.row();
            // Clicks outside any cell or beyond the list open no menu.
            if (!index.isValid() || position >= positions_->rowCount())
                return;
            // placed is copied, so the actions keep the profile they were opened for even if the
            // list changes while the menu is open.
            const profilelist::Placed placed = positions_->positions()[std::size_t(position)].placed;
            const std::size_t row = placed.storedRow;
            QMenu menu(this);
            menu.addAction(QStringLiteral("Показать в главном окне"), this,
                           [this, row] { emit showProfileRequested(row); });
            menu.addAction(QStringLiteral("Карточка профиля"), this, [this, placed] {
                if (placed.pair)
                    emit pairCardRequested(placed.storedRow, placed.pair->arrangement, placed.pair->gap);
                else
                    emit cardRequested(placed.storedRow);
            });
            menu.exec(view->viewport()->mapToGlobal(pos));
        });
    }
}

bool ProfileListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == ui->comparisonView || watched == ui->positionsView)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Delete with no modifier removes the selected positions; returning true keeps the view
        // from handling the key itself.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeSelected();
            return true;
        }
        // Copy puts the whole table of the open tab on the clipboard, not only the selected cells.
        if (key->matches(QKeySequence::Copy)) {
            copyTable();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProfileListWindow::updateState()
{
    const bool any = positions_->rowCount() > 0;
    ui->countLabel->setText(QStringLiteral("Позиций: %1").arg(positions_->rowCount()));
    // Saving and every output need at least one position, so these buttons follow the count.
    for (QWidget *button :
         {ui->saveButton, ui->removeButton, ui->copyButton, ui->exportButton, ui->printButton, ui->pdfButton})
        button->setEnabled(any);
}

void ProfileListWindow::setFileName(const QString &path)
{
    fileName_ = path;
    // «[*]» is where Qt shows the modified mark. setFileName also clears that mark, so it is
    // called after a change of content, not before.
    setWindowTitle(path.isEmpty() ? listCaption + QStringLiteral("[*]")
                                  : QFileInfo(path).fileName() + QStringLiteral("[*] — ") + listCaption);
    setWindowModified(false);
}

bool ProfileListWindow::maybeSave()
{
    return settleChanges() != Settled::Cancelled;
}

// Kept means nothing needs settling or the list was saved, LetGo that the changes were discarded,
// Cancelled that the caller must stop. With no file, Save asks for a path; cancelling that dialog
// or a failed save gives Cancelled.
ProfileListWindow::Settled ProfileListWindow::settleChanges()
{
    if (!isWindowModified())
        return Settled::Kept;
    switch (dialogs_.unsaved(QStringLiteral("Сохранить изменения в списке?"))) {
    case Unsaved::Save:
        return (fileName_.isEmpty() ? askSave() : saveList(fileName_)) ? Settled::Kept : Settled::Cancelled;
    case Unsaved::Discard:
        setWindowModified(false); // asked once: the program's closing does not ask again
        return Settled::LetGo;
    case Unsaved::Cancel:
        break;
    }
    return Settled::Cancelled;
}

void ProfileListWindow::closeEvent(QCloseEvent *event)
{
    // Cancelled keeps the window open; with Kept the positions stay for the next time it is shown.
    const Settled settled = settleChanges();
    if (settled == Settled::Cancelled) {
        event->ignore();
        return;
    }
    if (settled == Settled::LetGo) {
        // On Discard the list is emptied before setFileName: the replace marks the window modified
        // through followPositions, and setFileName then clears the mark.
        positions_->replaceAll({});
        setFileName(QString());
        tell(QString());
    }
    event->accept();
}

void ProfileListWindow::tell(const QString &message)
{
    ui->statusLabel->setText(message);
}

QString ProfileListWindow::notice() const
{
    return ui->statusLabel->text();
}

void ProfileListWindow::setDialogs(Dialogs dialogs)
{
    dialogs_ = std::move(dialogs);
}

void ProfileListWindow::addProfile(std::size_t storedRow)
{
    // A catalogue profile comes in with the default length and one piece.
    add({storedRow, PositionsModel::defaultLength, 1});
}

void ProfileListWindow::addPair(std::size_t baseRow, sections::Arrangement arrangement, double gap)
{
    add({baseRow, PositionsModel::defaultLength, 1, profilelist::Pair{arrangement, gap}});
}

// The catalogue row and the pair are checked here first so each gets its own message; any refusal
// still left from append is reported as a full list.
void ProfileListWindow::add(const profilelist::Placed &placed)
{
    const std::size_t storedRow = placed.storedRow;
    if (storedRow >= facts_->rowCount()) {
        tell(QStringLiteral("Этого профиля нет в каталоге."));
        return;
    }
    std::string why;
    // builtUp fills why with the reason a pair cannot be built, shown in the message.
    if (placed.pair && !facts_->builtUp(storedRow, *placed.pair, &why)) {
        tell(QStringLiteral("Из профиля %1 не составить «%2»: %3.")
                 .arg(fromUtf8(facts_->designation(storedRow)),
                      fromUtf8(std::string(sections::arrangementCaption(placed.pair->arrangement))), fromUtf8(why)));
        return;
    }
    if (!positions_->append(placed)) {
        tell(QStringLiteral("В списке уже %1 позиций: больше не поместится.").arg(PositionsModel::maxPositions));
        return;
    }
    // The new position is the last row of the list and the last column of the comparison; both
    // views scroll to it.
    const int row = positions_->rowCount() - 1;
    tell(QStringLiteral("Добавлен %1 — %2.").arg(fromUtf8(facts_->name(placed)), fromUtf8(facts_->section(storedRow))));
    ui->positionsView->scrollTo(positions_->index(row, 0));
    ui->comparisonView->scrollTo(comparisonLook_->index(0, row));
    // A hidden window is shown without taking the focus, so adding from the main window keeps the
    // focus there; the attribute is reset so later shows activate as usual.
    if (!isVisible()) {
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void ProfileListWindow::showProfileOf(int position)
{
    // An index outside the list asks for nothing.
    if (position >= 0 && position < positions_->rowCount())
        emit showProfileRequested(positions_->positions()[std::size_t(position)].placed.storedRow);
}

void ProfileListWindow::removeSelected()
{
    // On the comparison tab selected columns are removed; on any other tab, the specification
    // included, it is the list view's selected rows.
    const bool columns = ui->views->currentWidget() == ui->comparisonPage;
    const QList<int> lines = selectedRows(columns ? ui->comparisonView : ui->positionsView, columns);
    if (lines.isEmpty())
        return;
    positions_->removePositions(lines);
    // The count is of distinct positions, each counted once however many of its cells were
    // selected.
    tell(QStringLiteral("Убрано позиций: %1.").arg(lines.size()));
}

void ProfileListWindow::copyTable()
{
    if (positions_->rowCount() == 0)
        return;
    // The specification copies as its export table, with the group names as the first row under
    // the spanning caption.
    const ListTable table = ui->views->currentWidget() == ui->comparisonPage ? comparisonTable(*comparison_)
                            : onSpecification()                              ? specificationTable(specification())
                                                                             : takeOffTable(*positions_, *totals_);
    const QString decimal = QLocale().decimalPoint();
    // The clipboard takes the QMimeData and offers both tab-separated text and HTML, with the
    // locale's decimal separator.
    auto *data = new QMimeData;
    data->setText(gridexport::toTabSeparated(exported(table), decimal));
    data->setHtml(gridexport::toHtml(exported(table), decimal));
    QApplication::clipboard()->setMimeData(data);
    tell(QStringLiteral("Таблица скопирована."));
}

bool ProfileListWindow::saveList(const QString &path)
{
    // The file is written from listEntries of the current positions; writeFile returns an empty
    // reason on success.
    const std::string bytes = profilelist::writeListFile(profilelist::listEntries(*facts_, positions_->placed()));
    const QString reason = gridexport::writeFile(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (!reason.isEmpty()) {
        dialogs_.warning(QStringLiteral("Список не сохранён в «%1»: %2.").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    // The list becomes this file only after a successful write; setFileName then clears the
    // modified mark.
    setFileName(path);
    tell(QStringLiteral("Список сохранён в «%1».").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ProfileListWindow::openList(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto refuse = [&](const QString &why) {
        dialogs_.warning(QStringLiteral("Список «%1» не открыт. %2").arg(shown, why));
        return false;
    };
    QFile file(path);
    // Every check on the file comes before maybeSave, so a file that cannot be opened never asks
    // about unsaved changes and never touches the list.
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString() + u'.');
    if (file.size() > qint64(profilelist::largestListFile))
        return refuse(QStringLiteral("Файл слишком велик для списка профилей (больше 1 МБ)."));
    // At most one byte more than the limit is read, whatever the file has grown to since its size
    // was checked.
    const QByteArray bytes = file.read(qint64(profilelist::largestListFile) + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString() + u'.');
    const profilelist::ListFile read =
        profilelist::readListFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!read.error.empty())
        return refuse(fromUtf8(read.error));
    const profilelist::Resolved resolved = profilelist::resolve(*facts_, read.entries);
    // A file none of whose profiles is in the catalogue is refused, naming the unknown ones.
    if (resolved.positions.empty())
        return refuse(QStringLiteral("Ни одного его профиля нет в каталоге.\n\n") + fromUtf8(resolved.unknown));
    if (resolved.positions.size() > PositionsModel::maxPositions)
        return refuse(QStringLiteral("В нём больше %1 позиций.").arg(PositionsModel::maxPositions));
    // Only now, with a usable file in hand, is the user asked about unsaved changes; Cancel leaves
    // the list as it was.
    if (!maybeSave())
        return false;
    // As in closeEvent, setFileName follows replaceAll so the modified mark the replace sets is
    // cleared.
    positions_->replaceAll(resolved.positions);
    setFileName(path);
    tell(QStringLiteral("Открыт список «%1»: позиций %2.").arg(shown).arg(resolved.positions.size()));
    if (!resolved.unknown.empty()) {
        setWindowModified(true); // the file holds profiles the list lost
        dialogs_.warning(QStringLiteral("Список «%1» открыт не полностью. %2").arg(shown, fromUtf8(resolved.unknown)));
    }
    return true;
}

bool ProfileListWindow::exportCsv(const QString &path)
{
    // The take-off's CSV follows the locale's dialect, while the specification's uses a fixed
    // dialect of ';' and ",".
    const QByteArray bytes =
        gridexport::toCsv(exported(takeOffTable(*positions_, *totals_)), gridexport::csvDialect(QLocale()));
    const QString reason = gridexport::writeFile(path, bytes);
    if (!reason.isEmpty()) {
        dialogs_.warning(
            QStringLiteral("Ведомость не сохранена в «%1»: %2.").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    tell(QStringLiteral("Ведомость сохранена в «%1».").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ProfileListWindow::writePdf(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // writeFile hands the open device to the callback; an empty returned text means the PDF was
    // written.
    const QString reason = gridexport::writeFile(path, [this](QIODevice &file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The take-off goes on A4 at 300 dpi; the specification's writer below sets no page size
        // here.
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Ведомость профилей"));
        pdf.setCreator(QApplication::applicationDisplayName());
        return paintTakeOffSheets(pdf, QStringLiteral("Ведомость профилей"), takeOffTable(*positions_, *totals_),
                                  QLocale())
                   ? QString()
                   : QStringLiteral("не удалось создать PDF");
    });
    if (!reason.isEmpty()) {
        dialogs_.warning(QStringLiteral("Ведомость не сохранена в «%1»: %2.").arg(shown, reason));
        return false;
    }
    tell(QStringLiteral("Ведомость сохранена в «%1».").arg(shown));
    return true;
}

void ProfileListWindow::askOpen()
{
    const QString path = dialogs_.fileName(QStringLiteral("Открыть список"), QString(),
                                           QStringLiteral("Список профилей (*.csv);;Все файлы (*)"), false);
    // An empty path means the dialog was cancelled, and nothing is opened.
    if (!path.isEmpty())
        openList(path);
}

bool ProfileListWindow::askSave()
{
    // Suggests the current file's name, or a default name for a list not yet saved.
    const QString suggested =
        fileName_.isEmpty() ? QStringLiteral("Список профилей.csv") : QFileInfo(fileName_).fileName();
    const QString path = dialogs_.fileName(QStringLiteral("Сохранить список"), suggested,
                                           QStringLiteral("Список профилей (*.csv)"), true);
    // True only when a path was chosen and the list was written to it; settleChanges relies on
    // this.
    return !path.isEmpty() && saveList(path);
}

bool ProfileListWindow::exportSpecificationCsv(const QString &path)
{
    const QByteArray bytes = gridexport::toCsv(exported(specificationTable(specification())),
                                               gridexport::CsvDialect{u';', QStringLiteral(",")});
    const QString reason = gridexport::writeFile(path, bytes);
    if (!reason.isEmpty()) {
        dialogs_.warning(
            QStringLiteral("Спецификация не сохранена в «%1»: %2.").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    tell(QStringLiteral("Спецификация сохранена в «%1».").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ProfileListWindow::writeSpecificationPdf(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The form is built once before the file is opened, and the callback runs inside writeFile
    // while the form is still in scope.
    const SpecificationForm form = specification();
    const QString reason = gridexport::writeFile(path, [&form](QIODevice &file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Спецификация металлопроката"));
        pdf.setCreator(QApplication::applicationDisplayName());
        return paintSpecificationSheets(pdf, form, QLocale()) ? QString() : QStringLiteral("не удалось создать PDF");
    });
    if (!reason.isEmpty()) {
        dialogs_.warning(QStringLiteral("Спецификация не сохранена в «%1»: %2.").arg(shown, reason));
        return false;
    }
    tell(QStringLiteral("Спецификация сохранена в «%1».").arg(shown));
    return true;
}

void ProfileListWindow::askExport()
{
    // The specification tab exports the specification; every other tab, the comparison included,
    // exports the take-off.
    if (onSpecification()) {
        const QString path =
            dialogs_.fileName(QStringLiteral("Экспорт спецификации"), QStringLiteral("Спецификация металлопроката.csv"),
                              QStringLiteral("Таблица CSV (*.csv)"), true);
        if (!path.isEmpty())
            exportSpecificationCsv(path);
        return;
    }
    const QString path = dialogs_.fileName(QStringLiteral("Экспорт ведомости"), QStringLiteral("Ведомость.csv"),
                                           QStringLiteral("Таблица CSV (*.csv)"), true);
    if (!path.isEmpty())
        exportCsv(path);
}

void ProfileListWindow::askPdf()
{
    // The PDF follows the same split as export: the specification on its tab, the take-off
    // otherwise.
    if (onSpecification()) {
        const QString path =
            dialogs_.fileName(QStringLiteral("Спецификация в PDF"), QStringLiteral("Спецификация металлопроката.pdf"),
                              QStringLiteral("Документ PDF (*.pdf)"), true);
        if (!path.isEmpty())
            writeSpecificationPdf(path);
        return;
    }
    const QString path = dialogs_.fileName(QStringLiteral("Ведомость в PDF"), QStringLiteral("Ведомость.pdf"),
                                           QStringLiteral("Документ PDF (*.pdf)"), true);
    if (!path.isEmpty())
        writePdf(path);
}

void ProfileListWindow::askPrint()
{
    if (onSpecification()) {
        // The form and the table are built before the print dialog opens, so they show the list as
        // it was when Print was pressed.
        const SpecificationForm form = specification();
        dialogs_.print(
            [&form](QPagedPaintDevice &device) { return paintSpecificationSheets(device, form, QLocale()); });
        return;
    }
    const ListTable table = takeOffTable(*positions_, *totals_);
    dialogs_.print([&table](QPagedPaintDevice &device) {
        return paintTakeOffSheets(device, QStringLiteral("Ведомость профилей"), table, QLocale());
    });
}
