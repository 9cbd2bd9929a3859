/*
 * Stores the text twice: for what() and, unconverted, for text().
 */
#include "runtime_error.h"

namespace forms {

RuntimeError::RuntimeError(ErrorNumber number, const QString &text)
    : std::runtime_error(text.toStdString()), m_number(number), m_text(text)
{
}

} // namespace forms
