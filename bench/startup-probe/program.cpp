// The program's own start-up, as its entry point runs it; the first-paint hook is linked in.
#include "catalogue/delivered.h"
#include "firstpaint.h"
#include "startup.h"

const char *probedWindowClass()
{
    return "TForm1";
}

int main(int argc, char *argv[])
{
    return runBalkosbor(argc, argv, catalogue::deliveredBlock());
}
