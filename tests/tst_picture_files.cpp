/*
 * Tests the icon and cursor readers of forms::qt with small files built in memory and with two
 * bundled pictures. windowsPicture assembles a whole file from a type, a size, mask rows and a
 * hotspot, and the data functions cut such files short to get damaged input. The expected values
 * follow from the bytes written, except for damaged icons, where Qt's own ICO reader sets the
 * standard.
 */
#include "forms/qt/cursor_file.h"
#include "forms/qt/icon_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <optional>

namespace {

// A file that cannot be opened gives an empty array, which the size check on the decoded icon then
// catches.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file format is little-endian whatever the host: 0x0102 is stored as 02 01. The explicit
// length matters because the data may contain zero bytes.
void append16(QByteArray &bytes, uint16_t value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

void append32(QByteArray &bytes, uint32_t value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

// A Windows icon or cursor file with one image of 24 bits, width x height,
// all grey, whose mask rows (top row first) are given.
QByteArray windowsPicture(uint16_t type, int width, int height, const QList<uint8_t> &maskRows,
                          QPoint hotspot = {})
{
    // Rows are padded to whole groups of 32 bits. A width of 8 gives 192 bits or 24 bytes of
    // colour and 4 bytes of mask, so with a height of 2 the image takes 40 + 28 * 2 = 96 bytes.
    const int colourRow = (width * 24 + 31) / 32 * 4;
    const int maskRow = (width + 31) / 32 * 4;
    const uint32_t size = 40 + (colourRow + maskRow) * height;

    QByteArray file;
    append16(file, 0);
    append16(file, type);
    append16(file, 1);
    file.append(char(width)).append(char(height)).append(char(0)).append(char(0));
    // These two fields hold the hotspot in a cursor file, but the colour planes and bits per pixel
    // in an icon.
    append16(file, type == 2 ? uint16_t(hotspot.x()) : 1);
    append16(file, type == 2 ? uint16_t(hotspot.y()) : 24);
    append32(file, size);
    // The image starts right after the 6-byte header and the single 16-byte directory entry.
    append32(file, 6 + 16);

    append32(file, 40);
    append32(file, uint32_t(width));
    // The height is doubled because it counts the colour rows and the mask rows together.
    append32(file, uint32_t(height * 2));
    append16(file, 1);
    append16(file, 24);
    for (int i = 0; i < 6; ++i)
        append32(file, 0);
    for (int y = 0; y < height; ++y)
        file.append(QByteArray(colourRow, char(0x80)));
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, 0);
        // Just the first byte of a row carries the pattern, enough for 8 pixels; a set bit makes
        // its pixel transparent. maskRows needs at least height entries.
        row[0] = char(maskRows.at(y));
        file.append(row);
    }
    return file;
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void cursorHotspot_data();
    void cursorHotspot();
    void handCursorPointsWithItsFingertip();
    void iconMaskIsInForce();
    void windowIconIsTransparentOutsideTheBall();
    void damagedIconGivesWhatQtReads_data();
    void damagedIconGivesWhatQtReads();
};

void TestPictureFiles::cursorHotspot_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::optional<QPoint>>("hotspot");

    const QByteArray cursor = windowsPicture(2, 8, 2, {0x0f, 0xf0}, QPoint(5, 1));
    QTest::newRow("cursor") << cursor << std::optional<QPoint>(QPoint(5, 1));
    QTest::newRow("icon, not a cursor") << windowsPicture(1, 8, 2, {0, 0}) << std::optional<QPoint>();
    // The header says cursor but counts no images. The 16 zero bytes make room for a directory
    // entry, so the length alone does not give it away.
    QTest::newRow("no image") << QByteArray::fromHex("000002000000") + QByteArray(16, 0) << std::optional<QPoint>();
    // Twelve bytes end between the two halves of the hotspot: x is there, y is missing.
    QTest::newRow("cut short in its directory") << cursor.left(12) << std::optional<QPoint>();
    QTest::newRow("empty") << QByteArray() << std::optional<QPoint>();
}

void TestPictureFiles::cursorHotspot()
{
    QFETCH(QByteArray, file);
    QFETCH(std::optional<QPoint>, hotspot);

    QCOMPARE(forms::qt::cursorHotspot(file), hotspot);
}

void TestPictureFiles::handCursorPointsWithItsFingertip()
{
    const QCursor hand = forms::qt::loadCursor(QStringLiteral(":/assets/hand.cur"));
    // BitmapCursor shows that the cursor was made from a picture and is not one of Qt's standard
    // shapes.
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.hotSpot(), QPoint(12, 1));
    // transparent round the hand: the corner lets the screen through
    QCOMPARE(qAlpha(hand.pixmap().toImage().pixel(0, 0)), 0);
}

void TestPictureFiles::iconMaskIsInForce()
{
    // rows are stored bottom up: the top row masks its left half, the bottom
    // row its right half
    const QImage image = forms::qt::readIconFile(windowsPicture(1, 8, 2, {0xf0, 0x0f}));
    QCOMPARE(image.size(), QSize(8, 2));
    for (int x = 0; x < 8; ++x) {
        // The highest bit is the leftmost pixel, so 0xf0 hides x from 0 to 3 in the top row. The
        // opposite pattern below would expose a reader that swaps the rows or mirrors them.
        QCOMPARE(qAlpha(image.pixel(x, 0)), x < 4 ? 0 : 255);
        QCOMPARE(qAlpha(image.pixel(x, 1)), x < 4 ? 255 : 0);
    }
    QCOMPARE(image.pixel(5, 0), qRgb(0x80, 0x80, 0x80));
}

void TestPictureFiles::windowIconIsTransparentOutsideTheBall()
{
    const QImage icon = forms::qt::readIconFile(fileBytes(QStringLiteral(":/assets/zelvor.ico")));
    QCOMPARE(icon.size(), QSize(32, 32));
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    // The ball touches the left edge halfway down, so transparency must not spread along the whole
    // border.
    QCOMPARE(qAlpha(icon.pixel(0, 16)), 255);
}

void TestPictureFiles::damagedIconGivesWhatQtReads_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray icon = windowsPicture(1, 8, 2, {0xf0, 0x0f});
    // Mask rows are stored bottom up, so the 4 bytes cut off are the mask of the top row.
    QTest::newRow("mask cut short") << icon.left(icon.size() - 4);
    // Forty bytes hold the 22 bytes before the image and 18 of its 40-byte header.
    QTest::newRow("image cut short") << icon.left(40);
    QTest::newRow("empty") << QByteArray();
}

void TestPictureFiles::damagedIconGivesWhatQtReads()
{
    QFETCH(QByteArray, file);

    QByteArray copy = file;
    QBuffer buffer(&copy);
    // The format is named because damaged or empty data may not be recognisable by content. Where
    // Qt reads nothing, the expected result is a null image.
    const QImage qtImage = QImageReader(&buffer, "ICO").read();
    QCOMPARE(forms::qt::readIconFile(file), qtImage);
}

QTEST_MAIN(TestPictureFiles)
#include "tst_picture_files.moc"
