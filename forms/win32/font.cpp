/*
 * Creates fonts from stored records and shares them within a FontSet. font() searches the set
 * before it calls createFont(), and the set deletes its fonts when it is destroyed, so callers
 * only borrow the handles.
 */
#include "font.h"

#include "text.h"

#include <cstring>
#include <string>

namespace forms::win32 {
namespace {

bool sameRecord(const FontRecord &a, const FontRecord &b)
{
    // Faces are compared by their text, not by pointer, and a missing face equals an empty one.
    const char *faceA = a.face ? a.face : "";
    const char *faceB = b.face ? b.face : "";
    return std::strcmp(faceA, faceB) == 0 && a.points == b.points && a.weight == b.weight && a.italic == b.italic
            && a.charset == b.charset;
}

} // namespace

HFONT createFont(const FontRecord &record)
{
    const std::wstring face = toWide(record.face ? record.face : "");
    LOGFONTW font{};
    // A negative height asks for the character height, not the cell height,
    // as a size in points does.
    font.lfHeight = -pointsToPixels(record.points);
    font.lfWeight = record.weight;
    font.lfItalic = record.italic ? TRUE : FALSE;
    font.lfCharSet = record.charset;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // copy() adds no terminator; the zeroed structure supplies it, as at most LF_FACESIZE - 1
    // characters are written.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

FontSet::~FontSet()
{
    for (const Entry &entry : m_fonts)
        DeleteObject(entry.font);
}

HFONT FontSet::font(const FontRecord &record)
{
    for (const Entry &entry : m_fonts) {
        if (sameRecord(entry.record, record))
            return entry.font;
    }
    HFONT created = createFont(record);
    // The entry keeps the record for later comparisons.
    m_fonts.push_back({record, created});
    return created;
}

} // namespace forms::win32
