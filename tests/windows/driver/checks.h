#pragma once

#include <cstdio>
#include <string>

// Prints each check as it is made and counts the failures; the driver's exit
// code is whether there were any.
class Checks
{
public:
    bool expect(bool passed, const std::string &what)
    {
        std::printf("%s: %s\n", passed ? "ok  " : "FAIL", what.c_str());
        std::fflush(stdout);
        if (!passed)
            ++m_failures;
        return passed;
    }

    // A check made many times, printed only when it fails.
    bool quietly(bool passed, const std::string &what)
    {
        return passed || expect(false, what);
    }

    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};
