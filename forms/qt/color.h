#pragma once

#include "forms/color.h"

#include <QColor>

namespace forms::qt {

// What the colour is on this platform now: a system colour is looked up afresh.
QColor toQColor(Color color);

} // namespace forms::qt
