/*
 * Turns stored colours into platform colours and brushes. SolidBrush remembers whether it created
 * its brush, since a system colour brush belongs to the platform and must not be deleted.
 */
#include "color.h"

namespace forms::win32 {

COLORREF toColorRef(Color color)
{
    if (isSystemColor(color))
        return GetSysColor(systemColorIndex(color));
    return RGB(redOf(color), greenOf(color), blueOf(color));
}

SolidBrush::SolidBrush(Color color)
{
    setColor(color);
}

SolidBrush::~SolidBrush()
{
    release();
}

void SolidBrush::setColor(Color color)
{
    // The old brush goes first, while m_owned still describes it; overwriting the handle would
    // leak a brush of our own.
    release();
    if (isSystemColor(color)) {
        m_brush = GetSysColorBrush(systemColorIndex(color));
        m_owned = false;
    } else {
        m_brush = CreateSolidBrush(toColorRef(color));
        m_owned = true;
    }
}

void SolidBrush::release()
{
    if (m_owned && m_brush)
        DeleteObject(m_brush);
    m_brush = nullptr;
    m_owned = false;
}

} // namespace forms::win32
