#pragma once

#include "color.h"

#include <QPushButton>

namespace forms {

// A command button. In the graphical style it paints its own face in its
// BackColor, exactly, where a styled button would shade the colour away.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    void setGraphical(bool graphical);
    bool isGraphical() const { return m_graphical; }

    void setBackColor(Color color);
    Color backColor() const { return m_backColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_graphical = false;
    Color m_backColor = SystemColor(15);
};

} // namespace forms
