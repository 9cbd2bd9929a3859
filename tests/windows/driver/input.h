#pragma once

#include <windows.h>

// Real input through the system's input queue, as a user gives it.
void clickAt(POINT screen);
void pressKey(WORD virtualKey, bool withShift = false);
