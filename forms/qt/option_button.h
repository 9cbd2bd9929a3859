#pragma once

#include "forms/controls.h"

#include <QRadioButton>

namespace forms::qt {

// An option button; the options in one container form one group. As on
// Windows, only the chosen option of a group is a tab stop (every option,
// while none is chosen), and the arrow keys move the choice round the group.
class OptionButton : public QRadioButton, public forms::OptionButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

    // Chooses the option from code; unlike a click by the user this raises
    // no Click.
    void setValue(bool value) override { setChecked(value); }
    bool value() const override { return isChecked(); }

    void setVisible(bool visible) override { QRadioButton::setVisible(visible); }
    bool visible() const override { return !isHidden(); }

protected:
    // The whole box takes the click, not just the circle and the caption.
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<OptionButton *> group() const;
    void updateTabStops();
};

} // namespace forms::qt
