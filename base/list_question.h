// A message box with a list that may be long below its text.
#pragma once

#include "message_box.h"

/// A box of the kind icon with a list below its text: the list scrolls in the box instead
/// of making it taller than the screen. Answered like every MessageBox (the test hooks
/// included); MessageBox::lastText() holds text and list, one line apart.
MessageBox::Button AskWithList(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                               const QString &list,
                               MessageBox::Buttons buttons = QMessageBox::Yes | QMessageBox::No,
                               MessageBox::Button defaultButton = QMessageBox::NoButton);
