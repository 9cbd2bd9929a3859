#include "main_window.h"

#include "forms/arithmetic.h"
#include "forms/color.h"
#include "forms/desktop.h"
#include "forms/random.h"
#include "main_layout.h"
#include "zel.h"

#include <string>

namespace {

// The multiplier that turns a random value into a digit, in single precision.
constexpr float Multiplier = 10.0f;

// The maker's home page, opened from the notice label.
constexpr char MakerPageAddress[] = "https://pirkel.example/";

} // namespace

Main::Main()
    : forms::Form(mainLayout()),
      CmdZelvor(control<forms::CommandButton>("CmdZelvor")),
      FrmZel(control<forms::Frame>("FrmZel")),
      Opt3(controlArray<forms::OptionButton>("Opt3")),
      LblPirkel(control<forms::Label>("LblPirkel")),
      Label1(control<forms::Label>("Label1")),
      Img1(controlArray<forms::Image>("Img1")),
      Img2(controlArray<forms::Image>("Img2")),
      Img3(controlArray<forms::Image>("Img3")),
      Img4(controlArray<forms::Image>("Img4")),
      Img5(controlArray<forms::Image>("Img5"))
{
    onLoad([this] { PrepareWindow(); });
    onClick(CmdZelvor, [this] { DrawDigits(); });
    onClick(Opt3, [this](const int16_t &Index) { SelectGame(Index); });
    onClick(LblPirkel, [this] { OpenMakerPage(); });
}

std::array<int16_t, 4> Main::drawnDigits() const
{
    return {DrawnDigits.position1.toInt16(), DrawnDigits.position2.toInt16(),
            DrawnDigits.position3.toInt16(), DrawnDigits.position4};
}

void Main::hideBallItem(int16_t index)
{
    Img1.Item(index)->setVisible(false);
    Img2.Item(index)->setVisible(false);
    Img3.Item(index)->setVisible(false);
    Img4.Item(index)->setVisible(false);
}

void Main::DrawDigits()
{
    forms::reseedRandom();

    PictureIndex = 0;
    while (PictureIndex <= 9) {
        hideBallItem(PictureIndex);
        forms::increment(PictureIndex);
    }

    // The products stay in double precision: narrowed to single, the values
    // just below 0.7 and 0.9 would give 7 and 9 instead of 6 and 8.
    DrawnDigits.position1 = static_cast<float>(forms::integerPart(forms::multiply(forms::nextRandom(), Multiplier)));
    DrawnDigits.position2 = static_cast<float>(forms::integerPart(forms::multiply(forms::nextRandom(), Multiplier)));
    DrawnDigits.position3 = static_cast<float>(forms::integerPart(forms::multiply(forms::nextRandom(), Multiplier)));
    DrawnDigits.position4 = forms::integerPartInt16(forms::multiply(forms::nextRandom(), Multiplier));

    switch (GameMode) {
    case 1:
        hideBallItem(10);
        Img1.Item(DrawnDigits.position1.toInt16())->setVisible(true);
        Img2.Item(DrawnDigits.position2.toInt16())->setVisible(true);
        Img3.Item(DrawnDigits.position3.toInt16())->setVisible(true);
        Img4.Item(DrawnDigits.position4)->setVisible(true);
        break;
    case 0:
        // The fourth digit is drawn all the same, and not shown.
        hideBallItem(10);
        Img1.Item(DrawnDigits.position1.toInt16())->setVisible(true);
        Img2.Item(DrawnDigits.position2.toInt16())->setVisible(true);
        Img3.Item(DrawnDigits.position3.toInt16())->setVisible(true);
        break;
    }
}

void Main::PrepareWindow()
{
    forms::reseedRandom();

    Opt3.Item(0)->setValue(true);

    Img5.Item(0)->setVisible(true);
    Img5.Item(1)->setVisible(false);

    CmdZelvor->setBackColor(forms::RGB(255, 0, 0));

    // Item 10 too: the stored layout shows every picture, the blank balls included.
    PictureIndex = 0;
    while (PictureIndex <= 10) {
        hideBallItem(PictureIndex);
        forms::increment(PictureIndex);
    }

    switch (GameMode) {
    case 0:
        Img1.Item(10)->setVisible(true);
        Img2.Item(10)->setVisible(true);
        Img3.Item(10)->setVisible(true);
        Img4.Item(10)->setVisible(false);
        break;
    case 1:
        Img1.Item(10)->setVisible(true);
        Img2.Item(10)->setVisible(true);
        Img3.Item(10)->setVisible(true);
        Img4.Item(10)->setVisible(true);
        break;
    }
}

void Main::SelectGame(const int16_t &Index)
{
    GameMode = Index;

    PictureIndex = 0;
    while (PictureIndex <= 9) {
        hideBallItem(PictureIndex);
        forms::increment(PictureIndex);
    }

    switch (GameMode) {
    case 0:
        Img5.Item(0)->setVisible(true);
        Img5.Item(1)->setVisible(false);
        CmdZelvor->setBackColor(forms::RGB(255, 0, 0));
        Img1.Item(10)->setVisible(true);
        Img2.Item(10)->setVisible(true);
        Img3.Item(10)->setVisible(true);
        Img4.Item(10)->setVisible(false);
        break;
    case 1:
        Img5.Item(1)->setVisible(true);
        Img5.Item(0)->setVisible(false);
        CmdZelvor->setBackColor(forms::RGB(19, 229, 19));
        Img1.Item(10)->setVisible(true);
        Img2.Item(10)->setVisible(true);
        Img3.Item(10)->setVisible(true);
        Img4.Item(10)->setVisible(true);
        break;
    }
}

void Main::OpenMakerPage()
{
    const Zel::WindowHandle window = hWnd();

    // The shell takes narrow copies in the system's code page; they are freed
    // when the handler returns. The empty ones are valid pointers to a NUL.
    const std::string operation = forms::toSystemCodePage("open");
    const std::string file = forms::toSystemCodePage(MakerPageAddress);
    const std::string parameters = forms::toSystemCodePage("");
    const std::string directory = forms::toSystemCodePage("");

    // Whether the page opened is not looked at.
    Zel::ShellExecuteA(window, operation.c_str(), file.c_str(), parameters.c_str(), directory.c_str(), 1);
}
