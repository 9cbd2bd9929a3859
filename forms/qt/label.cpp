/*
 * Turns a left press and its release into one Click, dropped if the release falls outside the
 * label.
 */
#include "label.h"

#include <QMouseEvent>

namespace forms::qt {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Accepting the press makes Qt send the release here too, even when the mouse has left the
        // label.
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            raiseClick();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace forms::qt
