#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace forms {

// The numbers follow the classic forms run-time errors, so a message reads
// the way users of such programs know it.
enum class ErrorNumber : int16_t {
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    DllLoadFailed = 48,
    ControlArrayElementMissing = 340,
    DllEntryPointMissing = 453,
};

// Raised by a failed run-time operation; it ends the running handler and goes
// to the default error handling.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(ErrorNumber number, const QString &text);

    ErrorNumber number() const { return m_number; }
    QString text() const { return m_text; }

private:
    ErrorNumber m_number;
    QString m_text;
};

} // namespace forms
