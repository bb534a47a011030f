// The program body: single-instance guard, splash, window creation, settings, event loop.
#pragma once

/// Runs the editor; answers the process exit code. argv[1], when given, is a feed file.
int RunCastrel(int &argc, char **argv);
