#pragma once

// The calculation sheet of a member check as the card shows, copies, prints and saves it:
// HTML made from design::Sheet, the same structure the table tool prints as text.

#include <memory>

#include <QString>

#include "design/sheet.h"

class QPagedPaintDevice;
class QTextDocument;

namespace card {

class ProfileDrawing;

// The sheet as HTML, numbers with the decimal separator. With a drawingUrl the head shows
// the image resource of that name beside the profile's name.
QString checkSheetHtml(const design::Sheet &sheet, QChar decimalSeparator, const QString &drawingUrl = {});

// The sheet as plain UTF-8 text, as design::sheetText writes it.
QString checkSheetText(const design::Sheet &sheet, QChar decimalSeparator);

// Makes document the sheet: the HTML with the profile's drawing small in its head (no
// drawing when drawing is null or empty). For a view's own document as for a page.
void fillCheckSheet(QTextDocument &document, const design::Sheet &sheet, QChar decimalSeparator,
                    const ProfileDrawing *drawing);
// A new document filled so.
std::unique_ptr<QTextDocument> checkSheetDocument(const design::Sheet &sheet, QChar decimalSeparator,
                                                  const ProfileDrawing *drawing);

// Puts the sheet on the clipboard as plain text and as HTML.
void copyCheckSheet(const design::Sheet &sheet, QChar decimalSeparator);

// Lays the document out on the device's pages (A4 portrait, 2 cm margins, numbered) in a
// 9 pt font and paints it.
void printCheckSheet(QTextDocument &document, QPagedPaintDevice &device);

// The sheet as an A4 PDF at path, all or nothing. Returns the reason it failed, empty on
// success.
QString saveCheckSheetPdf(const design::Sheet &sheet, QChar decimalSeparator, const ProfileDrawing *drawing,
                          const QString &path);

} // namespace card
