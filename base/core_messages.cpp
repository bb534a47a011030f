#include "core_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The core's messages, as patterns whose captures fill the placeholders of the text.
struct TCoreMessage
{
    const char *pattern;
    const char *text;
};

const TCoreMessage CoreMessages[] = {
    {R"re(^Unbekannter Feed-Typ$)re", QT_TRANSLATE_NOOP("CoreMessages", "Unbekannter Feed-Typ")},
    {R"re(^Fehler beim Laden des Streams!$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Fehler beim Laden des Streams!")},
    {R"re(^'(.*)' ist kein gültiger Integerwert$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "'%1' ist kein gültiger Integerwert")},
    {R"re(^Listenindex überschreitet das Maximum \((-?\d+)\)$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Listenindex überschreitet das Maximum (%1)")},
    {R"re(^Die Datei "(.*)" kann nicht gespeichert werden: Schreibfehler$)re",
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die Datei \"%1\" kann nicht gespeichert werden: Schreibfehler")},
    {R"re(^Die Datei "(.*)" kann nicht gespeichert werden: (.*)$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gespeichert werden: %2")},
    {R"re(^Die Datei "(.*)" kann nicht geöffnet werden: (.*)$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht geöffnet werden: %2")},
    {R"re(^Die Datei "(.*)" kann nicht gelesen werden: (.*)$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gelesen werden: %2")},
    // The spreadsheet reader and writer.
    {R"re(^Die Tabelle hat mehr als (\d+) Zeilen; so viele können nicht eingelesen werden\.$)re",
     QT_TRANSLATE_NOOP(
         "CoreMessages",
         "Die Tabelle hat mehr als %1 Zeilen; so viele können nicht eingelesen werden.")},
    {R"re(^Die Tabelle hat mehr als (\d+) Spalten; so viele können nicht eingelesen werden\.$)re",
     QT_TRANSLATE_NOOP(
         "CoreMessages",
         "Die Tabelle hat mehr als %1 Spalten; so viele können nicht eingelesen werden.")},
    {R"re(^Eine Zelle der Tabelle ist größer als (\d+ MB); die Datei wird nicht eingelesen\.$)re",
     QT_TRANSLATE_NOOP(
         "CoreMessages",
         "Eine Zelle der Tabelle ist größer als %1; die Datei wird nicht eingelesen.")},
    {R"re(^Die Tabelle enthält mehr als (\d+ MB) Text; die Datei wird nicht eingelesen\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die Tabelle enthält mehr als %1 Text; die Datei wird nicht eingelesen.")},
    {R"re(^Die Datei ist größer als (\d+ MB); so große Tabellen können nicht eingelesen werden\.$)re",
     QT_TRANSLATE_NOOP(
         "CoreMessages",
         "Die Datei ist größer als %1; so große Tabellen können nicht eingelesen werden.")},
    {R"re(^Die Tabelle ist beschädigt: Eine Zelle verweist auf einen Text, den es in der Datei nicht gibt\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Tabelle ist beschädigt: Eine Zelle verweist auf einen "
                                       "Text, den es in der Datei nicht gibt.")},
    {R"re(^Die Tabelle ist beschädigt: (.*) ist kein gültiges XML\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Tabelle ist beschädigt: %1 ist kein gültiges XML.")},
    {R"re(^Die Tabelle ist beschädigt oder zu groß: (.*) wäre entpackt größer als (\d+ MB)\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die Tabelle ist beschädigt oder zu groß: %1 wäre entpackt größer als %2.")},
    {R"re(^Die Tabelle ist beschädigt: (.*) kann nicht entpackt werden\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die Tabelle ist beschädigt: %1 kann nicht entpackt werden.")},
    {R"re(^Die Datei ist keine gültige (.*) oder ist beschädigt\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei ist keine gültige %1 oder ist beschädigt.")},
    {R"re(^Die Excel-Arbeitsmappe enthält keine Tabelle \((.*) fehlt\)\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Excel-Arbeitsmappe enthält keine Tabelle (%1 fehlt).")},
    {R"re(^Die OpenDocument-Tabelle enthält keinen Inhalt \(content\.xml fehlt\)\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die OpenDocument-Tabelle enthält keinen Inhalt (content.xml fehlt).")},
    {R"re(^Die Tabelle enthält mehr Texte, als eingelesen werden können\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die Tabelle enthält mehr Texte, als eingelesen werden können.")},
    {R"re(^Die Datei "(.*)" kann nicht geöffnet werden\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht geöffnet werden.")},
    {R"re(^Die Datei "(.*)" kann nicht gelesen werden\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gelesen werden.")},
    {R"re(^Die Datei "(.*)" kann nicht angelegt werden\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht angelegt werden.")},
    {R"re(^Die Datei "(.*)" kann nicht gespeichert werden\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gespeichert werden.")},
    {R"re(^Zeile (\d+): Ein Text ist länger als die 32\.767 Zeichen, die eine Excel-Zelle fasst; bitte als CSV exportieren\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Zeile %1: Ein Text ist länger als die 32.767 Zeichen, die "
                                       "eine Excel-Zelle fasst; bitte als CSV exportieren.")},
    {R"re(^Eine Excel-Tabelle fasst höchstens 1\.048\.576 Zeilen; bitte als CSV exportieren\.$)re",
     QT_TRANSLATE_NOOP(
         "CoreMessages",
         "Eine Excel-Tabelle fasst höchstens 1.048.576 Zeilen; bitte als CSV exportieren.")},
    {R"re(^Es kann keine temporäre Datei angelegt werden\.$)re",
     QT_TRANSLATE_NOOP("CoreMessages", "Es kann keine temporäre Datei angelegt werden.")},
};

} // namespace

QString TranslatedCoreMessage(const QString &message)
{
    for (const TCoreMessage &known : CoreMessages) {
        const QRegularExpression pattern(QString::fromUtf8(known.pattern),
                                         QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pattern.match(message);
        if (!match.hasMatch())
            continue;
        QString text = QCoreApplication::translate("CoreMessages", known.text);
        // Filled in one go, so that a file name holding "%2" stays as it is.
        switch (match.lastCapturedIndex()) {
        case 1:
            return text.arg(match.captured(1));
        case 2:
            return text.arg(match.captured(1), match.captured(2));
        default:
            return text;
        }
    }
    return message;
}
