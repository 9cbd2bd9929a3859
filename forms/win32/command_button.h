#pragma once

#include "child_control.h"
#include "color.h"
#include "forms/controls.h"

#include <string>

namespace forms::win32 {

// A push button of the platform. A graphical one is owner-drawn: the
// platform's buttons ignore a background brush, so the program paints the
// face in its exact colour, with the bevel, the pressed look and the focus
// rectangle.
class CommandButton final : public NativeControl<forms::CommandButton>
{
public:
    explicit CommandButton(const ControlContext &context);

    void setBackColor(Color color) override;
    Color backColor() const override { return m_backColor; }

    void notified(WORD code) override;
    void drawItem(const DRAWITEMSTRUCT &item) override;

private:
    // A second click in quick succession is one more press, not a double click
    // that the owner-drawn button would report without pressing.
    static LRESULT CALLBACK pressOnDoubleClick(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    std::wstring m_caption;
    HFONT m_font = nullptr;
    Color m_backColor = SystemColor(COLOR_BTNFACE);
    SolidBrush m_face;
};

} // namespace forms::win32
