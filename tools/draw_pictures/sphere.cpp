#include "sphere.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sphere {
namespace {

constexpr double radius = size / 2.0;

struct Stop {
    double light;
    int r, g, b;
};

// Shade by how much the surface faces the light: deep green on the side turned
// away, a bright but never white green where it faces the light squarely.
constexpr std::array<Stop, 7> stops{{
    {-1.00, 0, 30, 8},
    {-0.45, 0, 48, 14},
    {0.20, 0, 85, 30},
    {0.45, 2, 110, 43},
    {0.67, 8, 133, 55},
    {0.90, 8, 160, 64},
    {1.00, 8, 200, 79},
}};

struct Normal {
    double x, y, z;
};

// The surface normal at a pixel's centre, z toward the viewer.
Normal normalAt(double px, double py)
{
    const double x = (px + 0.5 - radius) / radius;
    const double y = (py + 0.5 - radius) / radius;
    return {x, y, std::sqrt(std::max(0.0, 1.0 - x * x - y * y))};
}

// The light comes from where the ball is brightest, near (10, 5).
const Normal light = normalAt(10, 5);

int mix(int from, int to, double t)
{
    return static_cast<int>(std::lround(from + (to - from) * t));
}

} // namespace

bool inside(int x, int y)
{
    const double dx = x + 0.5 - radius;
    const double dy = y + 0.5 - radius;
    return dx * dx + dy * dy <= radius * radius;
}

QRgb shade(int x, int y)
{
    const Normal n = normalAt(x, y);
    const double lit = n.x * light.x + n.y * light.y + n.z * light.z;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop &a = stops[i - 1];
        const Stop &b = stops[i];
        if (lit <= b.light) {
            const double t = std::clamp((lit - a.light) / (b.light - a.light), 0.0, 1.0);
            return qRgb(mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t));
        }
    }
    const Stop &top = stops.back();
    return qRgb(top.r, top.g, top.b);
}

QImage draw()
{
    QImage ball(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ball.setPixel(x, y, inside(x, y) ? shade(x, y) : qRgb(255, 255, 255));
    return ball;
}

} // namespace sphere
