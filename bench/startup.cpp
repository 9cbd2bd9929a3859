// Start-up from outside: starts each program in turn (A B C A B C ...),
// watches the X server for its window to be created, mapped and first painted
// (XDamage), closes it as a window manager would, and reads its peak resident
// memory from wait4. Prints the medians of each program, and the last one's
// against each of the others. Qt programs and Windows programs under Wine
// alike: Wine gives a window input-only and nested X windows, so every window
// a program creates is watched, down the tree.
//
// Usage: bench_startup <rounds> <name>=<program> <name>=<program>...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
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

// Both times count from just before the fork. A paintedMs of 0 also means "not painted yet": run()
// loops until it changes.
struct Sample
{
    double mappedMs = 0;
    double paintedMs = 0;
    double peakMiB = 0;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows come and go while they are looked at; an error about one that is
// gone already is no error of the figures.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

// Sorts its own copy, so the caller's order stays. It needs at least one value, which main()
// ensures by refusing fewer than one pair. For 3, 9, 5, 7 the sorted middle is 5 and 7, giving 6.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Watcher
{
public:
    explicit Watcher(Display *display) : m_display(display)
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &errorBase)) {
            std::fprintf(stderr, "bench_startup: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreError);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        XSync(m_display, True);
    }

    std::optional<Sample> run(const Program &program)
    {
        XSync(m_display, True);
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(program.path.c_str(), program.path.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }

        Sample sample;
        Window mapped = None;
        std::vector<Window> created;
        while (sample.paintedMs == 0) {
            XEvent event;
            if (!nextEvent(event, start + 20s)) {
                std::fprintf(stderr, "bench_startup: %s showed no painted window\n", program.name.c_str());
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                return std::nullopt;
            }
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                // Watched from its creation, with its own children, so that no
                // paint goes unseen.
                const Window window = event.xcreatewindow.window;
                created.push_back(window);
                XSelectInput(m_display, window, SubstructureNotifyMask);
                XWindowAttributes attributes;
                if (XGetWindowAttributes(m_display, window, &attributes) && attributes.c_class == InputOutput)
                    XDamageCreate(m_display, window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && mapped == None && event.xmap.event == DefaultRootWindow(m_display)
                       && std::find(created.begin(), created.end(), event.xmap.window) != created.end()) {
                sample.mappedMs = millisecondsSince(start);
                mapped = event.xmap.window;
            } else if (event.type == m_damageEvent + XDamageNotify && mapped != None) {
                // The top-level window or one inside it: only mapped ones are drawn on.
                sample.paintedMs = millisecondsSince(start);
            }
        }

        // Let it settle as a user would see it, then close it by its close box.
        std::this_thread::sleep_for(200ms);
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = mapped;
        close.xclient.message_type = m_protocols;
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(m_deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, mapped, False, NoEventMask, &close);
        XFlush(m_display);

        int status = 0;
        rusage usage{};
        const Clock::time_point closing = Clock::now();
        while (wait4(child, &status, WNOHANG, &usage) == 0) {
            if (Clock::now() - closing > 5s) {
                std::fprintf(stderr, "bench_startup: %s did not end when closed\n", program.name.c_str());
                kill(child, SIGKILL);
                wait4(child, &status, 0, &usage);
                return std::nullopt;
            }
            std::this_thread::sleep_for(2ms);
        }
        sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        return sample;
    }

private:
    // Waits for an event up to a deadline, which XNextEvent alone cannot do. XPending comes first
    // because Xlib may already have read events off the socket, and poll would not wake for those.
    // The loop repeats because bytes on the socket need not amount to a whole event.
    bool nextEvent(XEvent &event, Clock::time_point deadline)
    {
        while (!XPending(m_display)) {
            // The cast drops fractions, so less than one millisecond left counts as expired.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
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

// Splits at the first '=', so a path may hold more of them: "new=/tmp/a=b" gives the name "new"
// and the path "/tmp/a=b". An empty name is refused.
std::optional<Program> parseProgram(const char *argument)
{
    const std::string text(argument);
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        return std::nullopt;
    return Program{text.substr(0, equals), text.substr(equals + 1)};
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc >= 4 ? std::atoi(argv[1]) : 0;
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        if (std::optional<Program> program = parseProgram(argv[i]))
            programs.push_back(*program);
    }
    if (rounds < 1 || programs.size() < 2 || programs.size() != static_cast<size_t>(argc - 2)) {
        std::fprintf(stderr, "usage: %s <rounds> <name>=<program> <name>=<program>...\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 2;
    }

    Watcher watcher(display);
    // One run of each first, unmeasured, so that all find the disk cache and
    // fontconfig's cache files warm.
    for (const Program &program : programs) {
        if (!watcher.run(program))
            return 1;
    }

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t which = 0; which < programs.size(); ++which) {
            const std::optional<Sample> sample = watcher.run(programs[which]);
            if (!sample)
                return 1;
            samples[which].push_back(*sample);
        }
    }
    XCloseDisplay(display);

    std::vector<Sample> medians;
    for (const std::vector<Sample> &taken : samples) {
        std::vector<double> mapped, painted, peak;
        for (const Sample &sample : taken) {
            mapped.push_back(sample.mappedMs);
            painted.push_back(sample.paintedMs);
            peak.push_back(sample.peakMiB);
        }
        medians.push_back({median(mapped), median(painted), median(peak)});
    }

    std::printf("Start-up on Xvfb, %d rounds run in turns; medians from process start\n", rounds);
    std::printf("%-20s %12s %16s %24s\n", "program", "mapped (ms)", "first paint (ms)", "peak RSS (MiB)");
    for (size_t which = 0; which < programs.size(); ++which) {
        std::printf("%-20s %12.1f %16.1f %24.1f\n", programs[which].name.c_str(), medians[which].mappedMs,
                    medians[which].paintedMs, medians[which].peakMiB);
    }
    const Program &subject = programs.back();
    const Sample &measured = medians.back();
    for (size_t which = 0; which + 1 < programs.size(); ++which) {
        const Sample &other = medians[which];
        std::printf("%-20s %11.2fx %15.2fx %14.2fx (%+.1f MiB)\n",
                    (subject.name + "/" + programs[which].name).c_str(), measured.mappedMs / other.mappedMs,
                    measured.paintedMs / other.paintedMs, measured.peakMiB / other.peakMiB,
                    measured.peakMiB - other.peakMiB);
    }
    return 0;
}
