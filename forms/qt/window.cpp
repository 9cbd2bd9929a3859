/*
 * Builds a dialog from a stored layout: the form's own properties, then one widget for each
 * control record, then the tab order. The layout's records, m_widgets and m_controls share one
 * index, so their order must stay the same. Pictures are loaded through a shared cache when an
 * image first asks, and the frame hints kept at construction are applied each time the window is
 * shown. The functions at the end lead from the general form and control types back to the Qt
 * ones.
 */
#include "window.h"

#include "color.h"
#include "command_button.h"
#include "cursor_file.h"
#include "font.h"
#include "forms/form.h"
#include "frame.h"
#include "icon_file.h"
#include "image.h"
#include "label.h"
#include "option_button.h"

#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>

#include <algorithm>
#include <cstring>
#include <memory>

namespace forms::qt {
namespace {

// Sets two roles because push buttons paint their face with Button and plain widgets with Window.
// It starts from the widget's present palette, so colours set earlier stay. Without
// autoFillBackground a child widget would let its parent show through.
void setBackground(QWidget *widget, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Labels and frames draw their text with WindowText, push buttons with ButtonText.
void setForeground(QWidget *widget, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    palette.setColor(QPalette::ButtonText, toQColor(color));
    widget->setPalette(palette);
}

QRect toQRect(const TwipRect &place)
{
    const PixelRect pixels = place.toPixels();
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

QString assetPath(const char *file)
{
    // The ":/" prefix names a resource built into the program, not a file on disk.
    return QStringLiteral(":/assets/") + QString::fromUtf8(file);
}

// Pictures that several controls hold (the same ball at four places) are
// loaded once and shared.
class PictureCache
{
public:
    // QPixmap shares its data, so returning it by value copies no pixels. A path that fails to
    // load is kept as a null picture and not tried again.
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

Window::Window(const FormLayout &layout)
{
    applyFormRecord(layout.form);

    // Each picture is read when an image first needs it: start-up reads only
    // those that the first paint shows.
    auto pictures = std::make_shared<PictureCache>();
    m_widgets.reserve(layout.controls.size());
    m_controls.reserve(layout.controls.size());
    for (const ControlRecord &record : layout.controls) {
        QWidget *container = this;
        if (record.container) {
            // Only widgets made so far are searched, so a container must be stored before its
            // contents. Among equal names the latest wins, and a name that is not found leaves the
            // control on the window itself.
            for (std::size_t i = 0; i < m_widgets.size(); ++i) {
                if (std::strcmp(layout.controls[i].name, record.container) == 0)
                    container = m_widgets[i];
            }
        }
        QWidget *widget = createControl(record, container);
        // Each lambda holds a share of the cache, which therefore outlives this constructor and
        // goes when the last source has been run or dropped.
        if (record.picture) {
            if (auto *image = qobject_cast<Image *>(widget))
                image->setPicture([pictures, path = assetPath(record.picture)] { return pictures->load(path); });
        }
        m_widgets.push_back(widget);
        // The widget and Control are separate bases of one object, and only dynamic_cast can cross
        // from one to the other.
        m_controls.push_back(dynamic_cast<Control *>(widget));
    }
    applyTabOrder(layout);
}

// storedIndex is the position in the stored layout, not the tab index, and must be below the
// number of controls.
Control &Window::control(std::size_t storedIndex) const
{
    return *m_controls[storedIndex];
}

std::uintptr_t Window::handle() const
{
    // winId() creates the native window if there is none yet.
    return static_cast<std::uintptr_t>(winId());
}

void Window::applyFormRecord(const FormRecord &record)
{
    setWindowTitle(QString::fromUtf8(record.caption));
    m_showInTaskbar = record.showInTaskbar;
    setFont(toQFont(record.font));
    setBackground(this, record.backColor);
    if (record.icon)
        setWindowIcon(loadIcon(assetPath(record.icon)));

    // CustomizeWindowHint turns off Qt's default title bar set, so only the parts named here and
    // below are asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (record.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (record.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (record.borderStyle != BorderStyle::Sizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    // Kept for setVisible(), which writes them to the native window.
    m_frameHints = {.resizable = record.borderStyle == BorderStyle::Sizable,
                    .minimizable = record.minButton,
                    .maximizable = record.maxButton};

    // setGeometry() leaves out the window frame, so the stored client area fits it directly.
    const QRect client = toQRect(record.clientArea);
    setGeometry(client);
    if (record.borderStyle != BorderStyle::Sizable)
        setFixedSize(client.size());
}

// The container becomes the Qt parent and deletes the widget; the pointers in m_widgets and
// m_controls own nothing.
QWidget *Window::createControl(const ControlRecord &record, QWidget *container)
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
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press the one with the focus instead of the stored default.
        button->setAutoDefault(false);
        button->setDefault(record.isDefault);
        widget = button;
        break;
    }
    case ControlClass::Frame:
        widget = new Frame(caption, container);
        break;
    case ControlClass::OptionButton: {
        auto *option = new OptionButton(container);
        option->setText(caption);
        // Goes through setChecked(), so restoring the stored choice raises no Click.
        option->setValue(record.value);
        widget = option;
        break;
    }
    case ControlClass::Label: {
        auto *label = new Label(container);
        label->setText(caption);
        // Qt would otherwise render a caption that looks like HTML as rich text.
        label->setTextFormat(Qt::PlainText);
        if (record.mouseIcon)
            label->setCursor(loadCursor(assetPath(record.mouseIcon)));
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

    // Members of a control array share a name, so the index is added: name Ball with index 2
    // becomes "Ball(2)".
    widget->setObjectName(record.index == NotInArray
                                  ? QString::fromUtf8(record.name)
                                  : QStringLiteral("%1(%2)").arg(QString::fromUtf8(record.name)).arg(record.index));
    if (record.font)
        widget->setFont(toQFont(*record.font));
    // A command button has already had its colour through setBackColor(), and a transparent
    // control must let its container show.
    if (record.backColor && record.kind != ControlClass::CommandButton && !record.transparent)
        setBackground(widget, *record.backColor);
    if (record.foreColor)
        setForeground(widget, *record.foreColor);

    QRect place = toQRect(record.place);
    // Measured in the widget's own font, so the font has to be set by now. Only the size changes;
    // the top-left corner stays as stored.
    if (record.autoSize)
        place.setSize(QFontMetrics(widget->font()).size(Qt::TextSingleLine, caption));
    widget->setGeometry(place);
    return widget;
}

void Window::applyTabOrder(const FormLayout &layout)
{
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        // Frames, images and labels have NoFocus and drop out here, whatever tab index they store.
        if (layout.controls[i].tabIndex != NoTabStop && m_widgets[i]->focusPolicy() != Qt::NoFocus)
            stops.push_back(i);
    }
    // A stable sort keeps controls with equal tab indexes in their stored order.
    std::stable_sort(stops.begin(), stops.end(), [&layout](std::size_t a, std::size_t b) {
        return layout.controls[a].tabIndex < layout.controls[b].tabIndex;
    });
    // Links neighbours from front to back: stops 4, 1, 7 give the pairs (4, 1) and (1, 7).
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(m_widgets[stops[i - 1]], m_widgets[stops[i]]);
    // The control with the lowest tab index starts with the focus.
    if (!stops.empty())
        m_widgets[stops.front()]->setFocus(Qt::TabFocusReason);
}

void Window::setVisible(bool visible)
{
    // The window manager reads these before it maps the window, and drops
    // the state when the window is withdrawn, so they go on before every mapping.
    if (visible && isWindow()) {
        setFrameHints(this, m_frameHints);
        if (!m_showInTaskbar)
            hideFromTaskbar(this);
    }
    // The base call maps the window, so it has to come after the hints.
    QDialog::setVisible(visible);
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // The window closes through its close box alone, not on Escape.
    if (event->key() == Qt::Key_Escape) {
        // QDialog answers Escape with reject(), which would hide the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

Window &windowOf(const Form &form)
{
    // The cast holds because createNativeWindow() below makes every native window a qt::Window.
    return static_cast<Window &>(form.native());
}

QWidget &widgetOf(const Control &control)
{
    // The control must also be a widget, as those made by createControl() are; the result is
    // dereferenced at once.
    return *dynamic_cast<QWidget *>(const_cast<Control *>(&control));
}

} // namespace forms::qt

std::unique_ptr<forms::NativeWindow> forms::createNativeWindow(const FormLayout &layout)
{
    return std::make_unique<qt::Window>(layout);
}
