/*
 * Turns a design::Sheet into the calculation sheet's HTML and plain text, and builds from the HTML
 * the QTextDocument that viewing, printing and the PDF share. fillCheckSheet registers the profile
 * drawing as an image resource under a fixed name before setting the HTML, so the img tag in the
 * head finds it; checkSheetDocument does the same for a new document. printCheckSheet sets A4 with
 * zero device margins and a 9 pt default font before printing, and saveCheckSheetPdf runs it on a
 * 600 dpi PDF writer inside gridexport::writeFile. The clipboard copy carries text and HTML but no
 * drawing, since it passes no image name.
 */
#include "checksheet.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "cardexport.h"
#include "gridexport.h"
#include "profiledrawing.h"
#include "qtext/utf8.h"

namespace card {

namespace {

// Name under which fillCheckSheet registers the drawing; the img src in the HTML must match it
// exactly, or the image does not resolve.
const QString drawingResource = QStringLiteral("balkosbor:profile-drawing");

// All sheet text passes through here, so characters such as < and & in designations or labels show
// as text instead of acting as markup.
QString html(const std::string &utf8)
{
    return QString::fromStdString(utf8).toHtmlEscaped();
}

// Renders the text with the chosen decimal separator first, then escapes it.
QString html(const design::SheetText &text, const std::string &separator)
{
    return html(text.render(separator));
}

// Green for a pass, red otherwise; the word comes from design::verdict, so the HTML and the plain
// text say the same thing.
QString verdictHtml(bool passes)
{
    return QStringLiteral("<b style=\"color:%1\">%2</b>")
        .arg(passes ? QStringLiteral("#1b6e20") : QStringLiteral("#b00020"), qtext::fromUtf8(design::verdict(passes)));
}

// Each item is escaped; the zero top margin keeps the list right under the caption paragraph it
// follows.
QString list(const std::vector<std::string> &items)
{
    QString out = QStringLiteral("<ul style=\"margin-top:0\">");
    for (const std::string &item : items)
        out += QStringLiteral("<li>") + html(item) + QStringLiteral("</li>");
    return out + QStringLiteral("</ul>");
}

} // namespace

QString checkSheetHtml(const design::Sheet &sheet, QChar decimalSeparator, const QString &drawingUrl)
{
    // The separator as a one-character UTF-8 string, the form SheetText::render takes.
    const std::string separator = QString(decimalSeparator).toStdString();
    QString out = QStringLiteral("<html><body>");
    out += QStringLiteral("<h3>") + html(sheet.title) + QStringLiteral("</h3>");
    out += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    // Without a name, as from copyCheckSheet, neither the image cell nor the 8-pixel spacer is
    // written.
    if (!drawingUrl.isEmpty())
        out +=
            QStringLiteral("<td valign=\"top\"><img src=\"%1\" width=\"120\" height=\"105\"></td><td width=\"8\"></td>")
                .arg(drawingUrl.toHtmlEscaped());
    out += QStringLiteral("<td valign=\"top\"><b>") + html(sheet.profile.designation) + QStringLiteral("</b>");
    if (!sheet.profile.standard.empty())
        out += QStringLiteral("<br>") + html(sheet.profile.standard);
    out += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const design::SheetField &field : sheet.head)
        out += QStringLiteral("<tr><td nowrap>") + html(field.label) + QStringLiteral(":&nbsp;</td><td>")
               + html(field.value, separator) + QStringLiteral("</td></tr>");
    out += QStringLiteral("</table></td></tr></table>");
    if (!sheet.notes.empty())
        out += QStringLiteral("<p style=\"margin-bottom:0\">Принято:</p>") + list(sheet.notes);
    // A sheet with notChecked set ends here, after head and notes: no blocks, conclusion or
    // not-checked list follow.
    if (!sheet.notChecked.empty())
        return out + QStringLiteral("<p><b>") + html(sheet.notChecked) + QStringLiteral("</b></p></body></html>");
    int number = 0;
    for (const design::SheetBlock &block : sheet.blocks) {
        // Blocks are numbered from 1 in order, so the third block's title starts with "3. ".
        out += QStringLiteral("<p style=\"margin-bottom:2px\"><b>%1. ").arg(++number) + html(block.title)
               + QStringLiteral("</b></p><p style=\"margin-top:0; margin-left:16px\">");
        for (const design::SheetText &step : block.steps)
            out += html(step, separator) + QStringLiteral("<br>");
        out += QStringLiteral("Условие: ") + html(block.formula) + QStringLiteral("<br>");
        // The substituted ratio is followed by "≤ 1" when the block passes and "> 1" otherwise, so
        // the comparison always agrees with the verdict.
        out += html(block.substituted, separator) + (block.passes ? QStringLiteral(" ≤ 1") : QStringLiteral(" &gt; 1"))
               + QStringLiteral(" — ") + verdictHtml(block.passes) + QStringLiteral("</p>");
    }
    out += QStringLiteral("<p><b>Итог:</b> ") + html(sheet.conclusion, separator) + QStringLiteral("</p>");
    if (!sheet.notCheckedItems.empty())
        out += QStringLiteral("<p style=\"margin-bottom:0\">Не проверяется:</p>") + list(sheet.notCheckedItems);
    return out + QStringLiteral("</body></html>");
}

QString checkSheetText(const design::Sheet &sheet, QChar decimalSeparator)
{
    return QString::fromStdString(design::sheetText(sheet, QString(decimalSeparator).toStdString()));
}

void fillCheckSheet(QTextDocument &document, const design::Sheet &sheet, QChar decimalSeparator,
                    const ProfileDrawing *drawing)
{
    // A null pointer and an empty drawing both give a sheet without an image.
    const bool withDrawing = drawing && !drawing->isEmpty();
    // Clearing drops the old HTML and resources, so refilling a view's document does not keep a
    // previous profile's drawing.
    document.clear();
    if (withDrawing)
        document.addResource(QTextDocument::ImageResource, QUrl(drawingResource),
                             drawingImage(*drawing, QSize(240, 210), 2));
    document.setHtml(checkSheetHtml(sheet, decimalSeparator, withDrawing ? drawingResource : QString()));
    // The title reads "<sheet title> — <designation>"; saveCheckSheetPdf copies it into the PDF's
    // title.
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                QString::fromStdString(sheet.title + " — " + sheet.profile.designation));
}

std::unique_ptr<QTextDocument> checkSheetDocument(const design::Sheet &sheet, QChar decimalSeparator,
                                                  const ProfileDrawing *drawing)
{
    auto document = std::make_unique<QTextDocument>();
    fillCheckSheet(*document, sheet, decimalSeparator, drawing);
    return document;
}

void copyCheckSheet(const design::Sheet &sheet, QChar decimalSeparator)
{
    // QClipboard takes ownership of the mime data handed to setMimeData.
    auto *data = new QMimeData;
    data->setText(checkSheetText(sheet, decimalSeparator));
    data->setHtml(checkSheetHtml(sheet, decimalSeparator));
    QGuiApplication::clipboard()->setMimeData(data);
}

void printCheckSheet(QTextDocument &document, QPagedPaintDevice &device)
{
    // The document keeps a margin of its own (2 cm) and numbers the pages in it.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The font is changed on the document itself, so a document shown in a view keeps 9 pt after
    // it is printed.
    QFont font = document.defaultFont();
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.print(&device);
}

QString saveCheckSheetPdf(const design::Sheet &sheet, QChar decimalSeparator, const ProfileDrawing *drawing,
                          const QString &path)
{
    const std::unique_ptr<QTextDocument> document = checkSheetDocument(sheet, decimalSeparator, drawing);
    // The document is built before writeFile opens the file, so the lambda only paints into the
    // device it is given.
    return gridexport::writeFile(path, [&](QIODevice &file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(600);
        pdf.setTitle(document->metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("Балкосбор"));
        printCheckSheet(*document, pdf);
        return QString();
    });
}

} // namespace card
