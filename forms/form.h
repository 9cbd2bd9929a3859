#pragma once

#include "control_array.h"
#include "controls.h"
#include "layout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace forms {

class NativeWindow;

// A window built from its stored layout: the back end creates every control
// in the stored order, and the window hands them out by name and runs the
// handlers bound to its events through the run time's error handling.
class Form
{
public:
    explicit Form(const FormLayout &layout);
    virtual ~Form();

    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // hWnd: the window's system handle.
    std::uintptr_t hWnd() const;

    // Raised once by the run time, after creation and before the window is shown.
    void raiseLoad();

    // The back end's window behind this one, for the run time and the back
    // end's own tests.
    NativeWindow &native() const { return *m_native; }

protected:
    // The control stored under this name; a name that the layout lacks, or
    // that names another class, stops the window's construction.
    template<typename Kind>
    Kind *control(const char *name) const
    {
        return static_cast<Kind *>(&find(name, Kind::Class));
    }

    template<typename Kind>
    ControlArray<Kind> controlArray(const char *name) const
    {
        ControlArray<Kind> array{name};
        forEachItem(name, Kind::Class,
                    [&array](int16_t index, Control &item) { array.add(index, static_cast<Kind *>(&item)); });
        return array;
    }

    void onLoad(std::function<void()> handler);
    void onClick(CommandButton *button, std::function<void()> handler);
    void onClick(Label *label, std::function<void()> handler);
    void onClick(const ControlArray<OptionButton> &options, std::function<void(const int16_t &Index)> handler);

private:
    Control &find(const char *name, ControlClass kind) const;
    void forEachItem(const char *name, ControlClass kind,
                     const std::function<void(int16_t, Control &)> &visit) const;
    void dispatchHere(const std::function<void()> &handler);

    const FormLayout &m_layout;
    std::unique_ptr<NativeWindow> m_native;
    std::function<void()> m_load;
};

// A control that the window's code asks for and the layout does not hold.
class MissingControl : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace forms
