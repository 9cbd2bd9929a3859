#include "hand_cursor.h"

#include <array>

namespace {

// Drawn pixel by pixel: the index finger up, three bent fingers to its right,
// the thumb out to the left, the palm, and a navy cuff with a blue stripe.
// Black outlines the right side of the hand and grey its left, where the
// light falls.
constexpr std::array<const char *, 32> hand{
    "................................",
    "............GK..................",
    "...........GWSK.................",
    "...........GWSK.................",
    "...........GWSK.................",
    "...........GWSK.................",
    "...........GWSKKK...............",
    "...........GWSKWSKKK............",
    "...........GWSKWSKWSK...........",
    "...........GWSKWSKWSKK..........",
    ".....GG....GWSKWSKWSKWK.........",
    "....GWSG...GWSKWSKWSKWK.........",
    "....GWWSG..GWSKSSKSSKSK.........",
    ".....GWWSG.GWWWWWWWWWSK.........",
    "......GWWSGGWWWWWWWWWSK.........",
    ".......GWWWWWWWWWWWWWSK.........",
    "........GWWWWWWWWWWWWSK.........",
    ".........GWWWWWWWWWWWSK.........",
    "..........GWWWWWWWWWWSK.........",
    "..........GWWWWWWWWWWSK.........",
    "...........GWWWWWWWWSK..........",
    "...........GWWWWWWWWSK..........",
    "...........GWWWWWWWWSK..........",
    "...........GSSSSSSSSSK..........",
    "...........KKKKKKKKKKK..........",
    "...........NBBNNNNNNNK..........",
    "...........NBBNNNNNNNK..........",
    "...........NBBNNNNNNNK..........",
    "...........NBBNNNNNNNK..........",
    "...........NBBNNNNNNNK..........",
    "................................",
    "................................",
};

QRgb colourOf(char c)
{
    switch (c) {
    case 'K': return qRgb(0, 0, 0);
    case 'G': return qRgb(128, 128, 128);
    case 'S': return qRgb(192, 192, 192);
    case 'W': return qRgb(255, 255, 255);
    case 'N': return qRgb(0, 0, 128);
    case 'B': return qRgb(0, 0, 255);
    default: return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage drawHandCursor()
{
    QImage cursor(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < cursor.height(); ++y)
        for (int x = 0; x < cursor.width(); ++x)
            cursor.setPixel(x, y, colourOf(hand[y][x]));
    return cursor;
}
