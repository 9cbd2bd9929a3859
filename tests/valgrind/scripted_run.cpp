// The program as it starts, driven by a fixed script of presses and game
// switches on the offscreen platform, then closed: a run for memcheck to watch
// from the first allocation to the last release.
#include "forms/qt/command_button.h"
#include "forms/qt/option_button.h"
#include "forms/qt/window.h"
#include "forms/run.h"
#include "window/main_window.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

constexpr int EventCount = 1000;

void playScript(Main *window)
{
    QRandomGenerator events(6);
    for (int step = 0; step < EventCount; ++step) {
        switch (events.bounded(4)) {
        case 0:
            QTest::mouseClick(&forms::qt::widgetOf(*window->CmdZelvor), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(&forms::qt::windowOf(*window), Qt::Key_Return);
            break;
        default:
            QTest::mouseClick(&forms::qt::widgetOf(*window->Opt3.Item(static_cast<int16_t>(events.bounded(2)))), Qt::LeftButton);
            break;
        }
        // Let every step repaint, as it would on screen.
        QCoreApplication::processEvents();
    }
    forms::qt::windowOf(*window).close();
}

} // namespace

int main(int argc, char *argv[])
{
    return forms::run(argc, argv,
                      {.applicationName = "Zelvor",
                       .organizationName = "Pirkel",
                       .version = "1.0.0",
                       .createStartupForm = [] {
                           auto window = std::make_unique<Main>();
                           QTimer::singleShot(0, &forms::qt::windowOf(*window), [window = window.get()] { playScript(window); });
                           return window;
                       }});
}
