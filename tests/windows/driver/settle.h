#pragma once

#include "zelvor_window.h"

#include <chrono>
#include <functional>

// The program answers input in its own time: reads the window until what it
// shows passes the test and holds still for two reads in a row, or the time
// is up. Returns the last read.
Shown settle(const ZelvorWindow &window, const std::function<bool(const Shown &)> &wanted,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(3000),
             std::chrono::milliseconds atLeast = std::chrono::milliseconds(0));
