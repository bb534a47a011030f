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
