#include "shown_pictures.h"

#include "forms/error_handling.h"
#include "forms/runtime_error.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QTest>

// Thousands of random clicks on the window, checked after each against a small
// model of the game: which game is chosen, what was drawn last, and whether
// the balls show that draw or the blank balls of the game.
class TestGameModel : public QObject
{
    Q_OBJECT

private slots:
    void randomEventsKeepTheWindowConsistent();
};

namespace {

struct Model
{
    int16_t game = 0;
    std::array<int16_t, 4> digits{0, 0, 0, 0};
    bool showingDraw = false;
};

enum class Event { Press, Option0, Option1, Notice };

} // namespace

void TestGameModel::randomEventsKeepTheWindowConsistent()
{
    int errors = 0;
    const forms::ErrorHandler previous =
            forms::setErrorHandler([&errors](const forms::RuntimeError &, QWidget *) { ++errors; });
    QObject sink;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "deleteLater");

    Main window;
    window.raiseLoad();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator events(seed);
    Model model;
    constexpr int eventCount = 5000;
    for (int step = 0; step < eventCount; ++step) {
        const auto event = static_cast<Event>(events.bounded(4));
        const std::array<int16_t, 4> digitsBefore = window.drawnDigits();
        switch (event) {
        case Event::Press:
            QTest::mouseClick(window.CmdZelvor, Qt::LeftButton);
            model.digits = window.drawnDigits();
            model.showingDraw = true;
            break;
        case Event::Option0:
        case Event::Option1:
            model.game = event == Event::Option0 ? 0 : 1;
            QTest::mouseClick(window.Opt3.Item(model.game), Qt::LeftButton);
            model.showingDraw = false;
            QCOMPARE(window.drawnDigits(), digitsBefore);
            break;
        case Event::Notice:
            QTest::mouseClick(window.LblPirkel, Qt::LeftButton);
            QCOMPARE(window.drawnDigits(), digitsBefore);
            break;
        }

        const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
        const ShownPictures shown = shownPictures(window);
        QVERIFY2(shown.banner == QList<int>{model.game}, qPrintable(where));
        QVERIFY2(window.gameMode() == model.game, qPrintable(where));
        QVERIFY2(window.Opt3.Item(model.game)->value(), qPrintable(where));
        QVERIFY2(window.CmdZelvor->backColor() == (model.game == 0 ? forms::RGB(255, 0, 0) : forms::RGB(19, 229, 19)),
                 qPrintable(where));
        const int usedPositions = model.game == 0 ? 3 : 4;
        for (int position = 0; position < 4; ++position) {
            const QList<int> expected = position >= usedPositions ? QList<int>{}
                    : model.showingDraw ? QList<int>{model.digits[static_cast<size_t>(position)]}
                                        : QList<int>{10};
            QVERIFY2(shown.balls[static_cast<size_t>(position)] == expected,
                     qPrintable(QStringLiteral("%1, position %2").arg(where).arg(position + 1)));
        }
    }

    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    forms::setErrorHandler(previous);
    QCOMPARE(errors, 0);
}

QTEST_MAIN(TestGameModel)
#include "tst_game_model.moc"
