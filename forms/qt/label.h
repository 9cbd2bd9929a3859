#pragma once

#include "forms/controls.h"

#include <QLabel>

namespace forms::qt {

// A label that raises Click when the mouse releases over it, and may carry a
// cursor of its own.
class Label : public QLabel, public forms::Label
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    void setVisible(bool visible) override { QLabel::setVisible(visible); }
    bool visible() const override { return !isHidden(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace forms::qt
