/*
 * Checks 16-bit results before storing them, and products afterwards through the floating-point
 * exception flags, turning failures into run-time errors.
 */
#include "arithmetic.h"

#include "runtime_error.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace forms {
namespace {

constexpr int checkedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

[[noreturn]] void raiseOverflow()
{
    throw RuntimeError(ErrorNumber::Overflow, "Overflow");
}

} // namespace

void increment(int16_t &value)
{
    if (value == std::numeric_limits<int16_t>::max())
        raiseOverflow();
    ++value;
}

double multiply(double left, double right)
{
    // The flags are sticky, so one left by earlier arithmetic would be blamed on this product;
    // 1e200 * 1e200 then sets FE_OVERFLOW.
    std::feclearexcept(checkedFlags);
    // volatile keeps the compiler from folding or moving the product past the test
    volatile double product = left * right;
    const int raised = std::fetestexcept(checkedFlags);
    if (raised & FE_DIVBYZERO)
        throw RuntimeError(ErrorNumber::DivisionByZero, "Division by zero");
    if (raised & FE_OVERFLOW)
        raiseOverflow();
    if (raised & FE_INVALID)
        throw RuntimeError(ErrorNumber::InvalidProcedureCall,
                           "Invalid floating-point operation");
    return product;
}

double integerPart(double value)
{
    // Rounds down, not toward zero: -2.5 gives -3.
    return std::floor(value);
}

int16_t integerPartInt16(double value)
{
    const double whole = std::floor(value);
    // Negated so that NaN, which fails both comparisons, also raises; 32767.9 floors to 32767 and
    // passes.
    if (!(whole >= std::numeric_limits<int16_t>::min() && whole <= std::numeric_limits<int16_t>::max()))
        raiseOverflow();
    return static_cast<int16_t>(whole);
}

} // namespace forms
