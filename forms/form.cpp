/*
 * Turns layout records into a live window and connects its events to handlers. The constructor
 * applies the form's own record, then creates the controls in record order, finding each container
 * among those already made, and sets the tab order last, when all the widgets exist. Load and
 * click handlers run through dispatch, so a run-time error ends that handler and is reported, and
 * the window goes on. The load handler runs when raiseLoad is called, not during construction.
 */
#include "form.h"

#include "command_button.h"
#include "cursor_file.h"
#include "error_handling.h"
#include "frame.h"
#include "icon_file.h"
#include "image.h"
#include "label.h"
#include "option_button.h"
#include "taskbar.h"

#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>

#include <algorithm>
#include <memory>

namespace forms {
namespace {

// Sets both roles because widgets differ in which one they paint with. A child widget does not
// fill its background by itself, so the colour would not show without autoFillBackground.
void setBackground(QWidget *widget, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    palette.setColor(QPalette::ButtonText, toQColor(color));
    widget->setPalette(palette);
}

// Pictures that several controls hold (the same ball at four places) are
// loaded once and shared.
class PictureCache
{
public:
    // A file that cannot be read is remembered as a null pixmap, so it is not tried again.
    QPixmap load(const QString &path)
    {
        auto found = m_pictures.constFind(path);
        if (found != m_pictures.constEnd())
            return *found;
        return *m_pictures.insert(path, QPixmap(path));
    }

private:
    QHash<QString, QPixmap> m_pictures;
};

} // namespace

Form::Form(const FormLayout &layout, QWidget *parent) : QDialog(parent)
{
    applyFormRecord(layout.form);

    // Each picture is read when an image first needs it: start-up reads only
    // those that the first paint shows.
    auto pictures = std::make_shared<PictureCache>();
    m_controls.reserve(layout.controls.size());
    for (const ControlRecord &record : layout.controls) {
        QWidget *container = this;
        if (record.container) {
            // Searches only the controls made so far, so a container's record must come before
            // those of its contents. A name not found leaves the control directly on the form.
            auto found = std::find_if(m_controls.begin(), m_controls.end(), [&record](const Created &c) {
                return qstrcmp(c.record->name, record.container) == 0;
            });
            if (found != m_controls.end())
                container = found->widget;
        }
        QWidget *widget = createControl(record, container);
        // The loader holds a share of the cache, which keeps the cache alive after the constructor
        // returns. A picture on a control that is not an Image is ignored.
        if (record.picture) {
            if (auto *image = qobject_cast<Image *>(widget))
                image->setPicture([pictures, path = QString::fromUtf8(record.picture)] { return pictures->load(path); });
        }
        // Keeps the address of the record, not a copy, so the layout must outlive every use of
        // m_controls.
        m_controls.push_back({&record, widget});
    }
    applyTabOrder();
}

void Form::applyFormRecord(const FormRecord &record)
{
    setWindowTitle(QString::fromUtf8(record.caption));
    m_showInTaskbar = record.showInTaskbar;
    setFont(toQFont(record.font));
    setBackground(this, record.backColor);
    if (record.icon)
        setWindowIcon(loadIcon(QString::fromUtf8(record.icon)));

    // CustomizeWindowHint turns off the default title bar hints, so each button the window should
    // have is named here.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (record.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (record.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (record.borderStyle != BorderStyle::Sizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);

    // setGeometry places the client area, without the frame, which is what the record describes.
    const QRect client = record.clientArea.toPixels();
    setGeometry(client);
    if (record.borderStyle != BorderStyle::Sizable)
        setFixedSize(client.size());
}

// The switch sets what is particular to each class; name, font, colours and place follow for all
// of them. The container becomes the Qt parent and so owns the widget.
QWidget *Form::createControl(const ControlRecord &record, QWidget *container)
{
    QWidget *widget = nullptr;
    const QString caption = QString::fromUtf8(record.caption);
    switch (record.kind) {
    case ControlClass::CommandButton: {
        auto *button = new CommandButton(container);
        button->setText(caption);
        button->setGraphical(record.graphical);
        if (record.backColor)
            button->setBackColor(*record.backColor);
        // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter would then
        // press whichever has the focus instead of the layout's default button.
        button->setAutoDefault(false);
        button->setDefault(record.isDefault);
        widget = button;
        break;
    }
    case ControlClass::Frame: {
        widget = new Frame(caption, container);
        break;
    }
    case ControlClass::OptionButton: {
        auto *option = new OptionButton(container);
        option->setText(caption);
        option->setValue(record.value);
        widget = option;
        break;
    }
    case ControlClass::Label: {
        auto *label = new Label(container);
        label->setText(caption);
        label->setTextFormat(Qt::PlainText);
        if (record.mouseIcon)
            label->setCursor(loadCursor(QString::fromUtf8(record.mouseIcon)));
        widget = label;
        break;
    }
    case ControlClass::Image: {
        auto *image = new Image(container);
        image->setStretch(record.stretch);
        widget = image;
        break;
    }
    }

    // A member of a control array carries its index in the name: Opt3 with index 1 becomes
    // "Opt3(1)".
    widget->setObjectName(record.index == NotInArray
                                  ? QString::fromUtf8(record.name)
                                  : QStringLiteral("%1(%2)").arg(QString::fromUtf8(record.name)).arg(record.index));
    if (record.font)
        widget->setFont(toQFont(*record.font));
    // A command button already has its colour from setBackColor, and a transparent control must
    // let its container show through.
    if (record.backColor && record.kind != ControlClass::CommandButton && !record.transparent)
        setBackground(widget, *record.backColor);
    if (record.foreColor)
        setForeground(widget, *record.foreColor);

    QRect place = record.place.toPixels();
    // Measured with the widget's font, so the font must be set before this. Only the size is
    // replaced; the position stays as stored.
    if (record.autoSize)
        place.setSize(QFontMetrics(widget->font()).size(Qt::TextSingleLine, caption));
    widget->setGeometry(place);
    return widget;
}

// Links the focusable controls into one chain by tabIndex. The sort is stable, so equal indices
// keep the layout's order. With indices 2, 0, 1 the calls link 0 to 1 and then 1 to 2, and the
// control with 0 gets the focus.
void Form::applyTabOrder()
{
    std::vector<const Created *> stops;
    for (const Created &created : m_controls) {
        if (created.record->tabIndex != NoTabStop && created.widget->focusPolicy() != Qt::NoFocus)
            stops.push_back(&created);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Created *a, const Created *b) {
        return a->record->tabIndex < b->record->tabIndex;
    });
    // Starts at 1 because each step links a stop to the one before it; with none or one there is
    // nothing to link.
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->widget, stops[i]->widget);
    if (!stops.empty())
        stops.front()->widget->setFocus(Qt::TabFocusReason);
}

void Form::setVisible(bool visible)
{
    // The window manager drops the state when the window is withdrawn, so it
    // goes on again before every mapping.
    if (visible && !m_showInTaskbar && isWindow())
        hideFromTaskbar(this);
    QDialog::setVisible(visible);
}

WId Form::hWnd() const
{
    // winId creates the native window if there is none yet, so this call can have that effect.
    return winId();
}

void Form::raiseLoad()
{
    if (m_load)
        dispatch(this, m_load);
}

void Form::onLoad(std::function<void()> handler)
{
    m_load = std::move(handler);
}

void Form::onClick(QAbstractButton *button, std::function<void()> handler)
{
    // With the form as context, Qt drops the connection when the form is destroyed, so the
    // captured pointer is not used after that.
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { dispatch(this, handler); });
}

void Form::onClick(Label *label, std::function<void()> handler)
{
    connect(label, &Label::Click, this, [this, handler = std::move(handler)] { dispatch(this, handler); });
}

// Gives every option its own connection, which remembers that option's index. The handler is
// copied, not moved, because several connections need it.
void Form::onClick(const ControlArray<OptionButton> &options, std::function<void(const int16_t &index)> handler)
{
    for (int16_t index = 0; index <= options.upperBound(); ++index) {
        // find returns null for a gap in the array, where Item would raise an error.
        OptionButton *option = options.find(index);
        if (!option)
            continue;
        connect(option, &QAbstractButton::clicked, this, [this, index, handler] {
            dispatch(this, [&handler, index] { handler(index); });
        });
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // The window closes through its close box alone, not on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Other keys keep the dialog's behaviour, such as Enter pressing the default button.
    QDialog::keyPressEvent(event);
}

} // namespace forms
