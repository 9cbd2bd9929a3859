/*
 * Takes the hotspot straight from the file's bytes and leaves the picture to Qt's image reader. If
 * the file cannot be opened or either part fails, the caller gets the standard pointing hand.
 */
#include "cursor_file.h"

#include <QFile>
#include <QPixmap>

namespace forms::qt {
namespace {

// Going through uint8_t keeps bytes of 0x80 and above from turning negative. The low byte comes
// first: 34 12 reads as 0x1234.
uint16_t readWord(const QByteArray &bytes, int offset)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset])
                                 | static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

} // namespace

std::optional<QPoint> cursorHotspot(const QByteArray &file)
{
    // header: reserved 0, type 2 (cursor), count; then the directory entries,
    // whose words at 4 and 6 hold the hotspot's x and y
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;
    // From here bytes 0 to 21 are known to exist; the last word read below lies at 12 and 13.
    if (file.size() < headerSize + entrySize)
        return std::nullopt;
    if (readWord(file, 0) != 0 || readWord(file, 2) != 2 || readWord(file, 4) == 0)
        return std::nullopt;
    return QPoint(readWord(file, headerSize + 4), readWord(file, headerSize + 6));
}

QCursor loadCursor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCursor(Qt::PointingHandCursor);
    const QByteArray bytes = file.readAll();
    QPixmap shape;
    const std::optional<QPoint> hotspot = cursorHotspot(bytes);
    if (!hotspot || !shape.loadFromData(bytes, "CUR"))
        return QCursor(Qt::PointingHandCursor);
    return QCursor(shape, hotspot->x(), hotspot->y());
}

} // namespace forms::qt
