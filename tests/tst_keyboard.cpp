/*
 * Checks where the keyboard focus goes in Main and what the keys do there. init() opens a loaded
 * window for each test and waits until it is active, because widgets receive the focus only in the
 * active window. The tests then place the focus, send a key to a widget, and look at the focus
 * widget, the clicked signals and the state of the options. The tab order they expect has two
 * stops, the draw button and the chosen option, and Enter presses the draw button wherever the
 * focus is.
 */
#include "qt_widgets.h"
#include "web_pages.h"
#include "window/main_window.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawButtonHasTheFocusAtOpening();
    void keysPressTheDrawButtonOnce_data();
    void keysPressTheDrawButtonOnce();
    void escapeLeavesTheWindowOpen();
    void tabGoesBetweenButtonAndChosenOption_data();
    void tabGoesBetweenButtonAndChosenOption();
    void tabSkipsAnOptionPressedButNotChosen();
    void arrowKeysMoveTheChoice_data();
    void arrowKeysMoveTheChoice();
    void frameAndLabelsTakeNoFocus();

private:
    QWidget *control(const QString &name) const;

    // takes the maker's page when the notice label is clicked
    WebPages m_pages;
    std::unique_ptr<Main> m_window;
};

void TestKeyboard::init()
{
    // Load comes before showing, so the option it chooses is already set when the window receives
    // its first focus.
    m_window = std::make_unique<Main>();
    m_window->raiseLoad();
    qtWindow(*m_window)->show();
    QApplication::setActiveWindow(qtWindow(*m_window));
    QVERIFY(QTest::qWaitForWindowActive(qtWindow(*m_window)));
}

void TestKeyboard::cleanup()
{
    m_window.reset();
}

// Searches by object name, which for an item of an array includes the index, as in "Opt3(0)". The
// result is null if no widget has the name.
QWidget *TestKeyboard::control(const QString &name) const
{
    return qtWindow(*m_window)->findChild<QWidget *>(name);
}

void TestKeyboard::drawButtonHasTheFocusAtOpening()
{
    // Nothing has set the focus since init(), so this is the window's own first choice.
    QCOMPARE(QApplication::focusWidget(), qtWidget(m_window->CmdZelvor));
}

void TestKeyboard::keysPressTheDrawButtonOnce_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("presses");

    // Three places with two keys each make six rows with one press expected: Enter works as the
    // window's default key even while an option has the focus.
    const struct
    {
        const char *name;
        const char *control;
    } places[] = {{"button", "CmdZelvor"}, {"Zelvor3 option", "Opt3(0)"}, {"Zelvor4 option", "Opt3(1)"}};
    for (const auto &place : places) {
        QTest::addRow("Enter on %s", place.name) << place.control << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        // The keypad key has its own code and arrives with the keypad modifier, so it is tested
        // apart from the main Enter key.
        QTest::addRow("keypad Enter on %s", place.name)
                << place.control << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    }
    QTest::newRow("Space on button") << "CmdZelvor" << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    // Space acts on the widget that has the focus, so on an option it does not reach the draw
    // button.
    QTest::newRow("Space on an option") << "Opt3(0)" << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Escape on button") << "CmdZelvor" << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
}

void TestKeyboard::keysPressTheDrawButtonOnce()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, presses);

    QWidget *target = control(focus);
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    // Set up after the focus has been placed, so that it counts only what the key brings about.
    QSignalSpy clicks(qtWidget(m_window->CmdZelvor), &QAbstractButton::clicked);
    QTest::keyClick(target, Qt::Key(key), modifiers);
    // a press that comes late, or twice, shows here too
    QTest::qWait(150);
    QCOMPARE(clicks.count(), presses);
    QVERIFY(qtWindow(*m_window)->isVisible());
}

void TestKeyboard::escapeLeavesTheWindowOpen()
{
    // A QDialog closes and emits rejected() on Escape by default. Both are checked: the window
    // must stay visible and the signal must not come.
    QSignalSpy rejected(qtWindow(*m_window), &QDialog::rejected);
    for (QWidget *target : {control("CmdZelvor"), control("Opt3(0)")}) {
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    QVERIFY(qtWindow(*m_window)->isVisible());
    QCOMPARE(rejected.count(), 0);
}

void TestKeyboard::tabGoesBetweenButtonAndChosenOption_data()
{
    QTest::addColumn<int>("chosen");

    QTest::newRow("Zelvor3 chosen") << 0;
    QTest::newRow("Zelvor4 chosen") << 1;
}

void TestKeyboard::tabGoesBetweenButtonAndChosenOption()
{
    QFETCH(int, chosen);

    // The click chooses the option and also gives it the focus, so the focus is put back on the
    // button before the walk begins.
    QTest::mouseClick(qtWidget(m_window->Opt3.Item(int16_t(chosen))), Qt::LeftButton);
    QVERIFY(m_window->Opt3.Item(int16_t(chosen))->value());
    qtWidget(m_window->CmdZelvor)->setFocus(Qt::OtherFocusReason);

    QWidget *option = qtWidget(m_window->Opt3.Item(int16_t(chosen)));
    // The same walk forwards and, with Shift, backwards.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // Three steps from the button: to the option, back to the button, and to the option again.
        // This shows that the circle has just two stops and that the option not chosen is left
        // out. The cast gives the list a single element type.
        for (QWidget *expected : {option, static_cast<QWidget *>(qtWidget(m_window->CmdZelvor)), option}) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab. The key goes to whichever
            // widget has the focus at that step.
            QTest::keyClick(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // The walk ends on the option, so the second direction needs its starting point restored.
        qtWidget(m_window->CmdZelvor)->setFocus(Qt::OtherFocusReason);
    }
}

void TestKeyboard::tabSkipsAnOptionPressedButNotChosen()
{
    // Pressed and let go away from it, Zelvor4 takes the focus but not the choice.
    forms::qt::OptionButton *zelvor4 = qtWidget(m_window->Opt3.Item(1));
    QTest::mousePress(zelvor4, Qt::LeftButton);
    // The point lies outside the option, so letting go there makes no click and option 0 stays
    // chosen.
    QTest::mouseRelease(zelvor4, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(QApplication::focusWidget(), zelvor4);
    QVERIFY(m_window->Opt3.Item(0)->value());

    // Tab leaves for the button, and the next Tab goes to the chosen option, not back to the one
    // that was pressed.
    QTest::keyClick(zelvor4, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qtWidget(m_window->CmdZelvor));
    QTest::keyClick(qtWidget(m_window->CmdZelvor), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qtWidget(m_window->Opt3.Item(0)));
}

void TestKeyboard::arrowKeysMoveTheChoice_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Right from Zelvor3") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Down from Zelvor3") << 0 << int(Qt::Key_Down) << 1;
    // With two options, either direction from either end leads to the other one; these rows show
    // that the choice wraps round and does not stop at the edge.
    QTest::newRow("Left from Zelvor3, round the group") << 0 << int(Qt::Key_Left) << 1;
    QTest::newRow("Up from Zelvor3, round the group") << 0 << int(Qt::Key_Up) << 1;
    QTest::newRow("Left from Zelvor4") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Right from Zelvor4, round the group") << 1 << int(Qt::Key_Right) << 0;
}

void TestKeyboard::arrowKeysMoveTheChoice()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    forms::qt::OptionButton *start = qtWidget(m_window->Opt3.Item(int16_t(from)));
    forms::qt::OptionButton *target = qtWidget(m_window->Opt3.Item(int16_t(to)));
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), start);

    // Watches the target only after the start has been clicked. An arrow key must count as exactly
    // one click on the target, since that is what runs the handler and changes the game.
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(target->value());
    QVERIFY(!start->value());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(m_window->gameMode(), int16_t(to));

    // the newly chosen option is now the group's one tab stop
    qtWidget(m_window->CmdZelvor)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(qtWidget(m_window->CmdZelvor), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestKeyboard::frameAndLabelsTakeNoFocus()
{
    const QRect frame = qtWidget(m_window->FrmZel)->rect();
    // Halfway across and four pixels above the lower edge, so that the click meets the frame
    // itself and not an option in it.
    const QPoint emptyFrameSpot(frame.width() / 2, frame.height() - 4);
    QTest::mouseClick(qtWidget(m_window->FrmZel), Qt::LeftButton, {}, emptyFrameSpot);
    QTest::mouseClick(qtWidget(m_window->Label1), Qt::LeftButton);
    QTest::mouseClick(qtWidget(m_window->LblPirkel), Qt::LeftButton);
    // The focus is still where it was at opening, although three widgets have been clicked.
    QCOMPARE(QApplication::focusWidget(), qtWidget(m_window->CmdZelvor));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
