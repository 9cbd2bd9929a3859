/*
 * Keeps the tab stops of an option group in step with its choice and moves that choice with the
 * arrow keys. The group is looked up afresh among the parent's children each time, so no list has
 * to be kept. A change of state or focus updates the tab stops, while clicked is what raises
 * Click.
 */
#include "option_button.h"

#include <QKeyEvent>

#include <algorithm>

namespace forms::qt {
namespace {

QWidget *step(QWidget *widget, bool forward)
{
    return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
}

} // namespace

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, &OptionButton::updateTabStops);
    connect(this, &QAbstractButton::clicked, this, [this] { raiseClick(); });
    // No signal has fired yet, so the new option and its siblings get their focus policies here.
    updateTabStops();
}

QList<OptionButton *> OptionButton::group() const
{
    if (!parentWidget())
        return {const_cast<OptionButton *>(this)};
    return parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly);
}

void OptionButton::updateTabStops()
{
    const QList<OptionButton *> options = group();
    const bool anyChosen = std::any_of(options.begin(), options.end(),
                                       [](const OptionButton *option) { return option->isChecked(); });
    // ClickFocus takes an option out of the Tab order but still lets the mouse focus it. With B
    // chosen among A, B and C, only B has StrongFocus.
    for (OptionButton *option : options)
        option->setFocusPolicy(!anyChosen || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    // Qt makes the option that takes the focus the group's tab stop; here it
    // stays with the chosen one.
    QRadioButton::focusInEvent(event);
    // Has to follow the base handler, whose change of policies it overrides.
    updateTabStops();
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    bool forward = true;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }

    // The next option of the group in tab order, wrapping round: it takes the
    // focus and is chosen as by a click.
    OptionButton *option = nullptr;
    // The focus chain is a ring through the whole window, hence the test for the same parent and
    // the stop on coming back to this option. From the last of three usable options, Down reaches
    // the first.
    for (QWidget *widget = step(this, forward); widget != this && !option; widget = step(widget, forward)) {
        auto *candidate = qobject_cast<OptionButton *>(widget);
        if (candidate && candidate->parentWidget() == parentWidget() && candidate->isEnabled()
            && candidate->isVisibleTo(window()))
            option = candidate;
    }
    // No other option can be chosen, so the key is left for the parent widget.
    if (!option) {
        event->ignore();
        return;
    }
    option->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // click() emits clicked and so raises Click, which setChecked() would not.
    option->click();
    event->accept();
}

} // namespace forms::qt
