/*
 * Plays 5000 random mouse clicks on a shown Main window and applies the same event to a two-field
 * Model, then compares the two. A number from 0 to 3 picks the event, and windowFault returns a
 * description of what is inconsistent, or an empty string. The seed differs from run to run and is
 * part of the failure text, so a failing sequence can be played again by setting it by hand.
 */
#include "window_invariants.h"

#include "recorded_errors.h"
#include "web_pages.h"

#include <QRandomGenerator>
#include <QTest>

// Thousands of random clicks on the window, checked after each against a small
// model of the game: which game was chosen last, and whether the balls show
// the last draw or the blank balls of the game.
class TestGameModel : public QObject
{
    Q_OBJECT

private slots:
    void randomEventsKeepTheWindowConsistent();
};

namespace {

// Starts as the window does after Load: game 0, blank balls.
struct Model
{
    int16_t game = 0;
    bool showingDraw = false;
};

// The values run from 0 without a gap, since a random number below 4 is cast to this type; a new
// event needs a larger bound there.
enum class Event { Press, Option0, Option1, Notice };

} // namespace

void TestGameModel::randomEventsKeepTheWindowConsistent()
{
    // Declared before the window so that both are destroyed after it and cover its whole life.
    const RecordedErrors errors;
    const WebPages pages;

    Main window;
    window.raiseLoad();
    qtWindow(window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow(window)));

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator events(seed);
    Model model;
    constexpr int eventCount = 5000;
    for (int step = 0; step < eventCount; ++step) {
        const auto event = static_cast<Event>(events.bounded(4));
        const std::array<int16_t, 4> digitsBefore = window.drawnDigits();
        switch (event) {
        case Event::Press:
            QTest::mouseClick(qtWidget(window.CmdZelvor), Qt::LeftButton);
            model.showingDraw = true;
            break;
        case Event::Option0:
        case Event::Option1:
            model.game = event == Event::Option0 ? 0 : 1;
            QTest::mouseClick(qtWidget(window.Opt3.Item(model.game)), Qt::LeftButton);
            // Choosing blanks the balls even when the option was already chosen, but the digits of
            // the last draw stay stored, which the next line checks.
            model.showingDraw = false;
            QCOMPARE(window.drawnDigits(), digitsBefore);
            break;
        case Event::Notice:
            QTest::mouseClick(qtWidget(window.LblPirkel), Qt::LeftButton);
            QCOMPARE(window.drawnDigits(), digitsBefore);
            break;
        }

        const QString where = QStringLiteral("seed %1, step %2: ").arg(seed).arg(step);
        QVERIFY2(window.gameMode() == model.game, qPrintable(where + QStringLiteral("not the game last chosen")));
        const QString fault = windowFault(window, model.showingDraw);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }

    // Run-time errors do not stop the loop; they gather in the list and are checked once here.
    QVERIFY(errors.list().empty());
}

QTEST_MAIN(TestGameModel)
#include "tst_game_model.moc"
