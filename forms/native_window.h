#pragma once

#include "layout.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// What a back end (forms/qt, forms/win32) provides behind the face. Only the
// face and the back ends include this.

namespace forms {

class Control;
class Form;
class RuntimeError;
struct ProjectDescription;

// A window of the platform with every control of its stored layout.
class NativeWindow
{
public:
    virtual ~NativeWindow() = default;

    // The control made from the layout's record at this place in stored order.
    virtual Control &control(std::size_t storedIndex) const = 0;
    // The window's system handle.
    virtual std::uintptr_t handle() const = 0;
};

// Creates the window and its controls from the layout, in stored order, each
// in its container and with its stored properties; the window is not shown.
std::unique_ptr<NativeWindow> createNativeWindow(const FormLayout &layout);

// The project's start-up window, or nullptr, after one line on stderr, when
// the window's code asks for a control that its layout lacks.
std::unique_ptr<Form> createStartupForm(const ProjectDescription &project);

// What the default error handling shows of an error that ended a handler;
// the window goes on afterwards.
void showRuntimeError(const RuntimeError &error, Form *window);

} // namespace forms
