/*
 * Keeps a drawing and a note and paints one of them on white: the drawing fitted inside an 8-pixel
 * margin, or, when the drawing is empty, the note centred and word-wrapped in the placeholder
 * colour.
 */
#include "drawingview.h"

#include <QPainter>

DrawingView::DrawingView(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    // Opaque painting holds because paintEvent fills the whole rectangle white before anything
    // else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingView::setDrawing(const card::ProfileDrawing &drawing, const QString &note)
{
    drawing_ = drawing;
    note_ = note;
    update();
}

void DrawingView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    if (drawing_.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, note_);
        return;
    }
    drawing_.paint(painter, area);
}
