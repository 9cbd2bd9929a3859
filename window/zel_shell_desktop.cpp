#include "zel.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <utility>

// Outside Windows the shell's open of a web address is the desktop's default
// handler for the address (xdg-open under X11). Qt starts it detached with the
// address as one argument, never through a command shell.

namespace Zel {
namespace {

// The shell's own codes: above 32 is success; 31 means nothing could open it.
constexpr std::int32_t Opened = 42;
constexpr std::int32_t NotOpened = 31;

ShellExecuteAFunction replacement = nullptr;

std::int32_t openWithDesktop(const char *operation, const char *file)
{
    if (qstricmp(operation, "open") != 0 || !file)
        return NotOpened;
    const QUrl address(QString::fromLocal8Bit(file), QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        return NotOpened;
    return QDesktopServices::openUrl(address) ? Opened : NotOpened;
}

} // namespace

std::int32_t ShellExecuteA(WindowHandle window, const char *operation, const char *file, const char *parameters,
                           const char *directory, std::int32_t showCommand)
{
    if (replacement)
        return replacement(window, operation, file, parameters, directory, showCommand);
    // The handler finds its own window and place; the window, parameters,
    // directory and show state have no counterpart here.
    return openWithDesktop(operation, file);
}

ShellExecuteAFunction replaceShellExecuteA(ShellExecuteAFunction function)
{
    return std::exchange(replacement, function);
}

} // namespace Zel
