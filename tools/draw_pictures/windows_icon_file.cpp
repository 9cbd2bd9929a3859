/*
 * Builds icon and cursor files in memory from a picture. iconFile and cursorFile first refuse
 * partly transparent pixels, then encode the colour rows at their own depth, bottom row first, and
 * pass them to file(), which adds the mask, the headers and the sizes. Nothing is written to disk
 * here; an empty optional tells the caller that the picture cannot be encoded.
 */
#include "windows_icon_file.h"

#include <algorithm>

// Cursor pixels are stored as positions in this table, so its order is part of the encoding. Black
// must stay first, because transparent pixels keep index 0.
const std::array<QRgb, 16> standardPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

namespace {

enum class FileType : quint16 { Icon = 1, Cursor = 2 };

class LittleEndianWriter
{
public:
    void byte(int value) { bytes.append(static_cast<char>(value)); }
    void word(quint16 value)
    {
        byte(value & 0xff);
        byte(value >> 8);
    }
    void dword(quint32 value)
    {
        word(value & 0xffff);
        word(value >> 16);
    }
    QByteArray bytes;
};

bool opaque(QRgb pixel)
{
    return qAlpha(pixel) == 255;
}

bool binaryAlpha(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const int a = qAlpha(picture.pixel(x, y)); a != 0 && a != 255)
                return false;
    return true;
}

// Rows run bottom-up and each is padded to four bytes; a set bit is transparent.
QByteArray andMask(const QImage &picture)
{
    // Rounds the bits up to whole 32-bit units: 32 pixels take 4 bytes, 33 take 8.
    const int rowBytes = (picture.width() + 31) / 32 * 4;
    QByteArray mask;
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        // The leftmost pixel is the highest bit: a transparent pixel at x = 10 sets 0x20 in byte
        // 1.
        for (int x = 0; x < picture.width(); ++x)
            if (!opaque(picture.pixel(x, y)))
                row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
        mask += row;
    }
    return mask;
}

// One directory entry for one image, then the image as a bitmap whose height
// counts the colour rows and the mask rows together.
QByteArray file(FileType type, const QImage &picture, int bitsPerPixel, quint16 planesOrX,
                quint16 bitsOrY, const QByteArray &palette, const QByteArray &colours)
{
    const QByteArray mask = andMask(picture);
    constexpr quint32 headerSize = 6 + 16;
    constexpr quint32 infoSize = 40;
    // A 32 by 32 icon gives 40 + 0 + 3072 + 128 = 3240 bytes, a cursor of that size 40 + 64 + 512
    // + 128 = 744.
    const quint32 imageSize = infoSize + palette.size() + colours.size() + mask.size();

    LittleEndianWriter out;
    out.word(0);
    out.word(static_cast<quint16>(type));
    out.word(1);

    // The size fields hold one byte each, so 256 is stored as 0, which the format reads as 256;
    // larger pictures do not fit.
    out.byte(picture.width());
    out.byte(picture.height());
    out.byte(bitsPerPixel < 8 ? 1 << bitsPerPixel : 0);
    out.byte(0);
    // An icon stores its planes and bit depth here, a cursor its hotspot.
    out.word(planesOrX);
    out.word(bitsOrY);
    out.dword(imageSize);
    out.dword(headerSize);

    out.dword(infoSize);
    out.dword(picture.width());
    out.dword(picture.height() * 2);
    out.word(1);
    out.word(bitsPerPixel);
    out.dword(0);
    out.dword(colours.size() + mask.size());
    out.dword(0);
    out.dword(0);
    out.dword(bitsPerPixel < 8 ? 1 << bitsPerPixel : 0);
    out.dword(0);

    return out.bytes + palette + colours + mask;
}

} // namespace

std::optional<QByteArray> iconFile(const QImage &picture)
{
    if (!binaryAlpha(picture))
        return std::nullopt;
    QByteArray colours;
    // The outer remainder turns a pad of 4 into 0: width 32 gives 96 bytes and no padding, width
    // 33 gives 99 and one byte.
    const int pad = (4 - picture.width() * 3 % 4) % 4;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Colour left under a transparent pixel is dropped, since it would be combined with
            // the screen behind it and change what shows through.
            const QRgb shown = opaque(pixel) ? pixel : qRgb(0, 0, 0);
            colours.append(static_cast<char>(qBlue(shown)));
            colours.append(static_cast<char>(qGreen(shown)));
            colours.append(static_cast<char>(qRed(shown)));
        }
        colours.append(pad, '\0');
    }
    return file(FileType::Icon, picture, 24, 1, 24, QByteArray(), colours);
}

std::optional<QByteArray> cursorFile(const QImage &picture, QPoint hotspot)
{
    if (!binaryAlpha(picture))
        return std::nullopt;
    QByteArray palette;
    for (QRgb c : standardPalette) {
        palette.append(static_cast<char>(qBlue(c)));
        palette.append(static_cast<char>(qGreen(c)));
        palette.append(static_cast<char>(qRed(c)));
        palette.append('\0');
    }

    const int rowBytes = (picture.width() * 4 + 31) / 32 * 4;
    QByteArray colours;
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (!opaque(pixel))
                continue;
            const auto found = std::find(standardPalette.begin(), standardPalette.end(),
                                         qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            if (found == standardPalette.end())
                return std::nullopt;
            const int index = static_cast<int>(found - standardPalette.begin());
            // Two pixels share a byte, the left one in the high half: index 9 at x = 4 adds 0x90,
            // at x = 5 it adds 0x09.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 ? index : index << 4));
        }
        colours += row;
    }
    return file(FileType::Cursor, picture, 4, static_cast<quint16>(hotspot.x()),
                static_cast<quint16>(hotspot.y()), palette, colours);
}
