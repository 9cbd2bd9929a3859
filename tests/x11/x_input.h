#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QTimer>
#include <QtGui/qwindowdefs.h>

#include <memory>

struct _XDisplay;

// Real input through the X server's XTest extension, on a connection of its
// own, and a way to wait until this program's Qt has handled all of it.
class XInput : public QAbstractNativeEventFilter
{
public:
    enum class Button { Left = 1, Right = 3 };

    // Null when there is no X server or it lacks XTest.
    static std::unique_ptr<XInput> open();
    ~XInput() override;

    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    // The window whose event stream settle() follows.
    void watch(WId window);

    // Presses and releases a key, with a modifier held around it if given.
    void key(unsigned long keysym, unsigned long modifierKeysym = 0);
    void click(QPoint global, Button button = Button::Left);
    // Presses the left button at one point and releases it at another.
    void drag(QPoint from, QPoint to);

    // Waits until Qt has taken every event sent so far and delivered it to
    // the widgets; false if that did not happen within a few seconds.
    bool settle();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    explicit XInput(_XDisplay *display);
    void moveTo(QPoint global);
    void button(Button button, bool press);

    _XDisplay *m_display;
    unsigned long m_window = 0;
    unsigned long m_markAtom = 0;
    long m_marksSent = 0;
    long m_marksSeen = 0;
    QTimer m_wakeUp;
};
