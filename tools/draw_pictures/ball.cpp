#include "ball.h"

#include "sphere.h"

#include <QRect>

#include <array>
#include <bitset>

namespace {

// The digits are those of a digital display: seven straight strokes, three
// pixels thick, meeting in square corners inside columns 11-22, rows 7-26.
enum Stroke { Top, UpperRight, LowerRight, Bottom, LowerLeft, UpperLeft, Middle, StrokeCount };

const std::array<QRect, StrokeCount> strokeRects{{
    QRect(QPoint(11, 7), QPoint(22, 9)),
    QRect(QPoint(20, 7), QPoint(22, 17)),
    QRect(QPoint(20, 15), QPoint(22, 26)),
    QRect(QPoint(11, 24), QPoint(22, 26)),
    QRect(QPoint(11, 15), QPoint(13, 26)),
    QRect(QPoint(11, 7), QPoint(13, 17)),
    QRect(QPoint(11, 15), QPoint(22, 17)),
}};

// Bit i stands for Stroke i.
constexpr std::array<unsigned, 10> digitStrokes{
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// The 0 carries a short diagonal in its upper counter, from the upper right
// toward the middle, as some displays mark it apart from an O.
constexpr std::array<QPoint, 8> zeroDiagonal{{
    {18, 10}, {19, 10}, {17, 11}, {18, 11}, {16, 12}, {17, 12}, {15, 13}, {16, 13},
}};

constexpr int fadeTop = 7;
constexpr int fadeBottom = 17;

// Pure white from row 17 down; above it the stroke fades to a pale green.
QRgb strokeColour(int y)
{
    if (y >= fadeBottom)
        return qRgb(255, 255, 255);
    const double t = double(fadeBottom - y) / (fadeBottom - fadeTop);
    const auto toward = [t](int pale) { return static_cast<int>(255 + (pale - 255) * t + 0.5); };
    return qRgb(toward(176), toward(240), toward(190));
}

// The thin dark edge keeps the ball's shading, much darkened.
QRgb edgeColour(int x, int y)
{
    const QRgb ball = sphere::shade(x, y);
    return qRgb(qRed(ball) / 4, qGreen(ball) / 4, qBlue(ball) / 4);
}

} // namespace

QImage drawBall(std::optional<int> digit)
{
    QImage ball = sphere::draw();
    if (!digit)
        return ball;

    std::bitset<sphere::size * sphere::size> lit;
    const auto light = [&lit](int x, int y) { lit.set(y * sphere::size + x); };
    const auto isLit = [&lit](int x, int y) {
        return x >= 0 && y >= 0 && x < sphere::size && y < sphere::size
               && lit.test(y * sphere::size + x);
    };

    for (int s = 0; s < StrokeCount; ++s) {
        if (!(digitStrokes.at(*digit) >> s & 1))
            continue;
        const QRect &r = strokeRects[s];
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                light(x, y);
    }
    if (*digit == 0)
        for (const QPoint &p : zeroDiagonal)
            light(p.x(), p.y());

    for (int y = 0; y < sphere::size; ++y) {
        for (int x = 0; x < sphere::size; ++x) {
            if (isLit(x, y)) {
                ball.setPixel(x, y, strokeColour(y));
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || isLit(x + dx, y + dy);
            if (touches)
                ball.setPixel(x, y, edgeColour(x, y));
        }
    }
    return ball;
}
