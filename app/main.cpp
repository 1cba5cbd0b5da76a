/*
 * Runs the program on catalogue::deliveredBlock() and returns its exit code.
 */
#include "catalogue/delivered.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runBalkosbor(argc, argv, catalogue::deliveredBlock());
}
