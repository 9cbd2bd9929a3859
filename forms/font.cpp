#include "font.h"

#include <QtMath>

#include <array>

namespace forms {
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

int pointsToPixels(double points)
{
    return qRound(points * 96.0 / 72.0);
}

QFont toQFont(const FontRecord &record)
{
    QFont font(QString::fromUtf8(record.face));
    font.setPixelSize(pointsToPixels(record.points));
    font.setWeight(static_cast<QFont::Weight>(record.weight));
    font.setItalic(record.italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void installFontSubstitutes()
{
    for (const Substitute &substitute : substitutes)
        QFont::insertSubstitution(QString::fromUtf8(substitute.face), QString::fromUtf8(substitute.standIn));
}

} // namespace forms
