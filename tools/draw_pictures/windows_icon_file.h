#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <array>
#include <optional>

// Writers for the two Windows picture files that Qt cannot write the way the
// window needs them: Qt writes icons only at 32 bits per pixel.
//
// Both take a picture whose alpha is either 0 (transparent: a set mask bit over
// black, which leaves the screen as it is) or 255 (opaque).

// The 16 colours of the standard Windows palette, in their usual order.
extern const std::array<QRgb, 16> standardPalette;

// An icon file with one image, 24 bits per pixel and a 1-bit mask.
std::optional<QByteArray> iconFile(const QImage &picture);

// A cursor file with one image, 4 bits per pixel in the standard palette and a
// 1-bit mask. Empty when an opaque pixel's colour is not in the palette.
std::optional<QByteArray> cursorFile(const QImage &picture, QPoint hotspot);
