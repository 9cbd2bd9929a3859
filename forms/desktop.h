#pragma once

#include <string>
#include <string_view>

// What the platform's desktop offers the program's code besides windows.

namespace forms {

// A copy of a UTF-8 text in the system's narrow (ANSI) code page, as
// declared external functions take their text arguments.
std::string toSystemCodePage(std::string_view text);

// Hands an absolute address (in the system's narrow code page) to the
// desktop's default handler for it; false where it is no such address or
// nothing took it. Only where there is no Windows shell to call: a back end
// over Windows need not offer it.
bool openAddress(const char *address);

} // namespace forms
