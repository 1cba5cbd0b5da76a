#pragma once

#include <QWidget>

class QSvgRenderer;

// One picture of the picture panel: an SVG drawn at its own size, centred, over the
// panel's face. A picture that cannot be loaded draws nothing.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Loads the drawing; false when the file is missing or not a valid SVG.
    bool load(const QString &fileName);
    // Names the drawing without reading it: it is loaded when first painted or asked about,
    // so pictures that stay hidden cost nothing.
    void setSource(const QString &fileName);
    bool isLoaded() const;
    QSize pictureSize() const; // the drawing's own size; empty when nothing is loaded

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadSource() const;

    QSvgRenderer *renderer_;
    mutable QString source_; // named but not yet loaded
};
