/*
 * Drives a Main window with random keys, clicks and drags sent through the X server, and checks it
 * after each one. Handlers connected by the test keep running counts of draws and choices, and the
 * difference across an event tells what that event did. Because input takes the way through the
 * server, settle must run between sending an event and looking at its effect.
 */
#include "x_input.h"

#include "window_invariants.h"

#include "recorded_errors.h"
#include "web_pages.h"

#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <X11/keysym.h>

// Ten thousand random events of real X input (the XTest extension) on the
// window under a real X server, keyboard and mouse mixed, each checked against
// the state that the window must keep: one banner, one picture at each used
// position and none at the fourth in Zelvor3, the balls showing the last draw
// or the game's blank balls, the button's colour and the checked option
// matching the game, and a game choice leaving the drawn digits alone.
class TestX11Events : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomInputKeepsTheWindowConsistent();

private:
    // Opened in initTestCase and used without a null test afterwards: when initTestCase fails, Qt
    // Test does not run the test methods.
    std::unique_ptr<XInput> m_input;
};

namespace {

// The values run from 0 without gaps, and Count must stay last: it is both the bound for the
// random choice and the size of the table of key results.
enum class Event {
    Return,
    KeypadEnter,
    Space,
    Tab,
    BackTab,
    Left,
    Right,
    Up,
    Down,
    Escape,
    ClickButton,
    ClickOption0,
    ClickOption1,
    ClickFrame,
    ClickNotice,
    ClickVersion,
    ClickBanner,
    ClickBall,
    RightClickButton,
    DragOffButton,
    Count
};

// What the handlers did during one event, as their controls report it.
struct Tally
{
    // Serves both as running totals and as the difference made by one event.
    int draws = 0;
    int choices = 0;
    // Filled from the number of recorded pages when a snapshot is taken; no handler counts it.
    int pagesOpened = 0;
};

// A point inside the widget, kept off its edges, in global coordinates.
QPoint somewhereIn(const QWidget *widget, QRandomGenerator &random)
{
    const QRect inner = widget->rect().adjusted(2, 2, -2, -2);
    // bounded(n) gives 0 to n - 1, so a widget 100 wide yields x from 2 to 97. qMax keeps n at 1
    // or more for very small widgets.
    const QPoint local(inner.left() + random.bounded(qMax(1, inner.width())),
                       inner.top() + random.bounded(qMax(1, inner.height())));
    return widget->mapToGlobal(local);
}

// A point on an option's circle or caption, where Qt takes a click for it.
QPoint onOption(const forms::qt::OptionButton *option, QRandomGenerator &random)
{
    // The style works out the clickable area from the caption as well, so the text has to be set
    // before asking for it.
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect hit = option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option)
                              .adjusted(1, 1, -1, -1);
    return option->mapToGlobal(QPoint(hit.left() + random.bounded(qMax(1, hit.width())),
                                      hit.top() + random.bounded(qMax(1, hit.height()))));
}

// A point of the frame that lies on neither option.
QPoint frameOnly(const Main &window, QRandomGenerator &random)
{
    // geometry() is relative to the parent, so the points tested below are mapped into the frame's
    // coordinates first.
    const QRect option0 = qtWidget(window.Opt3.Item(0))->geometry();
    const QRect option1 = qtWidget(window.Opt3.Item(1))->geometry();
    // Draws points until one misses both options, which ends only because the frame has room
    // outside them.
    for (;;) {
        const QPoint global = somewhereIn(qtWidget(window.FrmZel), random);
        const QPoint local = qtWidget(window.FrmZel)->mapFromGlobal(global);
        if (!option0.contains(local) && !option1.contains(local))
            return global;
    }
}

} // namespace

void TestX11Events::initTestCase()
{
    // XTest input reaches only windows that live on the X server, so another Qt platform such as
    // offscreen would receive none of it.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_input = XInput::open();
    QVERIFY2(m_input, "no XTest extension on the X server");
}

void TestX11Events::cleanupTestCase()
{
    m_input.reset();
}

void TestX11Events::randomInputKeepsTheWindowConsistent()
{
    // Both are declared before the window, so they are in place when it loads and outlive it.
    const RecordedErrors errors;
    const WebPages pages;

    Main window;
    window.raiseLoad();
    qtWindow(window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow(window)));
    // A bare X server has no window manager to hand out the focus.
    qtWindow(window)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(qtWindow(window)));
    m_input->watch(qtWindow(window)->winId());

    Tally tally;
    bool showingDraw = false;
    // clicked is emitted for mouse and keyboard alike, so a draw is counted whichever input caused
    // it. showingDraw tells windowFault whether to expect drawn or blank balls.
    connect(qtWidget(window.CmdZelvor), &QAbstractButton::clicked, qtWindow(window), [&] {
        ++tally.draws;
        showingDraw = true;
    });
    // Both options share the same handling: which one was chosen is read from gameMode() instead.
    for (int16_t index = 0; index <= 1; ++index) {
        connect(qtWidget(window.Opt3.Item(index)), &QAbstractButton::clicked, qtWindow(window), [&] {
            ++tally.choices;
            showingDraw = false;
        });
    }

    // Each run takes a new seed. One generator chooses both events and points, and each failure
    // message in the loop carries the seed, so the same sequence of choices can be generated again
    // by setting it here.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    // Only the entries of key events are ever filled.
    std::array<Tally, static_cast<size_t>(Event::Count)> byKey{};
    constexpr int EventCount = 10000;
    for (int step = 0; step < EventCount; ++step) {
        const auto event = static_cast<Event>(random.bounded(static_cast<int>(Event::Count)));
        // The state before the event has to be taken before any input is sent, as the checks below
        // compare against it.
        const std::array<int16_t, 4> digitsBefore = window.drawnDigits();
        const Tally before{tally.draws, tally.choices, static_cast<int>(pages.opened().size())};
        const int16_t gameBefore = window.gameMode();

        switch (event) {
        case Event::Return: m_input->key(XK_Return); break;
        case Event::KeypadEnter: m_input->key(XK_KP_Enter); break;
        case Event::Space: m_input->key(XK_space); break;
        case Event::Tab: m_input->key(XK_Tab); break;
        case Event::BackTab: m_input->key(XK_Tab, XK_Shift_L); break;
        case Event::Left: m_input->key(XK_Left); break;
        case Event::Right: m_input->key(XK_Right); break;
        case Event::Up: m_input->key(XK_Up); break;
        case Event::Down: m_input->key(XK_Down); break;
        case Event::Escape: m_input->key(XK_Escape); break;
        case Event::ClickButton: m_input->click(somewhereIn(qtWidget(window.CmdZelvor), random)); break;
        case Event::ClickOption0: m_input->click(onOption(qtWidget(window.Opt3.Item(0)), random)); break;
        case Event::ClickOption1: m_input->click(onOption(qtWidget(window.Opt3.Item(1)), random)); break;
        case Event::ClickFrame: m_input->click(frameOnly(window, random)); break;
        case Event::ClickNotice: m_input->click(somewhereIn(qtWidget(window.LblPirkel), random)); break;
        case Event::ClickVersion: m_input->click(somewhereIn(qtWidget(window.Label1), random)); break;
        // Img5 holds a banner for each game under the game's number, so the click aims at the one
        // for the current game.
        case Event::ClickBanner: m_input->click(somewhereIn(qtWidget(window.Img5.Item(gameBefore)), random)); break;
        case Event::ClickBall: {
            const std::array<const forms::ControlArray<forms::Image> *, 4> balls{&window.Img1, &window.Img2,
                                                                                 &window.Img3, &window.Img4};
            // Item(10) only lends its place: the click goes to a point on the screen and lands on
            // whatever shows there.
            m_input->click(somewhereIn(qtWidget(balls[random.bounded(4)]->Item(10)), random));
            break;
        }
        case Event::RightClickButton: m_input->click(somewhereIn(qtWidget(window.CmdZelvor), random), XInput::Button::Right); break;
        // The press falls on the button and the release on the first ball position; Qt emits no
        // clicked when the mouse is let go outside the button.
        case Event::DragOffButton:
            m_input->drag(somewhereIn(qtWidget(window.CmdZelvor), random), somewhereIn(qtWidget(window.Img1.Item(10)), random));
            break;
        case Event::Count: break;
        }
        const QString where = QStringLiteral("seed %1, step %2, event %3").arg(seed).arg(step).arg(int(event));
        // Until this returns, the handlers may not have run yet and the counts below would be too
        // low.
        QVERIFY2(m_input->settle(), qPrintable(where + QStringLiteral(": the window stopped answering")));

        // For example, draws going from 5 to 6 with the rest unchanged gives 1, 0, 0.
        const Tally made{tally.draws - before.draws, tally.choices - before.choices,
                         static_cast<int>(pages.opened().size()) - before.pagesOpened};
        // No handler at all is fine here, as Tab for one need not run any; the stricter demands on
        // the mouse follow below.
        QVERIFY2(made.draws <= 1 && made.choices <= 1 && made.draws + made.choices <= 1,
                 qPrintable(where + QStringLiteral(": one event ran several handlers")));
        // Only a draw changes the digits; a game choice leaves them as they are.
        if (made.draws == 0)
            QVERIFY2(window.drawnDigits() == digitsBefore,
                     qPrintable(where + QStringLiteral(": the digits changed without a draw")));
        // An empty text means that no fault was found. showingDraw already reflects this event,
        // since the handlers have run.
        const QString fault = windowFault(window, showingDraw);
        QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + fault));

        // The mouse is exact: a click runs what lies under it and nothing else.
        switch (event) {
        case Event::ClickButton:
            QVERIFY2(made.draws == 1, qPrintable(where + QStringLiteral(": the click drew nothing")));
            break;
        case Event::ClickOption0:
        case Event::ClickOption1:
            // A click on the option already checked counts as well, because a radio button emits
            // clicked again even when its state stays the same.
            QVERIFY2(made.choices == 1 && window.gameMode() == (event == Event::ClickOption0 ? 0 : 1),
                     qPrintable(where + QStringLiteral(": the click chose no game")));
            break;
        case Event::ClickNotice:
            QVERIFY2(made.pagesOpened == 1, qPrintable(where + QStringLiteral(": the page did not open")));
            break;
        case Event::ClickFrame:
        case Event::ClickVersion:
        case Event::ClickBanner:
        case Event::ClickBall:
        case Event::RightClickButton:
        case Event::DragOffButton:
            QVERIFY2(made.draws == 0 && made.choices == 0 && made.pagesOpened == 0,
                     qPrintable(where + QStringLiteral(": a click ran a handler")));
            break;
        // What a key does depends on which control has the focus, so its effect is only added up
        // for the report and not judged.
        default: {
            Tally &keyTally = byKey[static_cast<size_t>(event)];
            keyTally.draws += made.draws;
            keyTally.choices += made.choices;
            break;
        }
        }
    }

    // After all the random input, one plain click must still draw exactly once, whatever state the
    // events left behind. Its point comes from the global generator, so the seed does not
    // reproduce it.
    const int drawsBefore = tally.draws;
    m_input->click(somewhereIn(qtWidget(window.CmdZelvor), *QRandomGenerator::global()));
    QVERIFY2(m_input->settle(), "the window stopped answering");
    QCOMPARE(tally.draws, drawsBefore + 1);
    QCOMPARE(windowFault(window, true), QString());

    // Tab, BackTab and Escape are tallied too but left out of this report.
    qInfo("seed %u; handlers run by the keys: Return %d, keypad Enter %d, Space %d draws; "
          "arrows %d choices",
          seed, byKey[size_t(Event::Return)].draws, byKey[size_t(Event::KeypadEnter)].draws,
          byKey[size_t(Event::Space)].draws,
          byKey[size_t(Event::Left)].choices + byKey[size_t(Event::Right)].choices
                  + byKey[size_t(Event::Up)].choices + byKey[size_t(Event::Down)].choices);

    // Errors recorded at any time since the start of the test make it fail here, at the end.
    QVERIFY(errors.list().empty());
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(TestX11Events)
#include "tst_x11_events.moc"
