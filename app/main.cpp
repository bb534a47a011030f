// castrel [FILE]: the feed editor.
#include "startup.h"

int main(int argc, char **argv)
{
    return RunCastrel(argc, argv);
}
