#pragma once

#include "control_array.h"
#include "layout.h"

#include <QDialog>

#include <functional>
#include <vector>

class QAbstractButton;

namespace forms {

class Label;
class OptionButton;

// A window built from its stored layout: it creates every control in the
// stored order and hands them out by name, and it runs the handlers bound to
// its events through the run time's error handling.
class Form : public QDialog
{
    Q_OBJECT

public:
    explicit Form(const FormLayout &layout, QWidget *parent = nullptr);

    // The window's system handle.
    WId hWnd() const;

    // Raised once by the run time, after creation and before the window is shown.
    void raiseLoad();

    void setVisible(bool visible) override;

protected:
    template<typename Control>
    Control *control(const char *name) const
    {
        for (const Created &created : m_controls) {
            if (created.record->index == NotInArray && qstrcmp(created.record->name, name) == 0)
                return qobject_cast<Control *>(created.widget);
        }
        return nullptr;
    }

    template<typename Control>
    ControlArray<Control> controlArray(const char *name) const
    {
        ControlArray<Control> array{QString::fromUtf8(name)};
        for (const Created &created : m_controls) {
            if (created.record->index != NotInArray && qstrcmp(created.record->name, name) == 0)
                array.add(created.record->index, qobject_cast<Control *>(created.widget));
        }
        return array;
    }

    void onLoad(std::function<void()> handler);
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void onClick(Label *label, std::function<void()> handler);
    void onClick(const ControlArray<OptionButton> &options, std::function<void(const int16_t &index)> handler);

    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Created
    {
        const ControlRecord *record;
        QWidget *widget;
    };

    void applyFormRecord(const FormRecord &record);
    QWidget *createControl(const ControlRecord &record, QWidget *container);
    void applyTabOrder();

    std::vector<Created> m_controls;
    std::function<void()> m_load;
    bool m_showInTaskbar = true;
};

} // namespace forms
