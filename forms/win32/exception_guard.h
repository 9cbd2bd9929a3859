#pragma once

#include <exception>
#include <utility>

namespace forms::win32 {

// No exception may unwind through the platform's code that called a window
// procedure: the first one is kept, the message loop is told to end, and
// run() throws it again once the loop has returned.
void keepException(std::exception_ptr exception);
void rethrowKeptException();

template<typename Result, typename Body>
Result guarded(Result fallback, Body &&body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        keepException(std::current_exception());
        return fallback;
    }
}

} // namespace forms::win32
