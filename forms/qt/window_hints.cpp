#include "window_hints.h"

#include <QWidget>

#ifdef ZELVOR_X11
#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#endif

namespace forms::qt {

#ifdef ZELVOR_X11
namespace {

// Other platforms may offer the interface without an X connection of their
// own (offscreen does).
Display *x11Display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == u"xcb" ? x11->display() : nullptr;
}

// The Motif window manager hints, as every current X11 manager reads them.
enum : unsigned long {
    HintsFunctions = 1 << 0,
    HintsDecorations = 1 << 1,
    FunctionResize = 1 << 1,
    FunctionMove = 1 << 2,
    FunctionMinimize = 1 << 3,
    FunctionMaximize = 1 << 4,
    FunctionClose = 1 << 5,
    DecorBorder = 1 << 1,
    DecorResizeHandle = 1 << 2,
    DecorTitle = 1 << 3,
    DecorMenu = 1 << 4,
    DecorMinimize = 1 << 5,
    DecorMaximize = 1 << 6,
};

} // namespace
#endif

void setFrameHints(QWidget *window, const FrameHints &hints)
{
#ifdef ZELVOR_X11
    Display *display = x11Display();
    if (!display)
        return;
    unsigned long functions = FunctionMove | FunctionClose;
    unsigned long decorations = DecorBorder | DecorTitle | DecorMenu;
    if (hints.resizable) {
        functions |= FunctionResize;
        decorations |= DecorResizeHandle;
    }
    if (hints.minimizable) {
        functions |= FunctionMinimize;
        decorations |= DecorMinimize;
    }
    if (hints.maximizable) {
        functions |= FunctionMaximize;
        decorations |= DecorMaximize;
    }
    // flags, functions, decorations, input mode, status: 32-bit items, which
    // Xlib takes as longs.
    const unsigned long motif[5] = {HintsFunctions | HintsDecorations, functions, decorations, 0, 0};
    const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, static_cast<::Window>(window->winId()), property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(motif), 5);
    XFlush(display);
#else
    Q_UNUSED(window);
    Q_UNUSED(hints);
#endif
}

void hideFromTaskbar(QWidget *window)
{
#ifdef ZELVOR_X11
    Display *display = x11Display();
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

} // namespace forms::qt
