/*
 * Finds the program's window from outside and turns what it shows into a Shown value. find locates
 * the window and its three controls, loadPictures then supplies the reference pictures, and only
 * after both can read recognise balls and banners. Banner, balls and button colour come from one
 * copy of the screen, so the window must lie uncovered; the checked option and the focus are asked
 * of Windows.
 */
#include "zelvor_window.h"

#include "screen.h"

namespace {

// Places in client pixels, as the window's layout gives them in twips / 15.
constexpr int BallTop = 140;
// Balls 32 wide at a step of 36 leave 4 pixels between neighbours, so a crop never takes in part
// of the next ball.
constexpr int BallLefts[4] = {36, 72, 108, 144};
constexpr int BallSize = 32;
// Both boxes end at x = 353 and y = 82; the second starts 4 pixels further right and is 345 wide
// instead of 349.
constexpr RECT BannerBoxes[2] = {{4, 4, 4 + 349, 4 + 78}, {8, 4, 8 + 345, 4 + 78}};
// A stretched banner matches its scaled picture only so closely: the
// platform's scaler and ours need not agree on every pixel.
constexpr double BannerTolerance = 12.0;

// Text beyond 255 characters is cut off.
std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

struct Search
{
    DWORD processId;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration, so the first window that matches is kept.
BOOL CALLBACK findMain(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && textOf(window) == L"Zelvor") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows also visits children of children, so options nested in a frame are found. Radio
// buttons share the class Button with push buttons, which leaves the caption to tell them apart.
BOOL CALLBACK findControls(HWND child, LPARAM parameter)
{
    auto *window = reinterpret_cast<ZelvorWindow *>(parameter);
    if (_wcsicmp(classOf(child).c_str(), L"Button") != 0)
        return TRUE;
    const std::wstring text = textOf(child);
    if (text == L"GO !")
        window->button = child;
    else if (text == L"Zelvor3")
        window->options[0] = child;
    else if (text == L"Zelvor4")
        window->options[1] = child;
    return TRUE;
}

Pixel pixelOf(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The match is exact, pixel for pixel. A square that is neither a known ball nor wholly
// background, such as a ball only partly painted, gives Unknown.
int recogniseBall(const Picture &square, const std::array<Picture, 11> &balls, const Pixel &background)
{
    for (int index = 0; index < 11; ++index)
        if (square.pixels == balls[static_cast<size_t>(index)].pixels)
            return index;
    for (const Pixel &pixel : square.pixels)
        if (!(pixel == background))
            return Shown::Unknown;
    return Shown::Background;
}

} // namespace

std::string Shown::describe() const
{
    auto ball = [](int index) -> std::string {
        // The special values are tested first: 10 prints as blank, -1 as empty and -2 as a
        // question mark.
        if (index == Blank)
            return "blank";
        if (index == Background)
            return "empty";
        if (index == Unknown)
            return "?";
        return std::to_string(index);
    };
    std::string text = "banner " + std::to_string(banner) + ", button ";
    text += buttonFace ? std::to_string(buttonFace->red) + "," + std::to_string(buttonFace->green) + ","
                                 + std::to_string(buttonFace->blue)
                       : "mixed";
    text += ", balls";
    for (int index : balls)
        text += " " + ball(index);
    return text + ", option " + std::to_string(checkedOption) + " checked";
}

std::optional<ZelvorWindow> ZelvorWindow::find(DWORD processId, DWORD threadId)
{
    Search search{processId};
    EnumWindows(findMain, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return std::nullopt;
    ZelvorWindow window;
    window.main = search.found;
    window.threadId = threadId;
    EnumChildWindows(window.main, findControls, reinterpret_cast<LPARAM>(&window));
    // A window whose controls are not all there yet counts as not found, just like a missing
    // window.
    if (!window.button || !window.options[0] || !window.options[1])
        return std::nullopt;
    // The colour is taken once, here; read compares empty ball positions with it from then on.
    window.m_windowBackground = pixelOf(GetSysColor(COLOR_WINDOW));
    return window;
}

bool ZelvorWindow::loadPictures(const std::wstring &assetsFolder)
{
    for (int index = 0; index < 11; ++index) {
        const std::wstring name = index == Shown::Blank ? L"ball_blank" : L"ball_" + std::to_wstring(index);
        std::optional<Picture> ball = readPicture(assetsFolder + L"\\" + name + L".png");
        // recogniseBall compares whole pixel lists with 32 x 32 crops, so a picture of another
        // size could never match.
        if (!ball || ball->width != BallSize || ball->height != BallSize)
            return false;
        m_balls[static_cast<size_t>(index)] = std::move(*ball);
    }
    for (int game = 0; game < 2; ++game) {
        const RECT &box = BannerBoxes[game];
        // The banner is asked for at the size of its box, 349 x 78 for game 0, to be compared with
        // a crop of that size.
        std::optional<Picture> banner =
                readPicture(assetsFolder + L"\\banner_zelvor" + std::to_wstring(3 + game) + L".png",
                            box.right - box.left, box.bottom - box.top);
        if (!banner)
            return false;
        m_banners[static_cast<size_t>(game)] = std::move(*banner);
    }
    return true;
}

Shown ZelvorWindow::read() const
{
    Shown shown;
    // Everything judged by pixels below comes from this one picture; the option and focus queries
    // follow it and may see a slightly later moment.
    const Picture client = screenPicture(clientRectOnScreen(main));

    double nearest[2];
    for (int game = 0; game < 2; ++game) {
        const RECT &box = BannerBoxes[game];
        nearest[game] = meanDifference(client.crop(box.left, box.top, box.right - box.left, box.bottom - box.top),
                                       m_banners[static_cast<size_t>(game)]);
    }
    // The nearer banner wins only if it is also close enough: differences of 3 and 40 give banner
    // 0, while 15 and 40 give -1.
    const int closer = nearest[0] <= nearest[1] ? 0 : 1;
    if (nearest[closer] < BannerTolerance)
        shown.banner = closer;

    for (int position = 0; position < 4; ++position)
        shown.balls[static_cast<size_t>(position)] =
                recogniseBall(client.crop(BallLefts[position], BallTop, BallSize, BallSize), m_balls,
                              m_windowBackground);

    // Points of the face clear of the bevel, the focus rectangle and the caption.
    const RECT face = rectOf(button);
    // rectOf answers in screen coordinates, but the picture starts at the client origin, hence the
    // subtraction.
    const POINT clientOrigin = onScreen(0, 0);
    const int left = face.left - clientOrigin.x, top = face.top - clientOrigin.y;
    const int width = face.right - face.left, height = face.bottom - face.top;
    // The points lie 7 pixels in from the left and right edges: on a face 100 wide they are at x =
    // 7 and x = 92.
    const POINT samples[] = {{left + 7, top + 7},           {left + width - 8, top + 7},
                             {left + 7, top + height - 8},  {left + width - 8, top + height - 8},
                             {left + 7, top + height / 2},  {left + width - 8, top + height / 2}};
    const Pixel first = client.at(samples[0].x, samples[0].y);
    bool even = true;
    for (const POINT &sample : samples)
        even = even && client.at(sample.x, sample.y) == first;
    if (even)
        shown.buttonFace = first;

    // SendMessageW waits for the program's window to answer, so a program that hangs holds up the
    // read too.
    const bool checked[2] = {SendMessageW(options[0], BM_GETCHECK, 0, 0) == BST_CHECKED,
                             SendMessageW(options[1], BM_GETCHECK, 0, 0) == BST_CHECKED};
    shown.checkedOption = checked[0] == checked[1] ? -1 : (checked[0] ? 0 : 1);

    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set; after a failure the focus stays null.
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(threadId, &info))
        shown.focus = info.hwndFocus;
    return shown;
}

POINT ZelvorWindow::onScreen(int clientX, int clientY) const
{
    POINT point{clientX, clientY};
    ClientToScreen(main, &point);
    return point;
}

RECT ZelvorWindow::rectOf(HWND control) const
{
    RECT rect{};
    GetWindowRect(control, &rect);
    return rect;
}

POINT ZelvorWindow::centreOf(HWND control) const
{
    const RECT rect = rectOf(control);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
