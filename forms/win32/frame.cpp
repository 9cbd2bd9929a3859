#include "frame.h"

#include "exception_guard.h"

#include <commctrl.h>

namespace forms::win32 {

Frame::Frame(const ControlContext &context)
    : m_color(context.record.backColor.value_or(SystemColor(COLOR_BTNFACE))), m_background(m_color)
{
    // The dialog manager looks inside for Tab and the arrow keys.
    create(context, L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT);
    SetWindowSubclass(handle(), containerProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

HBRUSH Frame::colors(HDC dc)
{
    SetBkColor(dc, toColorRef(m_color));
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return m_background.handle();
}

LRESULT CALLBACK Frame::containerProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data)
{
    return guarded<LRESULT>(0, [&]() -> LRESULT {
        if (message == WM_ERASEBKGND) {
            RECT inside;
            GetClientRect(handle, &inside);
            FillRect(reinterpret_cast<HDC>(wParam), &inside, reinterpret_cast<Frame *>(data)->m_background.handle());
            return TRUE;
        }
        LRESULT result = 0;
        if (routeToChild(message, wParam, lParam, result))
            return result;
        return DefSubclassProc(handle, message, wParam, lParam);
    });
}

} // namespace forms::win32
