// Shared set-up of the main window tests.
#pragma once

#include "tests/support/window_test_support.h"

#include "shell/main_window.h"
