/*
 * Clicks and types into a real main window and checks that a left click on LblPirkel hands the
 * maker's address to the shell and leaves the window as it was. QtTest runs init and cleanup
 * around every data row, so each row gets a fresh window, a fresh recorder of opened addresses and
 * one of run-time errors. Without a replacement the click travels through Zel::ShellExecuteA to
 * m_pages; after Zel::replaceShellExecuteA it ends in one of the local functions, which share
 * shellCalls and shellResult. The tests that look for side effects take stateOf before and after
 * the clicks and then let verifyNextDrawAsUsual play one more draw.
 */
#include "qt_widgets.h"
#include "recorded_errors.h"
#include "web_pages.h"

#include "window/main_window.h"
#include "window/zel.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Compared as text with the encoded address and with the raw string the shell receives, so even a
// dropped trailing slash would fail.
const QString MakerPage = QStringLiteral("https://pirkel.example/");

// One call that reached the shell, with every text copied out while it lived.
struct ShellCall
{
    Zel::WindowHandle window = 0;
    // An empty optional means the caller passed a null pointer, while a held empty string means it
    // passed "". argumentsReachTheShell depends on that difference.
    std::optional<std::string> operation;
    std::optional<std::string> file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    std::int32_t showCommand = 0;
};

// Kept outside the test class because recordShellCall is a plain function with no object to write
// to. init empties it, so the entries belong to the current row.
std::vector<ShellCall> shellCalls;
// What recordShellCall answers. ShellExecute reports success with a value above 32, so 42 is a
// success and the 31 set by one failure row is not.
std::int32_t shellResult = 42;

// Building a std::string from a null pointer is undefined, hence the test before the copy.
std::optional<std::string> copied(const char *text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// Passes nothing on, so m_pages stays empty while this function is installed.
std::int32_t recordShellCall(Zel::WindowHandle window, const char *operation, const char *file,
                             const char *parameters, const char *directory, std::int32_t showCommand)
{
    shellCalls.push_back({window, copied(operation), copied(file), copied(parameters), copied(directory),
                          showCommand});
    return shellResult;
}

// There is no return statement, so this relies on bindingFailed leaving by way of the raised
// error. The matching row expects that error as DllLoadFailed.
std::int32_t failToLoadLibrary(Zel::WindowHandle, const char *, const char *, const char *, const char *,
                               std::int32_t)
{
    Zel::bindingFailed(Zel::BindingFailure::LibraryMissing, "shell32.dll", "ShellExecuteA");
}

// Like failToLoadLibrary, but the error expected from it is DllEntryPointMissing.
std::int32_t failToFindEntryPoint(Zel::WindowHandle, const char *, const char *, const char *, const char *,
                                  std::int32_t)
{
    Zel::bindingFailed(Zel::BindingFailure::EntryPointMissing, "shell32.dll", "ShellExecuteA");
}

// Everything of the window that a handler could change.
struct WindowState
{
    int16_t gameMode = 0;
    std::array<int16_t, 4> drawnDigits{};
    // One flag per image, laid end to end from Img1 to Img5, so two states can be compared entry
    // by entry.
    std::vector<bool> shown;
    forms::Color drawColor = 0;
    // The rendered pixels, which reveal a change that none of the other fields covers.
    QImage look;
};

WindowState stateOf(Main &window)
{
    WindowState state{window.gameMode(), window.drawnDigits(), {}, window.CmdZelvor->backColor(),
                      qtWindow(window)->grab().toImage()};
    // upperBound() is the last valid index, hence <= in the loop. isVisibleTo asks about
    // visibility relative to the window, so the answer does not depend on whether the window
    // itself is on screen.
    for (const auto *array : {&window.Img1, &window.Img2, &window.Img3, &window.Img4, &window.Img5}) {
        for (int16_t index = 0; index <= array->upperBound(); ++index)
            state.shown.push_back(qtWidget(array->Item(index))->isVisibleTo(qtWindow(window)));
    }
    return state;
}

// The one visible item of a ball position, or -1 when none is.
int shownItem(const forms::ControlArray<forms::Image> &position, const QWidget *window)
{
    int shown = -1;
    for (int16_t index = 0; index <= position.upperBound(); ++index) {
        if (qtWidget(position.Item(index))->isVisibleTo(window)) {
            // Two visible images give -2, which matches neither a digit from 0 to 9 nor the -1 of
            // an unused position, so the comparison in verifyNextDrawAsUsual fails.
            if (shown != -1)
                return -2;
            shown = index;
        }
    }
    return shown;
}

enum class Input { LeftClick, RightClick, MiddleClick, Key };
// NoWebHandler keeps the usual route and takes m_pages away; the other three install a replacement
// function.
enum class Shell { NoWebHandler, ReportsFailure, LibraryMissing, EntryPointMissing };

} // namespace

// Lets these types travel through the columns of the data tables. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Shell)
Q_DECLARE_METATYPE(std::optional<forms::ErrorNumber>)

class MakerPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest pairs a test with the slot of the same name ending in _data and runs it once for each
    // row added there.
    void clicksOpenThePageAndChangeNothing_data();
    void clicksOpenThePageAndChangeNothing();
    void argumentsReachTheShell();
    void aFailedOpenShowsNothing_data();
    void aFailedOpenShowsNothing();
    void onlyTheMouseOpensThePage_data();
    void onlyTheMouseOpensThePage();
    void desktopOpensOnlyAbsoluteAddresses_data();
    void desktopOpensOnlyAbsoluteAddresses();
    void x11HandsTheAddressToXdgOpen_data();
    void x11HandsTheAddressToXdgOpen();

private:
    // Not a slot, so QtTest does not run it as a test of its own.
    void verifyNextDrawAsUsual();

    std::unique_ptr<Main> m_window;
    // Stands in for the desktop's handler of web addresses; gone, there is none.
    std::optional<WebPages> m_pages;
    std::unique_ptr<RecordedErrors> m_errors;
};

// The recorders are in place before the window is built, and cleanup drops them after it, so they
// span its whole life.
void MakerPageTest::init()
{
    m_pages.emplace();
    m_errors = std::make_unique<RecordedErrors>();
    shellCalls.clear();
    shellResult = 42;

    m_window = std::make_unique<Main>();
    m_window->raiseLoad();
    qtWindow(*m_window)->show();
    // Clicks and grabs need a window that is really on screen. If this fails, QtTest does not run
    // the test function for the row.
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow(*m_window)));
}

// Runs after a failed row too. That is why the replacement is taken out here and not at the end of
// a test: the next row may count on addresses reaching m_pages.
void MakerPageTest::cleanup()
{
    m_window.reset();
    Zel::replaceShellExecuteA(nullptr);
    m_errors.reset();
    m_pages.reset();
}

void MakerPageTest::verifyNextDrawAsUsual()
{
    Main &window = *m_window;
    // Read before the click, so the check below shows that drawing does not switch the game.
    const int16_t game = window.gameMode();
    QTest::mouseClick(qtWidget(window.CmdZelvor), Qt::LeftButton);

    QCOMPARE(window.gameMode(), game);
    const std::array<int16_t, 4> digits = window.drawnDigits();
    const std::array<const forms::ControlArray<forms::Image> *, 4> positions{&window.Img1, &window.Img2,
                                                                             &window.Img3, &window.Img4};
    for (size_t position = 0; position < positions.size(); ++position) {
        QVERIFY(digits[position] >= 0 && digits[position] <= 9);
        // Game 0 uses three positions and game 1 all four. In game 0 the fourth digit must still
        // lie within 0 to 9, but shownItem has to give -1 for Img4.
        const bool used = position < 3 || game == 1;
        QCOMPARE(shownItem(*positions[position], qtWindow(window)), used ? digits[position] : -1);
    }
}

void MakerPageTest::clicksOpenThePageAndChangeNothing_data()
{
    QTest::addColumn<int16_t>("game");
    QTest::addColumn<bool>("drawFirst");
    QTest::addColumn<int>("clicks");

    // The game number serves both as the index of the Opt3 button to click and as the value
    // gameMode() must report.
    QTest::newRow("Zelvor3 at start, one click") << int16_t(0) << false << 1;
    QTest::newRow("Zelvor3 after a draw, two clicks") << int16_t(0) << true << 2;
    QTest::newRow("Zelvor4, one click") << int16_t(1) << false << 1;
    QTest::newRow("Zelvor4 after a draw, three clicks") << int16_t(1) << true << 3;
}

void MakerPageTest::clicksOpenThePageAndChangeNothing()
{
    QFETCH(int16_t, game);
    QFETCH(bool, drawFirst);
    QFETCH(int, clicks);
    Main &window = *m_window;

    QTest::mouseClick(qtWidget(window.Opt3.Item(game)), Qt::LeftButton);
    if (drawFirst)
        QTest::mouseClick(qtWidget(window.CmdZelvor), Qt::LeftButton);
    // Taken after the game is chosen and the optional draw made, so that a difference found later
    // can come only from the label clicks.
    const WindowState before = stateOf(window);

    for (int click = 0; click < clicks; ++click)
        QTest::mouseClick(qtWidget(window.LblPirkel), Qt::LeftButton);

    QCOMPARE(m_pages->opened().size(), qsizetype(clicks));
    for (const QUrl &address : m_pages->opened())
        QCOMPARE(address.toString(QUrl::FullyEncoded), MakerPage);
    QVERIFY(m_errors->list().empty());

    const WindowState after = stateOf(window);
    // Compared with the row's value instead of the earlier state, which also proves that the Opt3
    // click took effect.
    QCOMPARE(after.gameMode, game);
    QCOMPARE(after.drawnDigits, before.drawnDigits);
    QCOMPARE(after.shown, before.shown);
    QCOMPARE(after.drawColor, before.drawColor);
    QCOMPARE(after.look, before.look);

    verifyNextDrawAsUsual();
    // Counted again because the extra draw must not open the page either.
    QCOMPARE(m_pages->opened().size(), qsizetype(clicks));
}

void MakerPageTest::argumentsReachTheShell()
{
    Zel::replaceShellExecuteA(recordShellCall);

    QTest::mouseClick(qtWidget(m_window->LblPirkel), Qt::LeftButton);

    // Has to come first: QCOMPARE leaves the test on a mismatch, and front() on an empty vector is
    // undefined.
    QCOMPARE(shellCalls.size(), size_t(1));
    const ShellCall &call = shellCalls.front();
    // Without this check the next comparison would also pass if both handles were 0.
    QVERIFY(call.window != 0);
    QCOMPARE(call.window, Zel::WindowHandle(m_window->hWnd()));
    QCOMPARE(call.operation, std::optional<std::string>("open"));
    QCOMPARE(call.file, std::optional<std::string>(MakerPage.toStdString()));
    // Empty texts, not null pointers.
    QCOMPARE(call.parameters, std::optional<std::string>(""));
    QCOMPARE(call.directory, std::optional<std::string>(""));
    QCOMPARE(call.showCommand, 1);
    QVERIFY(m_pages->opened().isEmpty());
}

void MakerPageTest::aFailedOpenShowsNothing_data()
{
    QTest::addColumn<Shell>("shell");
    QTest::addColumn<std::optional<forms::ErrorNumber>>("error");

    // An empty error column means the failure must pass without a run-time error; the last two
    // rows name the error that each click must raise.
    QTest::newRow("no handler for web addresses") << Shell::NoWebHandler << std::optional<forms::ErrorNumber>();
    QTest::newRow("the shell reports failure") << Shell::ReportsFailure << std::optional<forms::ErrorNumber>();
    QTest::newRow("shell32 cannot be loaded")
            << Shell::LibraryMissing << std::optional<forms::ErrorNumber>(forms::ErrorNumber::DllLoadFailed);
    QTest::newRow("ShellExecuteA is missing from shell32")
            << Shell::EntryPointMissing
            << std::optional<forms::ErrorNumber>(forms::ErrorNumber::DllEntryPointMissing);
}

void MakerPageTest::aFailedOpenShowsNothing()
{
    QFETCH(Shell, shell);
    QFETCH(std::optional<forms::ErrorNumber>, error);
    Main &window = *m_window;

    switch (shell) {
    case Shell::NoWebHandler:
        // Offscreen there is no desktop to hand the address to; Qt says so,
        // once for each click, and the program shows nothing.
        m_pages.reset();
        // Each ignoreMessage call covers one message and fails the test if that message does not
        // come, so the count has to match the two label clicks below.
        for (int click = 0; click < 2; ++click)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not support .*openUrl")));
        break;
    case Shell::ReportsFailure:
        shellResult = 31;
        Zel::replaceShellExecuteA(recordShellCall);
        break;
    case Shell::LibraryMissing:
        Zel::replaceShellExecuteA(failToLoadLibrary);
        break;
    case Shell::EntryPointMissing:
        Zel::replaceShellExecuteA(failToFindEntryPoint);
        break;
    }
    QTest::mouseClick(qtWidget(window.CmdZelvor), Qt::LeftButton);
    const WindowState before = stateOf(window);
    // A message box would show up as an additional top-level widget.
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();

    QTest::mouseClick(qtWidget(window.LblPirkel), Qt::LeftButton);
    // The second click shows that the first failure left the label working. A broken binding
    // therefore yields two errors, not one.
    QTest::mouseClick(qtWidget(window.LblPirkel), Qt::LeftButton);

    // A failed binding is a run-time error for the run time's default
    // handling; a failed open is nothing the program reports.
    QCOMPARE(m_errors->list().size(), size_t(error ? 2 : 0));
    // Dereferencing error is sound here: the size check above lets the list hold entries only when
    // the row names an error.
    for (const forms::RuntimeError &raised : m_errors->list())
        QCOMPARE(raised.number(), *error);
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
    // m_pages is empty in the NoWebHandler row, so it is tested before use.
    QVERIFY(!m_pages || m_pages->opened().isEmpty());

    const WindowState after = stateOf(window);
    QCOMPARE(after.gameMode, before.gameMode);
    QCOMPARE(after.drawnDigits, before.drawnDigits);
    QCOMPARE(after.shown, before.shown);
    QCOMPARE(after.look, before.look);
    verifyNextDrawAsUsual();
}

void MakerPageTest::onlyTheMouseOpensThePage_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("opens");

    const QKeyCombination none;
    QTest::newRow("left click") << Input::LeftClick << none << 1;
    QTest::newRow("right click") << Input::RightClick << none << 0;
    QTest::newRow("middle click") << Input::MiddleClick << none << 0;
    QTest::newRow("Return") << Input::Key << QKeyCombination(Qt::Key_Return) << 0;
    QTest::newRow("Space") << Input::Key << QKeyCombination(Qt::Key_Space) << 0;
    QTest::newRow("Alt+P") << Input::Key << QKeyCombination(Qt::AltModifier, Qt::Key_P) << 0;
    QTest::newRow("Alt+C") << Input::Key << QKeyCombination(Qt::AltModifier, Qt::Key_C) << 0;
}

void MakerPageTest::onlyTheMouseOpensThePage()
{
    QFETCH(Input, input);
    QFETCH(QKeyCombination, key);
    QFETCH(int, opens);
    Main &window = *m_window;
    QApplication::setActiveWindow(qtWindow(window));
    // QApplication::focusWidget() gives null while no window of the program is active, and the key
    // rows need a focused widget.
    QVERIFY(QTest::qWaitForWindowActive(qtWindow(window)));

    switch (input) {
    case Input::LeftClick:
        QTest::mouseClick(qtWidget(window.LblPirkel), Qt::LeftButton);
        break;
    case Input::RightClick:
        QTest::mouseClick(qtWidget(window.LblPirkel), Qt::RightButton);
        break;
    case Input::MiddleClick:
        QTest::mouseClick(qtWidget(window.LblPirkel), Qt::MiddleButton);
        break;
    case Input::Key:
        // Every tab stop in turn, and the label itself, which takes no focus.
        for (int stop = 0; stop < 6; ++stop) {
            // Asked anew in each round, because Tab, or the key under test, may have moved the
            // focus.
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY(focused != qtWidget(window.LblPirkel));
            QTest::keyClick(focused, key.key(), key.keyboardModifiers());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // keyClick delivers to the widget it is given, focused or not, so this reaches the label
        // directly.
        QTest::keyClick(qtWidget(window.LblPirkel), key.key(), key.keyboardModifiers());
        break;
    }

    QCOMPARE(m_pages->opened().size(), qsizetype(opens));
}

void MakerPageTest::desktopOpensOnlyAbsoluteAddresses_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");

    const QByteArray page = MakerPage.toUtf8();
    QTest::newRow("open an absolute address") << QByteArray("open") << page << 42;
    QTest::newRow("another verb") << QByteArray("print") << page << 31;
    // QByteArray() is null and reaches the call as a null pointer, whereas QByteArray("") reaches
    // it as an empty text.
    QTest::newRow("no verb") << QByteArray() << page << 31;
    QTest::newRow("a relative address") << QByteArray("open") << QByteArray("pirkel.example/") << 31;
    QTest::newRow("an empty address") << QByteArray("open") << QByteArray("") << 31;
    QTest::newRow("no address") << QByteArray("open") << QByteArray() << 31;
    // The blank inside the host name makes this an invalid address although it has a scheme.
    QTest::newRow("not an address") << QByteArray("open") << QByteArray("https://pirkel example/") << 31;
}

void MakerPageTest::desktopOpensOnlyAbsoluteAddresses()
{
    QFETCH(QByteArray, operation);
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    // constData() of a null QByteArray points to an empty text, so null has to be passed on
    // explicitly. The pointers stay valid because the fetched arrays outlive the call.
    const auto text = [](const QByteArray &bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };

    QCOMPARE(Zel::ShellExecuteA(1, text(operation), text(file), "", "", 1), result);

    // A result of 42 requires one opened page, a result of 31 none.
    QCOMPARE(m_pages->opened().size(), qsizetype(result > 32 ? 1 : 0));
    if (result > 32)
        QCOMPARE(m_pages->opened().front(), QUrl(QString::fromUtf8(file)));
}

void MakerPageTest::x11HandsTheAddressToXdgOpen_data()
{
    QTest::addColumn<QString>("address");

    // The null string selects the route through the label; the other row calls Zel::ShellExecuteA
    // directly.
    QTest::newRow("a click on the notice label") << QString();
    QTest::newRow("characters that a command shell would read")
            << QStringLiteral("https://pirkel.example/a;b?q=$(id)&r='x'");
}

// Under X11 the address goes to xdg-open as one argument of its own, started
// without a command shell. A stand-in xdg-open on the PATH records what it got.
void MakerPageTest::x11HandsTheAddressToXdgOpen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server; CTest runs it under Xvfb");
    QFETCH(QString, address);
    // With the recorder gone, the address goes on to the platform's own handling.
    m_pages.reset();

    // Qt keeps the path of the handler it found first, so one stand-in serves the run.
    static QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString received = bin.filePath(QStringLiteral("received"));
    // The directory is static and outlives a row, so a file left by the previous row would end the
    // wait below at once.
    QFile::remove(received);
    QFile xdgOpen(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(xdgOpen.open(QIODevice::WriteOnly));
    // Writes the argument count and then each argument on its own line. The output goes to a .part
    // file that is renamed when complete, so the waiting test cannot read half a file.
    xdgOpen.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"" + received.toUtf8()
                  + "\"\n");
    xdgOpen.close();
    QVERIFY(xdgOpen.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    qunsetenv("DEFAULT_BROWSER");

    QUrl expected(MakerPage);
    if (address.isNull()) {
        QTest::mouseClick(qtWidget(m_window->LblPirkel), Qt::LeftButton);
    } else {
        QVERIFY(Zel::ShellExecuteA(1, "open", address.toUtf8().constData(), "", "", 1) > 32);
        expected = QUrl(address, QUrl::StrictMode);
    }

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 10000);
    qputenv("PATH", path);
    QFile got(received);
    QVERIFY(got.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = got.readAll().split('\n');
    // The count "1" shows that the address was not split. For the second row the next line must
    // hold the whole address, with ;, $( ) and & intact.
    QCOMPARE(lines.value(0), QByteArray("1"));
    QCOMPARE(QUrl::fromEncoded(lines.value(1)), expected);
}

QTEST_MAIN(MakerPageTest)
#include "tst_maker_page.moc"
