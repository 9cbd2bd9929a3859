#include "image.h"

#include "application.h"
#include "exception_guard.h"
#include "pictures.h"

namespace forms::win32 {

Image::Image(const ControlContext &context)
    : m_pictures(context.pictures), m_picture(context.record.picture), m_stretch(context.record.stretch)
{
    create(context, WindowClass, 0);
}

void Image::registerClass()
{
    registerWindowClass(WindowClass, windowProc);
}

LRESULT CALLBACK Image::windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guarded<LRESULT>(0, [&]() -> LRESULT {
        switch (message) {
        case WM_ERASEBKGND:
            // The picture covers the box; what it leaves shows the window behind.
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(handle, &paint);
            if (const auto *image = dynamic_cast<const Image *>(fromHandle(handle)))
                image->paint(dc);
            EndPaint(handle, &paint);
            return 0;
        }
        default:
            return DefWindowProcW(handle, message, wParam, lParam);
        }
    });
}

void Image::paint(HDC dc) const
{
    HBITMAP picture = m_pictures.bitmap(m_picture);
    if (!picture)
        return;
    BITMAP size{};
    GetObjectW(picture, sizeof(size), &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture);
    if (m_stretch) {
        RECT box;
        GetClientRect(handle(), &box);
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, box.right, box.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    } else {
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    }
    SelectObject(source, previous);
    DeleteDC(source);
}

} // namespace forms::win32
