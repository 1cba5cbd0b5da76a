#pragma once

#include <QWidget>

#include "profiledrawing.h"

// Shows one profile's drawing fitted to the widget, or a short note where there is none.
class DrawingView : public QWidget {
    Q_OBJECT

public:
    explicit DrawingView(QWidget *parent = nullptr);

    void setDrawing(const card::ProfileDrawing &drawing, const QString &note = QString());
    const card::ProfileDrawing &drawing() const { return drawing_; }
    QString note() const { return note_; }

    QSize sizeHint() const override { return {420, 420}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    card::ProfileDrawing drawing_;
    QString note_;
};
