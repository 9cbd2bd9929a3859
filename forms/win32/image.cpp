/*
 * Paints a picture straight into its container's window. The box is in the container's client
 * coordinates, and the bitmap comes from the shared cache at the first paint that needs it.
 */
#include "image.h"

#include "pictures.h"

#include <algorithm>

namespace forms::win32 {

Image::Image(const ControlContext &context)
    : m_container(context.container), m_pictures(context.pictures), m_picture(context.record.picture),
      m_stretch(context.record.stretch)
{
    const PixelRect place = context.record.place.toPixels();
    // Width and height become exclusive edges: left 10 and width 32 give right 42.
    m_box = {place.left, place.top, place.left + place.width, place.top + place.height};
}

void Image::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // What the box uncovers is the window's background, and any control over
    // the box paints itself again above it.
    RedrawWindow(m_container, &m_box, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Image::paint(HDC dc, const RECT &toPaint) const
{
    RECT overlap;
    // The overlap serves only as a test. The drawing below covers the whole box and leaves
    // trimming to the device context's clipping.
    if (!m_visible || !IntersectRect(&overlap, &m_box, &toPaint))
        return;
    HBITMAP picture = m_pictures.bitmap(m_picture);
    if (!picture)
        return;
    BITMAP size{};
    GetObjectW(picture, sizeof(size), &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture);
    const int width = m_box.right - m_box.left;
    const int height = m_box.bottom - m_box.top;
    if (m_stretch) {
        SetStretchBltMode(dc, HALFTONE);
        // HALFTONE mode requires the brush origin to be set again afterwards, or the brush pattern
        // can be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, m_box.left, m_box.top, width, height, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    } else {
        // The smaller size wins on each axis: a 32 by 48 bitmap in a 40 by 40 box paints 32 by 40.
        BitBlt(dc, m_box.left, m_box.top, std::min<int>(width, size.bmWidth), std::min<int>(height, size.bmHeight),
               source, 0, 0, SRCCOPY);
    }
    // Deselected before the context goes, since a bitmap can be in only one context at a time. The
    // cache keeps the bitmap, so it is not deleted here.
    SelectObject(source, previous);
    DeleteDC(source);
}

} // namespace forms::win32
