// Model dates (days since 30 December 1899, local time) as Qt date-times and back, for
// the date pickers of the document window and the entry editor.
#pragma once

#include "feed_model.h"

#include <QDateTime>

QDateTime ModelDateToQDateTime(castrel::TDateTime value);
castrel::TDateTime ModelDateFromPickers(const QDate &date, const QTime &time);
