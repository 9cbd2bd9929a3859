#pragma once

class QWidget;

namespace forms::qt {

// What the window manager may offer on a top-level window's frame.
struct FrameHints
{
    bool resizable = true;
    bool minimizable = true;
    bool maximizable = true;
};

// Both go to the window manager through the standard X11 properties and must
// be set before the window is mapped, when a manager reads them. Where the
// window is not an X11 window they do nothing.

// The functions and decorations of the frame (_MOTIF_WM_HINTS): moving and
// closing always, with the title and the window menu; resizing, minimising
// and maximising only as given. Qt would always offer resizing.
void setFrameHints(QWidget *window, const FrameHints &hints);

// No taskbar button (_NET_WM_STATE_SKIP_TASKBAR).
void hideFromTaskbar(QWidget *window);

} // namespace forms::qt
