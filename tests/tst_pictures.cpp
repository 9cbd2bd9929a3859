#include <QFile>
#include <QImage>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr QRgb white = qRgb(255, 255, 255);

QString asset(const QString &name)
{
    return QStringLiteral(":/assets/") + name;
}

QByteArray fileBytes(const QString &name)
{
    QFile file(asset(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage picture(const QString &name, const char *format = nullptr)
{
    return QImage(asset(name), format);
}

quint32 readLittle(const QByteArray &bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes.at(offset + i));
    return value;
}

// The largest difference in any one channel.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QRgb opaqueColour(QRgb pixel)
{
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

QRgb meanColour(const QImage &image, const std::function<bool(int, int)> &include)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (include(x, y)) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
            }
    if (n == 0)
        return qRgb(0, 0, 0);
    return qRgb(int(r / n), int(g / n), int(b / n));
}

// The box around every pixel of a region that matches; null when none does.
QRect boundingBox(const QImage &image, const QRect &region, const std::function<bool(QRgb)> &match,
                  int *count = nullptr)
{
    QRect box;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (match(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
    if (count)
        *count = n;
    return box;
}

std::function<bool(QRgb)> near(QRgb colour, int tolerance)
{
    return [=](QRgb p) { return distance(p, colour) <= tolerance; };
}

QByteArray describe(const QRect &r)
{
    return QString("(%1, %2) to (%3, %4)")
        .arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toUtf8();
}

// The box from pixel (left, top) to pixel (right, bottom), both included.
QRect pixels(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A digit's stroke is white or pale green; the ball itself never comes near.
bool lit(QRgb p)
{
    return std::min({qRed(p), qGreen(p), qBlue(p)}) >= 150;
}

int litCount(const QImage &ball, const QRect &region)
{
    int n = 0;
    boundingBox(ball, region, lit, &n);
    return n;
}

// The seven strokes of a digital display, read where each one lies in the
// digit's box of columns 11-22, rows 7-26: across the middle of the top,
// middle and bottom strokes and through the upper and lower halves of the
// side strokes. Bit order: top, upper right, lower right, bottom, lower left,
// upper left, middle.
unsigned readStrokes(const QImage &ball)
{
    const std::array<QRect, 7> probes{
        pixels(15, 7, 18, 10),  pixels(19, 11, 23, 13), pixels(19, 20, 23, 22),
        pixels(15, 23, 18, 26), pixels(10, 20, 14, 22), pixels(10, 11, 14, 13),
        pixels(15, 14, 18, 18),
    };
    unsigned strokes = 0;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const QRect &probe = probes[i];
        if (3 * litCount(ball, probe) > probe.width() * probe.height())
            strokes |= 1u << i;
    }
    return strokes;
}

constexpr std::array<unsigned, 10> displayStrokes{
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

const QRect digitBox = pixels(11, 7, 22, 26);

// The standard 16 colours of Windows, in palette order.
constexpr std::array<QRgb, 16> standardColours{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// A Windows icon or cursor file with one image, read from its bytes.
struct WindowsPicture {
    int type = 0, count = 0, width = 0, height = 0;
    int entryWord1 = 0, entryWord2 = 0; // planes and bits for an icon, the hotspot for a cursor
    int bitsPerPixel = 0, bitmapHeight = 0;
    std::array<QRgb, 16> palette{};
    std::array<std::array<int, 32>, 32> colour{}; // a palette index, or an RGB value at 24 bits
    std::array<std::array<bool, 32>, 32> masked{};
};

std::optional<WindowsPicture> readWindowsPicture(const QByteArray &bytes)
{
    if (bytes.size() < 22)
        return std::nullopt;
    WindowsPicture w;
    w.type = readLittle(bytes, 2, 2);
    w.count = readLittle(bytes, 4, 2);
    w.width = static_cast<quint8>(bytes[6]);
    w.height = static_cast<quint8>(bytes[7]);
    w.entryWord1 = readLittle(bytes, 10, 2);
    w.entryWord2 = readLittle(bytes, 12, 2);
    const int info = readLittle(bytes, 18, 4);
    if (w.width != 32 || w.height != 32 || bytes.size() < info + 40)
        return std::nullopt;
    w.bitmapHeight = readLittle(bytes, info + 8, 4);
    w.bitsPerPixel = readLittle(bytes, info + 14, 2);
    int at = info + 40;
    if (w.bitsPerPixel == 4) {
        for (QRgb &c : w.palette) {
            c = qRgb(static_cast<quint8>(bytes[at + 2]), static_cast<quint8>(bytes[at + 1]),
                     static_cast<quint8>(bytes[at]));
            at += 4;
        }
    } else if (w.bitsPerPixel != 24) {
        return std::nullopt;
    }
    const int colourRow = (32 * w.bitsPerPixel + 31) / 32 * 4;
    const int maskStart = at + 32 * colourRow;
    if (bytes.size() < maskStart + 32 * 4)
        return std::nullopt;
    for (int row = 0; row < 32; ++row) {
        const int y = 31 - row; // rows run bottom-up
        for (int x = 0; x < 32; ++x) {
            const int c = at + row * colourRow;
            w.colour[y][x] = w.bitsPerPixel == 4
                ? (static_cast<quint8>(bytes[c + x / 2]) >> (x % 2 ? 0 : 4)) & 0xf
                : int(qRgb(static_cast<quint8>(bytes[c + 3 * x + 2]),
                           static_cast<quint8>(bytes[c + 3 * x + 1]),
                           static_cast<quint8>(bytes[c + 3 * x])));
            w.masked[y][x] = static_cast<quint8>(bytes[maskStart + row * 4 + x / 8]) >> (7 - x % 8) & 1;
        }
    }
    return w;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void opaquePng_data();
    void opaquePng();
    void disc();
    void ballShading();
    void ball_data();
    void ball();
    void ballsDiffer();
    void banner_data();
    void banner();
    void windowIcon();
    void linuxIcon();
    void handCursor();
};

void TestPictures::opaquePng_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("ball %d", d) << QString("ball_%1.png").arg(d) << QSize(32, 32);
    QTest::newRow("blank ball") << QString("ball_blank.png") << QSize(32, 32);
    QTest::newRow("Zelvor3 banner") << QString("banner_zelvor3.png") << QSize(709, 198);
    QTest::newRow("Zelvor4 banner") << QString("banner_zelvor4.png") << QSize(709, 198);
}

void TestPictures::opaquePng()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray bytes = fileBytes(file);
    QVERIFY2(bytes.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(file));
    // IHDR: 8 bits per channel, colour type 2, RGB without alpha
    QCOMPARE(int(bytes.at(24)), 8);
    QCOMPARE(int(bytes.at(25)), 2);
    const QImage image = picture(file);
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
}

// The disc touches all four edges: rows 0 and 31 green only in columns 12 to
// 19, rows 12 to 19 from edge to edge, round and symmetric, white around it.
void TestPictures::disc()
{
    const QImage ball = picture("ball_blank.png");
    const auto green = [&ball](int x, int y) { return ball.pixel(x, y) != white; };
    for (int y : {0, 31})
        for (int x = 0; x < 32; ++x)
            QCOMPARE(green(x, y), x >= 12 && x <= 19);
    for (int y = 12; y <= 19; ++y)
        for (int x = 0; x < 32; ++x)
            QVERIFY(green(x, y));
    // each row and each column holds one unbroken run, centred, that widens
    // toward the middle
    int previous = 0;
    for (int i = 0; i < 32; ++i) {
        int rowStart = -1, rowEnd = -1, columnStart = -1, columnEnd = -1;
        for (int j = 0; j < 32; ++j) {
            if (green(j, i)) {
                if (rowStart < 0)
                    rowStart = j;
                QCOMPARE(rowEnd, -1);
            } else if (rowStart >= 0 && rowEnd < 0) {
                rowEnd = j;
            }
            if (green(i, j)) {
                if (columnStart < 0)
                    columnStart = j;
                QCOMPARE(columnEnd, -1);
            } else if (columnStart >= 0 && columnEnd < 0) {
                columnEnd = j;
            }
        }
        rowEnd = rowEnd < 0 ? 32 : rowEnd;
        columnEnd = columnEnd < 0 ? 32 : columnEnd;
        QCOMPARE(rowStart, 32 - rowEnd);
        QCOMPARE(columnStart, rowStart);
        QCOMPARE(columnEnd, rowEnd);
        const int width = rowEnd - rowStart;
        QVERIFY(i < 16 ? width >= previous : width <= previous);
        previous = width;
    }
}

// The ball's colours given as "about" may vary with the artwork: each
// channel is allowed 16 either way.
void TestPictures::ballShading()
{
    constexpr int tolerance = 16;
    const QImage ball = picture("ball_blank.png");
    const auto inDisc = [&ball](int x, int y) { return ball.pixel(x, y) != white; };

    const QRgb highlight = meanColour(ball, [](int x, int y) {
        return std::abs(x - 10) <= 1 && std::abs(y - 5) <= 1;
    });
    QVERIFY2(distance(highlight, qRgb(8, 200, 79)) <= tolerance, qPrintable(QString::number(highlight, 16)));

    // the brightest green lies near (10, 5): lit from the upper left
    QPoint brightest(16, 16);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (inDisc(x, y) && qGreen(ball.pixel(x, y)) > qGreen(ball.pixel(brightest)))
                brightest = QPoint(x, y);
    QVERIFY(std::abs(brightest.x() - 10) <= 2 && std::abs(brightest.y() - 5) <= 2);

    const QRgb centre = meanColour(ball, [](int x, int y) {
        return (x == 15 || x == 16) && (y == 15 || y == 16);
    });
    QVERIFY2(distance(centre, qRgb(8, 133, 55)) <= tolerance, qPrintable(QString::number(centre, 16)));

    // the disc's last two pixels toward the lower right, about the diagonal
    const QRgb rim = meanColour(ball, [&](int x, int y) {
        return inDisc(x, y) && std::abs(x - y) <= 2 && x > 16
               && (!inDisc(x + 1, y + 1) || !inDisc(x + 2, y + 2));
    });
    QVERIFY2(distance(rim, qRgb(0, 48, 14)) <= tolerance, qPrintable(QString::number(rim, 16)));

    const QRgb whole = meanColour(ball, inDisc);
    QVERIFY2(distance(whole, qRgb(3, 115, 44)) <= tolerance, qPrintable(QString::number(whole, 16)));
}

void TestPictures::ball_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("digit"); // -1 for the blank ball
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("%d", d) << QString("ball_%1.png").arg(d) << d;
    QTest::newRow("blank") << QString("ball_blank.png") << -1;
}

void TestPictures::ball()
{
    QFETCH(QString, file);
    QFETCH(int, digit);
    const QImage ball = picture(file);
    const QImage blank = picture("ball_blank.png");
    QCOMPARE(ball.size(), QSize(32, 32));

    // the same ball as the blank one, but for the digit and its edge
    const QRect withEdge = digitBox.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!withEdge.contains(x, y))
                QCOMPARE(ball.pixel(x, y), blank.pixel(x, y));

    // white inside the disc is the digit's, and lies in its box
    int whiteCount = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (blank.pixel(x, y) != white && ball.pixel(x, y) == white) {
                QVERIFY2(digitBox.contains(x, y), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                ++whiteCount;
            }
    QCOMPARE(whiteCount > 0, digit >= 0);

    const unsigned expected = digit >= 0 ? displayStrokes.at(digit) : 0;
    QCOMPARE(readStrokes(ball), expected);

    // only the 0 has a stroke inside its upper counter
    QCOMPARE(litCount(ball, pixels(14, 10, 19, 14)) > 0, digit == 0);

    if (digit < 0)
        return;

    // pure white at the foot of the strokes, fading to pale green at their top
    const auto stroke = [&](int x, int y) {
        return blank.pixel(x, y) != white && lit(ball.pixel(x, y));
    };
    QRect strokes;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (stroke(x, y))
                strokes |= QRect(x, y, 1, 1);
    QCOMPARE(strokes.top(), digitBox.top());
    QCOMPARE(strokes.bottom(), digitBox.bottom());
    for (int x = strokes.left(); x <= strokes.right(); ++x) {
        const QRgb top = ball.pixel(x, strokes.top());
        if (lit(top)) {
            QVERIFY(top != white);
            QVERIFY(qGreen(top) >= qRed(top) + 30 && qGreen(top) >= qBlue(top) + 30);
        }
        const QRgb bottom = ball.pixel(x, strokes.bottom());
        QVERIFY(!lit(bottom) || bottom == white);
    }

    // a thin dark edge around every stroke
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            if (blank.pixel(x, y) == white || stroke(x, y))
                continue;
            const bool touches = stroke(x - 1, y) || stroke(x + 1, y)
                                 || stroke(x, y - 1) || stroke(x, y + 1);
            if (touches)
                QVERIFY2(qGreen(ball.pixel(x, y)) < 60 && qRed(ball.pixel(x, y)) < 30,
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        }
}

void TestPictures::ballsDiffer()
{
    QList<QImage> balls;
    for (int d = 0; d <= 9; ++d)
        balls << picture(QString("ball_%1.png").arg(d));
    balls << picture("ball_blank.png");
    for (qsizetype i = 0; i < balls.size(); ++i)
        for (qsizetype j = i + 1; j < balls.size(); ++j)
            QVERIFY2(balls[i] != balls[j], qPrintable(QString("%1 and %2").arg(i).arg(j)));
}

void TestPictures::banner_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRgb>("digitColour");
    QTest::addColumn<QRgb>("otherGameColour");
    QTest::addColumn<QRect>("digitArea");
    const QRgb red = qRgb(255, 59, 81);
    const QRgb green = qRgb(86, 215, 27);
    QTest::newRow("Zelvor3") << QString("banner_zelvor3.png") << red << green << pixels(557, 10, 691, 185);
    QTest::newRow("Zelvor4") << QString("banner_zelvor4.png") << green << red << pixels(539, 10, 687, 185);
}

// Smoothed lettering may vary in shade: "about" colours are matched within
// 28 in each channel, and the places given as "about" within a few pixels.
void TestPictures::banner()
{
    QFETCH(QString, file);
    QFETCH(QRgb, digitColour);
    QFETCH(QRgb, otherGameColour);
    QFETCH(QRect, digitArea);
    constexpr int tolerance = 28;
    const QImage banner = picture(file);
    QCOMPARE(banner.size(), QSize(709, 198));

    // white out to the edges
    const QRect inner = banner.rect().adjusted(4, 4, -4, -4);
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            if (!inner.contains(x, y))
                QCOMPARE(banner.pixel(x, y), white);

    // the game's digit, large, nearly the full height, in its columns
    int count = 0;
    const QRect digit = boundingBox(banner, banner.rect(), near(digitColour, tolerance), &count);
    QVERIFY2(digitArea.adjusted(-2, -3, 2, 3).contains(digit), describe(digit).constData());
    QVERIFY(digit.height() >= 160 && digit.width() >= digitArea.width() - 10);
    QVERIFY(count > 3000);
    boundingBox(banner, banner.rect(), near(otherGameColour, tolerance), &count);
    QCOMPARE(count, 0);

    // the word, blue, in its area and leaning forward
    const auto blue = near(qRgb(59, 86, 165), tolerance);
    const QRect word = boundingBox(banner, banner.rect(), blue);
    QVERIFY(pixels(16, 11, 604, 155).contains(word));
    QVERIFY(word.width() >= 480 && word.height() >= 125);
    const auto leftmost = [&](int y) {
        for (int x = 0; x < banner.width(); ++x)
            if (blue(banner.pixel(x, y)))
                return x;
        return -1;
    };
    QVERIFY(leftmost(word.top() + 4) >= leftmost(word.bottom() - 4) + 15);

    // its shadow, light grey, about 10 to the right and 8 down (looked for
    // above the katakana, whose smoothed edges come near its grey)
    const auto grey = near(qRgb(195, 190, 188), tolerance);
    const QRect shadow = boundingBox(banner, pixels(0, 0, 708, 162), grey, &count);
    QVERIFY(count > 1000);
    QVERIFY2(std::abs(shadow.left() - (word.left() + 10)) <= 3, describe(shadow).constData());
    QVERIFY2(std::abs(shadow.bottom() - (word.bottom() + 8)) <= 3, describe(shadow).constData());

    // the orange streak from the lower left rising to the upper right, with a
    // flare on it near (480, 50)
    const auto orange = near(qRgb(250, 161, 31), tolerance);
    for (int x = 20; x <= 520; x += 20) {
        if (std::abs(x - 480) < 25)
            continue; // the flare's pale heart
        const int y = 142 - (x - 17) * (142 - 28) / (586 - 17);
        QVERIFY2(!boundingBox(banner, pixels(x, y - 4, x, y + 4), orange).isNull(),
                 qPrintable(QString("x %1").arg(x)));
    }
    const auto warm = [](QRgb p) {
        return qRed(p) >= 230 && qGreen(p) >= 130 && qBlue(p) + 20 < qRed(p);
    };
    int flare = 0, plainStreak = 0;
    boundingBox(banner, pixels(440, 10, 520, 90), warm, &flare);
    boundingBox(banner, pixels(210, 62, 290, 142), warm, &plainStreak);
    QVERIFY2(flare > 2 * plainStreak, qPrintable(QString("%1 %2").arg(flare).arg(plainStreak)));

    // the katakana line under the word, in a lighter blue
    const auto lighterBlue = near(qRgb(98, 110, 160), tolerance);
    const QRect reading = boundingBox(banner, pixels(0, 162, 708, 197), lighterBlue, &count);
    QVERIFY2(pixels(187, 161, 433, 194).contains(reading), describe(reading).constData());
    QVERIFY(reading.width() >= 200 && count > 500);
}

// The icon: 24 bits with a mask, the blank ball's shading inside the disc,
// and the hard-edged 3, slash and 4 at their pixels.
void TestPictures::windowIcon()
{
    const QByteArray bytes = fileBytes("zelvor.ico");
    const std::optional<WindowsPicture> file = readWindowsPicture(bytes);
    QVERIFY(file);
    QCOMPARE(file->type, 1);
    QCOMPARE(file->count, 1);
    QCOMPARE(file->entryWord2, 24);
    QCOMPARE(file->bitsPerPixel, 24);
    QCOMPARE(file->bitmapHeight, 64); // colours and mask

    // Qt reads the picture but, at 24 bits, not its mask: the mask is read
    // from the file's bytes
    const QImage icon = picture("zelvor.ico", "ICO");
    QCOMPARE(icon.size(), QSize(32, 32));

    const QImage blank = picture("ball_blank.png");
    const QRgb red = qRgb(255, 0, 0), yellow = qRgb(254, 254, 0), mint = qRgb(177, 255, 226);
    QRect three, four;
    std::array<int, 32> mintInRow;
    mintInRow.fill(-1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inDisc = blank.pixel(x, y) != white;
            QCOMPARE(file->masked[y][x], !inDisc);
            const QRgb p = opaqueColour(icon.pixel(x, y));
            QCOMPARE(QRgb(file->colour[y][x]), p);
            if (!inDisc) {
                QCOMPARE(p, qRgb(0, 0, 0)); // black under the mask leaves the screen as it is
                continue;
            }
            if (p == red) {
                three |= QRect(x, y, 1, 1);
            } else if (p == yellow) {
                four |= QRect(x, y, 1, 1);
            } else if (p == mint) {
                QCOMPARE(mintInRow[y], -1);
                mintInRow[y] = x;
            } else {
                QCOMPARE(p, blank.pixel(x, y));
            }
        }
    QCOMPARE(three, pixels(6, 9, 12, 21));
    QCOMPARE(four, pixels(18, 9, 25, 21));

    // the slash: one pixel a row from (18, 7) down to (12, 24), never stepping
    // more than one column
    for (int y = 0; y < 32; ++y)
        QCOMPARE(mintInRow[y] >= 0, y >= 7 && y <= 24);
    QCOMPARE(mintInRow[7], 18);
    QCOMPARE(mintInRow[24], 12);
    for (int y = 8; y <= 24; ++y)
        QVERIFY(mintInRow[y] == mintInRow[y - 1] || mintInRow[y] == mintInRow[y - 1] - 1);
}

// The desktop entry's icon is the window icon with its transparency.
void TestPictures::linuxIcon()
{
    if (!QFile::exists(asset("zelvor.png")))
        QSKIP("zelvor.png is not embedded with the other pictures");
    const QByteArray bytes = fileBytes("zelvor.png");
    QCOMPARE(int(bytes.at(25)), 6); // RGB with alpha
    const QImage png = picture("zelvor.png");
    const std::optional<WindowsPicture> icon = readWindowsPicture(fileBytes("zelvor.ico"));
    QVERIFY(icon);
    QCOMPARE(png.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QCOMPARE(qAlpha(png.pixel(x, y)), icon->masked[y][x] ? 0 : 255);
            if (!icon->masked[y][x])
                QCOMPARE(opaqueColour(png.pixel(x, y)), QRgb(icon->colour[y][x]));
        }
}

void TestPictures::handCursor()
{
    const QByteArray bytes = fileBytes("hand.cur");
    const std::optional<WindowsPicture> file = readWindowsPicture(bytes);
    QVERIFY(file);
    QCOMPARE(file->type, 2);
    QCOMPARE(file->count, 1);
    QCOMPARE(QPoint(file->entryWord1, file->entryWord2), QPoint(12, 1));
    QCOMPARE(file->bitsPerPixel, 4);
    QCOMPARE(file->bitmapHeight, 64);
    QCOMPARE(file->palette, standardColours);

    const QImage cursor = picture("hand.cur", "CUR");
    QCOMPARE(cursor.size(), QSize(32, 32));

    // Where the mask is set the screen shows through unchanged: (screen AND
    // mask) XOR colour gives back the screen only over colour 0, black.
    const auto colourAt = [&](int x, int y) { return standardColours.at(file->colour[y][x]); };
    QRect hand;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (file->masked[y][x]) {
                for (quint32 screen : {0x000000u, 0x123456u, 0xffffffu})
                    QCOMPARE((screen & 0xffffffu) ^ (colourAt(x, y) & 0xffffffu), screen);
                QCOMPARE(qAlpha(cursor.pixel(x, y)), 0);
            } else {
                QCOMPARE(qAlpha(cursor.pixel(x, y)), 255);
                hand |= QRect(x, y, 1, 1);
            }
        }

    const auto opaque = [&](int x, int y) { return !file->masked[y][x]; };
    const auto topOf = [&](int x) {
        for (int y = 0; y < 32; ++y)
            if (opaque(x, y))
                return y;
        return -1;
    };
    // the index finger points up to the hotspot; the bent fingers are shorter
    QCOMPARE(hand.top(), 1);
    QVERIFY(opaque(12, 1));
    for (int y = 2; y <= 5; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(opaque(x, y), x >= 11 && x <= 14);
    QCOMPARE(topOf(15), 6);
    QCOMPARE(topOf(18), 7);
    QCOMPARE(topOf(21), 9);
    // the thumb reaches out to the left, near (5, 10)
    QVERIFY(hand.left() >= 3 && hand.left() <= 6);
    QVERIFY(opaque(5, 10));

    const QRgb black = qRgb(0, 0, 0), grey = qRgb(128, 128, 128), silver = qRgb(192, 192, 192),
               navy = qRgb(0, 0, 128), blue = qRgb(0, 0, 255);
    // white and silver, outlined grey on the left and black on the right,
    // down to the palm's last row, 23
    for (int y = 1; y <= 23; ++y) {
        int left = 0, right = 31;
        while (!opaque(left, y))
            ++left;
        while (!opaque(right, y))
            --right;
        QCOMPARE(colourAt(left, y), grey);
        QCOMPARE(colourAt(right, y), black);
        for (int x = left; x <= right; ++x)
            if (opaque(x, y))
                QVERIFY(QList<QRgb>({black, grey, silver, white}).contains(colourAt(x, y)));
    }

    // the navy cuff with its blue stripe, edged black at the top and right
    QCOMPARE(hand.bottom(), 29);
    for (int y = 24; y <= 29; ++y)
        for (int x = 0; x < 32; ++x) {
            QCOMPARE(opaque(x, y), x >= 11 && x <= 21);
            if (!opaque(x, y))
                continue;
            const QRgb expected = y == 24 || x == 21 ? black : x == 12 || x == 13 ? blue : navy;
            QCOMPARE(colourAt(x, y), expected);
        }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
