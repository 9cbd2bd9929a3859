#include "banner.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int width = 709;
constexpr int height = 198;

// How far the lettering leans forward: the top moves this much per pixel of height.
constexpr qreal slant = 0.22;

const QColor white(255, 255, 255);
const QColor shadowGrey(195, 190, 188);
const QColor streakOrange(250, 161, 31);
const QColor readingBlue(98, 110, 160);

struct Game {
    QString digit;
    QColor colour;
    QRectF box;
    QString reading;
};

// Each digit carries its game's colour: red like Zelvor3's button, green like
// Zelvor4's.
Game game(int digit)
{
    if (digit == 3)
        return {"3", QColor(255, 59, 81), QRectF(QPointF(557, 10), QPointF(692, 186)),
                QStringLiteral("ゼルヴォル・スリー")};
    return {"4", QColor(86, 215, 27), QRectF(QPointF(539, 10), QPointF(688, 186)),
            QStringLiteral("ゼルヴォル・フォー")};
}

std::optional<QFont> font(const QString &family, int weight)
{
    QFont f(family);
    f.setPixelSize(200);
    f.setWeight(QFont::Weight(weight));
    if (QFontInfo(f).family() != family) {
        std::fprintf(stderr, "draw_pictures: font %s is not installed\n", qPrintable(family));
        return std::nullopt;
    }
    return f;
}

// The text's outline, leant forward and stretched to fill the box exactly
// (less the half of the pen that strokes it).
QPainterPath fitted(const QString &text, const QFont &font, const QRectF &box, qreal pen = 0)
{
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    glyphs = QTransform(1, 0, -slant, 1, 0, 0).map(glyphs);
    const QRectF from = glyphs.boundingRect();
    const QRectF to = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const QTransform fit = QTransform::fromTranslate(-from.left(), -from.top())
                           * QTransform::fromScale(to.width() / from.width(),
                                                   to.height() / from.height())
                           * QTransform::fromTranslate(to.left(), to.top());
    return fit.map(glyphs);
}

// A thin streak that swells toward the flare and tapers to both ends, still
// a pixel wide there so that it shows where it starts and stops.
QPolygonF streak(QPointF from, QPointF to, qreal halfWidth)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length * halfWidth, along.x() / length * halfWidth);
    const QPointF swell = from + along * 0.8;
    const QPointF end = across * 0.2;
    return QPolygonF({from - end, from + end, swell + across, to + end, to - end, swell - across});
}

// A flare of sixteen rays, long and short by turns.
QPolygonF starburst(QPointF centre, qreal longRay, qreal shortRay)
{
    QPolygonF star;
    constexpr int points = 32;
    for (int i = 0; i < points; ++i) {
        const qreal angle = i * 2 * std::numbers::pi / points;
        const qreal r = i % 2 ? shortRay * 0.35 : (i % 4 ? shortRay : longRay);
        star << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    return star;
}

} // namespace

std::optional<QImage> drawBanner(int digit)
{
    const std::optional<QFont> heavy = font("DejaVu Sans", QFont::Bold);
    const std::optional<QFont> katakana = font("IPAPGothic", QFont::Normal);
    if (!heavy || !katakana)
        return std::nullopt;
    const Game g = game(digit);

    QImage banner(width, height, QImage::Format_RGB32);
    banner.fill(white);
    QPainter p(&banner);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    constexpr qreal wordPen = 4;
    const QRectF wordBox(QPointF(20, 15), QPointF(601, 152));
    const QPainterPath word = fitted("ZELVOR", *heavy, wordBox, wordPen);

    p.setBrush(shadowGrey);
    p.setPen(QPen(shadowGrey, wordPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(word.translated(10, 8));

    QLinearGradient blue(0, wordBox.top(), 0, wordBox.bottom());
    blue.setColorAt(0, QColor(74, 102, 184));
    blue.setColorAt(1, QColor(46, 72, 148));
    p.setBrush(blue);
    p.setPen(QPen(QBrush(blue), wordPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(word);

    p.setPen(Qt::NoPen);
    p.setBrush(streakOrange);
    p.drawPolygon(streak(QPointF(17, 142), QPointF(586, 28), 3.2));
    const QPointF flare(480, 50);
    QRadialGradient glow(flare, 34);
    glow.setColorAt(0, QColor(255, 250, 225));
    glow.setColorAt(0.25, QColor(255, 214, 120));
    glow.setColorAt(0.6, streakOrange);
    glow.setColorAt(1, streakOrange);
    p.setBrush(glow);
    p.drawPolygon(starburst(flare, 40, 20));

    // A white rim keeps the digit apart from the letter it overlaps.
    constexpr qreal rim = 6;
    const QPainterPath figure = fitted(g.digit, *heavy, g.box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(figure);
    p.setPen(Qt::NoPen);
    p.setBrush(g.colour);
    p.drawPath(figure);

    p.setBrush(readingBlue);
    p.drawPath(fitted(g.reading, *katakana, QRectF(QPointF(190, 164), QPointF(431, 192))));
    return banner;
}
