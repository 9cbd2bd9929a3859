/*
 * Tries the X display before Qt does, by opening a connection and closing it again. Command-line
 * arguments go before environment variables, and a build without ZELVOR_X11 reports no fault.
 */
#include "display.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#ifdef ZELVOR_X11
#include <X11/Xlib.h>
#endif

namespace forms::qt {
namespace {

const char *argument(int argc, char **argv, const char *name)
{
    // Stops one short of the end so that argv[i + 1] is a real argument; a name that comes last,
    // with no value after it, counts as absent.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

const char *environment(const char *name)
{
    const char *value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : nullptr;
}

} // namespace

std::string displayFault(int argc, char **argv)
{
#ifdef ZELVOR_X11
    const char *platform = argument(argc, argv, "-platform");
    if (!platform)
        platform = environment("QT_QPA_PLATFORM");
    // Only the X11 platform is checked here; any other reports for itself.
    if (platform && !std::string_view(platform).starts_with("xcb"))
        return {};

    const char *name = argument(argc, argv, "-display");
    if (!name)
        name = environment("DISPLAY");
    if (!name)
        return "cannot open a display: DISPLAY is not set";
    Display *display = XOpenDisplay(name);
    if (!display)
        return std::string("cannot open display '") + name + "'";
    XCloseDisplay(display);
#else
    (void)argc;
    (void)argv;
#endif
    return {};
}

} // namespace forms::qt
