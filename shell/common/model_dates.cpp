/*
 * Converts between model dates and Qt's date and time types through DateTimeParts, field by field
 * down to the millisecond.
 */
#include "model_dates.h"

#include "feed_dates.h"

QDateTime ModelDateToQDateTime(castrel::TDateTime value)
{
    const castrel::DateTimeParts p = castrel::DecodeDateTime(value);
    // Given no time zone, QDateTime takes these fields as local time.
    return QDateTime(QDate(p.year, p.month, p.day),
                     QTime(p.hour, p.minute, p.second, p.millisecond));
}

castrel::TDateTime ModelDateFromPickers(const QDate &date, const QTime &time)
{
    castrel::DateTimeParts p;
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
    p.hour = time.hour();
    p.minute = time.minute();
    p.second = time.second();
    p.millisecond = time.msec();
    return castrel::EncodeDateTime(p);
}
