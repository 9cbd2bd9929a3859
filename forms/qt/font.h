#pragma once

#include "forms/font.h"

#include <QFont>

namespace forms::qt {

QFont toQFont(const FontRecord &record);

// Maps each stored face that is missing here to a face that stands in for it.
void installFontSubstitutes();

} // namespace forms::qt
