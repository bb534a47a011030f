// castrel [FILE]: the feed editor.
#include "shell/startup.h"

int main(int argc, char **argv)
{
    return RunCastrel(argc, argv);
}
