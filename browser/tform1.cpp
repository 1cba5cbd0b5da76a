/*
 * The catalogue browser's main window. It opens the catalogue block into the Balkosbor data set
 * and shows it in a grid through CatalogueModel. A tree of standards filters that data set by its
 * Type field, and a picture for the section's family is shown beside the grid. Choosing a tree
 * leaf, or a match in the search field, ends in TreeView1Click. That sets the filter and applies
 * the family's picture and column visibility. The grid's current row and the data set's current
 * row follow each other both ways, through followDataSetRow and followGridRow.
 */
#include "tform1.h"

#include "icons.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>

#include "captionheader.h"
#include "catalogue/cp1251.h"
#include "cataloguemodel.h"
#include "fulltextdelegate.h"
#include "gridmenu.h"
#include "indicatorheader.h"
#include "picturebox.h"
#include "programversion.h"
#include "sectiontooltip.h"
#include "searchfield.h"
#include "treeclickfilter.h"
#include "uifont.h"
#include "ui_tform1.h"
#include "wheeltokeyfilter.h"
#include "qtext/utf8.h"

using browser::Picture;
using browser::SectionFamily;

namespace {

using qtext::fromUtf8;

// Selection drawn only while the control has the focus.
void hideInactiveSelection(QWidget *control)
{
    // The inactive highlight takes the base colour, and the highlighted text takes the normal text
    // colour. As a result, a selected row looks the same as any other once the control loses
    // focus.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    control->setPalette(palette);
}

} // namespace

// The order of steps matters here. Balkosbor must be open before setUpGrid builds the model on it.
// buildTree fills ImageList1, which the search field is given later. loadPictures must run before
// FormCreate hides the pictures.
TForm1::TForm1(std::span<const std::byte> catalogueBlock, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    installFontSubstitutes();
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(BALKOSBOR_TITLE));
    Panel1 = ui->Panel1;
    Button1 = ui->Button1;
    DBGrid1 = ui->DBGrid1;
    TreeView1 = ui->TreeView1;
    Label1 = ui->Label1;
    Edit1 = ui->Edit1;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window cannot be resized, and its window flags leave out the maximise button.
    setFixedSize(984, 521);

    // catalogueBlock is in memory; the file name bound in FormCreate is never used to read or
    // write it.
    Balkosbor.open(catalogueBlock);
    setUpGrid();
    buildTree();
    loadPictures();

    // Installed on the application, so it sees events sent to every widget, not only to this
    // window's.
    ApplicationEvents1 = new WheelToKeyFilter(this, this);
    qApp->installEventFilter(ApplicationEvents1);
    // These three controls pass their key presses through eventFilter below, before the controls
    // themselves handle them.
    Button1->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    TreeView1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // The click filter is parented to the tree and is deleted with it. A click on an item runs the
    // same path as Enter on a leaf.
    connect(new TreeClickFilter(TreeView1), &TreeClickFilter::clicked, this, &TForm1::TreeView1Click);

    // ImageList1 is already filled by buildTree at this point, so the search field gets the same
    // category icons that the tree shows.
    Edit1->setCatalogue(Balkosbor.store(), ImageList1);
    connect(Edit1, &SearchField::profileChosen, this, &TForm1::showProfile);
    connect(Edit1, &SearchField::standardChosen, this, &TForm1::Edit1StandardChosen);
    connect(Edit1, &SearchField::addToListRequested, this, &TForm1::addToListRequested);
    // QShortcut's default context is the window, so Ctrl+F works only while this window is active.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, Edit1,
            &SearchField::activate);

    FormCreate();
    // The window opens with the button focused, not the search field or the grid.
    Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    // Every picture starts hidden until a leaf with a known family is chosen.
    hideAllPictures();
    // Bound, as the catalogue's file, but never read or written: the catalogue is the block.
    Balkosbor.setFileName((QCoreApplication::applicationDirPath() + QStringLiteral("/Balkosbor.xml")).toStdString());
}

// Builds the grid's model, headers, delegate and columns. It then ties the grid's current row to
// the data set's current row, in both directions.
void TForm1::setUpGrid()
{
    model_ = std::make_unique<CatalogueModel>(Balkosbor, gridColumnLayout());
    DBGrid1->setHorizontalHeader(new CaptionHeader(DBGrid1));
    DBGrid1->setVerticalHeader(new IndicatorHeader(DBGrid1));
    DBGrid1->setModel(model_.get());
    DBGrid1->setItemDelegate(new FullTextDelegate(DBGrid1));
    hideInactiveSelection(DBGrid1);

    // For example, with a font height of 16 pixels, rows are 20 pixels tall and the caption row is
    // 21.
    const int rowHeight = DBGrid1->fontMetrics().height() + 4;
    QHeaderView *rows = DBGrid1->verticalHeader();
    // With a minimum of 0, the style's own minimum section size cannot raise the row height chosen
    // above.
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(rowHeight);

    QHeaderView *captions = DBGrid1->horizontalHeader();
    captions->setSectionsMovable(true);
    captions->setHighlightSections(false);
    captions->setStretchLastSection(false);
    captions->setMinimumSectionSize(0);
    captions->setFixedHeight(rowHeight + 1);

    const auto layout = gridColumnLayout();
    columns_.reserve(layout.size());
    // columns_[i] is bound to the model's logical column i, and columnByField relies on that.
    // Reserving first means the vector never reallocates while it is filled.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        columns_.emplace_back(DBGrid1, model_.get(), int(i));
        columns_.back().setWidth(layout[i].width);
    }

    gridMenu_ = new GridMenu(DBGrid1, model_.get());

    // Before the current row is followed (the model reports it after its reset), so that
    // the grid scrolls to it in the columns' new widths.
    connect(model_.get(), &QAbstractItemModel::modelReset, this, &TForm1::fitNumberColumns);
    fitNumberColumns();

    connect(model_.get(), &CatalogueModel::currentRowChanged, this, &TForm1::followDataSetRow);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm1::followGridRow);
    // Rows at or past recordCount are skipped, so only a real record's stored row is ever emitted.
    connect(DBGrid1, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid() && std::size_t(index.row()) < Balkosbor.recordCount())
            emit profileActivated(Balkosbor.storedRow(std::size_t(index.row())));
    });
    // Puts the grid on the row that is already current, since no currentRowChanged has been seen
    // yet.
    followDataSetRow(model_->currentRow());
}

// Runs after each model reset, and once at setup. Only columns of number fields are widened; a
// column whose field is unknown, or a grid with no rows, gets its stored width back.
void TForm1::fitNumberColumns()
{
    // A number is never cut: its column widens to the longest text of the rows shown, its
    // stored width the least it gets. Texts (Марка) keep the stored width and elide.
    const auto *delegate = static_cast<const FullTextDelegate *>(DBGrid1->itemDelegate());
    const QFontMetricsF metrics(DBGrid1->font());
    // Entries below 0x20 stay at 0, so a control character adds no width to the sum.
    std::array<double, 128> advance{}; // of each ASCII character, the stored numbers' alphabet
    for (std::size_t c = 0x20; c < advance.size(); ++c)
        advance[c] = metrics.horizontalAdvance(QChar(char16_t(c)));
    // An inactive data set is measured as if it had no rows. Every column then falls back to its
    // stored width.
    const std::size_t rows = Balkosbor.active() ? Balkosbor.recordCount() : 0;
    const auto layout = gridColumnLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].field == "Marka")
            continue;
        const QModelIndex first = model_->index(0, int(i));
        const int field = Balkosbor.fieldIndex(layout[i].field);
        if (!first.isValid() || field < 0) {
            columns_[i].setWidth(layout[i].width);
            continue;
        }
        // Summed advances pick the widest text; that one is then measured whole.
        QString widest;
        double widestAdvance = -1;
        // Only Text fields are read raw from the data set. Any other type is measured by the text
        // the delegate would draw.
        const bool stored = Balkosbor.fields()[std::size_t(field)].type == catalogue::TypeCode::Text;
        for (std::size_t row = 0; row < rows; ++row) {
            double sum = 0;
            bool ascii = stored;
            if (stored) {
                for (const char c : Balkosbor.text(row, std::size_t(field))) {
                    // A byte of 128 or more, meaning a non-ASCII CP1251 letter, has no entry in
                    // the table. The row is then measured by its drawn text instead.
                    if (static_cast<unsigned char>(c) >= advance.size()) {
                        ascii = false;
                        break;
                    }
                    sum += advance[static_cast<unsigned char>(c)];
                }
            }
            if (!ascii) {
                const QModelIndex cell = model_->index(int(row), int(i));
                sum = metrics.horizontalAdvance(delegate->displayText(cell.data(), locale()));
            }
            // With a strict comparison, the first of several equally wide rows is the one kept.
            if (sum > widestAdvance) {
                widestAdvance = sum;
                widest = delegate->displayText(model_->index(int(row), int(i)).data(), locale());
            }
        }
        // For example, a summed advance of 37.2 becomes 38, plus 1 makes 39. If the whole-string
        // measure gives 40, the text width is 40.
        const int textWidth =
            std::max(int(std::ceil(widestAdvance)) + 1, DBGrid1->fontMetrics().horizontalAdvance(widest));
        // The stored width is a floor, so a column can grow here but never shrinks below its
        // layout width.
        columns_[i].setWidth(std::max(layout[i].width, delegate->columnWidthFor(DBGrid1, first, textWidth)));
    }
}

namespace {

// A standard in the tree: its tooltip, the standard's facts, is written when first asked for.
class LeafItem : public QTreeWidgetItem {
public:
    LeafItem(QTreeWidgetItem *parent, const QString &text, const catalogue::SectionInfo *section)
        : QTreeWidgetItem(parent, {text}), section_(section)
    {}

    // The tooltip is rebuilt from the section's facts each time it is asked for. A leaf with no
    // catalogue section shows only its own text.
    QVariant data(int column, int role) const override
    {
        if (role == Qt::ToolTipRole && column == 0)
            return section_ != nullptr ? sectionToolTip(*section_) : text(0);
        return QTreeWidgetItem::data(column, role);
    }

private:
    // Comes from catalogue::sectionByType for this leaf's text, and is null when the catalogue
    // holds no section with that text.
    const catalogue::SectionInfo *section_;
};

} // namespace

void TForm1::buildTree()
{
    // This must run before the constructor passes ImageList1 to the search field.
    for (std::size_t i = 0; i < ImageList1.size(); ++i)
        ImageList1[i] = icons::tree(int(i));

    // Sized to its contents, so its (hidden) caption is measured too: in the tree's own font.
    const bool captionHidden = TreeView1->isHeaderHidden();
    TreeView1->setHeader(new CaptionHeader(TreeView1));
    TreeView1->setHeaderHidden(captionHidden);
    // Long texts scroll sideways rather than being cut short.
    TreeView1->header()->setStretchLastSection(false);
    // With the last section not stretched, the column takes its contents' width, and any text
    // wider than the view scrolls sideways.
    TreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    TreeView1->setUniformRowHeights(true);
    hideInactiveSelection(TreeView1);

    for (const browser::StandardCategory &category : browser::standards()) {
        const QIcon &icon = ImageList1[std::size_t(category.icon)];
        auto *node = new QTreeWidgetItem(TreeView1, {fromUtf8(category.text)});
        node->setIcon(0, icon);
        node->setToolTip(0, node->text(0));
        for (const browser::StandardLeaf &leaf : category.leaves) {
            // Each leaf's text is converted to CP1251 for the section lookup, because that is the
            // encoding of the catalogue's section texts.
            const catalogue::SectionInfo *section = catalogue::sectionByType(catalogue::utf8ToCp1251(leaf.text));
            auto *child = new LeafItem(node, fromUtf8(leaf.text), section);
            child->setIcon(0, icon);
        }
    }
    // The tree starts with every category closed. showSection opens only the category it needs.
    TreeView1->collapseAll();
}

void TForm1::loadPictures()
{
    for (std::size_t i = 0; i < browser::pictureCount; ++i) {
        const QString name = fromUtf8(browser::pictureNames[i]);
        // Each name must be a PictureBox somewhere under Panel1. Q_ASSERT checks this only in
        // debug builds.
        pictures_[i] = Panel1->findChild<PictureBox *>(name);
        Q_ASSERT(pictures_[i] != nullptr);
        // A missing drawing leaves its place empty. Read when first shown: all start hidden.
        pictures_[i]->setSource(QStringLiteral(":/pictures/%1.svg").arg(name));
    }
}

// Returns null for a field the model has no column for.
GridColumn *TForm1::columnByField(const QString &field)
{
    // columns_[i] speaks for the model's logical column i.
    const int column = model_->columnOf(field);
    return column < 0 ? nullptr : &columns_[std::size_t(column)];
}

// The enum value is used directly as an index into pictures_.
PictureBox *TForm1::picture(Picture picture) const
{
    return pictures_[std::size_t(picture)];
}

void TForm1::hideAllPictures()
{
    for (PictureBox *box : pictures_)
        box->hide();
}

// At most one picture is visible afterwards, and none if shown is not a picture index.
void TForm1::showPicture(Picture shown)
{
    for (std::size_t i = 0; i < browser::pictureCount; ++i)
        pictures_[i]->setVisible(Picture(i) == shown);
}

// NoFamily only hides the pictures; the grid's columns keep whatever visibility and caption the
// last family gave them. Any other family needs H, Tf, R and B to be grid columns, since their
// pointers are used with no null check.
void TForm1::applyFamilyView(SectionFamily family)
{
    const std::optional<browser::FamilyView> view = browser::familyView(family);
    if (!view) {
        hideAllPictures();
        return;
    }
    showPicture(view->picture);
    columnByField(QStringLiteral("H"))->setVisible(view->showH);
    columnByField(QStringLiteral("Tf"))->setVisible(view->showTf);
    columnByField(QStringLiteral("R"))->setVisible(view->showR);
    columnByField(QStringLiteral("B"))->setCaption(fromUtf8(view->captionB));
}

void TForm1::addGridAction(QAction *action)
{
    gridMenu_->addAction(action);
}

// A category node also passes through here. Its text matches no leaf key, so its family is
// NoFamily and every picture is hidden.
void TForm1::TreeView1Click()
{
    const QList<QTreeWidgetItem *> selected = TreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    // toStdString yields UTF-8, which is converted to CP1251 to match the stored Type values.
    const std::string text = catalogue::utf8ToCp1251(selected.front()->text(0).toStdString());
    // No section text holds a quote; doubling one keeps any text a well-formed filter.
    std::string quoted;
    for (char c : text) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    // For example, a text O'K would become the filter Type = 'O''K'.
    Balkosbor.setFilter("Type = '" + quoted + "'");
    // Kept in CP1251, as the filter compares it.
    currentSection_ = text;
    gridMenu_->setTitle(selected.front()->text(0));
    applyFamilyView(browser::resolveFamily(text));
}

// Only leaves, the second level, are searched, so a category's text never matches. A match opens
// its category, selects and scrolls to the leaf, and then filters through the normal click path.
bool TForm1::showSection(std::string_view cp1251Text)
{
    const QString text = fromUtf8(catalogue::cp1251ToUtf8(cp1251Text));
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = TreeView1->topLevelItem(i);
        for (int j = 0; j < category->childCount(); ++j) {
            QTreeWidgetItem *leaf = category->child(j);
            if (leaf->text(0) != text)
                continue;
            category->setExpanded(true);
            TreeView1->setCurrentItem(leaf);
            TreeView1->scrollToItem(leaf);
            TreeView1Click();
            return true;
        }
    }
    return false;
}

// Returns false for a missing store, an out-of-range row, or a row whose Type is not in the tree.
// The section's filter is set first, so the row is among those left when it is made current.
bool TForm1::showProfile(std::size_t storedRow)
{
    const auto store = Balkosbor.store();
    if (!store || storedRow >= store->rowCount())
        return false;
    const auto type = std::size_t(store->fieldIndex("Type"));
    if (!showSection(store->text(storedRow, type)))
        return false;
    Balkosbor.makeCurrent(storedRow);
    DBGrid1->setFocus();
    return true;
}

void TForm1::Edit1StandardChosen(const QByteArray &cp1251Text)
{
    // The grid takes focus only when the section was found; otherwise focus stays where it was.
    if (showSection(std::string_view(cp1251Text.constData(), std::size_t(cp1251Text.size()))))
        DBGrid1->setFocus();
}

void TForm1::addSearchMenuAction(QAction *action)
{
    Edit1->addMenuAction(action);
}

void TForm1::Button1Click()
{
    // With no about dialog set, the button does nothing.
    if (about_ != nullptr)
        about_->exec();
}

// A negative row means there is no current record, and nothing happens. The profile change is
// always emitted. The grid is then moved only if it is not already on that row, which stops
// followGridRow from sending the same row straight back.
void TForm1::followDataSetRow(int row)
{
    if (row < 0)
        return;
    emit currentProfileChanged(Balkosbor.storedRow(std::size_t(row)));
    QItemSelectionModel *selection = DBGrid1->selectionModel();
    if (selection->currentIndex().isValid() && selection->currentIndex().row() == row)
        return;
    // The last column the user was on is kept. If that column is now hidden, the first visible
    // column in visual order, not logical order, is used instead.
    int column = currentColumn_;
    if (DBGrid1->isColumnHidden(column)) {
        const QHeaderView *captions = DBGrid1->horizontalHeader();
        for (int visual = 0; visual < captions->count(); ++visual) {
            column = captions->logicalIndex(visual);
            if (!captions->isSectionHidden(column))
                break;
        }
    }
    const QModelIndex index = model_->index(row, column);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DBGrid1->scrollTo(index);
}

// The data set is moved only when the grid's row differs from the model's current row. Without
// that check, each move would echo back through currentRowChanged.
void TForm1::followGridRow(const QModelIndex &current)
{
    if (!current.isValid())
        return;
    currentColumn_ = current.column();
    if (current.row() != model_->currentRow())
        Balkosbor.moveTo(std::size_t(current.row()));
}

// Every key handled here is consumed, and all other events go on to the default handling.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow keys take the focus from the button to the previous or next tab stop.
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            focusNextPrevChild(false);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            focusNextPrevChild(true);
            return true;
        default:
            break;
        }
    }
    // Enter or Space on a leaf does what a click does; arrow keys only move the selection.
    if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool choose = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QTreeWidgetItem *leaf = TreeView1->currentItem();
        // Only leaves, items with a parent, are chosen this way. Enter on a category is left to
        // the tree, and the keypad flag is ignored so the keypad's Enter also counts.
        if (choose && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && leaf != nullptr
            && leaf->parent() != nullptr) {
            TreeView1->setCurrentItem(leaf); // selected, as a press on it selects it
            TreeView1Click();
            return true;
        }
    }
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Insert is consumed even when there is no current record, in which case nothing is
        // emitted.
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            if (Balkosbor.active() && Balkosbor.current() != catalogue::CatalogueDataSet::npos)
                emit addToListRequested(Balkosbor.storedRow(Balkosbor.current()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window is centred once, on its first show and only when it is a top-level window. It uses
// the screen's available area, which leaves out panels such as a taskbar.
void TForm1::showEvent(QShowEvent *event)
{
    if (!centred_ && isWindow()) {
        centred_ = true;
        if (const QScreen *display = screen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(display->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The data set is closed before the default close handling runs.
    Balkosbor.close();
    QWidget::closeEvent(event);
}
