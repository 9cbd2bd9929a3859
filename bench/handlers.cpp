// The handlers on a live window of the offscreen platform, each called
// directly, and the road from a press to the end of the repaint it causes.
// Google Benchmark prints the time per call; run with repetitions for medians.
#include "forms/qt/font.h"
#include "forms/qt/window.h"
#include "window/main_window.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Counts the repaints of one widget, to show that a measured press repainted.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The one window that every benchmark works on; main() makes and ends it.
Main *live = nullptr;

Main &liveWindow()
{
    return *live;
}

void settle()
{
    QCoreApplication::processEvents();
}

void DrawDigits(benchmark::State &state)
{
    Main &window = liveWindow();
    window.SelectGame(static_cast<int16_t>(state.range(0)));
    settle();
    for (auto _ : state)
        window.DrawDigits();
    settle();
}
BENCHMARK(DrawDigits)->ArgName("game")->Arg(0)->Arg(1);

void SelectGame(benchmark::State &state)
{
    Main &window = liveWindow();
    int16_t index = 0;
    for (auto _ : state) {
        window.SelectGame(index);
        index = static_cast<int16_t>(1 - index);
    }
    settle();
}
BENCHMARK(SelectGame);

void PrepareWindow(benchmark::State &state)
{
    Main &window = liveWindow();
    for (auto _ : state)
        window.PrepareWindow();
    settle();
}
BENCHMARK(PrepareWindow);

// A click on the draw button through the event loop, to the end of the
// repaint of the window that it causes.
void PressToRepaint(benchmark::State &state)
{
    Main &window = liveWindow();
    window.SelectGame(static_cast<int16_t>(state.range(0)));
    settle();
    QWidget &button = forms::qt::widgetOf(*window.CmdZelvor);
    PaintCounter counter;
    button.installEventFilter(&counter);
    for (auto _ : state) {
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }
    button.removeEventFilter(&counter);
    state.counters["repaints per press"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PressToRepaint)->ArgName("game")->Arg(0)->Arg(1);

// A click on the other game's option, to the end of its repaint.
void SwitchToRepaint(benchmark::State &state)
{
    Main &window = liveWindow();
    int16_t index = 0;
    for (auto _ : state) {
        index = static_cast<int16_t>(1 - index);
        QTest::mouseClick(&forms::qt::widgetOf(*window.Opt3.Item(index)), Qt::LeftButton);
        settle();
    }
}
BENCHMARK(SwitchToRepaint);

// Building the window from its layout, its pictures and fonts already read.
void BuildWindow(benchmark::State &state)
{
    for (auto _ : state) {
        Main window;
        benchmark::DoNotOptimize(window.CmdZelvor);
    }
}
BENCHMARK(BuildWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::qt::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);

    Main window;
    window.raiseLoad();
    forms::qt::Window &shown = forms::qt::windowOf(window);
    shown.show();
    if (!QTest::qWaitForWindowExposed(&shown))
        return 1;
    live = &window;
    benchmark::RunSpecifiedBenchmarks();
    live = nullptr;

    benchmark::Shutdown();
    return 0;
}
