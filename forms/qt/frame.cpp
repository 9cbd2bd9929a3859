/*
 * Draws the etched frame as a dark and a light rectangle, then sets the caption into its top edge.
 */
#include "frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms::qt {
namespace {

constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;

} // namespace

Frame::Frame(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    setFocusPolicy(Qt::NoFocus);
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half a text height down, the top edge runs through the middle of the caption. drawRect
    // covers one pixel more than the width: in a box 100 wide the dark line ends at 98 and the
    // shifted light one at 99.
    const QRect line = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(line);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));

    if (m_caption.isEmpty())
        return;
    const QRect caption(CaptionIndent, 0, metrics.horizontalAdvance(m_caption) + 2 * CaptionPadding,
                        metrics.height());
    // Wipes the line behind the caption, so it comes after the rectangles and before the text.
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

} // namespace forms::qt
