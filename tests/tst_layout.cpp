/*
 * Compares the shown window with its stored layout: places, fonts, colours, cursor and pictures.
 * initTestCase() installs the font substitutes and a palette of unusual colours before the first
 * window is made, and init() opens a loaded window for each test. Places are read from the
 * geometry of the widgets, while colours and pictures are judged from grabs, that is, from the
 * pixels the widgets really paint. The expected pixel values follow from 15 twips to a pixel.
 */
#include "forms/qt/font.h"
#include "qt_widgets.h"
#include "window/main_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <array>
#include <map>
#include <memory>

namespace {

// Colours of our own for the two system colours that show, so that a grab
// tells them apart from each other and from Qt's defaults.
const QColor WindowBackground(250, 240, 200); // system colour 5
const QColor CaptionText(200, 230, 250);      // system colour 9

// The colour that covers most of an image.
QRgb dominantColor(const QImage &image)
{
    // Counts each colour and returns the most frequent; the image must have at least one pixel, or
    // there is no entry to return. The alpha bits are forced to opaque so that pixels of one
    // colour are counted together.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first;
}

// The box is in the widget's own coordinates. One common format without alpha makes grabs and
// pictures comparable pixel by pixel.
QImage grabOf(QWidget *window, const QRect &box)
{
    return window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
}

// The mean difference per channel of two images of one size, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // Adds up the differences of red, green and blue and divides by three times the number of
    // pixels. If the images differ by 6 in red alone, at every pixel, the result is 2. The second
    // image must be at least as large as the first, whose size sets the loops.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                    + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Direct children only: the options lie inside the frame, and their places are relative to it, so
// they cannot be compared with the boxes of the window.
QList<QWidget *> boxesOf(const QWidget *window)
{
    return window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// The array name of an item, such as "Img1" of "Img1(10)", or the control's name.
QString arrayName(const QWidget *widget)
{
    return widget->objectName().section(u'(', 0, 0);
}

enum class ButtonLook { AtRest, Pressed, Focused };

} // namespace

Q_DECLARE_METATYPE(ButtonLook)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowPlaceAndFrame();
    void boxesMakeTheStoredRows();
    void fonts_data();
    void fonts();
    void systemColorsComeFromThePalette();
    void drawButtonShowsTheGameColour();
    void drawButtonFaceAndEdges_data();
    void drawButtonFaceAndEdges();
    void versionLabelIsPureRed();
    void labelsAreSizedToTheirText_data();
    void labelsAreSizedToTheirText();
    void transparentLabelPaintsNoBackground();
    void handCursorOverTheNoticeLabelOnly();
    void ballPicturesAreDrawnUnscaled();
    void bannersFillTheirBoxes();

private:
    std::unique_ptr<Main> m_window;
};

void TestLayout::initTestCase()
{
    forms::qt::installFontSubstitutes();
    QPalette palette = QApplication::palette();
    // Base stands in for system colour 5 and HighlightedText for system colour 9, so a colour that
    // did not come from the palette would show up in the grabs.
    palette.setColor(QPalette::Base, WindowBackground);
    palette.setColor(QPalette::HighlightedText, CaptionText);
    QApplication::setPalette(palette);
}

void TestLayout::init()
{
    m_window = std::make_unique<Main>();
    m_window->raiseLoad();
    qtWindow(*m_window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow(*m_window)));
}

void TestLayout::cleanup()
{
    m_window.reset();
}

void TestLayout::windowPlaceAndFrame()
{
    QCOMPARE(qtWindow(*m_window)->windowTitle(), QStringLiteral("Zelvor"));
    // the client area, 5415 x 3015 twips at (2310, 2070)
    QCOMPARE(qtWindow(*m_window)->geometry(), QRect(154, 138, 361, 201));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(qtWindow(*m_window)->minimumSize(), QSize(361, 201));
    QCOMPARE(qtWindow(*m_window)->maximumSize(), QSize(361, 201));

    const Qt::WindowFlags flags = qtWindow(*m_window)->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QIcon icon = qtWindow(*m_window)->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // outside the ball the icon lets the desktop through
    const QImage picture = icon.pixmap(32, 32).toImage();
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(16, 16)), 255);
}

void TestLayout::boxesMakeTheStoredRows()
{
    const QRect client = qtWindow(*m_window)->rect();
    const QList<QWidget *> boxes = boxesOf(qtWindow(*m_window));
    for (const QWidget *box : boxes)
        QVERIFY2(client.contains(box->geometry()), qPrintable(box->objectName()));

    // Only the items of one array share their place.
    for (const QWidget *a : boxes)
        for (const QWidget *b : boxes)
            if (a != b && arrayName(a) != arrayName(b))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));

    // One square per ball position, 540 twips apart, left to right.
    const std::array<const forms::ControlArray<forms::Image> *, 4> positions = {
        &m_window->Img1, &m_window->Img2, &m_window->Img3, &m_window->Img4};
    QRect previous;
    for (const auto *position : positions) {
        const QRect square = qtWidget(position->Item(0))->geometry();
        // Index 0 gave the square; the other ten pictures of the position must lie exactly on it,
        // so that showing another one does not move the ball.
        for (int16_t index = 1; index <= 10; ++index)
            QCOMPARE(qtWidget(position->Item(index))->geometry(), square);
        QCOMPARE(square.size(), QSize(32, 32));
        // There is nothing to compare with at the first position, where the rectangle is still
        // null.
        if (!previous.isNull()) {
            // 540 / 15 = 36 pixels from one left edge to the next, which leaves a gap of 4 between
            // squares 32 pixels wide.
            QCOMPARE(square.left() - previous.left(), 36);
            QCOMPARE(square.top(), previous.top());
        }
        previous = square;
    }
    const QRect button = qtWidget(m_window->CmdZelvor)->geometry();
    // After the loop this is the square of the fourth position, the rightmost.
    QCOMPARE(button.top(), previous.top());
    QVERIFY(button.left() > previous.right());

    // The banner of Zelvor4 is that of Zelvor3 without its leftmost 60 twips.
    const QRect banner3 = qtWidget(m_window->Img5.Item(0))->geometry();
    const QRect banner4 = qtWidget(m_window->Img5.Item(1))->geometry();
    // 60 / 15 = 4 pixels: the left edge moves in and the other three stay, so the box is also 4
    // pixels narrower.
    QCOMPARE(banner4, banner3.adjusted(4, 0, 0, 0));

    // The frame lies between the banners and the balls, its options side by side.
    const QRect frame = qtWidget(m_window->FrmZel)->geometry();
    QVERIFY(frame.top() > banner3.bottom());
    QVERIFY(frame.bottom() < previous.top());
    const QRect option3 = qtWidget(m_window->Opt3.Item(0))->geometry();
    const QRect option4 = qtWidget(m_window->Opt3.Item(1))->geometry();
    // The places of the options count from the frame's corner, so the frame is moved to the origin
    // before it is compared with the rectangle that encloses both.
    QVERIFY(QRect(QPoint(), frame.size()).contains(option3 | option4));
    QCOMPARE(option3.top(), option4.top());
    QVERIFY(option3.right() < option4.left());

    // Along the bottom, the version label at the left and the notice at the right.
    const QRect version = qtWidget(m_window->Label1)->geometry();
    const QRect notice = qtWidget(m_window->LblPirkel)->geometry();
    QCOMPARE(version.top(), notice.top());
    QVERIFY(version.right() < notice.left());
    QVERIFY(version.top() > button.bottom());
}

void TestLayout::fonts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // An empty name stands for the window itself. 12 pixels are what 9 points make at 96 dots per
    // inch, 9 * 96 / 72, and 24 pixels are 18 points.
    QTest::newRow("window") << QString() << "Konatu" << 12 << false << false;
    QTest::newRow("draw button") << "CmdZelvor" << "IPAGothic" << 24 << true << true;
    QTest::newRow("frame") << "FrmZel" << "IPAPGothic" << 12 << false << false;
    QTest::newRow("Zelvor3 option") << "Opt3(0)" << "IPAPGothic" << 12 << false << false;
    QTest::newRow("Zelvor4 option") << "Opt3(1)" << "IPAPGothic" << 12 << false << false;
    QTest::newRow("notice label") << "LblPirkel" << "MotoyaLMaru" << 12 << true << false;
    QTest::newRow("version label") << "Label1" << "IPAGothic" << 12 << true << true;
}

void TestLayout::fonts()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    const QWidget *widget = control.isEmpty() ? qtWindow(*m_window) : qtWindow(*m_window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    // QFontInfo tells which font is really in use, where widget->font() would only repeat what was
    // asked for. The test therefore needs these font families to be installed.
    const QFontInfo resolved(widget->font());
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.pixelSize(), pixels);
    QCOMPARE(resolved.bold(), bold);
    QCOMPARE(resolved.italic(), italic);
    QVERIFY(!resolved.underline());
    QVERIFY(!resolved.strikeOut());
}

void TestLayout::systemColorsComeFromThePalette()
{
    // an empty corner of the client area, and an empty spot inside the frame
    // between its two options
    QCOMPARE(QColor(grabOf(qtWindow(*m_window), QRect(0, 200, 1, 1)).pixel(0, 0)), WindowBackground);
    const QRect frame = qtWidget(m_window->FrmZel)->geometry();
    // Halfway between the right edge of the first option and the left edge of the second, counted
    // from the frame; adding the frame's corner turns it into a point of the window.
    const int between = (qtWidget(m_window->Opt3.Item(0))->geometry().right() + qtWidget(m_window->Opt3.Item(1))->geometry().left()) / 2;
    const QPoint inFrame = frame.topLeft() + QPoint(between, qtWidget(m_window->Opt3.Item(0))->geometry().center().y());
    QCOMPARE(QColor(grabOf(qtWindow(*m_window), QRect(inFrame, QSize(1, 1))).pixel(0, 0)), CaptionText);
    // the options' own boxes show the same colour behind their text
    const QImage option = grabOf(qtWidget(m_window->Opt3.Item(1)), qtWidget(m_window->Opt3.Item(1))->rect());
    // The letters cover less of the box than the space around them, so the most frequent colour is
    // the background.
    QCOMPARE(QColor(dominantColor(option)), CaptionText);
}

void TestLayout::drawButtonShowsTheGameColour()
{
    forms::qt::CommandButton *button = qtWidget(m_window->CmdZelvor);
    // Load chooses game 0, whose colour is red; the click below changes to game 1 and green.
    QCOMPARE(QColor(dominantColor(grabOf(button, button->rect()))), QColor(255, 0, 0));

    QTest::mouseClick(qtWidget(m_window->Opt3.Item(1)), Qt::LeftButton);
    QCOMPARE(QColor(dominantColor(grabOf(button, button->rect()))), QColor(19, 229, 19));

    // pressed, the face keeps its colour and the look changes
    const QImage raised = grabOf(button, button->rect());
    // setDown() gives the pressed look without a click, so no draw takes place. It is taken back
    // right after the grab.
    button->setDown(true);
    const QImage pressed = grabOf(button, button->rect());
    button->setDown(false);
    QCOMPARE(QColor(dominantColor(pressed)), QColor(19, 229, 19));
    QVERIFY(pressed != raised);
}

void TestLayout::drawButtonFaceAndEdges_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<ButtonLook>("look");
    QTest::addColumn<QColor>("face");

    // Two games with three looks each make six rows, and the look must not alter the face colour.
    const QColor red(255, 0, 0);
    const QColor green(19, 229, 19);
    QTest::newRow("Zelvor3 at rest") << 0 << ButtonLook::AtRest << red;
    QTest::newRow("Zelvor3 pressed") << 0 << ButtonLook::Pressed << red;
    QTest::newRow("Zelvor3 focused") << 0 << ButtonLook::Focused << red;
    QTest::newRow("Zelvor4 at rest") << 1 << ButtonLook::AtRest << green;
    QTest::newRow("Zelvor4 pressed") << 1 << ButtonLook::Pressed << green;
    QTest::newRow("Zelvor4 focused") << 1 << ButtonLook::Focused << green;
}

// The button's outermost right column and bottom row are its dark edge, and a
// row and a column of its face, inside the bevel and clear of the caption and
// the focus rectangle, keep the exact game colour, focused or not.
void TestLayout::drawButtonFaceAndEdges()
{
    QFETCH(int, game);
    QFETCH(ButtonLook, look);
    QFETCH(QColor, face);

    QTest::mouseClick(qtWidget(m_window->Opt3.Item(int16_t(game))), Qt::LeftButton);
    forms::qt::CommandButton *button = qtWidget(m_window->CmdZelvor);
    // hasFocus() is true only in the active window, so the window is activated before the focus is
    // given.
    qtWindow(*m_window)->activateWindow();
    QApplication::setActiveWindow(qtWindow(*m_window));
    if (look == ButtonLook::Focused)
        button->setFocus(Qt::TabFocusReason);
    else
        qtWidget(m_window->Opt3.Item(int16_t(game)))->setFocus(Qt::TabFocusReason);
    QCOMPARE(button->hasFocus(), look == ButtonLook::Focused);
    button->setDown(look == ButtonLook::Pressed);
    const QImage image = grabOf(button, button->rect());
    // Let go before the checks, since a failing check returns from the test at once.
    button->setDown(false);

    const QRgb edge = button->palette().color(QPalette::Shadow).rgb();
    // If the edge had the colour of the face, the loops below could not tell them apart.
    QVERIFY(edge != face.rgb());
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // The corner pixels are left out here and in the next loop; both run from 1 to one before the
    // end.
    for (int y = 1; y < bottom; ++y)
        QVERIFY2(image.pixel(right, y) == edge, qPrintable(QStringLiteral("right edge, row %1").arg(y)));
    for (int x = 1; x < right; ++x)
        QVERIFY2(image.pixel(x, bottom) == edge, qPrintable(QStringLiteral("bottom edge, column %1").arg(x)));

    // Row 3 lies inside the bevel. The loop keeps 3 pixels away from both ends, where the bevel of
    // the sides begins.
    for (int x = 3; x <= right - 3; ++x)
        QVERIFY2(image.pixel(x, 3) == face.rgb(), qPrintable(QStringLiteral("face row, column %1").arg(x)));
    for (int y = 3; y <= bottom - 3; ++y)
        QVERIFY2(image.pixel(3, y) == face.rgb(), qPrintable(QStringLiteral("face column, row %1").arg(y)));

    // The focus shows as a dotted line inside the face, and only with the focus.
    int dots = 0;
    // Column 4 is where the left side of the focus rectangle runs. From row 5 to bottom - 5 there
    // are bottom - 9 pixels, and a dotted line colours about every second one: a button 40 pixels
    // high has bottom 39, 30 rows, and needs at least 15 dots.
    for (int y = 5; y <= bottom - 5; ++y)
        dots += image.pixel(4, y) != face.rgb();
    if (look == ButtonLook::Focused)
        QVERIFY2(dots >= (bottom - 9) / 2, "no dotted focus rectangle");
    else
        QCOMPARE(dots, 0);
}

void TestLayout::versionLabelIsPureRed()
{
    const QImage text = grabOf(qtWidget(m_window->Label1), qtWidget(m_window->Label1)->rect());
    bool fullRed = false;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            const QRgb pixel = text.pixel(x, y);
            // One pixel covered fully by a letter is enough to show the exact text colour;
            // smoothed edges are mixed with the background.
            fullRed |= pixel == qRgb(255, 0, 0);
            // every pixel lies between the background and pure red
            QVERIFY2(qRed(pixel) >= WindowBackground.red(), qPrintable(QColor(pixel).name()));
        }
    QVERIFY(fullRed);
}

void TestLayout::labelsAreSizedToTheirText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("storedCorner");

    // The corner is kept from the stored place, while width and height follow from the text.
    QTest::newRow("version label") << "Label1" << QPoint(8, 184);
    QTest::newRow("notice label") << "LblPirkel" << QPoint(240, 184);
}

void TestLayout::labelsAreSizedToTheirText()
{
    QFETCH(QString, control);
    QFETCH(QPoint, storedCorner);

    const auto *label = qtWindow(*m_window)->findChild<forms::qt::Label *>(control);
    QVERIFY(label);
    // Measured with the label's own font, so the expected size fits whatever font was resolved.
    const QSize text = QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text());
    // The whole rectangle is compared: sizing to the text must not move the upper left corner.
    QCOMPARE(label->geometry(), QRect(storedCorner, text));
}

void TestLayout::transparentLabelPaintsNoBackground()
{
    // A label with a stored BackColor on a blue window: transparent, it shows
    // the window around its letters and none of its own colour.
    const std::array<forms::ControlRecord, 1> controls = {{
        {.name = "Label",
         .kind = forms::ControlClass::Label,
         .place = {150, 150, 3000, 600},
         .caption = "Ver.1.0.0",
         .font = forms::FontRecord{"ＭＳ ゴシック", 9, forms::FontWeightBold, true},
         .backColor = forms::RGB(0, 255, 0),
         .foreColor = forms::RGB(255, 0, 0),
         .autoSize = true,
         .transparent = true},
    }};
    const forms::FormLayout layout = {
        .form = {.caption = "Transparent",
                 .clientArea = {0, 0, 3000, 1500},
                 .backColor = forms::RGB(0, 0, 255),
                 .font = {"ＭＳ ゴシック", 9}},
        .controls = controls,
    };
    forms::Form form(layout);
    forms::qt::Window *window = qtWindow(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto *label = window->findChild<forms::qt::Label *>("Label");
    // Grabbed from the window and not from the label, so that the picture includes what lies
    // behind the label.
    const QImage image = grabOf(window, label->geometry());
    QCOMPARE(QColor(dominantColor(image)), QColor(0, 0, 255));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qGreen(image.pixel(x, y)), 0);
}

void TestLayout::handCursorOverTheNoticeLabelOnly()
{
    // Asks the window which child lies at that point, which also shows that no other control
    // covers the label.
    const QWidget *over = qtWindow(*m_window)->childAt(qtWidget(m_window->LblPirkel)->geometry().center());
    QCOMPARE(over, qtWidget(m_window->LblPirkel));
    const QCursor hand = over->cursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    // The point of the picture that counts as the mouse position, 12 pixels from the left and 1
    // from the top.
    QCOMPARE(hand.hotSpot(), QPoint(12, 1));
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));

    QCOMPARE(qtWindow(*m_window)->cursor().shape(), Qt::ArrowCursor);
    for (const QWidget *widget : qtWindow(*m_window)->findChildren<QWidget *>())
        if (widget != qtWidget(m_window->LblPirkel))
            QVERIFY2(!widget->testAttribute(Qt::WA_SetCursor), qPrintable(widget->objectName()));
}

void TestLayout::ballPicturesAreDrawnUnscaled()
{
    // after Load the first three positions show the blank ball
    for (const auto *position : {&m_window->Img1, &m_window->Img2, &m_window->Img3}) {
        const forms::qt::Image *blank = qtWidget(position->Item(10));
        const QImage picture = blank->picture().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(32, 32));
        // Equality of every pixel: a picture stretched or shifted by even one pixel would fail.
        QCOMPARE(grabOf(qtWindow(*m_window), blank->geometry()), picture);
    }
}

void TestLayout::bannersFillTheirBoxes()
{
    for (int16_t game : {0, 1}) {
        // Just one banner is visible at a time, so the second game must be chosen before its
        // banner can be grabbed.
        if (game == 1)
            QTest::mouseClick(qtWidget(m_window->Opt3.Item(1)), Qt::LeftButton);
        const forms::qt::Image *banner = qtWidget(m_window->Img5.Item(game));
        const QImage shown = grabOf(qtWindow(*m_window), banner->geometry());
        const QImage picture = banner->picture().toImage().convertToFormat(QImage::Format_RGB32);
        // Larger than the box in which it is shown, so it has to be scaled down to be seen whole.
        QCOMPARE(picture.size(), QSize(709, 198));
        const QImage stretched = picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // What would be seen if the picture were drawn at its own size and cut off at the edges of
        // the box.
        const QImage cropped = picture.copy(QRect(QPoint(), shown.size()));
        // Two ways of smoothing may differ slightly, hence a small tolerance and not equality. The
        // large distance demanded from the cropped picture makes sure that the measure can tell
        // the two cases apart.
        QVERIFY2(meanDifference(shown, stretched) < 4, qPrintable(QString::number(meanDifference(shown, stretched))));
        QVERIFY(meanDifference(shown, cropped) > 20);
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
