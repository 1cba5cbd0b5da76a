#include "picturebox.h"

#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), renderer_(new QSvgRenderer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PictureBox::load(const QString &fileName)
{
    const bool loaded = renderer_->load(fileName);
    update();
    return loaded;
}

bool PictureBox::isLoaded() const
{
    return renderer_->isValid();
}

QSize PictureBox::pictureSize() const
{
    return renderer_->isValid() ? renderer_->defaultSize() : QSize();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!renderer_->isValid())
        return;
    QRect target(QPoint(), renderer_->defaultSize());
    target.moveCenter(rect().center());
    QPainter painter(this);
    renderer_->render(&painter, target);
}
