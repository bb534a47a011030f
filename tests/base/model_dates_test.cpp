// The date pickers: the user's own formats with the full year and the seconds, and old
// dates that reach the model unchanged.
#include "base/model_dates.h"

#include <QDateEdit>
#include <QTimeEdit>
#include <QtTest>

class ModelDatesTest : public QObject
{
    Q_OBJECT

private slots:
    void picker_formats_data();
    void picker_formats();
    void pickers_keep_old_dates_and_seconds();
};

void ModelDatesTest::picker_formats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // Two-digit years become four, the time zone goes, literal text stays.
    QTest::newRow("German") << "de_DE"
                            << "dd.MM.yyyy"
                            << "HH:mm:ss";
    QTest::newRow("US English, AM/PM") << "en_US"
                                       << "M/d/yyyy"
                                       << "h:mm:ss AP";
    QTest::newRow("British English") << "en_GB"
                                     << "dd/MM/yyyy"
                                     << "HH:mm:ss";
    QTest::newRow("zone in front") << "zh_CN"
                                   << "yyyy/M/d"
                                   << "HH:mm:ss";
    QTest::newRow("year first, letters in the time") << "ko_KR"
                                                     << "yyyy. M. d."
                                                     << "AP h시 m분 s초";
}

void ModelDatesTest::picker_formats()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(PickerDateFormat(QLocale(locale)), date);
    QCOMPARE(PickerTimeFormat(QLocale(locale)), time);
}

void ModelDatesTest::pickers_keep_old_dates_and_seconds()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QDateEdit date;
    QTimeEdit time;
    SetUpDatePickers(&date, &time);
    QLocale::setDefault(saved);

    // 1 May 1600, 13:14:15: before Qt's own earliest picker date, with seconds that the
    // AM/PM format must still carry.
    const castrel::TDateTime stored = ModelDateFromPickers(QDate(1600, 5, 1), QTime(13, 14, 15));
    const QDateTime shown = ModelDateToQDateTime(stored);
    date.setDate(shown.date());
    time.setTime(shown.time());
    QCOMPARE(date.date(), QDate(1600, 5, 1));
    QCOMPARE(time.time(), QTime(13, 14, 15));
    QCOMPARE(ModelDateFromPickers(date.date(), time.time()), stored);
    QCOMPARE(date.text(), QStringLiteral("5/1/1600"));
    QCOMPARE(time.text(), QStringLiteral("1:14:15 PM"));
}

QTEST_MAIN(ModelDatesTest)
#include "model_dates_test.moc"
