#pragma once

#include "picture.h"

#include <windows.h>

// The pixels that the screen shows in a rectangle of screen coordinates.
Picture screenPicture(const RECT &area);

// The rectangle of a window's client area in screen coordinates.
RECT clientRectOnScreen(HWND window);
