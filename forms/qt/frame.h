#pragma once

#include "forms/controls.h"

#include <QWidget>

namespace forms::qt {

// A frame round a group of controls: an etched line with its caption set into
// the top edge, on a face of its own BackColor. Fusion's group box would tint
// its inside and put the caption above the line instead.
class Frame : public QWidget, public forms::Frame
{
    Q_OBJECT

public:
    Frame(const QString &caption, QWidget *parent = nullptr);

    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    bool visible() const override { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

} // namespace forms::qt
