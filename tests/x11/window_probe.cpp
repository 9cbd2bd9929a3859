// A small X client that looks at a top-level window the way a window manager
// would, and drives it from outside:
//   window_probe find <title> <timeout ms>        prints the id of the mapped window
//   window_probe check <id> <x> <y> <width> <height>
//   window_probe click <id> <x> <y>               a left click at a point of the window
//   window_probe close <id>                       WM_DELETE_WINDOW, as the close box sends it
//   window_probe actions <title> <timeout ms>     under a window manager: what it offers on the window
//   window_probe pointer <title> <x> <y> <away x> <away y>
//                                                 no taskbar button, and the cursor over the point x, y
//                                                 (root coordinates, the notice label) against the one away
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Reads a whole window property as a list of numbers. The list is empty when the property is
// missing, has another type or isn't made of 32-bit items, so callers can search it without a
// separate error check. The length limit counts 32-bit units, so 1 << 20 allows 4 MiB, ample for a
// set of icons.
std::vector<unsigned long> property(Display *display, Window window, const char *name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False, type,
                           &actualType, &format, &count, &remaining, &data)
                == Success
        && data) {
        if (format == 32) {
            // Xlib hands out format 32 items as C longs, 8 bytes each on 64-bit Linux, so the cast
            // must follow long and not a 32-bit type.
            const auto *longs = reinterpret_cast<const unsigned long *>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

bool contains(const std::vector<unsigned long> &values, unsigned long value)
{
    for (unsigned long v : values)
        if (v == value)
            return true;
    return false;
}

// Reads WM_NAME. A window without a name gives an empty string, so it can still be compared with
// the wanted title.
std::string titleOf(Display *display, Window window)
{
    char *name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// Looks only at direct children of the root, so a window that a window manager has put inside a
// frame is not reached. The server lists children from the bottom of the stack up, so of two
// windows with the same title the lower one wins. Returns 0 when none matches.
Window findWindow(Display *display, const std::string &title)
{
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // IsViewable leaves out a window that exists but isn't mapped yet, so find keeps polling
        // until the window is really shown.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && titleOf(display, children[i]) == title)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

int failures = 0;

// Reports one result and carries on, so a single run lists all mismatches; check() turns the count
// into its exit status.
void expect(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok)
        ++failures;
}

int check(Display *display, Window window, int x, int y, int width, int height)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    std::printf("window 0x%lx: %dx%d at %d,%d\n", window, attributes.width, attributes.height, left, top);
    expect(attributes.width == width && attributes.height == height, "client area size");
    expect(left == x && top == y, "client area place");

    XSizeHints hints{};
    long supplied = 0;
    const bool haveHints = XGetWMNormalHints(display, window, &hints, &supplied);
    expect(haveHints && (hints.flags & PMinSize) && (hints.flags & PMaxSize) && hints.min_width == width
                   && hints.max_width == width && hints.min_height == height && hints.max_height == height,
           "size hints: minimum = maximum = client size");

    const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    expect(contains(property(display, window, "_NET_WM_STATE", XA_ATOM), skipTaskbar),
           "_NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR");

    // _NET_WM_ICON: width, height, then width * height pixels, per image
    const std::vector<unsigned long> icon = property(display, window, "_NET_WM_ICON", XA_CARDINAL);
    // (each pixel is ARGB, so the first one's top byte is the corner's alpha)
    bool has32 = false;
    bool cornerClear = false;
    for (size_t at = 0; at + 2 <= icon.size() && icon[at] && icon[at + 1];
         at += 2 + icon[at] * icon[at + 1])
        if (icon[at] == 32 && icon[at + 1] == 32 && at + 2 + 32 * 32 <= icon.size()) {
            has32 = true;
            cornerClear = (icon[at + 2] >> 24) == 0;
        }
    expect(has32, "_NET_WM_ICON holds a 32 x 32 image");
    expect(cornerClear, "the icon is transparent at its corner");

    // Motif hints: flags, functions, decorations. A fixed dialog may be moved
    // and closed, and shows its title and window menu; nothing more.
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    const std::vector<unsigned long> frame = property(display, window, "_MOTIF_WM_HINTS", motif);
    constexpr unsigned long functionsAndDecorations = 1 | 2;
    constexpr unsigned long moveAndClose = 4 | 32;
    constexpr unsigned long borderTitleAndMenu = 2 | 8 | 16;
    expect(frame.size() >= 3 && (frame[0] & functionsAndDecorations) == functionsAndDecorations
                   && frame[1] == moveAndClose && frame[2] == borderTitleAndMenu,
           "_MOTIF_WM_HINTS: move and close only; border, title and menu only");

    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    expect(contains(property(display, window, "WM_PROTOCOLS", XA_ATOM), deleteWindow),
           "WM_PROTOCOLS offers WM_DELETE_WINDOW");
    return failures == 0 ? 0 : 1;
}

// Moves the real pointer, so the click goes to whichever window is on top at that point; this
// window is not raised first.
int click(Display *display, Window window, int x, int y)
{
    int left = 0, top = 0;
    Window child = 0;
    // XTest takes screen coordinates: for a window at 100,50 the point 10,20 becomes 110,70.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &left, &top, &child);
    XTestFakeMotionEvent(display, -1, left, top, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Waits until the server has processed the requests, not until the window's program has
    // handled the click.
    XSync(display, False);
    return 0;
}

int closeWindow(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. It is a request, and that program decides whether to close.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

// The managed window with this title, from the manager's own client list.
Window findClient(Display *display, const std::string &title)
{
    for (unsigned long client : property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW))
        if (titleOf(display, client) == title)
            return client;
    return 0;
}

int actions(Display *display, const std::string &title, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Window window = 0;
    std::vector<unsigned long> allowed;
    while (std::chrono::steady_clock::now() < deadline) {
        window = findClient(display, title);
        if (window)
            allowed = property(display, window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM);
        if (!allowed.empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (allowed.empty()) {
        std::fprintf(stderr, "window_probe: no managed window \"%s\" with allowed actions\n", title.c_str());
        return 1;
    }
    const auto offers = [&](const char *action) {
        return contains(allowed, XInternAtom(display, action, False));
    };
    expect(offers("_NET_WM_ACTION_MOVE"), "the manager offers moving");
    expect(offers("_NET_WM_ACTION_CLOSE"), "the manager offers closing");
    expect(!offers("_NET_WM_ACTION_RESIZE"), "the manager offers no resizing");
    // Minimising is left out: openbox, by its own rule, lets no Motif hint
    // take a button away, so what it offers there is its choice, not ours.
    expect(!offers("_NET_WM_ACTION_MAXIMIZE_HORZ") && !offers("_NET_WM_ACTION_MAXIMIZE_VERT"),
           "the manager offers no maximising");
    return failures == 0 ? 0 : 1;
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
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const CursorImage now = currentCursor(display);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

// What a program's own checks cannot see of another process: whether its
// window has a taskbar button, and the cursor it shows over a point.
int pointer(Display *display, const std::string &title, int x, int y, int awayX, int awayY)
{
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "window_probe: no XFIXES on the X server\n");
        return 2;
    }
    const Window window = findWindow(display, title);
    expect(window != 0, "a mapped window of that title");
    if (window)
        expect(contains(property(display, window, "_NET_WM_STATE", XA_ATOM),
                        XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False)),
               "_NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR: no taskbar button");

    const CursorImage away = cursorAt(display, awayX, awayY);
    const CursorImage hand = cursorAt(display, x, y);
    std::printf("cursor over the point: %d x %d, hotspot (%d, %d)\n", hand.width, hand.height, hand.xHot, hand.yHot);
    expect(hand.width == 32 && hand.height == 32 && hand.xHot == 12 && hand.yHot == 1,
           "over the point the cursor is 32 x 32 with its hotspot at (12, 1)");
    expect(!(hand == away), "and it is not the cursor shown elsewhere in the window");
    expect(cursorAt(display, awayX, awayY) == away, "away from the point the ordinary cursor comes back");
    return failures == 0 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr, "usage: window_probe find <title> <ms> | check <id> <x> <y> <w> <h> | "
                         "click <id> <x> <y> | close <id> | actions <title> <ms> | "
                         "pointer <title> <x> <y> <away x> <away y>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const std::unique_ptr<Display, int (*)(Display *)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    Display *display = connection.get();
    if (!display) {
        std::fprintf(stderr, "window_probe: cannot open the display\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "find" && argc == 4) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
        while (std::chrono::steady_clock::now() < deadline) {
            if (Window window = findWindow(display, argv[2])) {
                std::printf("0x%lx\n", window);
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::fprintf(stderr, "window_probe: no mapped window titled \"%s\"\n", argv[2]);
        return 1;
    }
    if (command == "actions" && argc == 4)
        return actions(display, argv[2], std::atoi(argv[3]));
    if (command == "pointer" && argc == 7)
        return pointer(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                       std::atoi(argv[6]));
    const Window window = std::strtoul(argv[2], nullptr, 0);
    if (command == "check" && argc == 7)
        return check(display, window, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                     std::atoi(argv[6]));
    if (command == "click" && argc == 5)
        return click(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "close" && argc == 3)
        return closeWindow(display, window);
    return usage();
}
