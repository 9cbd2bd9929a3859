#pragma once

#include <string>

namespace forms::qt {

// Why the display that Qt is about to use cannot be reached, or an empty text
// where it can (or where the platform needs none, such as offscreen). Reads
// the same -platform and -display arguments and variables as Qt.
std::string displayFault(int argc, char **argv);

} // namespace forms::qt
