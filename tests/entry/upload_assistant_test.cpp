// The upload assistant as a user meets it: a typed path is read, the result lines say
// why no address can be formed yet, and every result line shows in full.
#include "tests/entry/entry_test_support.h"

#include "entry/upload_assistant.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace entrytest;

// Each slot builds its own assistant and temporary folder, so the order of the slots does not
// matter. The widgets are looked up by object name; after a rename in the dialog findChild()
// returns null, and most lookups here are used without a check.
class UploadAssistantTest : public QObject
{
    Q_OBJECT

private slots:
    void a_typed_path_is_read()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Folge 3.wav"));
        const QByteArray wav = writeSilentWav(path, 2);
        QVERIFY(!wav.isEmpty());
        UploadAssistant assistant(true);
        auto *field = assistant.findChild<QLineEdit *>(QStringLiteral("editMediaFile"));
        QVERIFY(!field->isReadOnly());
        field->setText(path);
        // setText() does not emit editingFinished, so the test emits the signal itself to stand
        // for the user leaving the field.
        emit field->editingFinished();
        QCOMPARE(assistant.Result().size, qint64(wav.size()));
        QVERIFY(assistant.findChild<QPushButton *>(QStringLiteral("btnApply"))->isEnabled());

        // The same assistant goes from a readable file to a missing one: the button enabled above
        // must be disabled again, and the message must name the file.
        field->setText(dir.filePath(QStringLiteral("fehlt.wav")));
        emit field->editingFinished();
        QVERIFY(!assistant.findChild<QPushButton *>(QStringLiteral("btnApply"))->isEnabled());
        QVERIFY(assistant.findChild<QLabel *>(QStringLiteral("lblMessage"))
                    ->text()
                    .contains(QStringLiteral("fehlt.wav")));
    }

    void the_url_line_names_what_is_missing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("shown");
        // With both parts missing the line names the folder first, so this row expects the same
        // text as the one with a file but no folder.
        QTest::newRow("neither") << "" << false << "keine Ordner-Adresse";
        QTest::newRow("folder, no file")
            << "https://example.com/media/" << false << "keine Mediendatei";
        QTest::newRow("file, no folder") << "" << true << "keine Ordner-Adresse";
        QTest::newRow("both") << "https://example.com/media/" << true
                              << "https://example.com/media/a.wav";
    }
    void the_url_line_names_what_is_missing()
    {
        QFETCH(QString, folder);
        QFETCH(bool, file);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.wav"));
        QVERIFY(!writeSilentWav(path, 1).isEmpty());
        UploadAssistant assistant(false);
        // The folder is set even when it is empty, while the file is left out altogether in the
        // rows without one.
        assistant.SetFolderUrl(folder);
        if (file)
            assistant.SetMediaFile(path);
        // Only part of the label has to match, so other text may surround it; a failure prints the
        // whole label.
        QVERIFY2(
            assistant.findChild<QLabel *>(QStringLiteral("lblUrlValue"))->text().contains(shown),
            qPrintable(assistant.findChild<QLabel *>(QStringLiteral("lblUrlValue"))->text()));
    }

    void result_lines_show_in_full_data()
    {
        QTest::addColumn<bool>("podcast");
        QTest::newRow("podcast") << true;
        QTest::newRow("RSS 2.0") << false;
    }
    void result_lines_show_in_full()
    {
        QFETCH(bool, podcast);
        QTemporaryDir dir;
        // A long name with blanks and an umlaut grows further when it is encoded for the address,
        // which puts the address line under pressure for space.
        const QString path =
            dir.filePath(QStringLiteral("Folge 12 - Ein Gespräch über lange Dateinamen.wav"));
        QVERIFY(!writeSilentWav(path, 3).isEmpty());
        UploadAssistant assistant(podcast);
        assistant.SetFolderUrl(QStringLiteral(
            "https://media.example.com/podcasts/gespraeche/staffel-2024/folgen/audio/"));
        assistant.SetMediaFile(path);
        assistant.show();
        // The labels get their final width and height only from the layout of a shown window, so
        // measuring earlier would compare meaningless sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&assistant));
        for (const char *name :
             {"lblUrlValue", "lblSizeValue", "lblTypeValue", "lblDurationValue"}) {
            auto *label = assistant.findChild<QLabel *>(QLatin1String(name));
            // Lines hidden for this kind of feed are passed over, as their height says nothing.
            if (!label->isVisible())
                continue;
            // The height of a label that wraps depends on its width, so it is asked for the width
            // it really has; other labels give their need through the size hint. A label 17 high
            // that needs 34 fails with "lblUrlValue: 17 < 34".
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                          : label->sizeHint().height();
            QVERIFY2(label->height() >= needed, qPrintable(QStringLiteral("%1: %2 < %3")
                                                               .arg(QLatin1String(name))
                                                               .arg(label->height())
                                                               .arg(needed)));
        }
    }
};

int main(int argc, char **argv)
{
    // Set before any window exists, so that whatever the assistant looks up in the standard
    // locations comes from the test folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    UploadAssistantTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "upload_assistant_test.moc"
