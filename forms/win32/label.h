#pragma once

#include "child_control.h"
#include "color.h"
#include "forms/controls.h"

#include <optional>

namespace forms::win32 {

// A static text of the platform that tells its container of a click. An
// automatically sized label takes the size of its text on one line; a
// transparent one paints no background.
class Label final : public NativeControl<forms::Label>
{
public:
    explicit Label(const ControlContext &context);
    ~Label() override;

    void notified(WORD code) override;
    HBRUSH colors(HDC dc) override;
    HCURSOR cursor() const override { return m_cursor; }

private:
    void fitToText(HFONT font);

    bool m_transparent;
    Color m_foreColor;
    Color m_backColor;
    SolidBrush m_background;
    HCURSOR m_cursor = nullptr;
};

} // namespace forms::win32
