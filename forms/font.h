#pragma once

#include <QFont>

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
int pointsToPixels(double points);

QFont toQFont(const FontRecord &record);

// Maps each stored face that is missing here to a face that stands in for it.
void installFontSubstitutes();

} // namespace forms
