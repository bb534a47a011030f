// The web engine's own pages follow the interface language, not the system's: with the
// program's German texts on an English system the engine speaks German.
#include "webinfo/language_module.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QtTest>

class EngineLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void engineSpeaksTheInterfaceLanguage()
    {
        QWebEnginePage page;
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.setHtml(QStringLiteral("<p>x</p>"));
        QVERIFY(loaded.wait(30000));
        QString language;
        bool arrived = false;
        page.runJavaScript(QStringLiteral("navigator.language"), [&](const QVariant &value) {
            language = value.toString();
            arrived = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(arrived, 10000);
        QCOMPARE(language, QStringLiteral("de"));
    }
};

int main(int argc, char **argv)
{
    // An English system; the program's own texts are German (no module is loaded).
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetEngineLanguage();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    EngineLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "engine_language_test.moc"
