#pragma once

#include <cstdint>
#include <optional>

namespace forms {

// The run time's general value, as far as the program uses it: empty, or a
// single-precision value.
class Variant
{
public:
    bool isEmpty() const { return !m_single.has_value(); }

    // Takes a single-precision value, releasing what it held before.
    Variant &operator=(float value);

    // Empty gives 0; a value is rounded to the nearest whole value (halves to
    // even), and one outside the 16-bit range raises an overflow.
    int16_t toInt16() const;

private:
    std::optional<float> m_single;
};

} // namespace forms
