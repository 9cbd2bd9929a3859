#pragma once

#include <windows.h>

namespace forms::win32 {

// The program's name as the project gives it, for the captions of its
// message boxes and its lines on stderr.
void setApplicationName(const char *name);
const char *applicationName();

// The program file, which holds the pictures and the cursor as resources.
HINSTANCE programInstance();

// A window class of the program, with the ordinary pointer as its cursor.
void registerWindowClass(LPCWSTR name, WNDPROC windowProc);

} // namespace forms::win32
