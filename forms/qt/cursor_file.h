#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPoint>

#include <optional>

namespace forms::qt {

// The hotspot of the first image of a Windows cursor file, from its directory
// entry; Qt reads the picture of such a file but not where it points.
std::optional<QPoint> cursorHotspot(const QByteArray &file);

// A cursor from a Windows cursor file, pointing at the file's hotspot.
QCursor loadCursor(const QString &path);

} // namespace forms::qt
