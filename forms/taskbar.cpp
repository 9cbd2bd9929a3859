#include "taskbar.h"

#include <QWidget>

#ifdef ZELVOR_X11
#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#endif

namespace forms {

void hideFromTaskbar(QWidget *window)
{
#ifdef ZELVOR_X11
    // Other platforms may offer the interface without an X connection of
    // their own (offscreen does).
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 && QGuiApplication::platformName() == u"xcb" ? x11->display() : nullptr;
    if (!display)
        return;
    const ::Window id = static_cast<::Window>(window->winId());
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);

    // Qt merges its own states into what it finds on the window, so append
    // ours once and leave the rest alone.
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    bool present = false;
    if (XGetWindowProperty(display, id, state, 0, 1024, False, XA_ATOM, &type, &format, &count,
                           &remaining, &data)
                == Success
        && data) {
        const auto *atoms = reinterpret_cast<const Atom *>(data);
        present = format == 32 && std::find(atoms, atoms + count, skipTaskbar) != atoms + count;
        XFree(data);
    }
    if (!present) {
        XChangeProperty(display, id, state, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char *>(&skipTaskbar), 1);
        XFlush(display);
    }
#else
    Q_UNUSED(window);
#endif
}

} // namespace forms
