#pragma once

// The program's code module: the one function it takes from the system shell.
// No toolkit here: the Windows source builds with the plain Windows tools.

#include <cstdint>

namespace Zel {

// The system's handle of a window: 32 bits on 32-bit Windows, and on 64-bit
// Windows a pointer-wide value whose upper half the shell reads as well.
using WindowHandle = std::uintptr_t;

using ShellExecuteAFunction = std::int32_t (*)(WindowHandle window, const char *operation, const char *file,
                                               const char *parameters, const char *directory,
                                               std::int32_t showCommand);

// ShellExecuteA of shell32.dll: does the operation on the file with the
// default handler for it. Texts are NUL-terminated, in the system's narrow
// code page. A result above 32 means success.
std::int32_t ShellExecuteA(WindowHandle window, const char *operation, const char *file, const char *parameters,
                           const char *directory, std::int32_t showCommand);

// For tests: the calls that follow go to function instead of the shell, until
// it is replaced by nullptr. Returns the replacement in force before.
ShellExecuteAFunction replaceShellExecuteA(ShellExecuteAFunction function);

enum class BindingFailure {
    LibraryMissing,
    EntryPointMissing,
};

// Where a failed binding of a declared function goes; it does not return.
// The program's run time makes it a run-time error.
[[noreturn]] void bindingFailed(BindingFailure failure, const char *library, const char *function);

} // namespace Zel
