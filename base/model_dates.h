// Model dates (days since 30 December 1899, local time) as Qt date-times and back, for
// the date pickers of the document window and the entry editor.
#pragma once

#include "model/feed_model.h"

#include <QDateTime>
#include <QLocale>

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
void SetUpDatePickers(QDateTimeEdit *date, QDateTimeEdit *time);
