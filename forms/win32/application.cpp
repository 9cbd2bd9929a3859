#include "application.h"

#include <objbase.h>

namespace forms::win32 {
namespace {

const char *name = "";
bool comStarted = false;

} // namespace

void setApplicationName(const char *applicationName)
{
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

bool startCom()
{
    if (!comStarted)
        comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    return comStarted;
}

void endCom()
{
    if (comStarted)
        CoUninitialize();
    comStarted = false;
}

void registerWindowClass(LPCWSTR name, WNDPROC windowProc)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = programInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

} // namespace forms::win32
