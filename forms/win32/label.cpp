/*
 * Creates a static text control, sizes it to its text if asked, and answers its click and colour
 * messages from the container. The label owns its cursor but borrows its font from the window's
 * set.
 */
#include "label.h"

#include "font.h"
#include "pictures.h"

#include <string>

namespace forms::win32 {

Label::Label(const ControlContext &context)
    : m_transparent(context.record.transparent),
      m_foreColor(context.record.foreColor.value_or(SystemColor(COLOR_BTNTEXT))),
      m_backColor(context.record.backColor.value_or(SystemColor(COLOR_BTNFACE))),
      m_background(m_backColor),
      m_cursor(loadCursor(context.record.mouseIcon))
{
    // Without SS_NOTIFY the platform sends no STN_CLICKED; SS_NOPREFIX shows an ampersand as it
    // is.
    create(context, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY);
    if (context.record.autoSize)
        fitToText(context.record.font ? context.fonts.font(*context.record.font)
                                      : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

Label::~Label()
{
    if (m_cursor)
        DestroyCursor(m_cursor);
}

void Label::fitToText(HFONT font)
{
    const int length = GetWindowTextLengthW(handle());
    // One character more than the length, for the terminator that GetWindowTextW writes; resize()
    // drops it again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(handle(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));

    HDC dc = GetDC(handle());
    // A device context from GetDC does not carry the control's font, so measuring without this
    // would use the wrong one.
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &size);
    SelectObject(dc, previous);
    ReleaseDC(handle(), dc);
    // The stored top-left corner stays; the label grows to the right and down.
    SetWindowPos(handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::notified(WORD code)
{
    if (code == STN_CLICKED)
        raiseClick();
}

HBRUSH Label::colors(HDC dc)
{
    SetTextColor(dc, toColorRef(m_foreColor));
    if (m_transparent) {
        SetBkMode(dc, TRANSPARENT);
        // An empty brush rather than nullptr, which routeToChild() would take as no answer. It
        // paints nothing, so what lies behind the text stays visible.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    SetBkColor(dc, toColorRef(m_backColor));
    return m_background.handle();
}

} // namespace forms::win32
