#include "font.h"

#include <array>

namespace forms::qt {
namespace {

struct Substitute
{
    const char *face;
    const char *standIn;
};

// The stored faces are Japanese Windows fonts; the stand-ins are Debian's
// Japanese faces of the same kind.
constexpr std::array<Substitute, 4> substitutes = {{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＤＦＰ中丸ゴシック体", "MotoyaLMaru"},
    {"ＤＦPOP1体W5", "Konatu"},
}};

} // namespace

QFont toQFont(const FontRecord &record)
{
    QFont font(QString::fromUtf8(record.face));
    font.setPixelSize(pointsToPixels(record.points));
    font.setWeight(static_cast<QFont::Weight>(record.weight));
    font.setItalic(record.italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // A QFont has no character set: Qt picks each glyph from a face that
    // covers its script, so record.charset has nothing to set here.
    return font;
}

void installFontSubstitutes()
{
    for (const Substitute &substitute : substitutes)
        QFont::insertSubstitution(QString::fromUtf8(substitute.face), QString::fromUtf8(substitute.standIn));
}

} // namespace forms::qt
