// Built for Windows with the cross tools: the Windows shell source must
// compile and link without Qt. Run on Windows, it checks that a call passes
// its arguments through as given, using the test seam so no page opens.

#include "window/zel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Call
{
    Zel::WindowHandle window = 0;
    const char *operation = nullptr;
    const char *file = nullptr;
    const char *parameters = nullptr;
    const char *directory = nullptr;
    std::int32_t showCommand = 0;
};

Call recorded;

std::int32_t record(Zel::WindowHandle window, const char *operation, const char *file, const char *parameters,
                    const char *directory, std::int32_t showCommand)
{
    recorded = {window, operation, file, parameters, directory, showCommand};
    return 42;
}

int failures = 0;

void check(bool passed, const char *what)
{
    if (!passed) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

void Zel::bindingFailed(BindingFailure, const char *library, const char *function)
{
    std::fprintf(stderr, "FAIL: cannot bind %s of %s\n", function, library);
    std::exit(2);
}

int main()
{
    const char *operation = "open";
    const char *file = "https://pirkel.example/";
    const char *empty = "";

    Zel::replaceShellExecuteA(record);
    const std::int32_t result = Zel::ShellExecuteA(0x1234, operation, file, empty, empty, 1);

    check(result == 42, "the result comes back");
    check(recorded.window == 0x1234, "the window handle passes through");
    check(recorded.operation == operation, "the operation passes through");
    check(recorded.file == file, "the file passes through");
    check(recorded.parameters == empty && recorded.directory == empty, "the empty texts pass through");
    check(recorded.showCommand == 1, "the show state passes through");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
