/*
 * Hands the text to the std::runtime_error base and keeps the number beside it.
 */
#include "runtime_error.h"

namespace forms {

RuntimeError::RuntimeError(ErrorNumber number, const std::string &text) : std::runtime_error(text), m_number(number)
{
}

} // namespace forms
