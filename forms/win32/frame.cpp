/*
 * Creates a group box that acts as container for other controls. Its procedure erases the inside
 * in the frame's colour, offers the remaining messages to the child controls through
 * routeToChild(), and leaves the rest to the button class. colors() answers the colour request
 * about the frame itself, which comes by way of its own container.
 */
#include "frame.h"

#include "exception_guard.h"

namespace forms::win32 {

Frame::Frame(const ControlContext &context)
    : m_color(context.record.backColor.value_or(SystemColor(COLOR_BTNFACE))), m_background(m_color)
{
    // The dialog manager looks inside for Tab and the arrow keys.
    create(context, L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT);
    subclass(containerProc);
}

HBRUSH Frame::colors(HDC dc)
{
    SetBkColor(dc, toColorRef(m_color));
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return m_background.handle();
}

LRESULT CALLBACK Frame::containerProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guarded<LRESULT>(0, [&]() -> LRESULT {
        // Null when the window carries no Frame in its property; erasing then falls to the class
        // procedure.
        const auto *frame = dynamic_cast<const Frame *>(fromHandle(handle));
        if (message == WM_ERASEBKGND && frame) {
            RECT inside;
            GetClientRect(handle, &inside);
            FillRect(reinterpret_cast<HDC>(wParam), &inside, frame->m_background.handle());
            // Tells the platform that the background is done, so it does not erase it again.
            return TRUE;
        }
        LRESULT result = 0;
        if (routeToChild(message, wParam, lParam, result))
            return result;
        return callClassProc(handle, message, wParam, lParam);
    });
}

} // namespace forms::win32
