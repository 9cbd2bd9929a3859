/*
 * Sets up the application and its names, then creates, loads and shows the start-up window and
 * stays in the event loop.
 */
#include "run.h"

#include "font.h"
#include "form.h"

#include <QApplication>

namespace forms {

int run(int &argc, char **argv, const ProjectDescription &project)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(project.applicationName));
    QApplication::setOrganizationName(QString::fromUtf8(project.organizationName));
    QApplication::setApplicationVersion(QString::fromUtf8(project.version));
    if (project.desktopFileName)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(project.desktopFileName));
    installFontSubstitutes();

    // Created after the application object, which widgets need, and so destroyed before it.
    std::unique_ptr<Form> window = project.createStartupForm();
    window->raiseLoad();
    window->show();
    return application.exec();
}

} // namespace forms
