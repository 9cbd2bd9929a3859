/*
 * Turns a failed library or function binding into a thrown forms::RuntimeError that names what was
 * missing.
 */
#include "zel.h"

#include "forms/runtime_error.h"

#include <QString>

namespace Zel {

void bindingFailed(BindingFailure failure, const char *library, const char *function)
{
    switch (failure) {
    case BindingFailure::LibraryMissing:
        throw forms::RuntimeError(forms::ErrorNumber::DllLoadFailed,
                                  QStringLiteral("Error in loading DLL %1").arg(QString::fromUtf8(library)));
    // Leaves the switch so that the function ends in a throw for any value, as its noreturn
    // declaration demands.
    case BindingFailure::EntryPointMissing:
        break;
    }
    throw forms::RuntimeError(forms::ErrorNumber::DllEntryPointMissing,
                              QStringLiteral("Can't find DLL entry point %1 in %2")
                                      .arg(QString::fromUtf8(function), QString::fromUtf8(library)));
}

} // namespace Zel
