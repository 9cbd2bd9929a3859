#pragma once

#include "forms/error_handling.h"
#include "forms/runtime_error.h"

#include <vector>

// While it lives, run-time errors are recorded here instead of going to the
// default handling, so no modal message box ever blocks a test.
class RecordedErrors
{
public:
    RecordedErrors()
        : m_previous(forms::setErrorHandler(
                  [this](const forms::RuntimeError &error, forms::Form *) { m_errors.push_back(error); }))
    {
    }
    ~RecordedErrors() { forms::setErrorHandler(m_previous); }

    RecordedErrors(const RecordedErrors &) = delete;
    RecordedErrors &operator=(const RecordedErrors &) = delete;

    const std::vector<forms::RuntimeError> &list() const { return m_errors; }
    void clear() { m_errors.clear(); }

private:
    std::vector<forms::RuntimeError> m_errors;
    forms::ErrorHandler m_previous;
};
