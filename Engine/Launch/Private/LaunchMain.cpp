/*
 * Program entry point: hands the arguments to GuardedMain unchanged.
 */
#include "Launch/Launch.h"

int main(int argc, char** argv)
{
    return GuardedMain(argc, argv);
}
