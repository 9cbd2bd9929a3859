#pragma once

#include <functional>
#include <memory>

namespace forms {

class Form;

// What the program's entry hands the run time: its names and its start-up
// window. The program runs on one thread.
struct ProjectDescription
{
    const char *applicationName = nullptr;
    const char *organizationName = nullptr;
    const char *version = nullptr;
    const char *desktopFileName = nullptr; // lets a desktop match the window to its entry
    std::function<std::unique_ptr<Form>()> createStartupForm;
};

// Creates the start-up window, raises its Load, shows it and runs the event
// loop until the window is closed; returns the program's exit code.
int run(int &argc, char **argv, const ProjectDescription &project);

} // namespace forms
