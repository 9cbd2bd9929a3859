#pragma once

#include <QImage>

// The green ball that every ball picture and the window icon are drawn on.
namespace sphere {

constexpr int size = 32;

// The disc is 32 pixels across and touches all four edges.
bool inside(int x, int y);

// The ball's shade at a pixel of the disc, lit from the upper left.
QRgb shade(int x, int y);

// The ball alone, white outside the disc.
QImage draw();

} // namespace sphere
