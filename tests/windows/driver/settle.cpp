/*
 * Polls the window with pauses of 4 ms until two successive reads agree, the caller's test passes
 * and the minimum time has gone by.
 */
#include "settle.h"

#include <thread>

Shown settle(const ZelvorWindow &window, const std::function<bool(const Shown &)> &wanted,
             std::chrono::milliseconds timeout, std::chrono::milliseconds atLeast)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Shown previous = window.read();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        Shown shown = window.read();
        const bool still = shown.sameLook(previous) && shown.focus == previous.focus;
        // On timeout the last read comes back even if it fails the test, so a caller has to check
        // it again.
        if ((still && wanted(shown) && Clock::now() - start >= atLeast) || Clock::now() - start > timeout)
            return shown;
        previous = shown;
    }
}
