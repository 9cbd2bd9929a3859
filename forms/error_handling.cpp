/*
 * Keeps one process-wide handler for run-time errors and routes to it those that escape an event
 * handler.
 */
#include "error_handling.h"

#include "native_window.h"
#include "runtime_error.h"

#include <utility>

namespace forms {
namespace {

ErrorHandler &currentHandler()
{
    static ErrorHandler handler = showRuntimeError;
    return handler;
}

} // namespace

void reportRuntimeError(const RuntimeError &error, Form *window)
{
    currentHandler()(error, window);
}

ErrorHandler setErrorHandler(ErrorHandler handler)
{
    // An empty handler restores showRuntimeError, so there is always one to call.
    return std::exchange(currentHandler(), handler ? std::move(handler) : ErrorHandler(showRuntimeError));
}

void dispatch(Form *window, const std::function<void()> &handler)
{
    try {
        // Exceptions of other types pass through to the caller.
        handler();
    } catch (const RuntimeError &error) {
        reportRuntimeError(error, window);
    }
}

} // namespace forms
