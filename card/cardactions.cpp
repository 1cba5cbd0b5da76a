/*
 * Turns a card's commands into dialogs and files. Each command first checks drawable() and does
 * nothing for a profile without a section. It then asks the user through a print or save dialog
 * and hands the work to the export functions of cardexport. A non-empty failure text becomes a
 * warning box naming the path. showProperties stands apart: it rebuilds a property tree from
 * groups, with one bold, spanned heading per group followed by its rows. suggestedName and
 * reportFailure keep the save commands' file names and messages alike.
 */
#include "cardactions.h"

#include <stdexcept>

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>

#include "cardexport.h"
#include "savedialog.h"

namespace card {

namespace {

// A file name from the title: characters no file system takes become '_'.
QString suggestedName(const ProfileData &profile, const QString &suffix)
{
    // Starts from the card's title with any character from the forbidden set replaced; e.g. a
    // title "A/B" with suffix "pdf" gives "A_B.pdf".
    QString name = cardTitle(profile);
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name + QLatin1Char('.') + suffix;
}

void reportFailure(QWidget *parent, const QString &caption, const QString &path, const QString &reason)
{
    // The path is shown with the platform's separators, and reason is the text the export function
    // returned.
    QMessageBox::warning(
        parent, caption,
        QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void showProperties(QTreeWidget *tree, const std::vector<PropertyGroup> &groups)
{
    // Cleared first, so a second call replaces the old rows rather than appending to them.
    tree->clear();
    for (const PropertyGroup &group : groups) {
        // Headings and rows are both top-level items, so the groups read as one flat list with
        // each heading spanning all three columns.
        auto *heading = new QTreeWidgetItem(tree, {group.title});
        heading->setFirstColumnSpanned(true);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        // Only enabled, not selectable: a heading cannot be picked like the rows below it.
        heading->setFlags(Qt::ItemIsEnabled);
        for (const PropertyRow &row : group.rows) {
            auto *item = new QTreeWidgetItem(tree, {row.symbol, shownValue(row.value), row.unit});
            // The row's key is stored on column 0 under Qt::UserRole, so code reading the tree can
            // find a quantity without parsing its symbol.
            item->setData(0, Qt::UserRole, row.key);
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            for (int column = 0; column < 3; ++column)
                item->setToolTip(column, row.meaning);
        }
    }
    // Sized after every row exists, so each column fits its widest text across all groups.
    for (int column = 0; column < 3; ++column)
        tree->resizeColumnToContents(column);
}

void copyDrawingOf(const ProfileData &profile)
{
    if (drawable(profile))
        copyDrawing(drawingOf(profile), cardTitle(profile));
}

void saveDrawingAs(QWidget *parent, const ProfileData &profile)
{
    if (!drawable(profile))
        return;
    const QString caption = QStringLiteral("Сохранить рисунок");
    const QString png = QStringLiteral("Изображение PNG (*.png)"), svg = QStringLiteral("Рисунок SVG (*.svg)");
    // A name typed without .png or .svg becomes a PNG.
    const QString path = askSaveFileName(parent, caption, QString(), suggestedName(profile, QStringLiteral("png")),
                                         png + QStringLiteral(";;") + svg, QStringLiteral("png"));
    // An empty path means the user cancelled; nothing is written.
    if (path.isEmpty())
        return;
    const QString failure = saveDrawing(drawingOf(profile), cardTitle(profile), path);
    if (!failure.isEmpty())
        reportFailure(parent, caption, path, failure);
}

void printSheet(QWidget *parent, const ProfileData &profile)
{
    if (!drawable(profile))
        return;
    // A4 is the page proposed to the dialog, which the user may still change before accepting.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(cardTitle(profile));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox::warning(parent, QStringLiteral("Печать"), QStringLiteral("Не удалось начать печать."));
        return;
    }
    // The sheet is laid out in the printable area's size from the origin; resolution / 25.4 turns
    // dots per inch into device units per millimetre, e.g. 1200 dpi gives about 47.2.
    const QRectF page(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    paintSheet(painter, page, printer.resolution() / 25.4, profile);
}

void saveSheetAs(QWidget *parent, const ProfileData &profile)
{
    if (!drawable(profile))
        return;
    const QString caption = QStringLiteral("Сохранить PDF");
    const QString path = askSaveFileName(parent, caption, QString(), suggestedName(profile, QStringLiteral("pdf")),
                                         QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // saveSheetPdf checks drawable() again itself, so the early return above only spares the user
    // the dialog.
    const QString failure = saveSheetPdf(profile, path);
    if (!failure.isEmpty())
        reportFailure(parent, caption, path, failure);
}

} // namespace card
