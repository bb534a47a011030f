// Key filters for number fields.
#pragma once

#include <QString>

class QLineEdit;

/// Lets only the typed characters 0 to 9, backspace and Enter through; cursor keys,
/// Tab, Shift+Tab, Escape and shortcuts keep working, pasted text is not filtered.
void InstallDigitKeyOnly(QLineEdit *edit);
/// The decision of that filter for one typed text.
bool DigitKeyOnly(const QString &typedText);
/// A stricter number field: nothing but the digits 0 to 9, typed or pasted. A value set by
/// the program (a feed's own text) is shown as it is.
void InstallDigitsOnly(QLineEdit *edit);

/// True for a text of the form name@domain.tld (no blanks, one "@", a dot in the domain):
/// what a directory can send mail to. Not a full RFC 5322 check.
bool LooksLikeEmailAddress(const QString &text);
