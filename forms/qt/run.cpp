/*
 * Takes the program from the display test to the end of the event loop. It returns 1 if the
 * display cannot be reached or no startup form is made, otherwise the result of exec().
 */
#include "forms/run.h"

#include "display.h"
#include "font.h"
#include "forms/form.h"
#include "window.h"

#include <QApplication>

#include <cstdio>

namespace forms {

int run(int &argc, char **argv, const ProjectDescription &project)
{
    // Qt aborts when it cannot reach its display; a desktop program says so
    // and ends instead.
    if (const std::string fault = qt::displayFault(argc, argv); !fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", project.applicationName, fault.c_str());
        return 1;
    }

    // QApplication removes the arguments it knows from argv, so the display test has to read them
    // earlier.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(project.applicationName));
    QApplication::setOrganizationName(QString::fromUtf8(project.organizationName));
    QApplication::setApplicationVersion(QString::fromUtf8(project.version));
    if (project.desktopFileName)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(project.desktopFileName));
    // Comes before the form, whose auto-sized controls are measured in these fonts.
    qt::installFontSubstitutes();

    // Declared after the application so that it is destroyed before it, as widgets must be.
    const std::unique_ptr<Form> form = createStartupForm(project);
    if (!form)
        return 1;
    form->raiseLoad();
    qt::windowOf(*form).show();
    return application.exec();
}

} // namespace forms
