// Hints of controls in the status bar.
#pragma once

class QWidget;

/// While the mouse is over a control inside `root`, its hint (tool tip) goes to the
/// status bar as its status tip would: a control without a status tip of its own sends
/// its tool tip up to the main window, and an empty one when the mouse leaves it.
void InstallStatusHints(QWidget *root);
