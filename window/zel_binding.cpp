#include "zel.h"

#include "forms/runtime_error.h"

#include <string>

namespace Zel {

void bindingFailed(BindingFailure failure, const char *library, const char *function)
{
    switch (failure) {
    case BindingFailure::LibraryMissing:
        throw forms::RuntimeError(forms::ErrorNumber::DllLoadFailed, std::string("Error in loading DLL ") + library);
    case BindingFailure::EntryPointMissing:
        break;
    }
    throw forms::RuntimeError(forms::ErrorNumber::DllEntryPointMissing,
                              std::string("Can't find DLL entry point ") + function + " in " + library);
}

} // namespace Zel
