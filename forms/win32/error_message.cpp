/*
 * Reports a run-time error on stderr and then in a modal message box. Error 6 with the text
 * "Overflow" reads "Run-time error '6':", a blank line, then "Overflow".
 */
#include "forms/native_window.h"

#include "application.h"
#include "forms/form.h"
#include "forms/runtime_error.h"
#include "text.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace forms {

void showRuntimeError(const RuntimeError &error, Form *window)
{
    const std::string text = error.text();
    const int number = static_cast<int>(error.number());
    std::fprintf(stderr, "%s: Run-time error '%d': %s\n", win32::applicationName(), number, text.c_str());
    // Flushed first, because MessageBoxW blocks until the user closes it.
    std::fflush(stderr);
    const std::wstring message = L"Run-time error '" + std::to_wstring(number) + L"':\n\n" + win32::toWide(text);
    const std::wstring caption = win32::toWide(win32::applicationName());
    // With an owner, that window is disabled while the box is open; without one, the box stands
    // alone.
    HWND owner = window ? reinterpret_cast<HWND>(window->hWnd()) : nullptr;
    MessageBoxW(owner, message.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace forms
