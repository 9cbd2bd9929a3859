/*
 * Passes the parent to QRadioButton, which holds the checked state.
 */
#include "option_button.h"

namespace forms {

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent) {}

} // namespace forms
