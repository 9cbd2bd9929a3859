#include "zel.h"

#include "forms/desktop.h"

#include <strings.h>

#include <utility>

// Outside Windows the shell's open of a web address is the desktop's default
// handler for the address (xdg-open under X11), started with the address as
// one argument, never through a command shell.

namespace Zel {
namespace {

// The shell's own codes: above 32 is success; 31 means nothing could open it.
constexpr std::int32_t Opened = 42;
constexpr std::int32_t NotOpened = 31;

ShellExecuteAFunction replacement = nullptr;

} // namespace

std::int32_t ShellExecuteA(WindowHandle window, const char *operation, const char *file, const char *parameters,
                           const char *directory, std::int32_t showCommand)
{
    if (replacement)
        return replacement(window, operation, file, parameters, directory, showCommand);
    // The handler finds its own window and place; the window, parameters,
    // directory and show state have no counterpart here.
    if (!operation || strcasecmp(operation, "open") != 0 || !file)
        return NotOpened;
    return forms::openAddress(file) ? Opened : NotOpened;
}

ShellExecuteAFunction replaceShellExecuteA(ShellExecuteAFunction function)
{
    return std::exchange(replacement, function);
}

} // namespace Zel
