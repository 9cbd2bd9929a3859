/*
 * Stores single-precision values and converts them to 16-bit integers, with a RuntimeError on
 * overflow.
 */
#include "variant.h"

#include "runtime_error.h"

#include <cmath>
#include <limits>

namespace forms {

Variant &Variant::operator=(float value)
{
    m_single = value;
    return *this;
}

int16_t Variant::toInt16() const
{
    if (isEmpty())
        return 0;
    const double rounded = std::nearbyint(static_cast<double>(*m_single));
    // The negated test also catches NaN, which fails both comparisons. 32767.5 rounds to 32768 and
    // throws.
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        throw RuntimeError(ErrorNumber::Overflow, "Overflow");
    return static_cast<int16_t>(rounded);
}

} // namespace forms
