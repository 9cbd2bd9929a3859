#pragma once

#include <functional>

namespace forms {

class Form;
class RuntimeError;

using ErrorHandler = std::function<void(const RuntimeError &, Form *window)>;

// What happens to a run-time error that ends a handler: by default a message
// box on the window and one line on stderr; then the window goes on.
void reportRuntimeError(const RuntimeError &error, Form *window);

// Replaces the default handling (tests record errors instead of opening a
// modal box); returns the handler that was in force.
ErrorHandler setErrorHandler(ErrorHandler handler);

// Runs one event handler to its end or to its first run-time error.
void dispatch(Form *window, const std::function<void()> &handler);

} // namespace forms
