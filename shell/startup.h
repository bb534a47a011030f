// The program body: single-instance guard, splash, window creation, settings, event loop.
#pragma once

/// Runs the editor; answers the process exit code. The first file argument, when given, is
/// opened at start; --help and --version print and end.
int RunCastrel(int &argc, char **argv);
