// Model dates (days since 30 December 1899, local time) as Qt date-times and back, for
// the date pickers of the document window and the entry editor.
#pragma once

#include "model/feed_model.h"

#include <QDateTime>
#include <QLocale>

class QCheckBox;
class QDateTimeEdit;

QDateTime ModelDateToQDateTime(castrel::TDateTime value);
castrel::TDateTime ModelDateFromPickers(const QDate &date, const QTime &time);

/// The user's short date format, always with the full year: feeds carry dates of any
/// century, and a two-digit year would put them in the wrong one.
QString PickerDateFormat(const QLocale &locale = QLocale());
/// The user's time format with seconds and without the time zone (dates are local).
QString PickerTimeFormat(const QLocale &locale = QLocale());
/// Shows the pickers in the user's own formats. Feeds may carry dates far in the past,
/// so the date picker goes back to the year 100 instead of clamping them to Qt's 1752.
/// Tab leaves a picker at once; the arrow keys move between its parts.
void SetUpDatePickers(QDateTimeEdit *date, QDateTimeEdit *time);

/// A date the file holds but the reader could not read keeps its text (the kept place at
/// path): its check box then shows it half set, naming the text, and the text is written
/// back. Otherwise the box is a plain one again. Read the box by checkState(): a half-set
/// box counts as checked for Qt.
void ShowUnreadDate(QCheckBox *box, const castrel::KeptPartList &kept, std::string_view path);
/// After the date was taken from the pickers: a date set or cleared by the user replaces
/// the unreadable text; while the box stays half set the text stays.
void ApplyUnreadDate(const QCheckBox *box, castrel::KeptPartList &kept, std::string_view path);
