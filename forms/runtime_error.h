#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace forms {

// The numbers follow the classic forms run-time errors, so a message reads
// the way users of such programs know it.
enum class ErrorNumber : int16_t {
    InvalidProcedureCall = 5,
    Overflow = 6,
    DivisionByZero = 11,
    DllLoadFailed = 48,
    ControlArrayElementMissing = 340,
    DllEntryPointMissing = 453,
};

// Raised by a failed run-time operation; it ends the running handler and goes
// to the default error handling. The text is UTF-8.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(ErrorNumber number, const std::string &text);

    ErrorNumber number() const { return m_number; }
    std::string text() const { return what(); }

private:
    ErrorNumber m_number;
};

} // namespace forms
