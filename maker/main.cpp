#include <iostream>

#include "maker/CMyApp.h"
#include "maker/CommandLine.h"

int main(int argc, char** argv)
{
    // Arguments ask for the command line; without any the dialogs open.
    if (argc > 1)
        return maker::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
    return CMyApp::start(argc, argv);
}
