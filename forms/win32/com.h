#pragma once

#include <windows.h>

namespace forms::win32 {

// COM on the program's one thread, from ole32 loaded at the first need of
// it: WIC, which decodes the pictures at the first paint, is a COM library,
// and nothing before the window shows needs COM.

// Creates an in-process COM object, starting COM first if need be.
HRESULT createComObject(REFCLSID classId, REFIID interfaceId, void **object);

// Ends COM if it was started; the program's last step.
void endCom();

} // namespace forms::win32
