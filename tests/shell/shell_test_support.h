// Shared set-up of the main window tests.
#pragma once

#include "tests/support/window_test_support.h"

#include "shell/main_window.h"
#include "shell/startpage.h"

/// What the program does before it creates its QApplication, for a test's initMain(): the
/// start page's address schemes become known to the web engine, so that its pages behave in
/// the tests as in the program.
inline void PrepareLikeTheProgram()
{
    RegisterStartPageSchemes();
}
