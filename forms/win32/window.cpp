/*
 * Builds a top-level window and its child controls from a stored layout, then answers the window's
 * messages. Stored order is the key throughout: m_controls and m_children share the layout's
 * indexes, and m_tabOrder holds such indexes sorted by TabIndex. Messages come through the static
 * windowProc, which finds the Window in the handle's user data; child controls get the first
 * chance at each, and the window handles painting, focus and the default button itself. Closing
 * the window posts the quit message that ends the loop in run().
 */
#include "window.h"

#include "application.h"
#include "command_button.h"
#include "exception_guard.h"
#include "forms/form.h"
#include "frame.h"
#include "image.h"
#include "label.h"
#include "option_button.h"
#include "text.h"

#include <algorithm>
#include <cstring>

namespace forms::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"forms.Window";
constexpr wchar_t OwnerClass[] = L"forms.Owner";
// Control IDs start above IDOK and IDCANCEL, which the dialog manager sends
// for Enter and Escape when no control answers to them.
constexpr int FirstControlId = 100;

// Window classes belong to the process, so a second Window must not register them again. The owner
// class needs no behaviour of its own and takes the default procedure.
void registerClasses(WNDPROC windowProc)
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerWindowClass(WindowClass, windowProc);
    registerWindowClass(OwnerClass, DefWindowProcW);
}

bool isOption(HWND handle)
{
    return dynamic_cast<OptionButton *>(ChildControl::fromHandle(handle)) != nullptr;
}

void setStyle(HWND handle, LONG_PTR flag, bool on)
{
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE, on ? style | flag : style & ~flag);
}

} // namespace

// The order matters: the controls need m_handle as their parent, and the tab order needs the
// finished child windows.
Window::Window(const FormLayout &layout)
{
    registerClasses(windowProc);
    createWindow(layout.form);
    createControls(layout);
    applyTabOrder(layout);
}

Window::~Window()
{
    // The child windows go with the window, before the controls that answer
    // for them.
    if (m_handle)
        DestroyWindow(m_handle);
    m_controls.clear();
    // The owner goes after the window it owns, since destroying an owner destroys its owned
    // windows with it.
    if (m_owner)
        DestroyWindow(m_owner);
    if (m_bigIcon)
        DestroyIcon(m_bigIcon);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
}

Control &Window::control(std::size_t storedIndex) const
{
    // The index is not checked. Pictures have an entry here as well, so it is the same as in the
    // layout.
    return *m_controls[storedIndex];
}

std::uintptr_t Window::handle() const
{
    return reinterpret_cast<std::uintptr_t>(m_handle);
}

void Window::createWindow(const FormRecord &record)
{
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    DWORD extendedStyle = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
    if (record.borderStyle == BorderStyle::Sizable)
        style |= WS_THICKFRAME;
    else
        extendedStyle |= WS_EX_DLGMODALFRAME;
    if (record.minButton)
        style |= WS_MINIMIZEBOX;
    if (record.maxButton)
        style |= WS_MAXIMIZEBOX;

    // An owned top-level window gets no taskbar button and keeps its
    // ordinary caption and frame; the owner is never shown.
    HWND owner = nullptr;
    if (!record.showInTaskbar) {
        m_owner = CreateWindowExW(0, OwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, programInstance(),
                                  nullptr);
        owner = m_owner;
    }

    m_background.setColor(record.backColor);
    const PixelRect client = record.clientArea.toPixels();
    // The record gives the client area; the call grows the rectangle outwards by the frame and
    // caption. If these took 8 pixels at each side and 31 above, a client area at (100, 100) and
    // 300 wide would give a window at (92, 69) and 316 wide.
    RECT outer{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    const std::wstring caption = toWide(record.caption ? record.caption : "");
    // The result is not needed here: windowProc stores the handle in m_handle during WM_NCCREATE,
    // reached through the last argument.
    CreateWindowExW(extendedStyle, WindowClass, caption.c_str(), style, outer.left, outer.top,
                    outer.right - outer.left, outer.bottom - outer.top, owner, nullptr, programInstance(), this);

    // WM_SETICON does not take the icons over, so both are kept for the destructor to destroy.
    if (record.icon) {
        m_bigIcon = loadIcon(record.icon, GetSystemMetrics(SM_CXICON));
        m_smallIcon = loadIcon(record.icon, GetSystemMetrics(SM_CXSMICON));
        SendMessageW(m_handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
        SendMessageW(m_handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
    }
    SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts.font(record.font)), FALSE);
}

void Window::createControls(const FormLayout &layout)
{
    m_controls.reserve(layout.controls.size());
    m_children.reserve(layout.controls.size());
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const ControlRecord &record = layout.controls[i];
        HWND container = m_handle;
        if (record.container) {
            // Only controls stored earlier are searched, so a container must come before its
            // contents in the layout. If no child window of that name is found, the control is
            // placed in the window itself.
            for (std::size_t j = 0; j < i; ++j) {
                if (m_children[j] && std::strcmp(layout.controls[j].name, record.container) == 0)
                    container = m_children[j]->handle();
            }
        }
        const int id = FirstControlId + static_cast<int>(i);
        const ControlContext context{record, container, id, m_fonts, m_pictures};
        switch (record.kind) {
        case ControlClass::CommandButton:
            addChild<CommandButton>(context);
            if (record.isDefault)
                m_defaultId = id;
            break;
        case ControlClass::Frame:
            addChild<Frame>(context);
            break;
        case ControlClass::OptionButton:
            addChild<OptionButton>(context);
            break;
        case ControlClass::Label:
            addChild<Label>(context);
            break;
        case ControlClass::Image: {
            // The window paints its pictures itself, beneath its controls; a
            // picture is placed in the window, as every picture of the layout is.
            auto image = std::make_unique<Image>(ControlContext{record, m_handle, id, m_fonts, m_pictures});
            // The null entry keeps m_children in step with the stored indexes; childHandle relies
            // on it.
            m_children.push_back(nullptr);
            m_images.push_back(image.get());
            m_controls.push_back(std::move(image));
            break;
        }
        }
    }
}

void Window::applyTabOrder(const FormLayout &layout)
{
    // The dialog manager goes through the controls of a container in their
    // z-order: sort each container's controls by TabIndex, those without one last.
    m_tabOrder.resize(layout.controls.size());
    for (std::size_t i = 0; i < m_tabOrder.size(); ++i)
        m_tabOrder[i] = i;
    // TabIndex 2, none and 0 at the stored places 0, 1 and 2 give the order 2, 0, 1. The stable
    // sort leaves controls with equal indexes in stored order.
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(), [&layout](std::size_t a, std::size_t b) {
        const int tabA = layout.controls[a].tabIndex;
        const int tabB = layout.controls[b].tabIndex;
        if ((tabA == NoTabStop) != (tabB == NoTabStop))
            return tabB == NoTabStop;
        return tabA < tabB;
    });

    // Pictures have no window to place in the z-order. After this, each index left in m_tabOrder
    // has a child handle, which the loops below and firstTabStop count on.
    std::erase_if(m_tabOrder, [this](std::size_t index) { return childHandle(index) == nullptr; });

    std::vector<HWND> containers;
    for (std::size_t index : m_tabOrder) {
        HWND parent = GetParent(childHandle(index));
        if (std::find(containers.begin(), containers.end(), parent) == containers.end())
            containers.push_back(parent);
    }
    for (HWND container : containers) {
        HWND previous = HWND_TOP;
        for (std::size_t index : m_tabOrder) {
            HWND child = childHandle(index);
            if (GetParent(child) != container)
                continue;
            // The first child goes to the top and each later one directly behind its predecessor,
            // so the z-order ends up as the tab order.
            SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            previous = child;
        }
        // Each control is a group of its own, but for options that follow one
        // another: the arrow keys move the choice among those alone.
        HWND before = nullptr;
        for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            // WS_GROUP marks the start of a group, so only an option right after another option
            // loses it: for button, option, option, label it is set, set, cleared, set. This must
            // follow the z-order pass, as it looks at neighbours.
            setStyle(child, WS_GROUP, !(before && isOption(before) && isOption(child)));
            before = child;
        }
    }
}

HWND Window::firstTabStop() const
{
    for (std::size_t index : m_tabOrder) {
        HWND child = childHandle(index);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        // IsWindowVisible also requires the parents to be visible, so this finds nothing before
        // the window is shown. Of a group of options, only the one that updateTabStops chose
        // qualifies.
        if ((style & WS_TABSTOP) && !(style & WS_DISABLED) && IsWindowVisible(child))
            return child;
    }
    return nullptr;
}

void Window::show()
{
    ShowWindow(m_handle, SW_SHOWNORMAL);
    m_focus = firstTabStop();
    if (m_focus)
        SetFocus(m_focus);
    UpdateWindow(m_handle);
}

LRESULT CALLBACK Window::windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guarded<LRESULT>(0, [&]() -> LRESULT {
        // WM_NCCREATE carries the Window passed to CreateWindowExW. Messages that come before it
        // find no user data and get the default handling.
        if (message == WM_NCCREATE) {
            auto *window = static_cast<Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
            window->m_handle = handle;
            SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
        }
        auto *window = reinterpret_cast<Window *>(GetWindowLongPtrW(handle, GWLP_USERDATA));
        if (!window)
            return DefWindowProcW(handle, message, wParam, lParam);
        // The last message of the window: the link is cut both ways, so the default call must use
        // the handle parameter, as m_handle is already null.
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
            window->m_handle = nullptr;
            return DefWindowProcW(handle, message, wParam, lParam);
        }
        return window->handleMessage(message, wParam, lParam);
    });
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A message that a child control has answered goes no further; its result is returned as it
    // stands.
    if (routeToChild(message, wParam, lParam, result))
        return result;

    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_handle, &paint);
        // The first picture in stored order lies on top of those after it.
        for (auto image = m_images.rbegin(); image != m_images.rend(); ++image)
            (*image)->paint(dc, paint.rcPaint);
        EndPaint(m_handle, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(m_handle, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, m_background.handle());
        // A nonzero result tells the platform that the background is done, so it is not erased
        // again.
        return TRUE;
    }
    case DM_GETDEFID:
        // Enter presses the default button wherever the focus is.
        if (m_defaultId)
            return MAKELRESULT(m_defaultId, DC_HASDEFID);
        return 0;
    case WM_COMMAND:
        // IDOK and IDCANCEL from the dialog manager: the window closes
        // through its close box alone, not on Escape.
        return 0;
    case WM_ACTIVATE:
        // The default handling would put the focus on the window itself on activation, so it is
        // not called. While m_focus is still null, at the first activation, show() sets the focus
        // afterwards.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(m_handle, focus))
                m_focus = focus;
        } else if (m_focus && IsWindow(m_focus)) {
            SetFocus(m_focus);
        }
        return 0;
    case WM_SETFOCUS:
        // When the window itself gets the focus, it hands it on to the remembered control, so that
        // keys reach that control.
        if (m_focus && IsWindow(m_focus))
            SetFocus(m_focus);
        return 0;
    case WM_DESTROY:
        // GetMessageW then returns 0 in run(), which ends the loop with exit code 0.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(m_handle, message, wParam, lParam);
    }
}

Window &windowOf(const Form &form)
{
    // The cast is unchecked; it holds because createNativeWindow below makes this type of window.
    return static_cast<Window &>(form.native());
}

} // namespace forms::win32

std::unique_ptr<forms::NativeWindow> forms::createNativeWindow(const FormLayout &layout)
{
    return std::make_unique<win32::Window>(layout);
}
