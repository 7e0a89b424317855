/*
 * Hands the command line to runGame and returns its exit code.
 */
#include "game/ProgramEntry.h"

int main(int argc, char** argv)
{
    return kerbloom::runGame(argc, argv);
}
