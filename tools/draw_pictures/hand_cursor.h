#pragma once

#include <QImage>
#include <QPoint>

// The notice label's hand cursor: a hand pointing straight up, in colours of
// the standard 16-colour palette, transparent around it.
QImage drawHandCursor();

// The fingertip, where the cursor points.
constexpr QPoint handCursorHotspot{12, 1};
