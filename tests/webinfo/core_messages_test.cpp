// The core's German failure texts in the language of the user interface.
#include "base/core_messages.h"
#include "model/feed_detection.h"
#include "model/feed_model.h"
#include "webinfo/language_module.h"
#include "xmlio/feed_error.h"

#include <stdexcept>

#include <QTest>

class CoreMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UnloadLanguageModule(); }

    void coreMessagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("english");
        QTest::newRow("unknown type") << "Unbekannter Feed-Typ"
                                      << "Unknown feed type";
        QTest::newRow("stream") << "Fehler beim Laden des Streams!"
                                << "Error loading the stream!";
        QTest::newRow("integer") << "'12a' ist kein gültiger Integerwert"
                                 << "'12a' is not a valid integer value";
        QTest::newRow("list index") << "Listenindex überschreitet das Maximum (-1)"
                                    << "List index exceeds the maximum (-1)";
        QTest::newRow("write error")
            << "Die Datei \"/tmp/a.xml\" kann nicht gespeichert werden: Schreibfehler"
            << "The file \"/tmp/a.xml\" cannot be saved: write error";
        QTest::newRow("save with system reason")
            << "Die Datei \"/tmp/%2 b.xml\" kann nicht gespeichert werden: Permission denied"
            << "The file \"/tmp/%2 b.xml\" cannot be saved: Permission denied";
        QTest::newRow("open")
            << "Die Datei \"/x/y.xml\" kann nicht geöffnet werden: No such file or directory"
            << "The file \"/x/y.xml\" cannot be opened: No such file or directory";
        QTest::newRow("read") << "Die Datei \"/x/y.xml\" kann nicht gelesen werden: Is a directory"
                              << "The file \"/x/y.xml\" cannot be read: Is a directory";
        QTest::newRow("someone else's text") << "Opening and ending tag mismatch"
                                             << "Opening and ending tag mismatch";
    }
    void coreMessagesFollowTheLanguage()
    {
        QFETCH(QString, core);
        QFETCH(QString, english);
        QCOMPARE(TranslatedCoreMessage(core), core); // German program: unchanged
        QVERIFY(
            LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        QCOMPARE(TranslatedCoreMessage(core), english);
    }

    // Failures that arrive as exceptions are translated by their code and arguments, so a
    // file name that looks like another message changes nothing.
    void coreErrorsByTheirCode()
    {
        const castrel::EFeedError save(castrel::FeedErrorCode::FileSave,
                                       {"/tmp/kann nicht gelesen werden: x", "Disk full"});
        const castrel::EFeedError own("Datei nicht beschreibbar");
        const castrel::EListError list(7);
        const std::invalid_argument unknown(castrel::kUnknownFeedType);
        QCOMPARE(TranslatedCoreError(save), QString::fromUtf8(save.what()));
        QVERIFY(
            LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        QCOMPARE(TranslatedCoreError(save),
                 QStringLiteral("The file \"/tmp/kann nicht gelesen werden: x\" cannot be saved: "
                                "Disk full"));
        QCOMPARE(TranslatedCoreError(own), QStringLiteral("Datei nicht beschreibbar"));
        QCOMPARE(TranslatedCoreError(list), QStringLiteral("List index exceeds the maximum (7)"));
        QCOMPARE(TranslatedCoreError(unknown), QStringLiteral("Unknown feed type"));
    }
};

QTEST_GUILESS_MAIN(CoreMessagesTest)
#include "core_messages_test.moc"
