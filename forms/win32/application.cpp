#include "application.h"

namespace forms::win32 {
namespace {

const char *name = "";

} // namespace

void setApplicationName(const char *applicationName)
{
    name = applicationName ? applicationName : "";
}

const char *applicationName()
{
    return name;
}

HINSTANCE programInstance()
{
    return GetModuleHandleW(nullptr);
}

} // namespace forms::win32
