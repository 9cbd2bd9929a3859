/*
 * Paints a push button either through the style or, when graphical, entirely by hand. The setters
 * store a value and request a repaint; paintEvent then reads the state afresh. By hand it works
 * from back to front: face, bevel, caption, focus frame.
 */
#include "command_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace forms {

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent) {}

void CommandButton::setGraphical(bool graphical)
{
    m_graphical = graphical;
    update();
}

void CommandButton::setBackColor(Color color)
{
    m_backColor = color;
    update();
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (!m_graphical) {
        QPushButton::paintEvent(event);
        return;
    }

    QPainter painter(this);
    const QRect box = rect();
    // A checked button looks pressed too, as it would in a styled one.
    const bool down = isDown() || isChecked();
    const QColor face = toQColor(m_backColor);
    painter.fillRect(box, face);

    // A raised bevel at rest and a sunken one while pressed, drawn round the
    // face so the face itself keeps the exact colour.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Shadow);
    const QColor mid = palette().color(QPalette::Dark);
    const QRect outer = box.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    auto bevel = [&painter](const QRect &r, const QColor &topLeft, const QColor &bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so this colour takes the top right and bottom left corners, which both
        // pairs of lines share.
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    if (down) {
        bevel(outer, dark, dark);
        // The face colour makes the inner lower right edge vanish, leaving the shading at the top
        // left, where a sunken button is dark.
        bevel(inner, mid, face);
    } else {
        bevel(outer, light, dark);
        bevel(inner, face, mid);
    }

    QRect textBox = box.adjusted(2, 2, -2, -2);
    // Moves the caption one pixel right and down with the press.
    if (down)
        textBox.translate(1, 1);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    // TextShowMnemonic underlines the letter after an '&' instead of printing the sign.
    painter.drawText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = box.adjusted(4, 4, -4, -4);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace forms
