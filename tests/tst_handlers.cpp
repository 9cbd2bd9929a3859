/*
 * Runs the handlers of Main through real mouse clicks and checks the pictures, digits, colours and
 * option values that result. init() makes a new window with a scripted random source and an error
 * recorder; a test then usually raises Load, scripts the values, and calls press() or choose(),
 * which show the window first if needed. cleanup() fails a test that leaves a run-time error in
 * the recorder, so a test that provokes one must clear it. Balls holds, for each of the four
 * positions, the indices of the pictures that are visible there.
 */
#include "scripted_random.h"
#include "shown_pictures.h"

#include "recorded_errors.h"
#include "web_pages.h"

#include <QTest>

#include <memory>
#include <vector>

using Digits = std::array<int16_t, 4>;
using Balls = std::array<QList<int>, 4>;

namespace {

// One element, the picture index 10, which is the blank ball; pictures 0 to 9 show the digits.
// Braces matter here, as QList<int>(10) would be a list of ten zeros.
const QList<int> Blank{10};
// No picture visible at the position, which is not the same as a blank ball.
const QList<int> Nothing{};

} // namespace

class TestHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateAtCreation();
    void stateAfterLoad();
    void valuesGiveDigits_data();
    void valuesGiveDigits();
    void drawShowsDigits_data();
    void drawShowsDigits();
    void drawReseedsAndTakesFourValues();
    void twoDrawsInARow();
    void choiceSetsTheGame_data();
    void choiceSetsTheGame();
    void choosingTheChosenOptionAgainClearsTheDraw();
    void anOptionTakesAClickAnywhereInItsBox();
    void zelvor3AfterZelvor4LeavesPositionFourEmpty();
    void clicksElsewhereRunNothing();
    void runtimeErrorEndsTheHandlerAndTheWindowGoesOn();

private:
    void showWindow();
    void press();
    void choose(int16_t index);

    std::unique_ptr<ScriptedRandom> m_random;
    std::unique_ptr<Main> m_window;
    std::unique_ptr<RecordedErrors> m_errors;
};

// The recorder and the script are in place before the window is made, so they also cover whatever
// its construction does.
void TestHandlers::init()
{
    m_errors = std::make_unique<RecordedErrors>();
    m_random = std::make_unique<ScriptedRandom>();
    m_window = std::make_unique<Main>();
}

// The window goes first, while the script and the recorder still exist. The list is read before
// its owner is destroyed, and the check comes last because a failing QVERIFY2 returns at once and
// would skip the resets.
void TestHandlers::cleanup()
{
    m_window.reset();
    m_random.reset();
    const bool noErrors = m_errors->list().empty();
    m_errors.reset();
    QVERIFY2(noErrors, "a handler raised a run-time error");
}

// Shown on first use, so a test that only inspects state needs no visible window. The wait makes
// sure that the window is on screen before a click is sent.
void TestHandlers::showWindow()
{
    if (qtWindow(*m_window)->isVisible())
        return;
    qtWindow(*m_window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow(*m_window)));
}

void TestHandlers::press()
{
    showWindow();
    QTest::mouseClick(qtWidget(m_window->CmdZelvor), Qt::LeftButton);
}

void TestHandlers::choose(int16_t index)
{
    showWindow();
    QTest::mouseClick(qtWidget(m_window->Opt3.Item(index)), Qt::LeftButton);
}

void TestHandlers::stateAtCreation()
{
    QCOMPARE(m_window->gameMode(), int16_t(0));
    QCOMPARE(m_window->pictureIndex(), int16_t(0));
    // The inner parentheses keep the commas between the braces from being read as separators of
    // macro arguments.
    QCOMPARE(m_window->drawnDigits(), (Digits{0, 0, 0, 0}));
    // the stored layout hides nothing
    const ShownPictures shown = shownPictures(*m_window);
    // Eleven pictures lie at each position, ten digits and the blank ball, and before Load they
    // are all visible, as are both banners.
    for (const QList<int> &position : shown.balls)
        QCOMPARE(position.size(), 11);
    QCOMPARE(shown.banner, (QList<int>{0, 1}));
}

void TestHandlers::stateAfterLoad()
{
    m_window->raiseLoad();

    const ShownPictures shown = shownPictures(*m_window);
    QCOMPARE(shown.balls, (Balls{Blank, Blank, Blank, Nothing}));
    QCOMPARE(shown.banner, QList<int>{0});
    QCOMPARE(m_window->CmdZelvor->backColor(), forms::RGB(255, 0, 0));
    QVERIFY(m_window->Opt3.Item(0)->value());
    QVERIFY(!m_window->Opt3.Item(1)->value());
    QCOMPARE(m_window->gameMode(), int16_t(0));
    // One past the last picture, 10. After a draw or a choice the other tests expect 10 here.
    QCOMPARE(m_window->pictureIndex(), int16_t(11));
    QCOMPARE(m_window->drawnDigits(), (Digits{0, 0, 0, 0}));
    QCOMPARE(m_random->reseeds, 1);
    // Load seeds the generator but takes no value from it.
    QCOMPARE(m_random->taken, 0);
}

void TestHandlers::valuesGiveDigits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("digit");

    QTest::newRow("zero") << 0.0f << 0;
    // The digit is the whole part of ten times the value. The nearest float to 0.1 lies just above
    // it and gives 1, while those nearest to 0.7 and 0.9 lie just below and give 6 and 8, not 7
    // and 9.
    QTest::newRow("nearest to 0.1") << 0.1f << 1;
    QTest::newRow("a half") << 0.5f << 5;
    QTest::newRow("nearest to 0.7, just below it") << 0.7f << 6;
    // The very next float after 0.7f already gives 7, so these two rows enclose the step between
    // the digits.
    QTest::newRow("just above 0.7") << std::nextafter(0.7f, 1.0f) << 7;
    QTest::newRow("nearest to 0.9, just below it") << 0.9f << 8;
    QTest::newRow("largest below 1") << 1.0f - 0x1p-24f << 9;
}

void TestHandlers::valuesGiveDigits()
{
    QFETCH(float, value);
    QFETCH(int, digit);

    // the same value at every position: positions 1 to 3 pass through a
    // variant, position 4 through a 16-bit integer, and all must agree
    m_window->raiseLoad();
    m_random->script({value, value, value, value});
    press();
    const int16_t d = static_cast<int16_t>(digit);
    QCOMPARE(m_window->drawnDigits(), (Digits{d, d, d, d}));
}

void TestHandlers::drawShowsDigits_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<Balls>("balls");

    // The fourth value, 0.9f, would give an 8, but in game 0 no ball is shown for it. The next row
    // has the same values in game 1, where the 8 appears.
    QTest::newRow("Zelvor3: three digits, position 4 empty")
            << 0 << QList<float>{0.3f, 0.0f, 0.7f, 0.9f} << Balls{{{3}, {0}, {6}, {}}};
    QTest::newRow("Zelvor4: four digits") << 1 << QList<float>{0.3f, 0.0f, 0.7f, 0.9f} << Balls{{{3}, {0}, {6}, {8}}};
    QTest::newRow("Zelvor3: the same digit at every position")
            << 0 << QList<float>{0.75f, 0.75f, 0.75f, 0.75f} << Balls{{{7}, {7}, {7}, {}}};
    QTest::newRow("Zelvor4: nines") << 1 << QList<float>{0.95f, 0.99f, 0.9999f, 1.0f - 0x1p-24f}
                                     << Balls{{{9}, {9}, {9}, {9}}};
}

void TestHandlers::drawShowsDigits()
{
    QFETCH(int, game);
    QFETCH(QList<float>, values);
    QFETCH(Balls, balls);

    m_window->raiseLoad();
    // Game 0 needs no click, as Load has chosen it already.
    if (game == 1)
        choose(1);
    m_random->script(values);
    press();

    const ShownPictures shown = shownPictures(*m_window);
    QCOMPARE(shown.balls, balls);
    QCOMPARE(shown.banner, QList<int>{game});
    QCOMPARE(m_window->gameMode(), int16_t(game));
    QCOMPARE(m_window->pictureIndex(), int16_t(10));
    QCOMPARE(m_window->CmdZelvor->backColor(), game == 0 ? forms::RGB(255, 0, 0) : forms::RGB(19, 229, 19));
    QVERIFY(m_window->Opt3.Item(static_cast<int16_t>(game))->value());
}

void TestHandlers::drawReseedsAndTakesFourValues()
{
    m_window->raiseLoad();
    m_random->script({0.1f, 0.2f, 0.3f, 0.4f});
    press();
    QCOMPARE(m_random->reseeds, 2); // at Load and at the press
    QCOMPARE(m_random->taken, 4);   // Zelvor3 draws the fourth digit too
    QCOMPARE(m_window->drawnDigits(), (Digits{1, 2, 3, 4}));
}

void TestHandlers::twoDrawsInARow()
{
    m_window->raiseLoad();
    choose(1);
    // Four values for each press. The second four give 5, 2, 8 and 0, and one picture per position
    // proves that those of the first draw were hidden again.
    m_random->script({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.2f, 0.8f, 0.0f});
    press();
    press();
    QCOMPARE(shownPictures(*m_window).balls, (Balls{{{5}, {2}, {8}, {0}}}));
    QCOMPARE(m_window->drawnDigits(), (Digits{5, 2, 8, 0}));
}

void TestHandlers::choiceSetsTheGame_data()
{
    QTest::addColumn<bool>("drawFirst");
    QTest::addColumn<int>("index");
    QTest::addColumn<Balls>("balls");

    QTest::newRow("Zelvor4 before any draw") << false << 1 << Balls{Blank, Blank, Blank, Blank};
    QTest::newRow("Zelvor4 after a draw") << true << 1 << Balls{Blank, Blank, Blank, Blank};
    QTest::newRow("Zelvor3 before any draw") << false << 0 << Balls{Blank, Blank, Blank, Nothing};
    QTest::newRow("Zelvor3 after a draw") << true << 0 << Balls{Blank, Blank, Blank, Nothing};
}

void TestHandlers::choiceSetsTheGame()
{
    QFETCH(bool, drawFirst);
    QFETCH(int, index);
    QFETCH(Balls, balls);

    m_window->raiseLoad();
    // The other option is chosen first, so that the choice under test starts from the opposite
    // game: for index 1 this is 0, for index 0 it is 1.
    const int16_t other = static_cast<int16_t>(1 - index);
    choose(other);
    Digits digits{0, 0, 0, 0};
    if (drawFirst) {
        m_random->script({0.4f, 0.3f, 0.2f, 0.1f});
        press();
        digits = {4, 3, 2, 1};
    }

    choose(static_cast<int16_t>(index));

    const ShownPictures shown = shownPictures(*m_window);
    QCOMPARE(shown.balls, balls);
    QCOMPARE(shown.banner, QList<int>{index});
    QCOMPARE(m_window->CmdZelvor->backColor(), index == 0 ? forms::RGB(255, 0, 0) : forms::RGB(19, 229, 19));
    QCOMPARE(m_window->gameMode(), int16_t(index));
    QCOMPARE(m_window->pictureIndex(), int16_t(10));
    // A choice blanks the balls but keeps the stored digits: after a draw they are still 4, 3, 2,
    // 1, and without one they are zeros.
    QCOMPARE(m_window->drawnDigits(), digits);
    QVERIFY(m_window->Opt3.Item(static_cast<int16_t>(index))->value());
    QVERIFY(!m_window->Opt3.Item(other)->value());
}

void TestHandlers::choosingTheChosenOptionAgainClearsTheDraw()
{
    m_window->raiseLoad();
    m_random->script({0.1f, 0.2f, 0.3f, 0.4f});
    press();
    // Load has chosen option 0 already, so this click changes no value, yet it must run the
    // handler and clear the balls.
    choose(0);
    QCOMPARE(shownPictures(*m_window).balls, (Balls{Blank, Blank, Blank, Nothing}));
    QCOMPARE(m_window->gameMode(), int16_t(0));
    QCOMPARE(m_window->drawnDigits(), (Digits{1, 2, 3, 4}));
}

void TestHandlers::anOptionTakesAClickAnywhereInItsBox()
{
    m_window->raiseLoad();
    showWindow();
    forms::qt::OptionButton *zelvor4 = qtWidget(m_window->Opt3.Item(1));
    // the right end of the box, past the end of the caption
    QTest::mouseClick(zelvor4, Qt::LeftButton, {}, QPoint(zelvor4->width() - 2, zelvor4->height() / 2));
    QCOMPARE(m_window->gameMode(), int16_t(1));
    QVERIFY(zelvor4->value());
}

void TestHandlers::zelvor3AfterZelvor4LeavesPositionFourEmpty()
{
    m_window->raiseLoad();
    choose(1);
    // The first draw puts a 4 at position four. After the change to game 0 the second draw must
    // not bring a ball back there, although its fourth digit, 9 from 0.95f, is still stored.
    m_random->script({0.1f, 0.2f, 0.3f, 0.4f, 0.65f, 0.75f, 0.85f, 0.95f});
    press();
    choose(0);
    press();
    QCOMPARE(shownPictures(*m_window).balls, (Balls{{{6}, {7}, {8}, {}}}));
    QCOMPARE(m_window->drawnDigits(), (Digits{6, 7, 8, 9}));
}

void TestHandlers::clicksElsewhereRunNothing()
{
    // the maker page must not really open from a test
    const WebPages pages;

    m_window->raiseLoad();
    choose(1);
    m_random->script({0.1f, 0.2f, 0.3f, 0.4f});
    press();
    // Taken after a draw in game 1, so that a stray draw, choice or Load would change something
    // that can be seen.
    const ShownPictures before = shownPictures(*m_window);
    const int reseeds = m_random->reseeds;

    QTest::mouseClick(qtWidget(m_window->FrmZel), Qt::LeftButton);
    QTest::mouseClick(qtWidget(m_window->Label1), Qt::LeftButton);
    QTest::mouseClick(qtWidget(m_window->LblPirkel), Qt::LeftButton);
    // Both pictures clicked are visible ones: the banner of game 1, and the 2 that the value 0.2f
    // has put at position two.
    QTest::mouseClick(qtWidget(m_window->Img5.Item(1)), Qt::LeftButton);
    QTest::mouseClick(qtWidget(m_window->Img2.Item(2)), Qt::LeftButton);

    QCOMPARE(shownPictures(*m_window).balls, before.balls);
    QCOMPARE(shownPictures(*m_window).banner, before.banner);
    QCOMPARE(m_window->gameMode(), int16_t(1));
    QCOMPARE(m_window->pictureIndex(), int16_t(10));
    QCOMPARE(m_window->drawnDigits(), (Digits{1, 2, 3, 4}));
    QCOMPARE(m_random->reseeds, reseeds);
}

void TestHandlers::runtimeErrorEndsTheHandlerAndTheWindowGoesOn()
{
    m_window->raiseLoad();
    // a value outside the generator's range makes the draw ask for a ball
    // that does not exist
    m_random->script({0.1f, 1.5f, 0.3f, 0.4f});
    press();

    QCOMPARE(m_errors->list().size(), size_t(1));
    QCOMPARE(m_errors->list().front().number(), forms::ErrorNumber::ControlArrayElementMissing);
    // The error was expected; left in the list it would make cleanup() fail the test.
    m_errors->clear();
    // the handler stopped at position 2: position 1 shows its digit, the
    // blank balls are gone, and position 3 was never reached
    QCOMPARE(shownPictures(*m_window).balls, (Balls{{{1}, {}, {}, {}}}));

    // The next press must start afresh with these values and clear what the broken draw left on
    // show.
    m_random->script({0.5f, 0.6f, 0.9f, 0.1f});
    press();
    QCOMPARE(shownPictures(*m_window).balls, (Balls{{{5}, {6}, {8}, {}}}));
    QCOMPARE(m_window->drawnDigits(), (Digits{5, 6, 8, 1}));
}

QTEST_MAIN(TestHandlers)
#include "tst_handlers.moc"
