#include "zel.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <utility>

namespace Zel {
namespace {

using BoundShellExecuteA = HINSTANCE(WINAPI *)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

constexpr char Library[] = "shell32.dll";
constexpr char Function[] = "ShellExecuteA";

BoundShellExecuteA bound = nullptr;
ShellExecuteAFunction replacement = nullptr;

// Bound by library and name at the first call; the library stays loaded for
// the rest of the run, so the binding does too.
BoundShellExecuteA bind()
{
    HMODULE library = LoadLibraryA(Library);
    if (!library)
        bindingFailed(BindingFailure::LibraryMissing, Library, Function);
    FARPROC entry = GetProcAddress(library, Function);
    if (!entry) {
        FreeLibrary(library);
        bindingFailed(BindingFailure::EntryPointMissing, Library, Function);
    }
    return reinterpret_cast<BoundShellExecuteA>(reinterpret_cast<void (*)()>(entry));
}

} // namespace

std::int32_t ShellExecuteA(WindowHandle window, const char *operation, const char *file, const char *parameters,
                           const char *directory, std::int32_t showCommand)
{
    if (replacement)
        return replacement(window, operation, file, parameters, directory, showCommand);
    if (!bound)
        bound = bind();
    const HINSTANCE result =
            bound(reinterpret_cast<HWND>(window), operation, file, parameters, directory, showCommand);
    // The shell's result is a code in a handle's clothes; it fits in 32 bits.
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(result));
}

ShellExecuteAFunction replaceShellExecuteA(ShellExecuteAFunction function)
{
    return std::exchange(replacement, function);
}

} // namespace Zel
