#pragma once

#include "forms/layout.h"

#include <windows.h>

namespace forms::win32 {

class FontSet;
class PictureCache;

// What a control is made from: its record, the window that holds it and the
// resources that the window shares between its controls.
struct ControlContext
{
    const ControlRecord &record;
    HWND container;
    int id;
    FontSet &fonts;
    PictureCache &pictures;
};

// A child window of the platform as its container sees it: the container
// hands it the notifications, colour requests and paint requests that the
// platform sends about it.
class ChildControl
{
public:
    ChildControl() = default;
    ChildControl(const ChildControl &) = delete;
    ChildControl &operator=(const ChildControl &) = delete;
    virtual ~ChildControl();

    HWND handle() const { return m_handle; }

    // WM_COMMAND with this notification code.
    virtual void notified(WORD) {}
    // WM_CTLCOLORSTATIC or WM_CTLCOLORBTN: the brush of the background, the
    // device context set up for the text; nullptr leaves it to the platform.
    virtual HBRUSH colors(HDC) { return nullptr; }
    // WM_DRAWITEM of an owner-drawn control.
    virtual void drawItem(const DRAWITEMSTRUCT &) {}
    // The cursor while the pointer is over the control; nullptr for the ordinary one.
    virtual HCURSOR cursor() const { return nullptr; }

    static ChildControl *fromHandle(HWND handle);

protected:
    // Creates the control's window in its container at its stored place.
    HWND create(const ControlContext &context, LPCWSTR windowClass, DWORD style, DWORD extendedStyle = 0);
    // Puts a window procedure of the control's own before its class's, which
    // gets what the control's own hands on through callClassProc. The
    // user32 way, so the program needs no common controls library.
    void subclass(WNDPROC windowProc);
    static LRESULT callClassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND m_handle = nullptr;
};

// The container's part: a message about a child control goes to that
// control. True when it was one and result holds the answer.
bool routeToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);

// The face's Visible over the child window's own visibility flag.
template<typename Face>
class NativeControl : public Face, public ChildControl
{
public:
    void setVisible(bool visible) override { ShowWindow(handle(), visible ? SW_SHOWNA : SW_HIDE); }
    bool visible() const override { return (GetWindowLongPtrW(handle(), GWL_STYLE) & WS_VISIBLE) != 0; }
};

} // namespace forms::win32
