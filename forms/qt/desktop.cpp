/*
 * Converts UTF-8 text to the local 8-bit encoding and passes addresses to the desktop to open.
 */
#include "forms/desktop.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace forms {

std::string toSystemCodePage(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLocal8Bit().toStdString();
}

bool openAddress(const char *address)
{
    const QUrl url(QString::fromLocal8Bit(address), QUrl::StrictMode);
    // Without a scheme the desktop has nothing to choose a program by.
    if (!url.isValid() || url.isRelative())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace forms
