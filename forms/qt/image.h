#pragma once

#include "forms/controls.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace forms::qt {

// A picture that is shown or hidden: drawn at its own size from the box's
// top-left corner, or stretched to fill the box.
class Image : public QWidget, public forms::Image
{
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    // The picture is read only when it is first painted or asked for, so a
    // picture that stays hidden is never read.
    void setPicture(std::function<QPixmap()> source);
    const QPixmap &picture() const;

    void setStretch(bool stretch);

    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    bool visible() const override { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_source;
    bool m_stretch = false;
};

} // namespace forms::qt
