#pragma once

#include "forms/controls.h"

#include <QPushButton>

namespace forms::qt {

// A command button. In the graphical style it paints its own face in its
// BackColor, exactly, where a styled button would shade the colour away.
class CommandButton : public QPushButton, public forms::CommandButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    void setGraphical(bool graphical);

    void setBackColor(Color color) override;
    Color backColor() const override { return m_backColor; }

    // Visible belongs to the widget and to the face alike.
    void setVisible(bool visible) override { QPushButton::setVisible(visible); }
    bool visible() const override { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_graphical = false;
    Color m_backColor = SystemColor(15);
};

} // namespace forms::qt
