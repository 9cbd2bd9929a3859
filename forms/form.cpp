/*
 * Ties a window's code to its stored layout: a name and class are looked up in the layout's
 * records, and the position of the matching record picks the native control. Handlers bound here
 * run through dispatchHere, so a RuntimeError ends the handler and is reported against this
 * window. A failed lookup throws MissingControl, which createStartupForm turns into a null result.
 */
#include "form.h"

#include "error_handling.h"
#include "native_window.h"
#include "run.h"

#include <cstdio>
#include <cstring>

namespace forms {
namespace {

const char *className(ControlClass kind)
{
    switch (kind) {
    case ControlClass::CommandButton:
        return "CommandButton";
    case ControlClass::Frame:
        return "Frame";
    case ControlClass::OptionButton:
        return "OptionButton";
    case ControlClass::Label:
        return "Label";
    case ControlClass::Image:
        return "Image";
    }
    return "control";
}

[[noreturn]] void missing(const FormLayout &layout, const char *name, ControlClass kind, const char *what)
{
    throw MissingControl(std::string("window '") + (layout.form.caption ? layout.form.caption : "")
                         + "': its stored layout has no " + what + className(kind) + " named '" + name + "'");
}

} // namespace

// Only a reference to the layout is kept, so the layout must outlive the window.
Form::Form(const FormLayout &layout) : m_layout(layout), m_native(createNativeWindow(layout)) {}

Form::~Form() = default;

std::uintptr_t Form::hWnd() const
{
    return m_native->handle();
}

Control &Form::find(const char *name, ControlClass kind) const
{
    for (std::size_t i = 0; i < m_layout.controls.size(); ++i) {
        const ControlRecord &record = m_layout.controls[i];
        // Array items are passed over here even when the name matches. The class must match too,
        // since control() casts the result with an unchecked static_cast.
        if (record.index == NotInArray && record.kind == kind && std::strcmp(record.name, name) == 0)
            return m_native->control(i);
    }
    missing(m_layout, name, kind, "");
}

void Form::forEachItem(const char *name, ControlClass kind,
                       const std::function<void(int16_t, Control &)> &visit) const
{
    bool found = false;
    for (std::size_t i = 0; i < m_layout.controls.size(); ++i) {
        const ControlRecord &record = m_layout.controls[i];
        if (record.index != NotInArray && record.kind == kind && std::strcmp(record.name, name) == 0) {
            // Position i addresses the native control, while record.index is its place in the
            // array; the two need not agree.
            visit(record.index, m_native->control(i));
            found = true;
        }
    }
    if (!found)
        missing(m_layout, name, kind, "control array of class ");
}

void Form::dispatchHere(const std::function<void()> &handler)
{
    dispatch(this, handler);
}

void Form::raiseLoad()
{
    // Calling an empty std::function would throw bad_function_call, which dispatch does not catch.
    if (m_load)
        dispatchHere(m_load);
}

void Form::onLoad(std::function<void()> handler)
{
    m_load = std::move(handler);
}

void Form::onClick(CommandButton *button, std::function<void()> handler)
{
    button->setClickHandler([this, handler = std::move(handler)] { dispatchHere(handler); });
}

void Form::onClick(Label *label, std::function<void()> handler)
{
    label->setClickHandler([this, handler = std::move(handler)] { dispatchHere(handler); });
}

void Form::onClick(const ControlArray<OptionButton> &options, std::function<void(const int16_t &Index)> handler)
{
    for (int16_t index = 0; index <= options.upperBound(); ++index) {
        // Indexes may have gaps: with items 0 and 2, upperBound() is 2 and find(1) gives nullptr.
        // Each option holds its own copy of the handler and its index.
        if (OptionButton *option = options.find(index))
            option->setClickHandler([this, index, handler] { dispatchHere([&handler, index] { handler(index); }); });
    }
}

std::unique_ptr<Form> createStartupForm(const ProjectDescription &project)
{
    try {
        return project.createStartupForm();
    } catch (const MissingControl &fault) {
        // A window whose code and layout disagree cannot be shown at all.
        std::fprintf(stderr, "%s: %s\n", project.applicationName, fault.what());
        return nullptr;
    }
}

} // namespace forms
