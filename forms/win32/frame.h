#pragma once

#include "child_control.h"
#include "color.h"
#include "forms/controls.h"

namespace forms::win32 {

// A group box of the platform that holds controls of its own: it passes
// their notifications on to them and fills its inside in its colour.
class Frame final : public NativeControl<forms::Frame>
{
public:
    explicit Frame(const ControlContext &context);

    HBRUSH colors(HDC dc) override;

private:
    static LRESULT CALLBACK containerProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    Color m_color;
    SolidBrush m_background;
};

} // namespace forms::win32
