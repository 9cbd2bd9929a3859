// What the Windows program's window under Wine shows to the X server, where
// the driver inside Wine cannot look: its taskbar hint, and the cursor over
// the notice label (another process's cursor is out of the driver's reach).
// Usage: x_side_probe <title> <x> <y> <away x> <away y>
// with the points in root window coordinates: one on the notice label, one
// elsewhere in the window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

int failures = 0;

void expect(bool passed, const std::string &what)
{
    std::printf("%s: %s\n", passed ? "ok  " : "FAIL", what.c_str());
    if (!passed)
        ++failures;
}

Window findWindow(Display *display, const std::string &title)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char *name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && XFetchName(display, children[i], &name) && name) {
            if (title == name)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

bool hasState(Display *display, Window window, const char *state)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &remaining, &data)
                == Success
        && data) {
        const Atom wanted = XInternAtom(display, state, False);
        const auto *atoms = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count; ++i)
            found = found || atoms[i] == wanted;
        XFree(data);
    }
    return found;
}

struct CursorImage
{
    int width = 0, height = 0, xHot = 0, yHot = 0;
    std::vector<unsigned long> pixels;
    bool operator==(const CursorImage &) const = default;
};

CursorImage currentCursor(Display *display)
{
    CursorImage cursor;
    if (XFixesCursorImage *image = XFixesGetCursorImage(display)) {
        cursor = {image->width, image->height, image->xhot, image->yhot,
                  std::vector<unsigned long>(image->pixels, image->pixels + image->width * image->height)};
        XFree(image);
    }
    return cursor;
}

// Moves the pointer and waits for the program to set the cursor it wants
// there; the cursor is taken once it has held still for a while.
CursorImage cursorAt(Display *display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    CursorImage last = currentCursor(display);
    int still = 0;
    for (int i = 0; i < 200 && still < 10; ++i) {
        std::this_thread::sleep_for(10ms);
        const CursorImage now = currentCursor(display);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <title> <x> <y> <away x> <away y>\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!display || !XFixesQueryExtension(display, &eventBase, &errorBase)
        || !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "x_side_probe: no X display with XFIXES and XTEST\n");
        return 2;
    }

    const Window window = findWindow(display, argv[1]);
    expect(window != 0, std::string("a mapped window \"") + argv[1] + "\"");
    if (window)
        expect(hasState(display, window, "_NET_WM_STATE_SKIP_TASKBAR"),
               "_NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR: no taskbar button");

    const CursorImage away = cursorAt(display, std::atoi(argv[4]), std::atoi(argv[5]));
    const CursorImage hand = cursorAt(display, std::atoi(argv[2]), std::atoi(argv[3]));
    expect(hand.width == 32 && hand.height == 32 && hand.xHot == 12 && hand.yHot == 1,
           "over the notice label the cursor is 32 x 32 with its hotspot at (12, 1) (found "
                   + std::to_string(hand.width) + " x " + std::to_string(hand.height) + " at ("
                   + std::to_string(hand.xHot) + ", " + std::to_string(hand.yHot) + "))");
    expect(!(hand == away), "and it is not the cursor shown elsewhere in the window");
    const CursorImage back = cursorAt(display, std::atoi(argv[4]), std::atoi(argv[5]));
    expect(back == away, "away from the label the ordinary cursor comes back");

    XCloseDisplay(display);
    return failures == 0 ? 0 : 1;
}
