#pragma once

#include <QGroupBox>

namespace forms {

// A frame round a group of controls: an etched line with its caption set into
// the top edge, on a face of its own BackColor. Fusion's group box tints its
// inside and puts the caption above the line instead.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace forms
