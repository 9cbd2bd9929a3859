#pragma once

#include "forms/native_window.h"
#include "window_hints.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace forms::qt {

// The window of the Qt back end: a fixed dialog holding the controls of its
// stored layout, which it creates in the stored order.
class Window : public QDialog, public NativeWindow
{
    Q_OBJECT

public:
    explicit Window(const FormLayout &layout);

    Control &control(std::size_t storedIndex) const override;
    std::uintptr_t handle() const override;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyFormRecord(const FormRecord &record);
    // Each control class is its widget and its face control at once.
    QWidget *createControl(const ControlRecord &record, QWidget *container);
    void applyTabOrder(const FormLayout &layout);

    std::vector<QWidget *> m_widgets;
    std::vector<Control *> m_controls;
    FrameHints m_frameHints;
    bool m_showInTaskbar = true;
};

// The Qt window behind a form, and the widget behind one of its controls.
Window &windowOf(const Form &form);
QWidget &widgetOf(const Control &control);

} // namespace forms::qt
