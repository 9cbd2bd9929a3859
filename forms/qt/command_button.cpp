#include "command_button.h"

#include "color.h"

#include <QPainter>

namespace forms::qt {

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { raiseClick(); });
}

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
    const bool down = isDown() || isChecked();
    const QColor face = toQColor(m_backColor);
    painter.fillRect(box, face);

    // A raised bevel at rest and a sunken one while pressed, drawn round the
    // face so the face itself keeps the exact colour.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Shadow);
    const QColor mid = palette().color(QPalette::Dark);
    // The dark edge is the outermost pixel all round.
    const QRect outer = box;
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    auto bevel = [&painter](const QRect &r, const QColor &topLeft, const QColor &bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    if (down) {
        bevel(outer, dark, dark);
        bevel(inner, mid, face);
    } else {
        bevel(outer, light, dark);
        bevel(inner, face, mid);
    }

    QRect textBox = box.adjusted(2, 2, -2, -2);
    if (down)
        textBox.translate(1, 1);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    // A dotted rectangle inside the face, one pixel on and one off, in place
    // of the style's focus frame, which would tint the face.
    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText), 1, Qt::CustomDashLine);
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(4, 4, -5, -5));
    }
}

} // namespace forms::qt
