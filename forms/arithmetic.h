#pragma once

#include <cstdint>

namespace forms {

// Adds 1 to a signed 16-bit variable; on overflow the variable keeps its value
// and a run-time error is raised.
void increment(int16_t &value);

// The product of two values in double precision, never narrowed; an invalid
// operation, a division by zero or an overflow raises a run-time error.
double multiply(double left, double right);

// The integer part: the largest whole value not above the argument.
double integerPart(double value);
// The same as a signed 16-bit integer; outside its range raises an overflow.
int16_t integerPartInt16(double value);

} // namespace forms
