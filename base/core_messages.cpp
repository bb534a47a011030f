#include "core_messages.h"

#include "model/feed_detection.h"
#include "model/feed_model.h"
#include "xmlio/feed_error.h"

#include <QCoreApplication>

#include <array>
#include <string>
#include <vector>

using castrel::FeedErrorCode;

namespace {

// The core's messages that the language module translates, with the German form the
// core writes ("%1", "%2" for the arguments). Codes without an entry (a text of its own,
// the English "]]>" message) are shown as they are.
struct TCoreMessage
{
    FeedErrorCode code;
    const char *german; // the core's own text, to recognise a message that came as text
    const char *text;   // the source text of the translation
};

// Same order as the recognition needs: the write error before the save with any reason.
const TCoreMessage CoreMessages[] = {
    {FeedErrorCode::StreamLoad, castrel::FeedErrorTemplate(FeedErrorCode::StreamLoad),
     QT_TRANSLATE_NOOP("CoreMessages", "Fehler beim Laden des Streams!")},
    {FeedErrorCode::InvalidInteger, castrel::FeedErrorTemplate(FeedErrorCode::InvalidInteger),
     QT_TRANSLATE_NOOP("CoreMessages", "'%1' ist kein gültiger Integerwert")},
    {FeedErrorCode::FileWrite, castrel::FeedErrorTemplate(FeedErrorCode::FileWrite),
     QT_TRANSLATE_NOOP("CoreMessages",
                       "Die Datei \"%1\" kann nicht gespeichert werden: Schreibfehler")},
    {FeedErrorCode::FileSave, castrel::FeedErrorTemplate(FeedErrorCode::FileSave),
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gespeichert werden: %2")},
    {FeedErrorCode::FileOpen, castrel::FeedErrorTemplate(FeedErrorCode::FileOpen),
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht geöffnet werden: %2")},
    {FeedErrorCode::FileRead, castrel::FeedErrorTemplate(FeedErrorCode::FileRead),
     QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gelesen werden: %2")},
};

// The messages of the spreadsheet reader and writer. They come as text (ESheetError);
// each is its own German form, "%1" and "%2" standing for its arguments.
const char *const SheetMessages[] = {
    QT_TRANSLATE_NOOP(
        "CoreMessages",
        "Die Tabelle hat mehr als %1 Zeilen; so viele können nicht eingelesen werden."),
    QT_TRANSLATE_NOOP(
        "CoreMessages",
        "Die Tabelle hat mehr als %1 Spalten; so viele können nicht eingelesen werden."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Eine Zelle der Tabelle ist größer als %1; die Datei wird nicht eingelesen."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Die Tabelle enthält mehr als %1 Text; die Datei wird nicht eingelesen."),
    QT_TRANSLATE_NOOP(
        "CoreMessages",
        "Die Datei ist größer als %1; so große Tabellen können nicht eingelesen werden."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Tabelle ist beschädigt: Eine Zelle verweist auf einen "
                                      "Text, den es in der Datei nicht gibt."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Tabelle ist beschädigt: %1 ist kein gültiges XML."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Die Tabelle ist beschädigt oder zu groß: %1 wäre entpackt größer als %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Tabelle ist beschädigt: %1 kann nicht entpackt werden."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Datei ist keine gültige %1 oder ist beschädigt."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Excel-Arbeitsmappe enthält keine Tabelle (%1 fehlt)."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Die OpenDocument-Tabelle enthält keinen Inhalt (content.xml fehlt)."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Die Tabelle enthält mehr Texte, als eingelesen werden können."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht geöffnet werden."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gelesen werden."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht angelegt werden."),
    QT_TRANSLATE_NOOP("CoreMessages", "Die Datei \"%1\" kann nicht gespeichert werden."),
    QT_TRANSLATE_NOOP("CoreMessages", "Zeile %1: Ein Text ist länger als die 32.767 Zeichen, die "
                                      "eine Excel-Zelle fasst; bitte als CSV exportieren."),
    QT_TRANSLATE_NOOP(
        "CoreMessages",
        "Eine Excel-Tabelle fasst höchstens 1.048.576 Zeilen; bitte als CSV exportieren."),
    QT_TRANSLATE_NOOP("CoreMessages", "Es kann keine temporäre Datei angelegt werden."),
};

// The two failures of the core that are no EFeedError.
const char *const UnknownFeedType = QT_TRANSLATE_NOOP("CoreMessages", "Unbekannter Feed-Typ");
const char *const ListIndex =
    QT_TRANSLATE_NOOP("CoreMessages", "Listenindex überschreitet das Maximum (%1)");

QString translated(const char *text, const std::vector<QString> &arguments)
{
    const QString message = QCoreApplication::translate("CoreMessages", text);
    // Filled in one go, so that a file name holding "%2" stays as it is.
    switch (arguments.size()) {
    case 0:
        return message;
    case 1:
        return message.arg(arguments[0]);
    default:
        return message.arg(arguments[0], arguments[1]);
    }
}

// The arguments of a text made from the German form, or false when it is not made from it.
// An argument takes as much as it can (the file name may hold the words that follow it).
bool argumentsOf(const QString &message, const QString &german, std::vector<QString> &arguments)
{
    arguments.clear();
    std::vector<QString> literals{QString()};
    for (qsizetype i = 0; i < german.size(); ++i) {
        if (german[i] == u'%' && i + 1 < german.size() && german[i + 1].isDigit()) {
            literals.emplace_back();
            ++i;
        } else {
            literals.back().append(german[i]);
        }
    }
    if (literals.size() == 1)
        return message == literals.front();
    if (!message.startsWith(literals.front()) || !message.endsWith(literals.back()) ||
        message.size() < literals.front().size() + literals.back().size())
        return false;
    qsizetype start = literals.front().size();
    qsizetype end = message.size() - literals.back().size();
    // The literals between the arguments, from the last: each argument before it is greedy.
    std::vector<QString> tail;
    for (std::size_t k = literals.size() - 2; k >= 1; --k) {
        const qsizetype found = message.lastIndexOf(literals[k], end - literals[k].size());
        if (found < start)
            return false;
        tail.push_back(message.mid(found + literals[k].size(), end - found - literals[k].size()));
        end = found;
    }
    arguments.push_back(message.mid(start, end - start));
    arguments.insert(arguments.end(), tail.rbegin(), tail.rend());
    return true;
}

} // namespace

QString TranslatedCoreError(const std::exception &error)
{
    if (const auto *feedError = dynamic_cast<const castrel::EFeedError *>(&error)) {
        for (const TCoreMessage &known : CoreMessages) {
            if (known.code != feedError->Code())
                continue;
            std::vector<QString> arguments;
            for (const std::string &argument : feedError->Arguments())
                arguments.push_back(QString::fromStdString(argument));
            return translated(known.text, arguments);
        }
        return QString::fromStdString(feedError->what());
    }
    if (const auto *listError = dynamic_cast<const castrel::EListError *>(&error))
        return translated(ListIndex, {QString::number(listError->Index())});
    return TranslatedCoreMessage(QString::fromUtf8(error.what()));
}

QString TranslatedCoreMessage(const QString &message)
{
    std::vector<QString> arguments;
    for (const TCoreMessage &known : CoreMessages) {
        if (argumentsOf(message, QString::fromUtf8(known.german), arguments))
            return translated(known.text, arguments);
    }
    if (message == QString::fromUtf8(castrel::kUnknownFeedType))
        return translated(UnknownFeedType, {});
    if (argumentsOf(message, QString::fromUtf8(castrel::kListIndexError), arguments))
        return translated(ListIndex, arguments);
    for (const char *text : SheetMessages) {
        if (argumentsOf(message, QString::fromUtf8(text), arguments))
            return translated(text, arguments);
    }
    return message;
}
