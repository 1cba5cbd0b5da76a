/*
 * Turns a line edit into a search over the catalogue and the list of standards, with matches shown
 * in a floating list laid over the window. setCatalogue builds a search::Index, plus a map from
 * each standard's Windows-1251 text to its category icon. refresh rebuilds the list on every edit,
 * with an optional lead entry from leadProvider_ on top. The list never takes the focus: the
 * field's keys move through it, and choose() turns the picked entry into a signal or into the
 * lead's callback. While the list is open, an application-wide event filter closes it on a click
 * elsewhere.
 */
#include "searchfield.h"

#include <algorithm>
#include <map>
#include <string>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include "catalogue/cp1251.h"
#include "search/index.h"
#include "standards.h"

namespace {

// Each list item stores its kind and its match index under these roles, so choose() can tell what
// was picked.
enum class EntryKind { Lead, Profile, Standard };
constexpr int KindRole = Qt::UserRole;
constexpr int IndexRole = Qt::UserRole + 1;

QString fromCp1251(std::string_view text)
{
    return QString::fromStdString(catalogue::cp1251ToUtf8(text));
}

// Three short lines, the sign of a menu, drawn sharp at twice the size.
QIcon menuIcon(const QColor &colour)
{
    // A 32-pixel image at ratio 2 counts as 16 logical pixels, and the coordinates below are in
    // those.
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::FlatCap));
    for (const double y : {4.75, 8.0, 11.25})
        painter.drawLine(QPointF(3.0, y), QPointF(13.0, y));
    return QIcon(pixmap);
}

} // namespace

SearchField::SearchField(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("Поиск: 20Б1, 100x8, 8732"));
    setToolTip(QStringLiteral("Найти профиль или стандарт (Ctrl+F)"));
    menu_ = new QMenu(this);
    menuButton_ = addAction(menuIcon(palette().color(QPalette::Text)), QLineEdit::TrailingPosition);
    menuButton_->setToolTip(QStringLiteral("Другие окна"));
    menuButton_->setVisible(false); // until there is a window to list
    connect(menuButton_, &QAction::triggered, this, &SearchField::showMenu);
    connect(this, &QLineEdit::textEdited, this, &SearchField::refresh);
}

SearchField::~SearchField() = default;

void SearchField::setCatalogue(std::shared_ptr<const catalogue::Catalogue> store, const std::array<QIcon, 9> &icons)
{
    // An open list is closed first, because its entries refer to the index being replaced.
    closeList();
    icons_ = icons;
    index_.reset();
    sectionIcons_.clear();
    // A null catalogue leaves the field without an index, so a search then lists at most the lead
    // entry.
    if (!store)
        return;
    std::vector<std::string> standards;
    for (const browser::StandardCategory &category : browser::standards())
        for (const browser::StandardLeaf &leaf : category.leaves) {
            // Standards are kept in Windows-1251, the encoding of the catalogue texts, so the icon
            // map can be looked up with a row's raw Type text.
            standards.push_back(catalogue::utf8ToCp1251(leaf.text));
            sectionIcons_.emplace(standards.back(), category.icon);
        }
    index_ = std::make_unique<search::Index>(std::move(store), std::move(standards));
}

void SearchField::addMenuAction(QAction *action)
{
    menu_->addAction(action);
    menuButton_->setVisible(true);
    if (isVisible()) // otherwise showing the field fits it
        fitFont();
}

void SearchField::fitFont()
{
    // Where the window's face is missing, a wider one stands in: the placeholder must still
    // show whole, so the font gets a pixel or two smaller if need be.
    QFont f = parentWidget() != nullptr ? parentWidget()->font() : font();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int lineEditMargins = 4; // QLineEdit's own, left and right
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - lineEditMargins
                     - (menuButton_->isVisible() ? height() : 0);
    int px = QFontInfo(f).pixelSize();
    const int wide = QFontMetrics(f).horizontalAdvance(placeholderText());
    if (wide > room && px > minPixelSize) {
        // The text's width goes about with the pixel size: start near the answer, as each
        // size tried loads a face.
        px = std::clamp(px * std::max(room, 0) / wide, minPixelSize, px - 1);
        f.setPixelSize(px);
        while (px > minPixelSize && QFontMetrics(f).horizontalAdvance(placeholderText()) > room)
            f.setPixelSize(--px);
    }
    setFont(f);
}

void SearchField::showEvent(QShowEvent *event)
{
    fitFont();
    QLineEdit::showEvent(event);
}

void SearchField::activate()
{
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

bool SearchField::listOpen() const
{
    return list_ != nullptr && list_->isVisible();
}

void SearchField::refresh()
{
    if (list_ == nullptr) {
        // Parented to the window rather than the field, so it can reach past the field's bounds
        // over other widgets; it is created once and reused.
        list_ = new QListWidget(window());
        list_->setObjectName(QStringLiteral("SearchMatches"));
        list_->hide();
        // The field keeps the focus: the list is worked by the field's keys and by the mouse.
        list_->setFocusPolicy(Qt::NoFocus);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setUniformItemSizes(true);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setIconSize(QSize(12, 12));
        list_->setMouseTracking(true);
        QPalette palette = list_->palette();
        // The inactive highlight is set equal to the active one, so the current row looks the same
        // whatever state the list is drawn in.
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        list_->setPalette(palette);
        connect(list_, &QListWidget::itemClicked, this, &SearchField::choose);
        // Hovering moves the current row, so Enter and a click pick the same entry.
        connect(list_, &QListWidget::itemEntered, list_,
                [this](QListWidgetItem *item) { list_->setCurrentItem(item); });
    }
    list_->clear();

    lead_.reset();
    if (leadProvider_)
        lead_ = leadProvider_(text());
    if (lead_) {
        auto *item = new QListWidgetItem(lead_->icon, lead_->text, list_);
        item->setData(KindRole, int(EntryKind::Lead));
    }

    if (index_) {
        const catalogue::Catalogue &store = index_->store();
        const auto marka = std::size_t(store.fieldIndex("Marka"));
        const auto type = std::size_t(store.fieldIndex("Type"));
        const auto icon = [&](std::string_view section) {
            const auto found = sectionIcons_.find(section);
            return found == sectionIcons_.end() ? QIcon() : icons_[std::size_t(found->second)];
        };
        for (const search::Match &match : index_->find(text().toStdString(), maxMatches)) {
            QListWidgetItem *item = nullptr;
            if (match.kind == search::Match::Kind::Profile) {
                const std::string_view section = store.text(match.index, type);
                item = new QListWidgetItem(
                    icon(section),
                    fromCp1251(store.text(match.index, marka)) + QStringLiteral(" — ") + fromCp1251(section), list_);
                item->setData(KindRole, int(EntryKind::Profile));
            } else {
                const std::string &section = index_->standards()[match.index];
                item = new QListWidgetItem(icon(section), fromCp1251(section), list_);
                item->setData(KindRole, int(EntryKind::Standard));
            }
            // For a profile the index is a record of the store; for a standard it is a position in
            // index_->standards().
            item->setData(IndexRole, qulonglong(match.index));
        }
    }

    if (list_->count() == 0) {
        closeList();
        return;
    }
    list_->setCurrentRow(0);
    openList();
}

void SearchField::openList()
{
    QWidget *frame = window();
    const int borders = 2 * list_->frameWidth();
    const QPoint below = mapTo(frame, QPoint(width(), height())); // under the field's right end
    // The room is the window's height below the field less an 8-pixel margin, but never less than
    // one row.
    const int room = std::max(frame->height() - below.y() - 8, list_->sizeHintForRow(0) + borders);
    const int height = std::min(list_->count() * list_->sizeHintForRow(0) + borders, room);
    int width = list_->sizeHintForColumn(0) + borders + 8;
    // A list cut short shows a vertical scroll bar, and its width is added so the bar does not
    // cover the text.
    if (height < list_->count() * list_->sizeHintForRow(0) + borders)
        width += list_->verticalScrollBar()->sizeHint().width();
    // At least as wide as the field, and otherwise at most the window's width less 16.
    width = std::clamp(width, this->width(), std::max(this->width(), frame->width() - 16));
    // The list's right edge lines up with the field's, and the list stays at least 8 pixels from
    // the window's left.
    list_->setGeometry(std::max(8, below.x() - width), below.y(), width, height);
    list_->scrollToItem(list_->currentItem());
    if (!list_->isVisible()) {
        list_->raise();
        list_->show();
        qApp->installEventFilter(this); // a click elsewhere closes the list
    }
}

void SearchField::closeList()
{
    if (!listOpen())
        return;
    qApp->removeEventFilter(this);
    list_->hide();
}

void SearchField::moveCurrent(int step)
{
    // Clamped to the list's rows, so PageUp and PageDown, which pass the row count as the step,
    // land on the first or last entry.
    const int row = std::clamp(list_->currentRow() + step, 0, list_->count() - 1);
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->currentItem());
}

void SearchField::choose(QListWidgetItem *item)
{
    if (item == nullptr)
        return;
    const auto kind = EntryKind(item->data(KindRole).toInt());
    const auto index = std::size_t(item->data(IndexRole).toULongLong());
    // Copied before closing, so the callback below runs from this copy whatever happens to lead_
    // in the meantime.
    const std::optional<LeadEntry> lead = lead_;
    closeList();
    switch (kind) {
    case EntryKind::Lead:
        // What was typed has gone to the window that chooses by it: the field is free again.
        clear();
        if (lead && lead->choose)
            lead->choose();
        break;
    case EntryKind::Profile:
        emit profileChosen(index);
        break;
    case EntryKind::Standard:
        emit standardChosen(QByteArray::fromStdString(index_->standards()[index]));
        break;
    }
}

void SearchField::showMenu()
{
    if (menu_->isEmpty())
        return;
    menu_->popup(mapToGlobal(QPoint(width() - menu_->sizeHint().width(), height())));
}

void SearchField::keyPressEvent(QKeyEvent *event)
{
    const bool open = listOpen();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Down opens the window menu whether the list is open or not.
        if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
            showMenu();
            return;
        }
        if (open) {
            moveCurrent(event->key() == Qt::Key_Up ? -1 : 1);
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (open) {
            moveCurrent(event->key() == Qt::Key_PageUp ? -list_->count() : list_->count());
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (open) {
            QListWidgetItem *item = list_->currentItem();
            // Ctrl+Enter on a profile asks for it to be added to a list instead of choosing it; on
            // other entries it does nothing.
            if (!(event->modifiers() & Qt::ControlModifier))
                choose(item);
            else if (item != nullptr && EntryKind(item->data(KindRole).toInt()) == EntryKind::Profile)
                emit addToListRequested(std::size_t(item->data(IndexRole).toULongLong()));
        } else if (!text().trimmed().isEmpty()) {
            refresh();
        }
        // Enter is consumed in every case, so the base line edit never handles it.
        return;
    case Qt::Key_Escape:
        if (open) {
            closeList();
            return;
        }
        // Escape first closes the list, then clears the text, and reaches the base only on an
        // empty field.
        if (!text().isEmpty()) {
            clear();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchField::focusOutEvent(QFocusEvent *event)
{
    // The field's own context menu takes the focus for a moment; anything else ends the search.
    if (event->reason() != Qt::PopupFocusReason)
        closeList();
    QLineEdit::focusOutEvent(event);
}

bool SearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // A press anywhere except the field, the list or their children closes the list; the event
        // itself still goes on.
        if (widget != this && !isAncestorOf(widget) && widget != list_ && !list_->isAncestorOf(widget))
            closeList();
    }
    return QLineEdit::eventFilter(watched, event);
}
