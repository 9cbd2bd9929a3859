#pragma once

#include <cmath>
#include <cstdint>

namespace forms {

constexpr int FontWeightRegular = 400;
constexpr int FontWeightBold = 700;
constexpr uint8_t CharsetShiftJis = 128;

// A font as the layout stores it.
struct FontRecord
{
    const char *face = nullptr; // UTF-8
    double points = 9;
    int weight = FontWeightRegular;
    bool italic = false;
    uint8_t charset = CharsetShiftJis;
};

// The layout's sizes are fixed at 96 dots per inch, like its twips, so a
// font's size is set in pixels: 9 pt is 12 px.
inline int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace forms
