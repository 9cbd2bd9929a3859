#pragma once

#include <string>
#include <string_view>

namespace forms::win32 {

// The layout's and the program's texts are UTF-8; the platform's W functions
// take UTF-16.
std::wstring toWide(std::string_view utf8);

} // namespace forms::win32
