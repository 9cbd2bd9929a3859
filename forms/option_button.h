#pragma once

#include <QRadioButton>

namespace forms {

// An option button; the options in one container form one group.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

    // Chooses the option from code; unlike a click by the user this raises
    // no Click.
    void setValue(bool value) { setChecked(value); }
    bool value() const { return isChecked(); }
};

} // namespace forms
