#pragma once

#include <QImage>

// The window's icon: the blank ball with "3/4" across it, transparent outside
// the disc.
QImage drawWindowIcon();
