/*
 * Carries one exception from a window procedure past the message loop.
 */
#include "exception_guard.h"

#include <windows.h>

namespace forms::win32 {
namespace {

std::exception_ptr kept;

} // namespace

void keepException(std::exception_ptr exception)
{
    if (kept)
        return;
    kept = std::move(exception);
    PostQuitMessage(1);
}

void rethrowKeptException()
{
    // The exchange empties the slot before throwing, so a later exception can be kept.
    if (kept)
        std::rethrow_exception(std::exchange(kept, nullptr));
}

} // namespace forms::win32
