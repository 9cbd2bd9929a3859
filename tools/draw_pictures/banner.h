#pragma once

#include <QImage>

#include <optional>

// The banner of Zelvor3 (digit 3) or Zelvor4 (digit 4): the slanted word
// ZELVOR with its shadow and streak, the game's digit at the right, and the
// name's reading in katakana below. Empty when a font it needs is missing.
std::optional<QImage> drawBanner(int digit);
