#pragma once

#include "child_control.h"
#include "forms/controls.h"

#include <windows.h>

namespace forms::win32 {

// A picture that the window paints into its box, stretched to fill it or at
// its own size from the top-left corner. It has no window of the platform:
// the window has dozens of pictures, and a child window each would cost the
// start-up a window apiece that only ever shows a bitmap.
class Image final : public forms::Image
{
public:
    explicit Image(const ControlContext &context);

    void setVisible(bool visible) override;
    bool visible() const override { return m_visible; }

    // Paints the picture if it shows and meets the part of the window to paint.
    void paint(HDC dc, const RECT &toPaint) const;

private:
    HWND m_container;
    PictureCache &m_pictures;
    const char *m_picture;
    bool m_stretch;
    RECT m_box;
    bool m_visible = true;
};

} // namespace forms::win32
