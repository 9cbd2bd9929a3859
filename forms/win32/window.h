#pragma once

#include "child_control.h"
#include "color.h"
#include "font.h"
#include "forms/native_window.h"
#include "image.h"
#include "pictures.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace forms::win32 {

// The window of the Win32 back end: a top-level window with a fixed dialog
// frame, owned by a hidden window so that it has no taskbar button, holding
// the platform's controls of its stored layout in the stored order and
// painting the layout's pictures itself.
class Window final : public NativeWindow
{
public:
    explicit Window(const FormLayout &layout);
    ~Window() override;

    Control &control(std::size_t storedIndex) const override;
    std::uintptr_t handle() const override;

    HWND hwnd() const { return m_handle; }
    // The platform's window behind the record at this place in stored order;
    // nullptr for a picture, which the window paints itself.
    HWND childHandle(std::size_t storedIndex) const
    {
        return m_children[storedIndex] ? m_children[storedIndex]->handle() : nullptr;
    }

    // Shows the window with the focus on the first control in tab order that takes it.
    void show();

private:
    static LRESULT CALLBACK windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow(const FormRecord &record);
    void createControls(const FormLayout &layout);
    // Makes a control that is a window of the platform, in stored order.
    template<typename Kind>
    void addChild(const ControlContext &context)
    {
        auto control = std::make_unique<Kind>(context);
        m_children.push_back(control.get());
        m_controls.push_back(std::move(control));
    }
    void applyTabOrder(const FormLayout &layout);
    HWND firstTabStop() const;

    // The pictures and fonts outlive the controls that use them.
    PictureCache m_pictures;
    FontSet m_fonts;
    SolidBrush m_background;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    HWND m_owner = nullptr;
    HWND m_handle = nullptr;
    HWND m_focus = nullptr; // the control that had the focus when the window last lost it
    int m_defaultId = 0;
    std::vector<std::size_t> m_tabOrder; // stored indexes of the child windows by TabIndex
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<ChildControl *> m_children; // nullptr for a picture
    std::vector<Image *> m_images;
};

// The Win32 window behind a form.
Window &windowOf(const Form &form);

} // namespace forms::win32
