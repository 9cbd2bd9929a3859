/*
 * Leads from the toolkit-neutral form and controls to the Qt objects behind them. The overloads of
 * qtWidget choose the widget class by the control's static type, so a test gets the concrete class
 * without a cast of its own.
 */
#pragma once

#include "forms/form.h"
#include "forms/qt/command_button.h"
#include "forms/qt/frame.h"
#include "forms/qt/image.h"
#include "forms/qt/label.h"
#include "forms/qt/option_button.h"
#include "forms/qt/window.h"

// The Qt widgets behind the window and its controls, for the tests that click,
// grab and measure them.

inline forms::qt::Window *qtWindow(const forms::Form &form)
{
    return &forms::qt::windowOf(form);
}

// The control is dereferenced at once, so it must not be null. The cast has no run-time check and
// relies on widgetOf giving the matching class.
inline forms::qt::CommandButton *qtWidget(const forms::CommandButton *control)
{
    return static_cast<forms::qt::CommandButton *>(&forms::qt::widgetOf(*control));
}

inline forms::qt::Frame *qtWidget(const forms::Frame *control)
{
    return static_cast<forms::qt::Frame *>(&forms::qt::widgetOf(*control));
}

inline forms::qt::OptionButton *qtWidget(const forms::OptionButton *control)
{
    return static_cast<forms::qt::OptionButton *>(&forms::qt::widgetOf(*control));
}

inline forms::qt::Label *qtWidget(const forms::Label *control)
{
    return static_cast<forms::qt::Label *>(&forms::qt::widgetOf(*control));
}

inline forms::qt::Image *qtWidget(const forms::Image *control)
{
    return static_cast<forms::qt::Image *>(&forms::qt::widgetOf(*control));
}
