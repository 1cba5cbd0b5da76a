#include "selectionwindow.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>

#include "catalogue/cp1251.h"
#include "catalogue/expression.h"
#include "escapeclose.h"
#include "gridexport.h"
#include "quantities.h"
#include "resultsmodel.h"
#include "standards.h"
#include "tform1.h"
#include "ui_selectionwindow.h"

using selection::Quantity;
using selection::ResultsModel;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct Reading {
    std::optional<double> value;
    QString error; // empty when the text is empty or a number
};

// A typed number: a decimal point or comma, spaces around allowed; empty is no value.
Reading readNumber(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return {std::nullopt, QStringLiteral("не число")};
    if (v < 0)
        return {std::nullopt, QStringLiteral("отрицательное значение")};
    return {v, {}};
}

void mark(QLineEdit *box, const QString &why)
{
    const bool invalid = !why.isEmpty();
    if (box->property("invalid").toBool() == invalid && box->toolTip() == why)
        return;
    box->setProperty("invalid", invalid);
    box->setToolTip(why);
    box->style()->unpolish(box);
    box->style()->polish(box);
}

} // namespace

SelectionWindow::SelectionWindow(TForm1 &main, QWidget *parent)
    : QWidget(parent, Qt::Window), main_(main), ui(std::make_unique<Ui::SelectionWindow>())
{
    ui->setupUi(this);
    closeOnEscape(this);
    setStyleSheet(QStringLiteral("QLineEdit[invalid=\"true\"] { background: #ffd6d6; border: 1px solid #c00000; }"));
    query_ = std::make_shared<const catalogue::RequirementQuery>(main_.catalogueDataSet().store());
    model_ = std::make_unique<ResultsModel>(query_);

    buildScope();
    buildBounds();

    QTableView *view = ui->resultsView;
    view->setModel(model_.get());
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // However small the window, a few results show.
    view->setMinimumHeight(view->horizontalHeader()->sizeHint().height()
                           + 5 * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    view->installEventFilter(this);
    connect(view, &QTableView::doubleClicked, this, &SelectionWindow::showResult);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTableView::customContextMenuRequested, this, &SelectionWindow::resultsMenu);
    auto *copy = new QShortcut(QKeySequence::Copy, view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &SelectionWindow::copyResults);

    for (QLineEdit *box : {ui->momentEdit, ui->forceEdit, ui->ryEdit, ui->gammaEdit, ui->lengthEdit, ui->lambdaEdit})
        connect(box, &QLineEdit::textChanged, this, &SelectionWindow::update);
    connect(ui->axisCombo, &QComboBox::currentIndexChanged, this, &SelectionWindow::update);
    connect(ui->scopeTree, &QTreeWidget::itemChanged, this, &SelectionWindow::scopeTicked);
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setSizes({330, 850});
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
    const QSignalBlocker quiet(tree);
    const auto &icons = main_.imageList();
    for (const browser::StandardCategory &category : browser::standards()) {
        auto *node = new QTreeWidgetItem(tree, {fromUtf8(category.text)});
        node->setIcon(0, icons[std::size_t(category.icon)]);
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
        for (const browser::StandardLeaf &leaf : category.leaves) {
            auto *item = new QTreeWidgetItem(node, {fromUtf8(leaf.text)});
            item->setIcon(0, icons[std::size_t(category.icon)]);
            item->setToolTip(0, fromUtf8(leaf.text));
            const std::string type = catalogue::utf8ToCp1251(leaf.text);
            std::size_t rows = 0;
            for (const auto &s : query_->sections())
                if (s.type == type)
                    rows = s.rows;
            item->setData(0, Qt::UserRole, QByteArray::fromStdString(type));
            if (rows == 0) {
                // Shown, not enabled, and with no check box, so that it counts for nothing
                // in its category's tick.
                item->setFlags(Qt::NoItemFlags);
                item->setToolTip(0, fromUtf8(leaf.text) + QStringLiteral(" — нет профилей"));
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
                leaves_.push_back(item);
            }
        }
    }
    tree->expandAll();
}

void SelectionWindow::buildBounds()
{
    // Two blocks of columns side by side, P to Ix and Wx to It, so that the window fits a
    // 1366×768 screen: label, from, to, unit, the bound from loads.
    constexpr int blockColumns = 5;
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
        header(block * blockColumns + 4, QStringLiteral("из нагрузок"));
    }
    for (const Quantity &q : selection::quantities()) {
        const int field = query_->store().fieldIndex(q.field);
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
            box->setObjectName(
                QStringLiteral("%1_%2").arg(box == b.min ? QStringLiteral("min") : QStringLiteral("max"),
                                            QString::fromUtf8(q.field.data(), qsizetype(q.field.size()))));
            connect(box, &QLineEdit::textChanged, this, &SelectionWindow::update);
        }
        label->setBuddy(b.min);
        b.derived = new QLabel;
        const int row = 1 + int(bounds_.size() % perBlock);
        const int column = int(bounds_.size() / perBlock) * blockColumns;
        grid->addWidget(label, row, column);
        grid->addWidget(b.min, row, column + 1);
        grid->addWidget(b.max, row, column + 2);
        grid->addWidget(new QLabel(q.unit()), row, column + 3);
        grid->addWidget(b.derived, row, column + 4);
        bounds_.push_back(b);
    }
    grid->setColumnStretch(blockColumns - 1, 1);
    grid->setColumnStretch(2 * blockColumns - 1, 1);
    // Tab goes through the bounds row by row, between the scope and the loads.
    QWidget *previous = ui->scopeTree;
    for (const BoundRow &b : bounds_) {
        setTabOrder(previous, b.min);
        setTabOrder(b.min, b.max);
        previous = b.max;
    }
    setTabOrder(previous, ui->momentEdit);
}

QLineEdit *SelectionWindow::boundBox(std::string_view field, bool minimum) const
{
    for (const BoundRow &b : bounds_)
        if (static_cast<const Quantity *>(b.quantity)->field == field)
            return minimum ? b.min : b.max;
    return nullptr;
}

void SelectionWindow::scopeToMainCategory()
{
    // The standard the main window shows is the one its filter names.
    std::string shown;
    const catalogue::CatalogueDataSet &data = main_.catalogueDataSet();
    try {
        for (const catalogue::Comparison &c : catalogue::parseExpression(data.filter(), data.fields()))
            if (!c.numeric && data.fields()[c.field].name == "Type")
                shown = c.text;
    } catch (const catalogue::FilterError &) {
    }
    QTreeWidgetItem *category = nullptr;
    for (QTreeWidgetItem *leaf : leaves_)
        if (!shown.empty() && leaf->data(0, Qt::UserRole).toByteArray().toStdString() == shown)
            category = leaf->parent();
    const QSignalBlocker quiet(ui->scopeTree);
    for (QTreeWidgetItem *leaf : leaves_)
        leaf->setCheckState(0, !category || leaf->parent() == category ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < ui->scopeTree->topLevelItemCount(); ++i)
        tickCategory(ui->scopeTree->topLevelItem(i));
    update();
}

void SelectionWindow::tickCategory(QTreeWidgetItem *category)
{
    int checked = 0, checkable = 0;
    for (int i = 0; i < category->childCount(); ++i) {
        const QTreeWidgetItem *leaf = category->child(i);
        if (leaf->flags() & Qt::ItemIsEnabled) {
            ++checkable;
            checked += leaf->checkState(0) == Qt::Checked;
        }
    }
    category->setCheckState(0, checked == 0           ? Qt::Unchecked
                               : checked == checkable ? Qt::Checked
                                                      : Qt::PartiallyChecked);
}

void SelectionWindow::scopeTicked(QTreeWidgetItem *item)
{
    {
        // A category's tick goes to its leaves; a leaf's tick shows in its category.
        const QSignalBlocker quiet(ui->scopeTree);
        if (!item->parent()) {
            const Qt::CheckState state = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
            for (int i = 0; i < item->childCount(); ++i)
                if (item->child(i)->flags() & Qt::ItemIsEnabled)
                    item->child(i)->setCheckState(0, state);
        }
        tickCategory(item->parent() ? item->parent() : item);
    }
    ui->scopeTree->viewport()->update();
    update();
}

void SelectionWindow::open()
{
    if (!isVisible())
        scopeToMainCategory();
    show();
    raise();
    activateWindow();
}

void SelectionWindow::open(const catalogue::Requirement &requirement)
{
    updating_ = true;
    for (QLineEdit *box : {ui->momentEdit, ui->forceEdit, ui->lengthEdit})
        box->clear();
    for (const BoundRow &b : bounds_) {
        const auto at = requirement.bounds.find(b.field);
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
    open();
}

std::vector<std::pair<std::size_t, double>> SelectionWindow::derivedBounds(QStringList &problems)
{
    std::vector<std::pair<std::size_t, double>> out;
    const auto read = [&](QLineEdit *box, const QString &name, bool required) -> std::optional<double> {
        Reading r = readNumber(box->text());
        if (r.error.isEmpty() && r.value && *r.value == 0.0)
            r = {std::nullopt, QStringLiteral("должно быть больше нуля")};
        if (r.error.isEmpty() && required && !r.value)
            r.error = QStringLiteral("не задано");
        mark(box, r.error);
        if (!r.error.isEmpty())
            problems << name + QStringLiteral(": ") + r.error;
        return r.value;
    };
    const std::optional<double> ry = read(ui->ryEdit, QStringLiteral("Ry"), true);
    const std::optional<double> gamma = read(ui->gammaEdit, QStringLiteral("γc"), true);
    const std::optional<double> moment = read(ui->momentEdit, QStringLiteral("M"), false);
    const std::optional<double> force = read(ui->forceEdit, QStringLiteral("N"), false);
    const std::optional<double> length = read(ui->lengthEdit, QStringLiteral("l_ef"), false);
    const std::optional<double> lambda = read(ui->lambdaEdit, QStringLiteral("λu"), false);

    QStringList lines;
    const auto add = [&](const char *field, double value, const QString &formula) {
        const int f = query_->store().fieldIndex(field);
        if (f < 0)
            return;
        out.emplace_back(std::size_t(f), value);
        const Quantity *q = selection::quantityOf(field);
        lines << QStringLiteral("%1 ≥ %2 = %3 %4").arg(q->label(), formula, selection::formatNumber(value), q->unit());
    };
    if (ry && gamma) {
        if (moment)
            add("Wx", catalogue::requiredModulus(*moment, *ry, *gamma), QStringLiteral("M / (Ry·γc)"));
        if (force)
            add("A", catalogue::requiredArea(*force, *ry, *gamma), QStringLiteral("N / (Ry·γc)"));
    }
    if (length && lambda) {
        const int axis = ui->axisCombo->currentIndex(); // x и y, x, y
        const double i = catalogue::requiredRadius(*length, *lambda);
        if (axis != 2)
            add("I0x", i, QStringLiteral("l_ef / λu"));
        if (axis != 1)
            add("I0y", i, QStringLiteral("l_ef / λu"));
    } else if (length || lambda) {
        lines << QStringLiteral("Для границы по гибкости нужны и l_ef, и λu.");
    }
    ui->derivedLabel->setText(lines.join(QLatin1Char('\n')));
    return out;
}

void SelectionWindow::update()
{
    if (updating_)
        return;
    catalogue::Requirement r;
    r.sections.emplace();
    for (QTreeWidgetItem *leaf : leaves_)
        if (leaf->checkState(0) == Qt::Checked)
            r.sections->push_back(leaf->data(0, Qt::UserRole).toByteArray().toStdString());

    QStringList problems;
    const auto derived = derivedBounds(problems);
    for (const BoundRow &b : bounds_) {
        const Quantity &q = *static_cast<const Quantity *>(b.quantity);
        const Reading min = readNumber(b.min->text());
        const Reading max = readNumber(b.max->text());
        QString minError = min.error, maxError = max.error;
        if (!min.error.isEmpty())
            problems << QStringLiteral("%1, от: %2").arg(q.label(), min.error);
        if (!max.error.isEmpty())
            problems << QStringLiteral("%1, до: %2").arg(q.label(), max.error);
        catalogue::Bound bound;
        if (min.value)
            bound.min = *min.value / q.entryPerGrid;
        if (max.value)
            bound.max = *max.value / q.entryPerGrid;
        QString derivedText;
        for (const auto &[field, value] : derived) {
            if (field != b.field)
                continue;
            derivedText = QStringLiteral("≥ ") + selection::formatNumber(value * q.entryPerGrid);
            bound.min = std::max(bound.min.value_or(0.0), value);
        }
        b.derived->setText(derivedText);
        if (bound.min && bound.max && *bound.min > *bound.max) {
            const QString why = QStringLiteral("нижняя граница больше верхней");
            problems << QStringLiteral("%1: %2").arg(q.label(), why);
            if (minError.isEmpty())
                minError = why;
            if (maxError.isEmpty())
                maxError = why;
            bound = {};
        }
        mark(b.min, minError);
        mark(b.max, maxError);
        if (bound.min || bound.max)
            r.bounds[b.field] = bound;
    }

    requirement_ = r;
    QTableView *view = ui->resultsView;
    {
        const QSignalBlocker quiet(view->horizontalHeader());
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    model_->setRequirement(r);
    view->resizeColumnsToContents();
    ui->messageLabel->setText(problems.isEmpty() ? QString()
                                                 : QStringLiteral("Не учтено: ") + problems.join(QStringLiteral("; "))
                                                       + QLatin1Char('.'));
    ui->messageLabel->setVisible(!problems.isEmpty());
    ui->countLabel->setText(QStringLiteral("Найдено: %1 из %2").arg(model_->rowCount()).arg(model_->inScope()));
    ui->shortfallLabel->setText(model_->shortfall());
    ui->shortfallLabel->setVisible(!model_->shortfall().isEmpty());
}

void SelectionWindow::showResult(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (main_.showProfile(model_->storedRow(index.row()))) {
        main_.raise();
        main_.activateWindow();
    }
}

void SelectionWindow::addResultToList(const QModelIndex &index)
{
    if (index.isValid())
        emit main_.addToListRequested(model_->storedRow(index.row()));
}

void SelectionWindow::resultsMenu(const QPoint &pos)
{
    const QModelIndex index = ui->resultsView->indexAt(pos);
    if (!index.isValid())
        return;
    const std::size_t row = model_->storedRow(index.row());
    QMenu menu(this);
    menu.addAction(QStringLiteral("Показать в главном окне"), this, [this, index] { showResult(index); });
    menu.addAction(QStringLiteral("Карточка профиля"), this, [this, row] { emit main_.profileCardRequested(row); });
    menu.addAction(QStringLiteral("Добавить в список профилей\tIns"), this, [this, index] { addResultToList(index); });
    menu.exec(ui->resultsView->viewport()->mapToGlobal(pos));
}

bool SelectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->resultsView && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            showResult(ui->resultsView->currentIndex());
            return true;
        }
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
    const QString decimal = QLocale().decimalPoint();
    auto *mime = new QMimeData;
    mime->setText(gridexport::toTabSeparated(t, decimal));
    mime->setHtml(gridexport::toHtml(t, decimal));
    QApplication::clipboard()->setMimeData(mime);
}
