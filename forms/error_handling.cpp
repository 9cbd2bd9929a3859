/*
 * Runs event handlers and passes a RuntimeError that escapes one to a single replaceable handler,
 * shared by the whole process.
 */
#include "error_handling.h"

#include "runtime_error.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace forms {
namespace {

QString describe(const RuntimeError &error)
{
    return QStringLiteral("Run-time error '%1':\n\n%2")
            .arg(static_cast<int>(error.number()))
            .arg(error.text());
}

void showDefault(const RuntimeError &error, QWidget *window)
{
    const QString message = describe(error);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QString(message).replace(QStringLiteral("\n\n"), QStringLiteral(" "))));
    QMessageBox::critical(window, QCoreApplication::applicationName(), message);
}

ErrorHandler &currentHandler()
{
    // Built on first use, so it is ready whenever the first caller arrives.
    static ErrorHandler handler = showDefault;
    return handler;
}

} // namespace

void reportRuntimeError(const RuntimeError &error, QWidget *window)
{
    currentHandler()(error, window);
}

ErrorHandler setErrorHandler(ErrorHandler handler)
{
    // An empty function restores the default box, so the stored handler can be called without a
    // test.
    return std::exchange(currentHandler(), handler ? std::move(handler) : ErrorHandler(showDefault));
}

void dispatch(QWidget *window, const std::function<void()> &handler)
{
    // Only RuntimeError is caught; other exceptions pass through to the caller.
    try {
        handler();
    } catch (const RuntimeError &error) {
        reportRuntimeError(error, window);
    }
}

} // namespace forms
