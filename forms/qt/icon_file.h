#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace forms::qt {

// The first image of a Windows icon file with its transparency mask in force.
// Qt reads the colours of such an image but, below 32 bits per pixel, drops
// its mask, so the pixels outside the shape would show black.
QImage readIconFile(const QByteArray &file);

QIcon loadIcon(const QString &path);

} // namespace forms::qt
