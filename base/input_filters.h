// Key filters for number fields.
#pragma once

#include <QString>

class QLineEdit;

/// Lets only the typed characters 0 to 9, backspace and Enter through; cursor keys,
/// Tab, Shift+Tab, Escape and shortcuts keep working, pasted text is not filtered.
void InstallDigitKeyOnly(QLineEdit *edit);
/// The decision of that filter for one typed text.
bool DigitKeyOnly(const QString &typedText);
