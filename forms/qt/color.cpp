#include "color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace forms::qt {
namespace {

// The system colours by index, each given by the palette role that plays the
// same part here.
constexpr std::array<QPalette::ColorRole, 25> systemColorRoles = {
    QPalette::Midlight,        // 0 scroll bar
    QPalette::Dark,            // 1 desktop
    QPalette::Highlight,       // 2 active caption
    QPalette::Mid,             // 3 inactive caption
    QPalette::Window,          // 4 menu
    QPalette::Base,            // 5 window background
    QPalette::Shadow,          // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::Text,            // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Window,          // 10 active border
    QPalette::Window,          // 11 inactive border
    QPalette::Mid,             // 12 application workspace
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button,          // 15 button face
    QPalette::Dark,            // 16 button shadow
    QPalette::PlaceholderText, // 17 grey text
    QPalette::ButtonText,      // 18 button text
    QPalette::Light,           // 19 inactive caption text
    QPalette::Light,           // 20 button highlight
    QPalette::Shadow,          // 21 dark 3D shadow
    QPalette::Midlight,        // 22 3D light
    QPalette::ToolTipText,     // 23 tooltip text
    QPalette::ToolTipBase,     // 24 tooltip background
};

QColor systemColor(uint8_t index)
{
    if (index >= systemColorRoles.size())
        return QColor(Qt::black);
    return QGuiApplication::palette().color(QPalette::Active, systemColorRoles[index]);
}

} // namespace

QColor toQColor(Color color)
{
    if (isSystemColor(color))
        return systemColor(systemColorIndex(color));
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

} // namespace forms::qt
