#pragma once

class QWidget;

namespace forms {

// Asks the window manager to give this top-level window no taskbar button.
// Must run before the window is mapped: a manager reads the state only then.
// Does nothing where the window is not an X11 window.
void hideFromTaskbar(QWidget *window);

} // namespace forms
