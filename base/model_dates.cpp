#include "model_dates.h"

#include "model/feed_dates.h"

#include <QDateTimeEdit>
#include <QRegularExpression>

#include <functional>

QDateTime ModelDateToQDateTime(castrel::TDateTime value)
{
    const castrel::DateTimeParts p = castrel::DecodeDateTime(value);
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

namespace {

// Applies edit to the parts of a date or time format outside quoted literal text.
QString editUnquoted(const QString &format, const std::function<QString(QString)> &edit)
{
    QString result;
    QString plain;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            if (!quoted) {
                result += edit(plain);
                plain.clear();
            }
            quoted = !quoted;
            result += c;
        } else if (quoted) {
            result += c;
        } else {
            plain += c;
        }
    }
    return result + edit(plain);
}

} // namespace

QString PickerDateFormat(const QLocale &locale)
{
    static const QRegularExpression year(QStringLiteral("y+"));
    const QString format = editUnquoted(locale.dateFormat(QLocale::ShortFormat), [](QString part) {
        return part.replace(year, QStringLiteral("yyyy"));
    });
    return format.contains(QLatin1String("yyyy")) ? format : QStringLiteral("dd.MM.yyyy");
}

QString PickerTimeFormat(const QLocale &locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    const QString format = editUnquoted(locale.timeFormat(QLocale::LongFormat), [](QString part) {
                               return part.remove(zone);
                           }).trimmed();
    // A format that cannot show the seconds would drop them from the stored date.
    if (!format.contains(u's') || !format.contains(u'm'))
        return QStringLiteral("HH:mm:ss");
    return format;
}

void SetUpDatePickers(QDateTimeEdit *date, QDateTimeEdit *time)
{
    if (date) {
        date->setMinimumDate(QDate(100, 1, 1));
        date->setDisplayFormat(PickerDateFormat());
    }
    if (time)
        time->setDisplayFormat(PickerTimeFormat());
}
