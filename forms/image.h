#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace forms {

// A picture that is shown or hidden: drawn at its own size from the box's
// top-left corner, or stretched to fill the box.
class Image : public QWidget
{
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    // A picture read only when it is first painted or asked for, so that a
    // picture that stays hidden is never read.
    void setPicture(std::function<QPixmap()> source);
    const QPixmap &picture() const;

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_source;
    bool m_stretch = false;
};

} // namespace forms
