/*
 * Ties platform child windows to their C++ objects and routes container messages to them. create()
 * makes the window and stores the object's address in a window property; fromHandle() reads it
 * back, and routeToChild() uses that to find the object a message concerns. A control may then put
 * its own procedure in front of the class's with subclass(), which needs the window to exist
 * already.
 */
#include "child_control.h"

#include "application.h"
#include "font.h"
#include "text.h"

#include <string>

namespace forms::win32 {

namespace {

// A property, not the user data, ties a child window to its control: a window
// that is not ours (a message box, the window itself) has no such property.
constexpr wchar_t ControlProperty[] = L"forms.control";

} // namespace

ChildControl *ChildControl::fromHandle(HWND handle)
{
    // The property holds a ChildControl pointer and must be cast back to exactly that type: in
    // NativeControl this base comes after Face, so its address can differ from that of the whole
    // object.
    return handle ? static_cast<ChildControl *>(GetPropW(handle, ControlProperty)) : nullptr;
}

ChildControl::~ChildControl()
{
    // The window may already be gone, destroyed along with its parent. If it still exists, the
    // property must go, or later messages would reach a dead object. The window itself is not
    // destroyed here.
    if (m_handle && IsWindow(m_handle))
        RemovePropW(m_handle, ControlProperty);
}

HWND ChildControl::create(const ControlContext &context, LPCWSTR windowClass, DWORD style, DWORD extendedStyle)
{
    const ControlRecord &record = context.record;
    const PixelRect place = record.place.toPixels();
    const std::wstring caption = toWide(record.caption ? record.caption : "");
    // The ID names the control for the dialog manager (the default button).
    m_handle = CreateWindowExW(extendedStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
                               place.left, place.top, place.width, place.height, context.container,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(context.id)), programInstance(), this);
    if (m_handle) {
        // Set only after CreateWindowExW returns, so messages sent during creation find no control
        // through fromHandle().
        SetPropW(m_handle, ControlProperty, this);
        if (record.font)
            SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(context.fonts.font(*record.font)), FALSE);
    }
    return m_handle;
}

void ChildControl::subclass(WNDPROC windowProc)
{
    SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
}

LRESULT ChildControl::callClassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The class still holds its original procedure, because subclass() replaces only the window's
    // own. That is why no previous procedure has to be saved.
    const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(handle, GCLP_WNDPROC));
    return CallWindowProcW(classProc, handle, message, wParam, lParam);
}

bool routeToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    switch (message) {
    case WM_COMMAND:
        // Menu and accelerator commands carry a zero lParam, for which fromHandle() gives nullptr,
        // so they stay with the caller.
        if (ChildControl *child = ChildControl::fromHandle(reinterpret_cast<HWND>(lParam))) {
            child->notified(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (ChildControl *child = ChildControl::fromHandle(reinterpret_cast<HWND>(lParam))) {
            // A null brush counts as no answer, and the caller goes on to its default handling.
            if (HBRUSH brush = child->colors(reinterpret_cast<HDC>(wParam))) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
        }
        return false;
    case WM_DRAWITEM: {
        const auto *item = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (ChildControl *child = ChildControl::fromHandle(item->hwndItem)) {
            child->drawItem(*item);
            result = TRUE;
            return true;
        }
        return false;
    }
    case WM_SETCURSOR:
        // Borders and other non-client parts keep the platform's cursors.
        if (LOWORD(lParam) != HTCLIENT)
            return false;
        if (ChildControl *child = ChildControl::fromHandle(reinterpret_cast<HWND>(wParam))) {
            if (HCURSOR shape = child->cursor()) {
                SetCursor(shape);
                result = TRUE;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

} // namespace forms::win32
