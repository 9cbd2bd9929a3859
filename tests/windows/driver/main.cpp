// Starts the Windows program under Wine and checks it from outside its
// process, as a user and the system see it.
// Usage: wine zelvor_driver.exe <zelvor.exe> <assets folder> <handshake folder> <xdg-open log> [seed]
// (Unix paths, reached through the Z: drive). At the handshake it writes
// "ready" into the folder and waits for "done": meanwhile the X side checks
// what it alone can see and takes a screenshot.
#include "checks.h"
#include "program_file.h"
#include "input.h"
#include "random_events.h"
#include "screen.h"
#include "settle.h"
#include "zelvor_window.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int RandomEvents = 300;
// The button faces of the two games, compared channel by channel with no tolerance.
constexpr Pixel Red{255, 0, 0};
constexpr Pixel Green{19, 229, 19};
// The notice label, in client pixels: its stored place and a point on its text.
constexpr POINT OnNoticeLabel{250, 190};

// Turns /home/a/b into Z:\home\a\b. The path must be absolute, since nothing is put between the
// drive and its first character.
std::wstring windowsPath(const wchar_t *unixPath)
{
    std::wstring path = L"Z:";
    for (const wchar_t *c = unixPath; *c; ++c)
        path += *c == L'/' ? L'\\' : *c;
    return path;
}

// Tests the condition before the clock, so it runs at least once and a result that comes true
// during the last sleep still counts. The condition may have side effects: the search for the
// window stores its result from inside it.
bool waitUntil(const auto &condition, std::chrono::milliseconds timeout)
{
    const Clock::time_point end = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool fileExists(const std::wstring &path)
{
    // Only the attributes are asked for, so a folder counts as existing too.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int linesIn(const std::wstring &path)
{
    // A file that cannot be opened gives no lines, so a log that does not exist yet counts as 0.
    std::ifstream file{std::filesystem::path(path)};
    int lines = 0;
    for (std::string line; std::getline(file, line);)
        lines += !line.empty();
    return lines;
}

bool isDigit(int ball)
{
    return ball >= 0 && ball <= 9;
}

std::string pixelText(const Pixel &pixel)
{
    return std::to_string(pixel.red) + "," + std::to_string(pixel.green) + "," + std::to_string(pixel.blue);
}

void checkWindowFrame(Checks &checks, const ZelvorWindow &window)
{
    RECT client{};
    GetClientRect(window.main, &client);
    // GetClientRect puts the left and top at 0, so right and bottom are the width and height.
    checks.expect(client.right == 361 && client.bottom == 201,
                  "client area 361 x 201 (found " + std::to_string(client.right) + " x "
                          + std::to_string(client.bottom) + ")");
    const POINT origin = window.onScreen(0, 0);
    checks.expect(origin.x == 154 && origin.y == 138,
                  "client area at (154, 138) on the screen (found (" + std::to_string(origin.x) + ", "
                          + std::to_string(origin.y) + "))");

    const LONG_PTR style = GetWindowLongPtrW(window.main, GWL_STYLE);
    // WS_CAPTION is made of two bits, one of them the plain border's, so the whole mask is
    // compared: a nonzero result alone would also come from a window with only a border.
    checks.expect((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU), "a caption and a close box");
    checks.expect(!(style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)), "no maximise or minimise box");
    checks.expect(!(style & WS_THICKFRAME), "no sizing frame");

    wchar_t caption[64] = {};
    GetWindowTextW(window.main, caption, 64);
    checks.expect(std::wstring(caption) == L"Zelvor", "caption \"Zelvor\"");

    const RECT button = window.rectOf(window.button);
    // The button's box is in screen coordinates, so the client origin is taken off first: with the
    // origin at (154, 138), the box must start at (358, 278) on the screen.
    checks.expect(button.left - origin.x == 204 && button.top - origin.y == 140 && button.right - button.left == 133
                          && button.bottom - button.top == 33,
                  "the draw button's box: 133 x 33 at (204, 140) in the client area");
}

void checkStart(Checks &checks, const ZelvorWindow &window, const Shown &shown)
{
    checks.expect(shown.focus == window.button, "the focus is on the draw button at start");
    checks.expect(shown.checkedOption == 0, "Zelvor3 is chosen at start");
    checks.expect(shown.banner == 0, "the Zelvor3 banner shows at start");
    // The face is empty when the button has no single face colour; the comparison then fails and
    // the message says "mixed".
    checks.expect(shown.buttonFace == Red, "the draw button's face is exactly RGB(255, 0, 0) at start (found "
                                                   + (shown.buttonFace ? pixelText(*shown.buttonFace) : "mixed")
                                                   + ")");
    checks.expect(shown.balls[0] == Shown::Blank && shown.balls[1] == Shown::Blank && shown.balls[2] == Shown::Blank
                          && shown.balls[3] == Shown::Background,
                  "blank balls at positions 1 to 3 and the window's background at 4: " + shown.describe());
}

// The bevel's outermost right column and bottom row are the dark shadow:
// no channel above the middle, and not the face.
void checkBevel(Checks &checks, const ZelvorWindow &window, const Pixel &face)
{
    const RECT box = window.rectOf(window.button);
    const Picture button = screenPicture(box);
    auto dark = [&](const Pixel &pixel) {
        // Both faces used here already exceed 128 in one channel, red 255 or green 229. Comparing
        // with the face keeps the test meaningful for a dark face too, where a missing shadow
        // would otherwise pass.
        return !(pixel == face) && pixel.red <= 128 && pixel.green <= 128 && pixel.blue <= 128;
    };
    bool rightDark = true, bottomDark = true;
    for (int y = 0; y < button.height; ++y)
        rightDark = rightDark && dark(button.at(button.width - 1, y));
    for (int x = 0; x < button.width; ++x)
        bottomDark = bottomDark && dark(button.at(x, button.height - 1));
    checks.expect(rightDark && bottomDark, "the button's outermost right column and bottom row are dark");
}

// Clicks the notice label twice and counts the lines added to the log, one for each opening. The
// window's look is taken before and after, so the check works from whatever state the window is
// in.
void checkMakerPage(Checks &checks, const ZelvorWindow &window, const std::wstring &log)
{
    const POINT label = window.onScreen(OnNoticeLabel.x, OnNoticeLabel.y);
    // The log may already hold lines, so the openings are counted from here.
    const int before = linesIn(log);
    const Shown shownBefore = window.read();
    // Wine's browser bridge runs xdg-open a little after the shell call;
    // the second click waits past the double-click time, so it is a click.
    clickAt(label);
    const bool first = waitUntil([&] { return linesIn(log) == before + 1; }, 3000ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    clickAt(label);
    const bool second = waitUntil([&] { return linesIn(log) == before + 2; }, 3000ms);
    // The wait above ends as soon as the second line appears. This pause leaves time for a surplus
    // third one, and the count is then read again.
    std::this_thread::sleep_for(500ms);
    checks.expect(first && second && linesIn(log) == before + 2,
                  "two clicks on the notice label open the page twice (" + std::to_string(linesIn(log) - before)
                          + " openings)");
    std::ifstream file{std::filesystem::path(log)};
    // Covers the whole log, including lines from before these clicks. A line with anything besides
    // the address fails, and empty lines are passed over as they are in the count.
    bool allTheAddress = true;
    for (std::string line; std::getline(file, line);)
        allTheAddress = allTheAddress && (line.empty() || line == "https://pirkel.example/");
    checks.expect(allTheAddress, "each opening hands xdg-open the address https://pirkel.example/ alone");
    const Shown shownAfter = window.read();
    checks.expect(shownAfter.sameLook(shownBefore) && shownAfter.focus == shownBefore.focus,
                  "the window shows what it showed before the clicks, with the focus where it was");
}

} // namespace

// Returns 0 when every check passed, 1 when one failed and 2 for wrong usage. The order matters:
// the start look is checked before any input is sent, the first draw is held for the X side, and
// the second game is chosen before the random events, which may leave the window in either game.
int wmain(int argc, wchar_t *argv[])
{
    // argc counts the driver's own name: 5 means the four required arguments, 6 adds the seed.
    if (argc < 5 || argc > 6) {
        std::fprintf(stderr, "usage: zelvor_driver <zelvor.exe> <assets> <handshake folder> <xdg-open log> [seed]\n");
        return 2;
    }
    const std::wstring program = windowsPath(argv[1]);
    const std::wstring assets = windowsPath(argv[2]);
    const std::wstring handshake = windowsPath(argv[3]);
    const std::wstring log = windowsPath(argv[4]);
    // Without an argument the clock gives a different seed on each run. The random event messages
    // print it, so a failing sequence can be asked for again by passing that number.
    const std::uint32_t seed =
            argc == 6 ? static_cast<std::uint32_t>(std::wcstoul(argv[5], nullptr, 10))
                      : static_cast<std::uint32_t>(Clock::now().time_since_epoch().count());
    // readPicture creates its imaging factory through COM, which must be initialised on this
    // thread first.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Checks checks;

    checkProgramFile(checks, program, assets + L"\\zelvor.ico");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
    // the command line, so it gets the string's own buffer through data().
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!checks.expect(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process),
                       "zelvor.exe starts"))
        return 1;

    std::optional<ZelvorWindow> found;
    // The window appears some time after CreateProcessW returns, so the search is repeated for up
    // to ten seconds, and its last result stays in found.
    waitUntil([&] { return (found = ZelvorWindow::find(process.dwProcessId, process.dwThreadId)).has_value(); },
              10000ms);
    // The || stops at the first failure, so found is dereferenced only when it holds a window.
    // Either failure ends the program, which would otherwise outlive the driver.
    if (!checks.expect(found.has_value(), "its window shows, with the controls \"GO !\", \"Zelvor3\" and \"Zelvor4\"")
        || !checks.expect(found->loadPictures(assets), "the committed pictures are read")) {
        TerminateProcess(process.hProcess, 1);
        return 1;
    }
    const ZelvorWindow &window = *found;

    const Shown start = settle(window, [](const Shown &shown) { return shown.buttonFace == Red; }, 5000ms);
    checkWindowFrame(checks, window);
    checkStart(checks, window, start);
    checkBevel(checks, window, Red);

    // A draw in Zelvor3 for the X side's screenshot.
    SetForegroundWindow(window.main);
    // Keyboard input goes to the foreground window, so the program's window is brought forward
    // first.
    pressKey(VK_RETURN);
    auto drawnInZelvor3 = [](const Shown &shown) {
        return isDigit(shown.balls[0]) && isDigit(shown.balls[1]) && isDigit(shown.balls[2])
               && shown.balls[3] == Shown::Background;
    };
    const Shown drawn = settle(window, drawnInZelvor3);
    // The condition is applied again to the look that came back, so the check does not depend on
    // how the wait ended.
    checks.expect(drawnInZelvor3(drawn), "Enter draws: digit balls at positions 1 to 3, position 4 empty: "
                                                 + drawn.describe());

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the wait begins. No input is sent until "done" appears, which keeps the drawn balls in place
    // for the screenshot.
    std::ofstream(std::filesystem::path(handshake + L"\\ready")) << "ready\n";
    checks.expect(waitUntil([&] { return fileExists(handshake + L"\\done"); }, 20000ms),
                  "the X side's checks end");

    const RECT zelvor4 = window.rectOf(window.options[1]);
    // Near the option's left end at half its height: a box from (10, 40) to (110, 60) is clicked
    // at (30, 50).
    clickAt({zelvor4.left + 20, (zelvor4.top + zelvor4.bottom) / 2});
    const Shown green = settle(window, [](const Shown &shown) { return shown.buttonFace == Green; });
    checks.expect(green.buttonFace == Green, "after choosing Zelvor4 the face is exactly RGB(19, 229, 19) (found "
                                                     + (green.buttonFace ? pixelText(*green.buttonFace) : "mixed")
                                                     + ")");
    // Index 3 is the fourth position, which is plain background in the first game and must now
    // hold a blank ball.
    checks.expect(green.banner == 1 && green.checkedOption == 1 && green.balls[3] == Shown::Blank,
                  "Zelvor4: its banner, its option checked and four blank balls: " + green.describe());
    checkBevel(checks, window, Green);

    runRandomEvents(checks, window, RandomEvents, seed);
    checkMakerPage(checks, window, log);

    // Posting returns at once, so a program that hangs while closing cannot block the driver; the
    // wait below gives it ten seconds.
    PostMessageW(window.main, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
    // For a process still running, the exit code reads as STILL_ACTIVE, 259, and that is the
    // number the message then shows.
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &exitCode);
    checks.expect(ended && exitCode == 0,
                  "closing the window ends the program with exit code 0 (found " + std::to_string(exitCode) + ")");
    // Comes after the exit code is read, so the message does not report the code set by this
    // forced end.
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    std::printf("checks failed: %d\n", checks.failures());
    return checks.failures() == 0 ? 0 : 1;
}
