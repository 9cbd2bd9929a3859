#pragma once

#include "color.h"
#include "layout.h"

#include <functional>

namespace forms {

// A control of a window as the program sees it. Each back end implements the
// classes below over its own widgets; the window creates and owns them.
class Control
{
public:
    Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;
    virtual ~Control() = default;

    // Visible: the control's own flag; its container may hide it all the same.
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;

    // The window binds the handler of the control's Click here.
    void setClickHandler(std::function<void()> handler) { m_click = std::move(handler); }

protected:
    // The back end calls this when the user clicks the control.
    void raiseClick() const
    {
        if (m_click)
            m_click();
    }

private:
    std::function<void()> m_click;
};

class CommandButton : public Control
{
public:
    static constexpr ControlClass Class = ControlClass::CommandButton;

    virtual void setBackColor(Color color) = 0;
    virtual Color backColor() const = 0;
};

class Frame : public Control
{
public:
    static constexpr ControlClass Class = ControlClass::Frame;
};

// The options in one container form one group: choosing one clears the others.
class OptionButton : public Control
{
public:
    static constexpr ControlClass Class = ControlClass::OptionButton;

    // Chooses the option from code; this raises no Click.
    virtual void setValue(bool value) = 0;
    virtual bool value() const = 0;
};

class Label : public Control
{
public:
    static constexpr ControlClass Class = ControlClass::Label;
};

class Image : public Control
{
public:
    static constexpr ControlClass Class = ControlClass::Image;
};

} // namespace forms
