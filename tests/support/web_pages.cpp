/*
 * Registers open() by name as the desktop's handler for one scheme, and unregisters it on
 * destruction.
 */
#include "web_pages.h"

#include <QDesktopServices>

WebPages::WebPages(const QString &scheme) : m_scheme(scheme)
{
    QDesktopServices::setUrlHandler(m_scheme, this, "open");
}

WebPages::~WebPages()
{
    QDesktopServices::unsetUrlHandler(m_scheme);
}
