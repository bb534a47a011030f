/*
 * Converts dates between the model's numeric value and Qt's date and time types, and sets up the
 * widgets that edit them. A date whose text could not be read stays in a KeptPartList:
 * ShowUnreadDate turns its check box half set, and ApplyUnreadDate later reads that state to keep
 * or clear the text. The format functions adapt the locale's own patterns for SetUpDatePickers.
 */
#include "model_dates.h"

#include "focus_chain.h"

#include "model/feed_dates.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <functional>

void ShowUnreadDate(QCheckBox *box, const castrel::KeptPartList &kept, std::string_view path)
{
    const char *const plainTip = "castrelPlainToolTip";
    // The first call saves the box's own tooltip; without this check a later call would save the
    // unread-date message in its place.
    if (!box->property(plainTip).isValid())
        box->setProperty(plainTip, box->toolTip());
    const castrel::KeptPlace *place = kept.Find(path);
    if (!place || place->Text.empty()) {
        box->setTristate(false);
        box->setToolTip(box->property(plainTip).toString());
        return;
    }
    {
        // Showing the file is no change of it.
        const QSignalBlocker quiet(box);
        box->setCheckState(Qt::PartiallyChecked);
    }
    // A click sets a date: the box is a plain one from then on, and the change is told like
    // any other of the box (a half-set box already counts as checked, so Qt tells none).
    const char *const watched = "castrelUnreadDateWatched";
    if (!box->property(watched).toBool()) {
        box->setProperty(watched, true);
        QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
            if (state == Qt::PartiallyChecked || !box->isTristate())
                return;
            // Qt goes from half set to checked, so isChecked() stays true and toggled has to be
            // sent by hand. Turning tristate off first keeps later clicks out of this branch.
            box->setTristate(false);
            Q_EMIT box->toggled(box->isChecked());
        });
    }
    box->setToolTip(QCoreApplication::translate(
                        "ModelDates", "Die Datei nennt ein Datum, das Castrel nicht lesen kann: "
                                      "„%1“. Es bleibt so, bis Sie ein Datum setzen.")
                        .arg(QString::fromStdString(place->Text)));
}

void ApplyUnreadDate(const QCheckBox *box, castrel::KeptPartList &kept, std::string_view path)
{
    if (box->checkState() == Qt::PartiallyChecked)
        return;
    // Checked and unchecked both drop the text; a path with no kept place changes nothing.
    if (castrel::KeptPlace *place = kept.Find(path)) {
        place->Text.clear();
        kept.Compact();
    }
}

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
    // For a format such as d 'de' yy, edit sees the parts before and after the quotes, while the
    // quotes and the word between them are copied untouched. A doubled quote switches quoting on
    // and off again and so passes through.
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
        // The whole run of y is replaced at once: dd.MM.yy becomes dd.MM.yyyy, and yyyy stays four
        // long.
        return part.replace(year, QStringLiteral("yyyy"));
    });
    return format.contains(QLatin1String("yyyy")) ? format : QStringLiteral("dd.MM.yyyy");
}

QString PickerTimeFormat(const QLocale &locale)
{
    // Blanks before the zone go with it, so HH:mm:ss t becomes HH:mm:ss. A zone at the front
    // leaves a leading blank for trimmed().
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
    // Either picker may be null.
    if (date) {
        date->setMinimumDate(QDate(100, 1, 1));
        date->setDisplayFormat(PickerDateFormat());
        LeaveOnTab(date);
    }
    if (time) {
        time->setDisplayFormat(PickerTimeFormat());
        LeaveOnTab(time);
    }
}
