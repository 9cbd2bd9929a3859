#pragma once

#include "child_control.h"
#include "color.h"
#include "forms/controls.h"

namespace forms::win32 {

// A radio button of the platform. The options in one container form one
// group: the dialog manager moves the choice with the arrow keys, and Tab
// stops at the chosen option.
class OptionButton final : public NativeControl<forms::OptionButton>
{
public:
    explicit OptionButton(const ControlContext &context);

    void setValue(bool value) override;
    bool value() const override;

    void notified(WORD code) override;
    HBRUSH colors(HDC dc) override;

    // Gives the tab stop of the group to its chosen option, or to the first
    // when none is chosen.
    void updateTabStops() const;

private:
    Color m_color;
    SolidBrush m_background;
};

} // namespace forms::win32
