/*
 * Draws an SVG through a renderer the widget owns. The drawing is either loaded at once by load(),
 * or named by setSource() and loaded by the first paint, size query or validity query.
 */
#include "picturebox.h"

#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), renderer_(new QSvgRenderer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PictureBox::load(const QString &fileName)
{
    // Clears any pending name, so a later paint does not replace this drawing with it.
    source_.clear();
    const bool loaded = renderer_->load(fileName);
    update();
    return loaded;
}

void PictureBox::setSource(const QString &fileName)
{
    source_ = fileName;
    update();
}

void PictureBox::loadSource() const
{
    if (source_.isEmpty())
        return;
    renderer_->load(source_);
    // Cleared even when the load fails, so a bad file is read only once.
    source_.clear();
}

bool PictureBox::isLoaded() const
{
    loadSource();
    return renderer_->isValid();
}

QSize PictureBox::pictureSize() const
{
    loadSource();
    return renderer_->isValid() ? renderer_->defaultSize() : QSize();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    loadSource();
    if (!renderer_->isValid())
        return;
    QRect target(QPoint(), renderer_->defaultSize());
    target.moveCenter(rect().center());
    QPainter painter(this);
    renderer_->render(&painter, target);
}
