/*
 * Shows a picture that is loaded late: setPicture() keeps only a function, and picture() runs it
 * on first need.
 */
#include "image.h"

#include <QPainter>

#include <utility>

namespace forms::qt {

Image::Image(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Image::setPicture(std::function<QPixmap()> source)
{
    m_source = std::move(source);
    // With an empty source this leaves the box blank.
    m_picture = QPixmap();
    update();
}

const QPixmap &Image::picture() const
{
    // m_source is emptied before the call, so a source runs once even if it yields a null picture,
    // and what it captured is then released.
    if (m_source)
        m_picture = std::exchange(m_source, nullptr)();
    return m_picture;
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    const QPixmap &shown = picture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), shown);
    } else {
        painter.drawPixmap(0, 0, shown);
    }
}

} // namespace forms::qt
