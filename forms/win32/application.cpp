/*
 * Keeps the program's name and wraps the module lookup and window class registration.
 */
#include "application.h"

namespace forms::win32 {
namespace {

const char *name = "";

} // namespace

void setApplicationName(const char *applicationName)
{
    // Only the pointer is kept, so the string must outlive every later use of applicationName().
    name = applicationName ? applicationName : "";
}

const char *applicationName()
{
    return name;
}

HINSTANCE programInstance()
{
    return GetModuleHandleW(nullptr);
}

void registerWindowClass(LPCWSTR name, WNDPROC windowProc)
{
    // The background brush stays null, so erasing is left to the window procedure.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = programInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

} // namespace forms::win32
