/*
 * Loads ole32 on demand and starts COM for the calling thread. createComObject() goes through
 * start(), which does the loading and initialising once; endCom() balances a successful start. The
 * function table and the started flag are shared without a lock, so the calls belong on one
 * thread.
 */
#include "com.h"

#include <objbase.h>

namespace forms::win32 {
namespace {

struct Ole32
{
    decltype(&CoInitializeEx) initialize = nullptr;
    decltype(&CoCreateInstance) createInstance = nullptr;
    decltype(&CoUninitialize) uninitialize = nullptr;
};

Ole32 ole32;
bool started = false;

template<typename Function>
Function entry(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The library, one of the system's known DLLs, which load from its own
// folder by name alone, stays loaded for the rest of the run.
bool start()
{
    if (started)
        return true;
    // Loading is separate from starting: after endCom() the table is still filled, and a new start
    // only initialises COM again.
    if (!ole32.initialize) {
        HMODULE library = LoadLibraryW(L"ole32.dll");
        if (!library)
            return false;
        ole32 = {entry<decltype(&CoInitializeEx)>(library, "CoInitializeEx"),
                 entry<decltype(&CoCreateInstance)>(library, "CoCreateInstance"),
                 entry<decltype(&CoUninitialize)>(library, "CoUninitialize")};
        if (!ole32.initialize || !ole32.createInstance || !ole32.uninitialize) {
            // All three entries or none: clearing the table before the library is freed leaves no
            // dangling pointers and lets the next call try again.
            ole32 = {};
            FreeLibrary(library);
            return false;
        }
    }
    // S_FALSE, for a thread already initialised, counts as success too and likewise needs its
    // CoUninitialize.
    started = SUCCEEDED(ole32.initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    return started;
}

} // namespace

HRESULT createComObject(REFCLSID classId, REFIID interfaceId, void **object)
{
    if (!start())
        return CO_E_NOTINITIALIZED;
    return ole32.createInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object);
}

void endCom()
{
    if (started)
        ole32.uninitialize();
    started = false;
}

} // namespace forms::win32
