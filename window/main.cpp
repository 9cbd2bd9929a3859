/*
 * Hands the program's identity and a factory for its Main form to forms::run, whose result becomes
 * the exit code.
 */
#include "forms/run.h"
#include "window/main_window.h"

int main(int argc, char *argv[])
{
    return forms::run(argc, argv,
                      {.applicationName = "Zelvor",
                       .organizationName = "Pirkel",
                       .version = "1.0.0",
                       .desktopFileName = "example.pirkel.zelvor",
                       .createStartupForm = [] { return std::make_unique<Main>(); }});
}
