#pragma once

#include <windows.h>

namespace forms::win32 {

// The program's name as the project gives it, for the captions of its
// message boxes and its lines on stderr.
void setApplicationName(const char *name);
const char *applicationName();

// The program file, which holds the pictures and the cursor as resources.
HINSTANCE programInstance();

} // namespace forms::win32
