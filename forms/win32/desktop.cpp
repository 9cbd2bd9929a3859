/*
 * Converts text to the system's ANSI code page by way of UTF-16, in two calls: one measures, one
 * writes.
 */
#include "forms/desktop.h"

#include "text.h"

#include <windows.h>

namespace forms {

std::string toSystemCodePage(std::string_view text)
{
    const std::wstring wide = win32::toWide(text);
    // WideCharToMultiByte rejects a length of zero, so empty text returns early. With an explicit
    // length no terminator is counted or written.
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace forms
