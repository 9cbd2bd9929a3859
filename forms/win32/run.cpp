#include "forms/run.h"

// The face first: <windows.h> defines RGB as a macro.
#include "forms/form.h"
#include "application.h"
#include "com.h"
#include "exception_guard.h"
#include "window.h"

namespace forms {

int run(int &, char **, const ProjectDescription &project)
{
    win32::setApplicationName(project.applicationName);

    int exitCode = 0;
    {
        const std::unique_ptr<Form> form = createStartupForm(project);
        if (!form)
            return 1;
        form->raiseLoad();
        win32::Window &window = win32::windowOf(*form);
        window.show();

        MSG message{};
        BOOL got;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
            // The dialog manager gives the window Tab, the arrow keys among
            // the options and Enter for the default button.
            if (window.hwnd() && IsDialogMessageW(window.hwnd(), &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        exitCode = got == 0 ? static_cast<int>(message.wParam) : 1;
    }
    win32::endCom();
    win32::rethrowKeptException();
    return exitCode;
}

} // namespace forms
