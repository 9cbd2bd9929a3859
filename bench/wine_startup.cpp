// Start-up of Windows programs under Wine, watched from the X server: starts
// each program in turn (A B A B ...), notes when its window is mapped and
// first painted (XDamage), closes it as a window manager would and waits for
// it to end. Wine gives a window input-only and nested X windows, so every
// window it creates is watched, down the tree. Prints the medians.
//
// Usage: bench_wine_startup <rounds> <name>=<program> <name>=<program>
// where each program is a starter that runs one Windows program under Wine.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Program
{
    std::string name;
    std::string path;
};

// Both times count from just before the fork. A zero paintedMs means that no paint has been seen
// yet, and run() loops on that.
struct Sample
{
    double mappedMs = 0;
    double paintedMs = 0;
};

// Takes a copy, so sorting leaves the caller's samples in their order. The list must not be empty;
// main() sees to that by insisting on one round or more. For 10, 30, 20 it gives 20; for 10, 20,
// 30, 40 it gives 25.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Windows come and go while they are looked at; an error about one that is
// gone already is no error of the figures.
int ignoreError(Display *, XErrorEvent *)
{
    // Xlib ignores this value. What matters is that the handler returns, as the default one would
    // end the process.
    return 0;
}

class Watcher
{
public:
    explicit Watcher(Display *display) : m_display(display)
    {
        int errorBase = 0;
        // The server assigns the extension's event numbers at run time, so the base is kept here
        // and run() compares against m_damageEvent + XDamageNotify.
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &errorBase)) {
            std::fprintf(stderr, "bench_wine_startup: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreError);
        // On the root window this mask reports the creation and mapping of top-level windows,
        // whichever client makes them.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        XSync(m_display, True);
    }

    // Gives the two times only if the program painted a window and ended after being asked to
    // close. On either timeout it kills and reaps the child and returns nullopt, on which main()
    // gives up.
    std::optional<Sample> run(const Program &program)
    {
        // Throws away events still queued from the run before, so that a late paint there isn't
        // taken for this program's.
        XSync(m_display, True);
        // Taken before the fork, so that process creation and exec count as part of start-up.
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(program.path.c_str(), program.path.c_str(), static_cast<char *>(nullptr));
            // Reached only when exec fails. _exit leaves out the exit handlers and stdio buffers
            // copied from the parent. With no window to see, the parent then waits until its
            // deadline.
            _exit(127);
        }

        Sample sample;
        Window mapped = None;
        std::vector<Window> created;
        while (sample.paintedMs == 0) {
            XEvent event;
            // The deadline is fixed from the start, so a stream of events can't push it back.
            if (!nextEvent(event, start + 20s)) {
                std::fprintf(stderr, "bench_wine_startup: %s showed no painted window\n", program.name.c_str());
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                return std::nullopt;
            }
            // Windows that bypass the window manager, such as menus and tooltips, don't count as
            // the program's window.
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                const Window window = event.xcreatewindow.window;
                created.push_back(window);
                // Its own children too, and damage where it can be drawn on.
                XSelectInput(m_display, window, SubstructureNotifyMask);
                XWindowAttributes attributes;
                // The call returns zero if the window has already gone. An input-only window has
                // no pixels, so damage can't be tracked on it.
                if (XGetWindowAttributes(m_display, window, &attributes) && attributes.c_class == InputOutput)
                    XDamageCreate(m_display, window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && mapped == None && event.xmap.event == DefaultRootWindow(m_display)
                       && std::find(created.begin(), created.end(), event.xmap.window) != created.end()) {
                // xmap.event is the window the notice was selected on. The root there means a
                // top-level window, while a nested one reports through its parent and is passed
                // over.
                sample.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                mapped = event.xmap.window;
            } else if (event.type == m_damageEvent + XDamageNotify && mapped != None) {
                // Damage that arrives before the top-level window is mapped is ignored, so the
                // paint time never comes before the mapped time.
                sample.paintedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }

        // Both times are already taken, so this pause doesn't enter the figures.
        std::this_thread::sleep_for(200ms);
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = mapped;
        close.xclient.message_type = m_protocols;
        // Format 32 means the data is read as longs, which is why l[] is filled below.
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(m_deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        // With no event mask, the message goes to the client that created the window.
        XSendEvent(m_display, mapped, False, NoEventMask, &close);
        XFlush(m_display);

        const Clock::time_point closing = Clock::now();
        // With WNOHANG, zero means the child is still running; its pid, once reaped, ends the
        // loop.
        while (waitpid(child, nullptr, WNOHANG) == 0) {
            if (Clock::now() - closing > 5s) {
                std::fprintf(stderr, "bench_wine_startup: %s did not end when closed\n", program.name.c_str());
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(2ms);
        }
        return sample;
    }

private:
    bool nextEvent(XEvent &event, Clock::time_point deadline)
    {
        // XPending also flushes requests and counts events already read into Xlib's queue. Polling
        // the socket without asking it first could sleep while an event waits there.
        while (!XPending(m_display)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The cast drops fractions, so 0.4 ms left counts as none. Stopping here also keeps a
            // negative timeout from poll, which would wait without end.
            if (left <= 0ms)
                return false;
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
        XNextEvent(m_display, &event);
        return true;
    }

    Display *m_display;
    int m_damageEvent = 0;
    Atom m_protocols = None;
    Atom m_deleteWindow = None;
};

std::optional<Program> parseProgram(const std::string &text)
{
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        return std::nullopt;
    // Splits at the first equals sign, so "a=b=c" gives the name "a" and the path "b=c".
    return Program{text.substr(0, equals), text.substr(equals + 1)};
}

} // namespace

int main(int argc, char *argv[])
{
    // argc is tested before any argument is read. Text that isn't a number becomes 0 and ends in
    // the usage message.
    const int rounds = argc == 4 ? std::atoi(argv[1]) : 0;
    const std::optional<Program> bare = argc == 4 ? parseProgram(argv[2]) : std::nullopt;
    const std::optional<Program> subject = argc == 4 ? parseProgram(argv[3]) : std::nullopt;
    if (rounds < 1 || !bare || !subject) {
        std::fprintf(stderr, "usage: %s <rounds> <name>=<program> <name>=<program>\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_wine_startup: no X display\n");
        return 2;
    }

    Watcher watcher(display);
    // One unmeasured run of each, so that both find the disk cache warm.
    if (!watcher.run(*bare) || !watcher.run(*subject))
        return 1;
    // Index 0 holds the bare program's times and index 1 the subject's.
    std::vector<double> mapped[2], painted[2];
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            const std::optional<Sample> sample = watcher.run(which == 0 ? *bare : *subject);
            if (!sample)
                return 1;
            mapped[which].push_back(sample->mappedMs);
            painted[which].push_back(sample->paintedMs);
        }
    }
    XCloseDisplay(display);

    std::printf("Start-up under Wine on Xvfb, %d rounds run in turns; medians from process start\n", rounds);
    std::printf("%-20s %12s %16s\n", "program", "mapped (ms)", "first paint (ms)");
    for (int which = 0; which < 2; ++which)
        std::printf("%-20s %12.1f %16.1f\n", (which == 0 ? bare : subject)->name.c_str(), median(mapped[which]),
                    median(painted[which]));
    // Subject over bare: medians of 300 and 200 ms print as 1.50x, so above 1 the subject is
    // slower.
    std::printf("%-20s %11.2fx %15.2fx\n", (subject->name + "/" + bare->name).c_str(),
                median(mapped[1]) / median(mapped[0]), median(painted[1]) / median(painted[0]));
    return 0;
}
