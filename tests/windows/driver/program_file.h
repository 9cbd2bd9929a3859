#pragma once

#include "checks.h"

#include <string>

// The program file's resources: its version record, read back with the
// platform's version API, and its application icon, which holds every image
// of the icon file.
void checkProgramFile(Checks &checks, const std::wstring &programFile, const std::wstring &iconFile);
