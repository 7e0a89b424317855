#include <iostream>

#include "maker/CommandLine.h"

int main(int argc, char** argv)
{
    return maker::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
