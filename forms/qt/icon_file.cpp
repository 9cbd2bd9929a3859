/*
 * Lets Qt decode the icon, then finds the mask of the same image in the raw bytes and clears the
 * pixels it marks. When the layout is not the expected one, Qt's image is returned as it is.
 */
#include "icon_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace forms::qt {
namespace {

constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;
constexpr int BitmapHeaderSize = 40;

uint32_t readLittle32(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<uint32_t>(bytes.constData() + offset);
}

uint16_t readLittle16(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<uint16_t>(bytes.constData() + offset);
}

// A bitmap row is padded to whole 32-bit words.
qsizetype rowBytes(qsizetype width, int bitsPerPixel)
{
    // At 1 bit per pixel, 32 pixels take 4 bytes and 33 take 8.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

QImage readIconFile(const QByteArray &file)
{
    QByteArray copy = file;
    QBuffer buffer(&copy);
    QImage image = QImageReader(&buffer, "ICO").read();
    // The size is tested before the type word is read, as the read itself checks nothing.
    if (image.isNull() || file.size() < HeaderSize + EntrySize || readLittle16(file, 2) != 1)
        return image;

    const qsizetype offset = readLittle32(file, HeaderSize + 12);
    if (offset < 0 || offset + BitmapHeaderSize > file.size() || readLittle32(file, offset) != BitmapHeaderSize)
        return image; // a PNG image, or one we do not know: as Qt read it
    const qsizetype width = static_cast<int32_t>(readLittle32(file, offset + 4));
    // An icon 32 pixels high stores 64 here.
    const qsizetype height = static_cast<int32_t>(readLittle32(file, offset + 8)) / 2; // colours, then mask
    const int bitsPerPixel = readLittle16(file, offset + 14);
    // A 32-bit image carries its own alpha. Equal sizes also keep the loops below inside the image
    // and rule out a negative stored height.
    if (bitsPerPixel == 32 || width != image.width() || height != image.height())
        return image;
    const uint32_t usedColours = readLittle32(file, offset + 32);
    // Palette entries take 4 bytes each, and a count of zero means a full palette: 16 entries, or
    // 64 bytes, at 4 bits per pixel.
    const qsizetype palette = bitsPerPixel <= 8 ? (usedColours ? usedColours : 1u << bitsPerPixel) * 4 : 0;
    // For a 32 by 32 image at 4 bits per pixel stored at 22, the mask starts at 22 + 40 + 64 + 16
    // * 32 = 638.
    const qsizetype mask = offset + BitmapHeaderSize + palette + rowBytes(width, bitsPerPixel) * height;
    const qsizetype maskRow = rowBytes(width, 1);
    if (mask + maskRow * height > file.size())
        return image;

    // Gives the image an alpha channel and one QRgb per pixel, which the loop writes directly.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (qsizetype y = 0; y < height; ++y) {
        // rows run from the bottom up; a set bit lets the screen through
        const char *row = file.constData() + mask + maskRow * (height - 1 - y);
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(static_cast<int>(y)));
        // The highest bit is the leftmost pixel: x = 10 tests 0x20 in byte 1.
        for (qsizetype x = 0; x < width; ++x)
            if (row[x / 8] & (0x80 >> (x % 8)))
                pixels[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

QIcon loadIcon(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    const QImage image = readIconFile(file.readAll());
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace forms::qt
