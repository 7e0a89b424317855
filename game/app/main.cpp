#include "game/app/ProgramEntry.h"

int main(int argc, char** argv)
{
    return kerbloom::runGame(argc, argv);
}
