/*
 * Reports a run-time error on stderr and then in a message box.
 */
#include "forms/native_window.h"

#include "forms/form.h"
#include "forms/runtime_error.h"
#include "window.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

namespace forms {

void showRuntimeError(const RuntimeError &error, Form *window)
{
    const QString text = QString::fromStdString(error.text());
    const int number = static_cast<int>(error.number());
    // Written first because critical() returns only when the user has closed the box.
    std::fprintf(stderr, "%s: Run-time error '%d': %s\n", qPrintable(QCoreApplication::applicationName()), number,
                 qPrintable(text));
    // Without a form the box has no parent and becomes a window of its own.
    QMessageBox::critical(window ? &qt::windowOf(*window) : nullptr, QCoreApplication::applicationName(),
                          QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(text));
}

} // namespace forms
