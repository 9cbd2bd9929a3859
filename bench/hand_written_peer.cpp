// The program's window as one would write it by hand in plain Qt Widgets, to
// hold the program's start-up against: the same 52 controls with the same
// texts, faces, colours, pictures, places and sizes, placed in code, in the
// state the program opens in. It does nothing but close.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <qdrawutil.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>

namespace {

// A push button whose whole face is its colour, exactly, with a raised bevel;
// the style would shade the colour away.
class ColouredButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    void setFaceColour(const QColor &colour)
    {
        m_face = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QBrush face(m_face);
        qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
        if (hasFocus()) {
            QPen dots(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
            painter.setPen(dots);
            painter.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }

private:
    QColor m_face;
};

QFont face(const char *family, int pixels, bool bold, bool italic)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Fixed frame with a title and a close box alone, and no taskbar button:
// the window manager reads these from the X server before the window maps.
void setWindowManagerHints(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != u"xcb")
        return;
    Display *display = x11->display();
    const ::Window id = static_cast<::Window>(window->winId());

    enum : unsigned long { Functions = 1, Decorations = 2, Move = 4, Close = 32, Border = 2, Title = 8, Menu = 16 };
    const unsigned long motif[5] = {Functions | Decorations, Move | Close, Border | Title | Menu, 0, 0};
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, id, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(motif), 5);

    const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char *>(&skipTaskbar), 1);
    XFlush(display);
}

class PeerWindow : public QDialog
{
public:
    PeerWindow()
    {
        setWindowTitle(QStringLiteral("Zelvor"));
        setWindowIcon(QIcon(QStringLiteral(":/assets/zelvor.png")));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setGeometry(154, 138, 361, 201);
        setFixedSize(361, 201);
        setFont(face("ＤＦPOP1体W5", 12, false, false));
        setBackground(this, palette().color(QPalette::Base));

        const QFont buttonFace = face("ＭＳ ゴシック", 24, true, true);
        const QFont optionFace = face("ＭＳ Ｐゴシック", 12, false, false);
        const QColor captionText = palette().color(QPalette::HighlightedText);

        auto *button = new ColouredButton(QStringLiteral("GO !"), this);
        button->setFont(buttonFace);
        button->setGeometry(204, 140, 133, 33);
        button->setDefault(true);
        button->setFaceColour(QColor(255, 0, 0));

        auto *frame = new QGroupBox(QStringLiteral("Zelvor"), this);
        frame->setFont(optionFace);
        frame->setGeometry(32, 88, 293, 41);
        setBackground(frame, captionText);

        auto *zelvor4 = new QRadioButton(QStringLiteral("Zelvor4"), frame);
        zelvor4->setFont(optionFace);
        zelvor4->setGeometry(172, 20, 89, 12);
        setBackground(zelvor4, captionText);
        auto *zelvor3 = new QRadioButton(QStringLiteral("Zelvor3"), frame);
        zelvor3->setFont(optionFace);
        zelvor3->setGeometry(16, 20, 89, 12);
        setBackground(zelvor3, captionText);
        zelvor3->setChecked(true);

        auto *notice = new QLabel(QStringLiteral("(C) Pirkel"), this);
        notice->setFont(face("ＤＦＰ中丸ゴシック体", 12, true, false));
        notice->move(240, 184);
        notice->adjustSize();
        notice->setCursor(QCursor(QPixmap(QStringLiteral(":/assets/hand.cur")), 12, 1));

        auto *version = new QLabel(QStringLiteral("Ver.1.0.0"), this);
        version->setFont(face("ＭＳ ゴシック", 12, true, true));
        QPalette red = version->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        version->setPalette(red);
        version->move(8, 184);
        version->adjustSize();

        // Eleven balls on each of the four squares, the blank one last; the
        // program opens with the blank ball at the first three.
        const std::array<int, 4> ballLefts = {36, 72, 108, 144};
        for (int position = 0; position < 4; ++position) {
            for (int digit = 0; digit <= 10; ++digit) {
                const QString file = digit == 10 ? QStringLiteral(":/assets/ball_blank.png")
                                                 : QStringLiteral(":/assets/ball_%1.png").arg(digit);
                auto *ball = new QLabel(this);
                ball->setPixmap(QPixmap(file));
                ball->setGeometry(ballLefts[position], 140, 32, 32);
                ball->setVisible(digit == 10 && position < 3);
            }
        }

        auto *banner4 = new QLabel(this);
        banner4->setPixmap(QPixmap(QStringLiteral(":/assets/banner_zelvor4.png")));
        banner4->setScaledContents(true);
        banner4->setGeometry(8, 4, 345, 78);
        banner4->hide();
        auto *banner3 = new QLabel(this);
        banner3->setPixmap(QPixmap(QStringLiteral(":/assets/banner_zelvor3.png")));
        banner3->setScaledContents(true);
        banner3->setGeometry(4, 4, 349, 78);

        setTabOrder(button, zelvor3);
        setTabOrder(zelvor3, zelvor4);
        button->setFocus();
    }

    void setVisible(bool visible) override
    {
        if (visible)
            setWindowManagerHints(this);
        QDialog::setVisible(visible);
    }

private:
    static void setBackground(QWidget *widget, const QColor &colour)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The window's Japanese faces and the ones that stand in for them here.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＤＦＰ中丸ゴシック体"), QStringLiteral("MotoyaLMaru"));
    QFont::insertSubstitution(QStringLiteral("ＤＦPOP1体W5"), QStringLiteral("Konatu"));

    PeerWindow window;
    window.show();
    return application.exec();
}
