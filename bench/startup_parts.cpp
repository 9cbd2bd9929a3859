// What the program's start-up spends where: each step timed once in a fresh
// process, in the order start-up meets them, so that each finds its own caches
// cold; run several times and the medians printed. On the platform in force.
// The window reads a picture when it first shows it; the last step reads the
// rest, as the first presses and switches would.
//
// Usage: bench_startup_parts <runs>
#include "forms/qt/cursor_file.h"
#include "forms/qt/font.h"
#include "forms/qt/icon_file.h"
#include "forms/qt/image.h"
#include "forms/qt/window.h"
#include "window/main_layout.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The labels stand in the order of the lap() calls in measureOnce(), and the length of this array
// sizes both the child's figures and the parent's samples. A new step needs its label and its lap
// at the same position, or the figures print under the wrong names.
constexpr std::array<const char *, 8> Steps = {
    "QApplication (platform, X connection)",
    "font database (fontconfig)",
    "Japanese faces resolved",
    "window icon and notice cursor read",
    "52 controls built (fonts warm)",
    "Load",
    "show to first paint (reads 2 pictures)",
    "after: the other 11 pictures read",
};

// Sees the window's first paint.
class PaintSeen : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        // False passes the paint on to the window, so it is still drawn. The flag is set just
        // before that drawing, but processEvents() returns only after the event is delivered, so
        // the lap covers the paint itself.
        return false;
    }
};

int measureOnce(int argc, char *argv[])
{
    std::array<double, Steps.size()> spent{};
    QElapsedTimer timer;
    timer.start();
    size_t step = 0;
    // Stores the time since the last lap in milliseconds and restarts the clock: 1,500,000 ns
    // becomes 1.5. Nothing checks step against the array's end, so there must be no more laps than
    // labels.
    const auto lap = [&] { spent[step++] = static_cast<double>(timer.nsecsElapsed()) / 1e6; timer.restart(); };

    QApplication application(argc, argv);
    lap();

    (void)QFontMetrics(QApplication::font()).height();
    lap();

    const forms::FormLayout &layout = mainLayout();
    // The substitutes go in before any of the layout's fonts is resolved, since the metrics below
    // depend on them.
    forms::qt::installFontSubstitutes();
    (void)QFontMetrics(forms::qt::toQFont(layout.form.font)).height();
    for (const forms::ControlRecord &record : layout.controls) {
        if (record.font)
            (void)QFontMetrics(forms::qt::toQFont(*record.font)).height();
    }
    lap();

    const QString assets = QStringLiteral(":/assets/");
    (void)forms::qt::loadIcon(assets + QString::fromUtf8(layout.form.icon)).pixmap(32);
    for (const forms::ControlRecord &record : layout.controls) {
        if (record.mouseIcon)
            (void)forms::qt::loadCursor(assets + QString::fromUtf8(record.mouseIcon));
    }
    lap();

    Main window;
    lap();

    window.raiseLoad();
    lap();

    // Installed before show(), so that the first paint can't slip past. It is declared after the
    // window and so is destroyed before it.
    PaintSeen paint;
    forms::qt::Window &shown = forms::qt::windowOf(window);
    shown.installEventFilter(&paint);
    shown.show();
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    lap();

    // findChildren() searches the whole tree of widgets, not just direct children. Asking for the
    // size is what makes each picture load.
    for (const forms::qt::Image *image : shown.findChildren<forms::qt::Image *>())
        (void)image->picture().size();
    lap();

    // One line of numbers parted by spaces, in step order, which the parent reads back with
    // fscanf.
    for (double ms : spent)
        std::printf("%.3f ", ms);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--once") == 0)
        return measureOnce(argc, argv);

    const int runs = argc == 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s <runs>\n", argv[0]);
        return 2;
    }
    std::array<std::vector<double>, Steps.size()> samples;
    const std::string command = std::string(argv[0]) + " --once";
    // Counts from 0 through runs, so 5 runs start 6 children and keep 5 samples of each step.
    for (int run = 0; run <= runs; ++run) {
        FILE *child = popen(command.c_str(), "r");
        std::array<double, Steps.size()> spent{};
        bool complete = child != nullptr;
        // After a missing child or one failed read, the && stops further reads.
        for (double &ms : spent)
            complete = complete && std::fscanf(child, "%lf", &ms) == 1;
        if (child)
            pclose(child);
        if (!complete) {
            std::fprintf(stderr, "bench_startup_parts: a run gave no figures\n");
            return 1;
        }
        // The first run only warms the disk cache.
        for (size_t step = 0; run > 0 && step < Steps.size(); ++step)
            samples[step].push_back(spent[step]);
    }

    std::printf("Start-up by step, in one fresh process each run; medians of %d runs\n", runs);
    double total = 0;
    for (size_t step = 0; step < Steps.size(); ++step) {
        std::vector<double> &values = samples[step];
        std::sort(values.begin(), values.end());
        // With the values sorted, five give the one at index 2, four the mean of those at 1 and 2.
        // There is at least one, as runs is 1 or more.
        const double median = values.size() % 2 ? values[values.size() / 2]
                                                : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
        total += median;
        std::printf("  %-42s %8.2f ms\n", Steps[step], median);
    }
    std::printf("  %-42s %8.2f ms\n", "sum of the medians", total);
    return 0;
}
