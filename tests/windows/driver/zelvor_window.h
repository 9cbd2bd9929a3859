#pragma once

#include "picture.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>

// What the window shows at one moment, read from the screen and from its
// controls; nothing here comes from the program's own state.
struct Shown
{
    static constexpr int Blank = 10;
    static constexpr int Background = -1;
    static constexpr int Unknown = -2;

    int banner = -1;                 // 0 or 1, -1 when neither banner is recognised
    std::optional<Pixel> buttonFace; // empty when the face is not of one colour
    std::array<int, 4> balls{};      // 0 to 9 a digit ball, Blank, Background or Unknown
    int checkedOption = -1;          // 0 or 1, -1 for none or both
    HWND focus = nullptr;

    bool sameLook(const Shown &other) const
    {
        return banner == other.banner && buttonFace == other.buttonFace && balls == other.balls
               && checkedOption == other.checkedOption;
    }
    std::string describe() const;
};

// The program's window and the controls that the driver works, found from
// outside by class and text, and the pictures that it should show.
class ZelvorWindow
{
public:
    // Looks for a visible top-level window captioned "Zelvor" of the process.
    static std::optional<ZelvorWindow> find(DWORD processId, DWORD threadId);

    // Reads the committed pictures from the assets folder; false if one is missing.
    bool loadPictures(const std::wstring &assetsFolder);

    Shown read() const;
    // The screen point at a place of the client area.
    POINT onScreen(int clientX, int clientY) const;
    POINT centreOf(HWND control) const;
    RECT rectOf(HWND control) const;

    HWND main = nullptr;
    HWND button = nullptr;
    std::array<HWND, 2> options{};
    DWORD threadId = 0;

private:
    std::array<Picture, 11> m_balls;
    std::array<Picture, 2> m_banners;
    Pixel m_windowBackground;
};
