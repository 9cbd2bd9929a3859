/*
 * Wraps the platform's automatic radio button and treats the options among one parent's child
 * windows as a group. The button itself holds the checked state. A click and a set from code both
 * end in updateTabStops, which leaves WS_TABSTOP on one option of the group.
 */
#include "option_button.h"

#include <vector>

namespace forms::win32 {
namespace {

std::vector<HWND> groupOf(HWND option)
{
    std::vector<HWND> group;
    for (HWND sibling = GetWindow(option, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (dynamic_cast<OptionButton *>(ChildControl::fromHandle(sibling)))
            group.push_back(sibling);
    }
    return group;
}

void setTabStop(HWND handle, bool tabStop)
{
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
}

bool isChecked(HWND handle)
{
    return SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace

OptionButton::OptionButton(const ControlContext &context)
    : m_color(context.record.backColor.value_or(SystemColor(COLOR_BTNFACE))), m_background(m_color)
{
    create(context, L"BUTTON", BS_AUTORADIOBUTTON);
    if (context.record.value)
        setValue(true);
}

void OptionButton::setValue(bool value)
{
    if (value) {
        // BM_SETCHECK changes only the button it is sent to, so the siblings are cleared here; on
        // a click the platform does this itself.
        for (HWND option : groupOf(handle())) {
            if (option != handle())
                SendMessageW(option, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageW(handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    updateTabStops();
}

bool OptionButton::value() const
{
    return isChecked(handle());
}

void OptionButton::notified(WORD code)
{
    if (code != BN_CLICKED)
        return;
    // The platform has already moved the check when BN_CLICKED arrives, so the tab stop is right
    // before the click is raised.
    updateTabStops();
    raiseClick();
}

HBRUSH OptionButton::colors(HDC dc)
{
    SetBkColor(dc, toColorRef(m_color));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return m_background.handle();
}

void OptionButton::updateTabStops() const
{
    const std::vector<HWND> group = groupOf(handle());
    HWND chosen = nullptr;
    for (HWND option : group) {
        // Should several be checked, the first in z-order wins.
        if (!chosen && isChecked(option))
            chosen = option;
    }
    if (!chosen && !group.empty())
        chosen = group.front();
    for (HWND option : group)
        setTabStop(option, option == chosen);
}

} // namespace forms::win32
