#pragma once

#include <cstdint>

namespace forms {

// A colour as the layout stores it: a fixed colour red + 256 * green +
// 65536 * blue, or, with the top bit set, the platform's system colour whose
// index is in the low byte.
using Color = uint32_t;

constexpr Color RGB(int red, int green, int blue)
{
    return static_cast<Color>(red & 0xFF) | static_cast<Color>(green & 0xFF) << 8
            | static_cast<Color>(blue & 0xFF) << 16;
}

constexpr Color SystemColor(uint8_t index)
{
    return 0x80000000u | index;
}

constexpr bool isSystemColor(Color color)
{
    return (color & 0x80000000u) != 0;
}

constexpr uint8_t systemColorIndex(Color color)
{
    return static_cast<uint8_t>(color & 0xFF);
}

constexpr int redOf(Color color) { return static_cast<int>(color & 0xFF); }
constexpr int greenOf(Color color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int blueOf(Color color) { return static_cast<int>((color >> 16) & 0xFF); }

} // namespace forms
