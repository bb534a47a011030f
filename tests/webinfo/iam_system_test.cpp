// The info service: usage record, info and update addresses.
#include "webinfo/iam_system.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives TIamSystem with a clock the test sets and a settings folder of its own, and checks the
// usage record, the addresses built from it and the encoding of the update request. A service
// reads the record and the start time when it is made; EndRun adds the run and writes the record
// back. The record is one string: length and digits of the run count, length and digits of the
// average seconds, then the first use. "143930" followed by 1700000000 thus means 4 runs of 930
// seconds on average.
const QDateTime Start(QDate(2026, 12, 15), QTime(9, 30, 0), Qt::LocalTime);

// Opens the settings anew on each call and gives an empty string when the key is missing.
QString storedRecord()
{
    QSettings settings(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    return settings.value(QStringLiteral("1.2/IamDC")).toString();
}

// A null string removes the key, which stands for a first run; any other text, even a malformed
// one, is stored as it is.
void storeRecord(const QString &record)
{
    QSettings settings(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    if (record.isNull())
        settings.remove(QStringLiteral("1.2/IamDC"));
    else
        settings.setValue(QStringLiteral("1.2/IamDC"), record);
}

// The run begins with this call, so the record and m_now must be set before it.
TIamSystem makeService()
{
    return TIamSystem(QString::fromLatin1(TIamSystem::CastrelProductId), QStringLiteral("1.2.0"),
                      QStringLiteral("de"));
}

} // namespace

// QTest runs the slots in order on one object, so the folder and the clock are shared by all
// tests, and init puts both the record and the time back.
class IamSystemTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;
    // The time the service sees. Moving it forward stands for a running program, without any
    // waiting.
    QDateTime m_now;

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Has to come before the first QSettings object, as a changed path does not reach objects
        // that already exist. It keeps the tests away from the user's real record.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        // The lambda reads m_now at each call, so later changes take effect in services already
        // made.
        TIamSystem::SetClockForTesting([this] { return m_now; });
    }

    // Runs before every test function and every data row, so no record is carried over from one to
    // the next.
    void init()
    {
        storeRecord(QString());
        m_now = Start;
    }

    void programSecondsCountWallClockWithHalvesToEven_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<qint64>("seconds");
        const QDate day(1970, 1, 2);
        QTest::newRow("local midnight, not UTC")
            << QDateTime(day, QTime(0, 0), Qt::LocalTime) << qint64(86400);
        // 2.5 seconds lie midway between 2 and 3 and go to the even 2; in the next row 1.5 goes to
        // 2 as well. Both give 86402, where plain rounding up would give 86403 here.
        QTest::newRow("half down to even")
            << QDateTime(day, QTime(0, 0, 2, 500), Qt::LocalTime) << qint64(86402);
        QTest::newRow("half up to even")
            << QDateTime(day, QTime(0, 0, 1, 500), Qt::LocalTime) << qint64(86402);
        QTest::newRow("below half")
            << QDateTime(day, QTime(0, 0, 1, 499), Qt::LocalTime) << qint64(86401);
        QTest::newRow("above half")
            << QDateTime(day, QTime(0, 0, 2, 501), Qt::LocalTime) << qint64(86403);
        // The expected value presupposes a local zone one hour ahead of UTC on that date: 23:00
        // UTC is then local midnight of 2 January, or 86400.
        QTest::newRow("UTC input read as local clock")
            << QDateTime(QDate(1970, 1, 1), QTime(23, 0), Qt::UTC) << qint64(86400);
        // Half a second before the start of 1970 is -0.5, which goes to the even 0 and not to -1.
        QTest::newRow("before 1970")
            << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::LocalTime) << qint64(0);
    }
    void programSecondsCountWallClockWithHalvesToEven()
    {
        QFETCH(QDateTime, time);
        QFETCH(qint64, seconds);
        QCOMPARE(TIamSystem::ProgramSeconds(time), seconds);
    }

    void firstRunSendsFreshRecordInInfoAddress()
    {
        const TIamSystem iam = makeService();
        const QString now = QString::number(TIamSystem::ProgramSeconds(Start));
        // The record "1010" reads as a count of one digit, 0, and an average of one digit, 0; the
        // time follows as first use.
        QCOMPARE(
            iam.GetInfoUrl(QStringLiteral("news")),
            iam.InfoUrl +
                QStringLiteral("?productid=CSTL1&version=1.2.0&lang=de&contentid=news&cs=1010") +
                now + QStringLiteral("&errorflag="));
        QVERIFY(iam.InfoUrl.endsWith(QLatin1String("/iam/get.html")));
        QVERIFY(iam.InfoUrl.startsWith(QLatin1String("https://")));
        QVERIFY(storedRecord().isEmpty()); // nothing is written before the run ends
    }

    void runsAreAveragedOverTheStoredRecord()
    {
        {
            TIamSystem iam = makeService();
            m_now = Start.addSecs(120);
            QVERIFY(iam.EndRun());
            // Read again at the end, nothing found: the record starts afresh at that time.
            QCOMPARE(storedRecord(),
                     QStringLiteral("113120") + QString::number(TIamSystem::ProgramSeconds(m_now)));
            QVERIFY(iam.GetInfoUrl(QStringLiteral("x")).contains(QStringLiteral("&cs=113120")));
        }
        // The first use is the end of the first run, 120 seconds after Start, and must stay the
        // same in later records.
        const QString firstUse = QString::number(TIamSystem::ProgramSeconds(Start.addSecs(120)));
        m_now = Start.addDays(1);
        TIamSystem second = makeService();
        QCOMPARE(second.RunCount, 1);
        QCOMPARE(second.AverageRunSeconds, 120);
        m_now = m_now.addSecs(60);
        QVERIFY(second.EndRun());
        // Two runs of 120 and 60 seconds average 90, so the record begins with 1, 2, 2, 90.
        QCOMPARE(storedRecord(), QStringLiteral("1229") + QStringLiteral("0") + firstUse);
    }

    void cancelledCloseDoesNotCountTheRunTwice()
    {
        // Four runs of 930 seconds each, 3720 in total.
        storeRecord(QStringLiteral("14") + QStringLiteral("3930") + QStringLiteral("1700000000"));
        TIamSystem iam = makeService();
        m_now = Start.addSecs(100);
        QVERIFY(iam.EndRun()); // the user cancels this close
        // (3720 + 100) / 5 gives 764 for five runs.
        QCOMPARE(storedRecord(), QStringLiteral("153764") + QStringLiteral("1700000000"));
        m_now = Start.addSecs(1070);
        QVERIFY(iam.EndRun()); // and closes for good later
        // The second EndRun replaces the result of the first: still five runs, with the length
        // counted from the start of the program. Adding to the record just written would give six.
        QCOMPARE(iam.RunCount, 5);
        QCOMPARE(iam.AverageRunSeconds, (4 * 930 + 1070) / 5);
        QCOMPARE(storedRecord(),
                 QStringLiteral("15") + QStringLiteral("3958") + QStringLiteral("1700000000"));
    }

    // Each row breaks one part of the record. In "2-13930123" the count is "-1", a number but not
    // a valid count; in "1439" the average should have three characters and only one is left.
    void malformedRecordsAreReset_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("count not digits") << QStringLiteral("1x3930123");
        QTest::newRow("count length not a digit") << QStringLiteral("a43930123");
        QTest::newRow("count length zero") << QStringLiteral("03930123");
        QTest::newRow("negative count") << QStringLiteral("2-13930123");
        QTest::newRow("average not digits") << QStringLiteral("143x30123");
        QTest::newRow("record ends early") << QStringLiteral("1439");
        QTest::newRow("no first use") << QStringLiteral("143930");
        QTest::newRow("first use not a number") << QStringLiteral("143930abc");
        QTest::newRow("blank inside") << QStringLiteral("14 3930123");
    }
    void malformedRecordsAreReset()
    {
        QFETCH(QString, record);
        storeRecord(record);
        const TIamSystem iam = makeService();
        // One bad part discards the whole record, including the parts that could be read, and the
        // service starts as on a first run.
        QCOMPARE(iam.RunCount, 0);
        QCOMPARE(iam.AverageRunSeconds, 0);
        QCOMPARE(iam.FirstUseTime, TIamSystem::ProgramSeconds(Start));
        QCOMPARE(iam.StatisticsText(), QStringLiteral("1010") + QString::number(iam.FirstUseTime));
    }

    void wellFormedRecordsAreRead_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("average");
        QTest::addColumn<qint64>("firstUse");
        QTest::newRow("example") << QStringLiteral("143930") + QStringLiteral("1700000000") << 4
                                 << 930 << qint64(1700000000);
        // The length of the average includes the minus sign, so -45 is written as "3-45". A
        // negative average is accepted, unlike a negative count.
        QTest::newRow("negative average after a clock change")
            << QStringLiteral("212") + QStringLiteral("3-45") + QStringLiteral("1700000000") << 12
            << -45 << qint64(1700000000);
        // 2147483748 is 100 above 2^31 and does not fit a signed 32-bit integer, hence the qint64
        // column.
        QTest::newRow("first use after 2038")
            << QStringLiteral("1112") + QStringLiteral("2147483748") << 1 << 2
            << qint64(2147483748);
    }
    void wellFormedRecordsAreRead()
    {
        QFETCH(QString, record);
        QFETCH(int, runs);
        QFETCH(int, average);
        QFETCH(qint64, firstUse);
        storeRecord(record);
        const TIamSystem iam = makeService();
        QCOMPARE(iam.RunCount, runs);
        QCOMPARE(iam.AverageRunSeconds, average);
        QCOMPARE(iam.FirstUseTime, firstUse);
        // Writing the record again must give the same characters, so reading and writing agree on
        // the format.
        QCOMPARE(iam.StatisticsText(), record);
    }

    void runLengthSurvivesTheWrapOf32BitSeconds()
    {
        // 2^31 program seconds is 2038-01-19 03:14:08 on the local clock.
        m_now = QDateTime(QDate(2038, 1, 19), QTime(3, 13, 8), Qt::LocalTime);
        TIamSystem iam = makeService();
        m_now = m_now.addSecs(120);
        QVERIFY(iam.EndRun());
        QCOMPARE(iam.AverageRunSeconds, 120);
        // The run starts 60 seconds before 2^31 and ends 60 seconds after it. With no stored
        // record the first use is the end time, 2147483648 + 60.
        QCOMPARE(iam.FirstUseTime, qint64(2147483708));
    }

    void updateRequestIsScrambledAndEncoded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("product request")
            << QStringLiteral("CSTL1+1.2.0+") << QByteArray("Q9NZ8K8IWIAK");
        QTest::newRow("lower case becomes filler")
            << QStringLiteral("1.2beta") << QByteArray("8IW____");
        // Three characters give three fillers, the blank included: the text is replaced by
        // character, not by UTF-8 byte.
        QTest::newRow("non-ASCII becomes filler") << QStringLiteral("Ä ü") << QByteArray("___");
        // J turns into a plus, which would be read as a blank in a query and is therefore sent as
        // %2B.
        QTest::newRow("plus in the result is encoded")
            << QStringLiteral("JU") << QByteArray("%2BU");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void updateRequestIsScrambledAndEncoded()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, request);
        QCOMPARE(TIamSystem::ScrambleRequest(text), request);
    }

    void substitutionIsOneToOne()
    {
        const QString alphabet = QStringLiteral("+-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QSet<QByteArray> seen;
        for (const QChar c : alphabet) {
            // Percent decoding brings %2B back to one byte, so the size check holds for every
            // character.
            const QByteArray out =
                QByteArray::fromPercentEncoding(TIamSystem::ScrambleRequest(QString(c)));
            QCOMPARE(out.size(), 1);
            // Needed besides the count below, as a single character turned into the filler would
            // still be unique.
            QVERIFY(out != "_");
            seen.insert(out);
        }
        QCOMPARE(seen.size(), alphabet.size());
    }

    void checkForUpdatesOpensTheUpdatePage()
    {
        const TIamSystem iam = makeService();
        QStringList opened;
        TIamSystem::SetBrowserForTesting([&](const QString &url) { opened << url; });
        iam.CheckForUpdates();
        // The lambda refers to the local list, so it is taken out again before the checks, which
        // may leave the function early.
        TIamSystem::SetBrowserForTesting({});
        QCOMPARE(opened.size(), 1);
        // The request is the encoded form of "CSTL1+1.2.0+", the product and version given in
        // makeService.
        QCOMPARE(opened.first(), iam.UpdateUrl + QStringLiteral("?request=Q9NZ8K8IWIAK&lang=de"));
        QVERIFY(iam.UpdateUrl.endsWith(QLatin1String("/update.html")));
    }
};

QTEST_GUILESS_MAIN(IamSystemTest)
#include "iam_system_test.moc"
