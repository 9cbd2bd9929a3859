#pragma once

#include <QPixmap>
#include <QWidget>

namespace forms {

// A picture that is shown or hidden: drawn at its own size from the box's
// top-left corner, or stretched to fill the box.
class Image : public QWidget
{
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};

} // namespace forms
