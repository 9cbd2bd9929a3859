#pragma once

#include "checks.h"
#include "zelvor_window.h"

#include <cstdint>

// Random presses of the draw button by mouse, Enter and Space, Tab and the
// arrow keys, and clicks of the game options, each checked against what the
// window must show after it.
void runRandomEvents(Checks &checks, const ZelvorWindow &window, int count, std::uint32_t seed);
