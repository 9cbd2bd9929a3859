#pragma once

#include "child_control.h"
#include "forms/controls.h"

namespace forms::win32 {

// A window of our own that paints its picture: stretched to fill its box, or
// at its own size from the top-left corner.
class Image final : public NativeControl<forms::Image>
{
public:
    explicit Image(const ControlContext &context);

    static constexpr wchar_t WindowClass[] = L"forms.Image";
    static void registerClass();

private:
    static LRESULT CALLBACK windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc) const;

    PictureCache &m_pictures;
    const char *m_picture;
    bool m_stretch;
};

} // namespace forms::win32
