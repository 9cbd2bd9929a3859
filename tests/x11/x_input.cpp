/*
 * Queues fake key and mouse requests on a private X connection, then waits for Qt's own connection
 * to catch up. A caller names a window with watch(), sends input, and calls settle(), which
 * flushes the requests followed by a numbered client message to that window. nativeEventFilter()
 * picks the message out of Qt's event stream and records its number, which ends the wait. The two
 * sides share only the mark counters, and the application object must exist before open() is
 * called.
 */
#include "x_input.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

namespace {

constexpr int SettleTimeoutMs = 10000;

} // namespace

std::unique_ptr<XInput> XInput::open()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XInput>(new XInput(display));
}

XInput::XInput(Display *display) : m_display(display)
{
    // Atoms belong to the server, not to a connection, so the filter can compare this id with
    // events read by Qt.
    m_markAtom = XInternAtom(m_display, "ZELVOR_TEST_MARK", False);
    // Keeps a wait for events from blocking past its deadline.
    m_wakeUp.setInterval(50);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XInput::~XInput()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    XCloseDisplay(m_display);
}

void XInput::watch(WId window)
{
    m_window = window;
}

void XInput::key(unsigned long keysym, unsigned long modifierKeysym)
{
    const KeyCode modifier = modifierKeysym ? XKeysymToKeycode(m_display, modifierKeysym) : 0;
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    if (modifier)
        XTestFakeKeyEvent(m_display, modifier, True, CurrentTime);
    // The key goes down and up while the modifier is held, so Qt sees both events with the
    // modifier's state.
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (modifier)
        XTestFakeKeyEvent(m_display, modifier, False, CurrentTime);
}

void XInput::click(QPoint global, Button which)
{
    moveTo(global);
    button(which, true);
    button(which, false);
}

void XInput::drag(QPoint from, QPoint to)
{
    moveTo(from);
    button(Button::Left, true);
    moveTo(to);
    button(Button::Left, false);
}

void XInput::moveTo(QPoint global)
{
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
}

void XInput::button(Button which, bool press)
{
    // The enum values are the X button numbers, 1 for left and 3 for right.
    XTestFakeButtonEvent(m_display, static_cast<unsigned int>(which), press ? True : False, CurrentTime);
}

bool XInput::settle()
{
    // The server hands a client its events in order: once Qt has seen a mark
    // sent after the input, it has read all of that input.
    const long mark = ++m_marksSent;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = m_markAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = mark;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
    // Xlib buffers requests, so without the flush the input and the mark could stay in this
    // process while the loop waits for them.
    XFlush(m_display);

    QElapsedTimer waited;
    waited.start();
    m_wakeUp.start();
    // Marks grow by one, so a late mark 4 from a wait that timed out can't end the wait for mark
    // 5.
    while (m_marksSeen < mark && !waited.hasExpired(SettleTimeoutMs))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_wakeUp.stop();
    // Qt queues what it read and delivers it in a later pass of the loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return m_marksSeen >= mark;
}

bool XInput::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // XSendEvent sets the top bit of the type, so a client message, 33, arrives as 161; the mask
    // removes that bit.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    if (client->type != m_markAtom)
        return false;
    m_marksSeen = static_cast<long>(client->data.data32[0]);
    return true;
}
