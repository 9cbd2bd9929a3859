/*
 * Describes the program's main window as constant data: its form settings and 52 control records,
 * with no drawing or event handling. A small helper builds the 44 ball records from a name, an
 * index and a left edge, while the other eight are written out in full. The records are gathered
 * in one table, the form record refers to that table, and a single accessor hands out the result.
 * All of it is built at compile time, so callers get the same read-only object without any set-up
 * call.
 */
#include "main_layout.h"

#include <array>

namespace {

using forms::ControlClass;
using forms::ControlRecord;
using forms::FontRecord;
using forms::FontWeightBold;
using forms::FontWeightRegular;
using forms::RGB;
using forms::SystemColor;

// The letters ＭＳ and Ｐ in these face names are full-width characters, so retyping them in ASCII
// gives a different string that a lookup by name need not match.
constexpr const char *MonospacedGothic = "ＭＳ ゴシック";
constexpr const char *ProportionalGothic = "ＭＳ Ｐゴシック";
constexpr const char *RoundedGothic = "ＤＦＰ中丸ゴシック体";
constexpr const char *PopFace = "ＤＦPOP1体W5";

// The position in this list is the control index: entry 7 is the digit 7 and entry 10 the blank,
// so reordering it would put wrong digits on the balls.
constexpr std::array<const char *, 11> BallPictures = {
    "ball_0.png", "ball_1.png", "ball_2.png", "ball_3.png",
    "ball_4.png", "ball_5.png", "ball_6.png", "ball_7.png",
    "ball_8.png", "ball_9.png", "ball_blank.png",
};

constexpr int BallTop = 2100;
// The ball pictures are 32 pixels square, so 480 makes 15 layout units to a pixel.
constexpr int BallSize = 480;

// Item k of a ball position holds the ball of digit k, item 10 the blank ball.
constexpr ControlRecord ball(const char *name, int16_t index, int left)
{
    // The index picks the picture too. As the table below is constexpr, an index outside 0 to 10
    // stops the build instead of reading past the list.
    return {.name = name,
            .index = index,
            .kind = ControlClass::Image,
            .place = {left, BallTop, BallSize, BallSize},
            .picture = BallPictures[static_cast<size_t>(index)]};
}

// Neighbouring positions are 540 apart, the ball's 480 plus a gap of 60; the fourth ends at 2160 +
// 480 = 2640, left of the button at 3060.
constexpr int Img1Left = 540;
constexpr int Img2Left = 1080;
constexpr int Img3Left = 1620;
constexpr int Img4Left = 2160;

constexpr FontRecord OptionFont{ProportionalGothic, 9, FontWeightRegular, false};

// Controls that share a name are told apart by index, not by their place here: Opt3 item 1 comes
// before item 0. Tab order likewise comes from tabIndex. The option buttons' places are offsets
// inside FrmZel, so 240, 300 lies at 720, 1620 on the form. The size must follow the number of
// entries: too small fails to compile, too large leaves default records at the end.
constexpr std::array<ControlRecord, 52> Controls = {{
    {.name = "CmdZelvor",
     .kind = ControlClass::CommandButton,
     .place = {3060, 2100, 1995, 495},
     .caption = "GO !",
     .font = FontRecord{MonospacedGothic, 18, FontWeightBold, true},
     .backColor = SystemColor(0),
     .tabIndex = 1,
     .isDefault = true,
     .graphical = true},
    {.name = "FrmZel",
     .kind = ControlClass::Frame,
     .place = {480, 1320, 4395, 615},
     .caption = "Zelvor",
     .font = OptionFont,
     .backColor = SystemColor(9),
     .tabIndex = 0},
    {.name = "Opt3",
     .index = 1,
     .kind = ControlClass::OptionButton,
     .container = "FrmZel",
     .place = {2580, 300, 1335, 180},
     .caption = "Zelvor4",
     .font = OptionFont,
     .backColor = SystemColor(9),
     .tabIndex = 3},
    {.name = "Opt3",
     .index = 0,
     .kind = ControlClass::OptionButton,
     .container = "FrmZel",
     .place = {240, 300, 1335, 180},
     .caption = "Zelvor3",
     .font = OptionFont,
     .backColor = SystemColor(9),
     .tabIndex = 2,
     .value = true},
    {.name = "LblPirkel",
     .kind = ControlClass::Label,
     .place = {3600, 2760, 1545, 195},
     .caption = "(C) Pirkel",
     .font = FontRecord{RoundedGothic, 9, FontWeightBold, false},
     .tabIndex = 5,
     .autoSize = true,
     .transparent = true,
     .mouseIcon = "hand.cur"},
    {.name = "Label1",
     .kind = ControlClass::Label,
     .place = {120, 2760, 945, 180},
     .caption = "Ver.1.0.0",
     .font = FontRecord{MonospacedGothic, 9, FontWeightBold, true},
     .foreColor = RGB(255, 0, 0),
     .tabIndex = 4,
     .autoSize = true,
     .transparent = true},
    ball("Img1", 10, Img1Left), ball("Img1", 9, Img1Left), ball("Img1", 8, Img1Left),
    ball("Img1", 7, Img1Left), ball("Img1", 6, Img1Left), ball("Img1", 5, Img1Left),
    ball("Img1", 4, Img1Left), ball("Img1", 3, Img1Left), ball("Img1", 2, Img1Left),
    ball("Img1", 1, Img1Left), ball("Img1", 0, Img1Left),
    ball("Img4", 10, Img4Left), ball("Img4", 9, Img4Left), ball("Img4", 8, Img4Left),
    ball("Img4", 7, Img4Left), ball("Img4", 6, Img4Left), ball("Img4", 5, Img4Left),
    ball("Img4", 4, Img4Left), ball("Img4", 3, Img4Left), ball("Img4", 2, Img4Left),
    ball("Img4", 1, Img4Left),
    ball("Img3", 10, Img3Left), ball("Img3", 9, Img3Left), ball("Img3", 8, Img3Left),
    ball("Img3", 7, Img3Left), ball("Img3", 6, Img3Left), ball("Img3", 5, Img3Left),
    ball("Img3", 4, Img3Left), ball("Img3", 3, Img3Left), ball("Img3", 2, Img3Left),
    ball("Img3", 1, Img3Left),
    ball("Img2", 10, Img2Left), ball("Img2", 9, Img2Left), ball("Img2", 8, Img2Left),
    ball("Img2", 7, Img2Left), ball("Img2", 6, Img2Left), ball("Img2", 5, Img2Left),
    ball("Img2", 4, Img2Left), ball("Img2", 3, Img2Left), ball("Img2", 2, Img2Left),
    ball("Img2", 1, Img2Left), ball("Img2", 0, Img2Left),
    ball("Img3", 0, Img3Left),
    ball("Img4", 0, Img4Left),
    {.name = "Img5",
     .index = 1,
     .kind = ControlClass::Image,
     .place = {120, 60, 5175, 1170},
     .stretch = true,
     .picture = "banner_zelvor4.png"},
    {.name = "Img5",
     .index = 0,
     .kind = ControlClass::Image,
     .place = {60, 60, 5235, 1170},
     .stretch = true,
     .picture = "banner_zelvor3.png"},
}};

constexpr forms::FormLayout Layout = {
    .form = {.caption = "Zelvor",
             .clientArea = {2310, 2070, 5415, 3015},
             .borderStyle = forms::BorderStyle::FixedDialog,
             .maxButton = false,
             .minButton = false,
             .showInTaskbar = false,
             .backColor = SystemColor(5),
             .font = {PopFace, 9, FontWeightRegular, false},
             .icon = "zelvor.ico"},
    .controls = Controls,
};

} // namespace

// The reference stays valid for the whole run, since the layout has static storage.
const forms::FormLayout &mainLayout()
{
    return Layout;
}
