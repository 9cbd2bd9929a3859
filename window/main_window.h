#pragma once

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/variant.h"

#include <array>
#include <cstdint>

// The program's one window: the draw button, the game frame with its two
// options, four ball positions, the banners and the two labels, with the game
// state that passes from one event to the next.
class Main : public forms::Form
{
public:
    Main();

    // The event handlers, bound in the constructor.
    void DrawDigits();
    void PrepareWindow();
    void SelectGame(const int16_t &Index);
    void OpenMakerPage();

    int16_t gameMode() const { return GameMode; }
    int16_t pictureIndex() const { return PictureIndex; }
    // The digits of the last draw as the handlers read them: 0 before the first.
    std::array<int16_t, 4> drawnDigits() const;

    forms::CommandButton *const CmdZelvor;
    forms::Frame *const FrmZel;
    const forms::ControlArray<forms::OptionButton> Opt3;
    forms::Label *const LblPirkel;
    forms::Label *const Label1;
    const forms::ControlArray<forms::Image> Img1;
    const forms::ControlArray<forms::Image> Img2;
    const forms::ControlArray<forms::Image> Img3;
    const forms::ControlArray<forms::Image> Img4;
    const forms::ControlArray<forms::Image> Img5;

private:
    // Hides the item with this index at ball positions 1 to 4, in that order.
    void hideBallItem(int16_t index);

    // Positions 1 to 3 hold their digits as single-precision values in
    // variants, position 4 as a 16-bit integer; all read as item indexes.
    struct Digits
    {
        forms::Variant position1;
        forms::Variant position2;
        forms::Variant position3;
        int16_t position4 = 0;
    };

    // The loop counter that the three handlers walking the ball positions share.
    int16_t PictureIndex = 0;
    Digits DrawnDigits;
    // 0 for Zelvor3, 1 for Zelvor4.
    int16_t GameMode = 0;
};
