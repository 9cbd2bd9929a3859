#include "window_icon.h"

#include "sphere.h"

#include <array>

namespace {

// Hard-edged pixel glyphs, set without smoothing so that the file's 1-bit
// mask and 24-bit colours hold them exactly.
constexpr std::array<const char *, 13> three{
    ".#####.",
    "#######",
    "##...##",
    ".....##",
    ".....##",
    "..####.",
    "..####.",
    ".....##",
    ".....##",
    ".....##",
    "##...##",
    "#######",
    ".#####.",
};

constexpr std::array<const char *, 13> four{
    ".....##.",
    "....###.",
    "...####.",
    "..##.##.",
    "..##.##.",
    ".##..##.",
    ".##..##.",
    "##...##.",
    "########",
    "########",
    ".....##.",
    ".....##.",
    ".....##.",
};

template<std::size_t Rows>
void setGlyph(QImage &icon, const std::array<const char *, Rows> &glyph, int left, int top,
              QRgb colour)
{
    for (std::size_t row = 0; row < Rows; ++row)
        for (int column = 0; glyph[row][column]; ++column)
            if (glyph[row][column] == '#')
                icon.setPixel(left + column, top + static_cast<int>(row), colour);
}

} // namespace

QImage drawWindowIcon()
{
    QImage icon(sphere::size, sphere::size, QImage::Format_ARGB32);
    for (int y = 0; y < sphere::size; ++y)
        for (int x = 0; x < sphere::size; ++x)
            icon.setPixel(x, y, sphere::inside(x, y) ? sphere::shade(x, y) : qRgba(0, 0, 0, 0));

    // The 3 in the red of Zelvor3's button, the 4 in yellow.
    setGlyph(icon, three, 6, 9, qRgb(255, 0, 0));
    setGlyph(icon, four, 18, 9, qRgb(254, 254, 0));

    // A one-pixel slash from (18, 7) down to (12, 24), one pixel per row.
    constexpr int top = 7, bottom = 24, topX = 18, bottomX = 12;
    for (int y = top; y <= bottom; ++y) {
        const int drop = (topX - bottomX) * (y - top);
        const int x = topX - (2 * drop + (bottom - top)) / (2 * (bottom - top));
        icon.setPixel(x, y, qRgb(177, 255, 226));
    }
    return icon;
}
