// The windows' document: each change of where it lives or of its changed mark is told once,
// and a failed save tells nothing.
#include "base/document.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void changes_are_told_once()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Document document;
        QSignalSpy moved(&document, &Document::locationChanged);
        QSignalSpy modified(&document, &Document::modifiedChanged);

        QCOMPARE(document.openNew(castrel::TFeedType::xtRSS20), 0);
        QCOMPARE(moved.count(), 0); // new before, new now
        document.setModified(true);
        document.setModified(true);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.last().at(0).toBool(), true);

        // Failed: the document stays where it was, changed.
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/feed.xml"));
        QVERIFY_THROWS_EXCEPTION(std::exception, document.saveAs(nowhere));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(modified.count(), 1);
        QVERIFY(document.isModified());
        QCOMPARE(document.origin(), Document::Origin::New);

        const QString path = dir.filePath(QStringLiteral("feed.xml"));
        document.saveAs(path);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(document.filePath(), path);
        QCOMPARE(document.origin(), Document::Origin::Local);

        // A copy elsewhere moves nothing and keeps the mark.
        document.setModified(true);
        document.saveCopy(dir.filePath(QStringLiteral("copy.xml")));
        QCOMPARE(moved.count(), 1);
        QVERIFY(document.isModified());

        document.setRemoteLocation(path, QStringLiteral("Server"), QStringLiteral("htdocs/f.xml"));
        QCOMPARE(moved.count(), 2);
        QCOMPARE(document.remotePath(), QStringLiteral("htdocs/f.xml"));
        QCOMPARE(Document::archivePathBeside(path),
                 dir.filePath(QStringLiteral("Archive_feed.xml")));
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
