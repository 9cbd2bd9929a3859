#pragma once

#include "color.h"
#include "font.h"

#include <cstdint>
#include <optional>
#include <span>

namespace forms {

constexpr int TwipsPerPixel = 15; // at 96 dots per inch

struct PixelRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr PixelRect toPixels() const
    {
        return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
    }
};

enum class ControlClass { CommandButton, Frame, OptionButton, Label, Image };

// Sizable is the platform's default; fixed dialog gives a frame the user cannot resize.
enum class BorderStyle { Sizable = 2, FixedDialog = 3 };

constexpr int16_t NotInArray = -1;
constexpr int NoTabStop = -1;

// One control, or one item of a control array, as stored.
struct ControlRecord
{
    const char *name = nullptr;
    int16_t index = NotInArray;
    ControlClass kind = ControlClass::Label;
    const char *container = nullptr; // nullptr: the window itself
    TwipRect place;
    const char *caption = nullptr;    // UTF-8
    std::optional<FontRecord> font = std::nullopt;
    std::optional<Color> backColor = std::nullopt;
    std::optional<Color> foreColor = std::nullopt;
    int tabIndex = NoTabStop;
    bool isDefault = false;   // the window's default button
    bool graphical = false;   // a button drawn in its BackColor
    bool value = false;       // an option chosen at creation
    bool autoSize = false;    // a label sized to its caption
    bool transparent = false; // BackStyle 0: no background painted
    bool stretch = false;     // a picture scaled to fill its box
    const char *picture = nullptr;   // file name of a picture in assets/
    const char *mouseIcon = nullptr; // file name of a custom cursor in assets/
};

// The window's own stored properties.
struct FormRecord
{
    const char *caption = nullptr;
    TwipRect clientArea;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool maxButton = true;
    bool minButton = true;
    bool showInTaskbar = true;
    Color backColor = SystemColor(15);
    FontRecord font;
    const char *icon = nullptr; // file name of an icon in assets/
};

struct FormLayout
{
    FormRecord form;
    std::span<const ControlRecord> controls; // in stored order: the order of creation
};

} // namespace forms
