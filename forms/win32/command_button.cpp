/*
 * Creates a push button and, for a graphical one, paints it on request. Clicks and paint requests
 * arrive from the container through notified() and drawItem(). A graphical button also gets a
 * procedure of its own that turns double clicks into presses.
 */
#include "command_button.h"

#include "font.h"
#include "text.h"

namespace forms::win32 {
namespace {

void drawLine(HDC dc, int fromX, int fromY, int toX, int toY)
{
    MoveToEx(dc, fromX, fromY, nullptr);
    LineTo(dc, toX, toY);
}

// The top and left edges of a box in one colour, for the pressed look.
void drawTopLeft(HDC dc, const RECT &box, int colorIndex)
{
    // LineTo leaves out its end point, and the right and bottom of a box lie just outside it. For
    // a box from 1,1 to 9,9 the first line covers rows 8 to 2 and the second columns 1 to 8,
    // corner included.
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colorIndex));
    HGDIOBJ previous = SelectObject(dc, pen);
    drawLine(dc, box.left, box.bottom - 1, box.left, box.top);
    drawLine(dc, box.left, box.top, box.right, box.top);
    // A pen cannot be deleted while it is selected into a device context.
    SelectObject(dc, previous);
    DeleteObject(pen);
}

} // namespace

CommandButton::CommandButton(const ControlContext &context)
    : m_caption(toWide(context.record.caption ? context.record.caption : ""))
{
    const ControlRecord &record = context.record;
    DWORD style = WS_TABSTOP;
    // BS_OWNERDRAW takes the place of the push button types, so isDefault has no effect on a
    // graphical button's style.
    if (record.graphical)
        style |= BS_OWNERDRAW;
    else
        style |= record.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    create(context, L"BUTTON", style);
    if (record.font)
        m_font = context.fonts.font(*record.font);
    // Must follow create(): setBackColor() invalidates the window, and InvalidateRect with a null
    // handle would repaint every window on the screen.
    setBackColor(record.backColor.value_or(SystemColor(COLOR_BTNFACE)));
    if (record.graphical)
        subclass(pressOnDoubleClick);
}

LRESULT CALLBACK CommandButton::pressOnDoubleClick(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both messages carry the same parameters, so changing the number is enough.
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    return callClassProc(handle, message, wParam, lParam);
}

void CommandButton::setBackColor(Color color)
{
    m_backColor = color;
    m_face.setColor(color);
    InvalidateRect(handle(), nullptr, FALSE);
}

void CommandButton::notified(WORD code)
{
    if (code == BN_CLICKED)
        raiseClick();
}

void CommandButton::drawItem(const DRAWITEMSTRUCT &item)
{
    HDC dc = item.hDC;
    const RECT box = item.rcItem;
    const bool down = (item.itemState & ODS_SELECTED) != 0;

    // The face in its exact colour, and round it a raised bevel whose dark
    // edge is the outermost pixel at right and bottom, or, while pressed, a
    // dark frame with a shadow inside at top and left.
    FillRect(dc, &box, m_face.handle());
    if (down) {
        FrameRect(dc, &box, GetSysColorBrush(COLOR_3DDKSHADOW));
        const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
        drawTopLeft(dc, inner, COLOR_BTNSHADOW);
    } else {
        RECT edge = box;
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    }

    // The text keeps clear of the two-pixel bevel and moves by one pixel while pressed: an 80 by
    // 25 button gives 2,2 to 78,23, then 3,3 to 79,24.
    RECT textBox{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    if (down)
        OffsetRect(&textBox, 1, 1);
    HGDIOBJ previousFont = m_font ? SelectObject(dc, m_font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextW(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &textBox,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (previousFont)
        SelectObject(dc, previousFont);

    if (item.itemState & ODS_FOCUS) {
        const RECT focus{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
        // DrawFocusRect inverts pixels, so a second call would erase the first; the full repaint
        // of the face above gives it a fresh ground each time.
        DrawFocusRect(dc, &focus);
    }
}

} // namespace forms::win32
