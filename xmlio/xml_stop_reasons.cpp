/*
 * Turns a libxml2 error, or a stop this program decides on itself, into a German sentence pattern
 * plus the arguments for its placeholders. For a libxml2 error, a table is searched by error code
 * and, where needed, by the start of the message; the row found supplies the pattern and says
 * which error fields become arguments. The other Explain functions skip the table and set the same
 * two members of the stop directly. Explained() later joins pattern and arguments, or returns the
 * stop's reason when no pattern was set.
 */
#include "xml_stop_reasons.h"

#include "core_error.h"

#include <cstring>
#include <string_view>

namespace castrel {

namespace {

// What an error's arguments are made of.
enum class Args { None, Name, NameLine, OpenLineClose, CharCode, Bytes };

// One row of the table below. Rows are tried from top to bottom, so where a code has several,
// those with a messageStart must come before the one without, which would otherwise catch every
// message of that code. A code whose rows all have a messageStart can also end up with no match.
struct StopWords
{
    int code;
    /// The start of libxml2's message where one code stands for several errors, else null.
    const char *messageStart;
    // Must agree with the placeholders in text: NameLine fills %1 and %2, OpenLineClose fills %1
    // to %3, and the other kinds except None fill %1 alone.
    Args args;
    const char *text;
    /// For an error naming a line: the words without it, where libxml2 did not count it.
    const char *textWithoutLine = nullptr;
};

// Named because the table and ExplainEmptyDocument both use it, so the same fault reads the same
// whoever finds it. The three constants below are shared in this way too.
constexpr const char *kEmpty = CASTREL_TRANSLATE_NOOP("XmlReadStop", "die Datei ist leer");
// The pattern brings its own "&" and ";", so the argument is the bare name: "hellip", not
// "&hellip;".
constexpr const char *kUndefinedEntity = CASTREL_TRANSLATE_NOOP(
    "XmlReadStop",
    "das Entity „&%1;“ ist nicht definiert (HTML-Namen wie „&nbsp;“ kennt XML nicht)");

constexpr const char *kUnknownEncoding =
    CASTREL_TRANSLATE_NOOP("XmlReadStop", "die Datei nennt die unbekannte Kodierung „%1“");
constexpr const char *kFileEnd = CASTREL_TRANSLATE_NOOP(
    "XmlReadStop", "die Datei endet, bevor das Element „%1“ aus Zeile %2 geschlossen ist");

// Worded without angle brackets: a message box would take "<title>" for markup.
constexpr StopWords kWords[] = {
    {XML_ERR_TAG_NAME_MISMATCH, nullptr, Args::OpenLineClose,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "das End-Tag „%3“ passt nicht zum Start-Tag „%1“ aus Zeile %2"),
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "das End-Tag „%3“ passt nicht zum Start-Tag „%1“")},
    {XML_ERR_TAG_NOT_FINISHED, nullptr, Args::NameLine, kFileEnd,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "die Datei endet, bevor das Element „%1“ geschlossen ist")},
    {XML_ERR_GT_REQUIRED, "Couldn't find end of Start Tag", Args::NameLine,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "das Start-Tag „%1“ aus Zeile %2 ist nicht mit „>“ geschlossen"),
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "das Start-Tag „%1“ ist nicht mit „>“ geschlossen")},
    {XML_ERR_GT_REQUIRED, "expected '>'", Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "ein Tag ist nicht mit „>“ geschlossen")},
    {XML_ERR_DOCUMENT_END, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "nach dem Ende des Dokuments steht noch etwas")},
    {XML_ERR_DOCUMENT_EMPTY, nullptr, Args::None, kEmpty},
    {XML_ERR_INVALID_CHAR, "Input is not proper UTF-8", Args::Bytes,
     CASTREL_TRANSLATE_NOOP(
         "XmlReadStop",
         "die Bytes %1 sind kein UTF-8: die Datei ist anders kodiert, als sie angibt")},
    {XML_ERR_INVALID_CHAR, nullptr, Args::CharCode,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "das Zeichen mit dem Code %1 darf in XML nicht vorkommen")},
    {XML_ERR_INVALID_CHARREF, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "ein Zeichenverweis („&#…;“) nennt kein gültiges Zeichen")},
    {XML_ERR_NAME_REQUIRED, "xmlParseEntityRef", Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "ein „&“ ohne Namen dahinter: im Text muss es „&amp;“ heißen")},
    {XML_ERR_NAME_REQUIRED, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "ein „<“ ohne Elementnamen dahinter: im Text muss es „&lt;“ heißen")},
    {XML_ERR_ENTITYREF_SEMICOL_MISSING, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP(
         "XmlReadStop", "nach einem „&“ fehlt das „;“: im Text muss ein „&“ als „&amp;“ stehen")},
    {XML_ERR_UNDECLARED_ENTITY, nullptr, Args::Name, kUndefinedEntity},
    {XML_ERR_UNSUPPORTED_ENCODING, nullptr, Args::Name, kUnknownEncoding},
    {XML_ERR_LT_IN_ATTRIBUTE, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "ein „<“ im Wert eines Attributs: dort muss es „&lt;“ heißen")},
    {XML_ERR_ATTRIBUTE_REDEFINED, nullptr, Args::Name,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "das Attribut „%1“ steht zweimal im selben Tag")},
    {XML_ERR_ATTRIBUTE_WITHOUT_VALUE, nullptr, Args::Name,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "das Attribut „%1“ hat keinen Wert")},
    {XML_ERR_ATTRIBUTE_NOT_STARTED, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop",
                            "der Wert eines Attributs steht nicht in Anführungszeichen")},
    {XML_ERR_MISPLACED_CDATA_END, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "„]]>“ darf so nicht im Text stehen")},
    {XML_ERR_RESERVED_XML_NAME, "XML declaration allowed only", Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "eine XML-Deklaration steht nicht am Anfang der Datei")},
    {XML_ERR_HYPHEN_IN_COMMENT, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "„--“ in einem Kommentar")},
    {XML_ERR_COMMENT_NOT_FINISHED, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "ein Kommentar ist nicht geschlossen")},
    {XML_ERR_CDATA_NOT_FINISHED, nullptr, Args::None,
     CASTREL_TRANSLATE_NOOP("XmlReadStop", "ein CDATA-Abschnitt ist nicht geschlossen")},
};

// The strings in an xmlError may be null, and building a std::string from a null pointer is
// undefined behaviour.
std::string text(const char *s)
{
    return s ? std::string(s) : std::string();
}

// "Bytes: 0xE4 0x73 0x65 0x3C\n" → "0xE4 0x73 0x65 0x3C".
std::string bytesOf(const char *s)
{
    std::string_view bytes = s ? std::string_view(s) : std::string_view();
    constexpr std::string_view kPrefix = "Bytes: ";
    if (bytes.starts_with(kPrefix))
        bytes.remove_prefix(kPrefix.size());
    // The message's line break would otherwise land in the middle of the German sentence, where %1
    // stands.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == ' '))
        bytes.remove_suffix(1);
    return std::string(bytes);
}

} // namespace

void ExplainXmlStop(const xmlError &error, XmlReadStop &stop)
{
    // strncmp must not get a null pointer. With an empty message, rows that ask for a message
    // start fail and a row with the code alone can still match.
    const char *message = error.message ? error.message : "";
    for (const StopWords &words : kWords) {
        if (words.code != error.code ||
            (words.messageStart &&
             std::strncmp(message, words.messageStart, std::strlen(words.messageStart)) != 0))
            continue;
        stop.explanation = words.text;
        // The order of the arguments is the order of the placeholders. A mismatch with str1
        // "title", int1 12 and str2 "titel" gives {"title", "12", "titel"}, hence: das End-Tag
        // „titel“ passt nicht zum Start-Tag „title“ aus Zeile 12.
        switch (words.args) {
        case Args::None:
            stop.arguments.clear();
            break;
        case Args::Name:
            stop.arguments = {text(error.str1)};
            break;
        case Args::NameLine:
            stop.arguments = {text(error.str1), std::to_string(error.int1)};
            break;
        case Args::OpenLineClose:
            stop.arguments = {text(error.str1), std::to_string(error.int1), text(error.str2)};
            break;
        case Args::CharCode:
            // Written in decimal: the character U+001F appears as 31.
            stop.arguments = {std::to_string(error.int1)};
            break;
        case Args::Bytes:
            stop.arguments = {bytesOf(error.str1)};
            break;
        }
        // Only these kinds put str1 into the sentence as a name; for Bytes it holds the byte list,
        // and CharCode does not use it.
        const bool named = words.args == Args::Name || words.args == Args::NameLine ||
                           words.args == Args::OpenLineClose;
        if (named && (!error.str1 || !*error.str1)) {
            // Without the name the sentence would point at nothing.
            stop.explanation = nullptr;
            stop.arguments.clear();
            return;
        }
        // Only the pattern changes; the arguments keep their places. The mismatch wording without
        // a line still uses %1 and %3, so the unused line number has to stay second in the list.
        if (words.textWithoutLine && error.int1 <= 0)
            stop.explanation = words.textWithoutLine;
        return;
    }
    // No row matched. Both members are reset so that nothing from an earlier use of the stop
    // remains, and Explained() then falls back to reason, which this function leaves untouched.
    stop.explanation = nullptr;
    stop.arguments.clear();
}

void ExplainTooManyAttributes(XmlReadStop &stop)
{
    stop.explanation =
        CASTREL_TRANSLATE_NOOP("XmlReadStop", "ein Start-Tag hat mehr als %1 Attribute");
    // Taken from the constant itself, so the sentence follows when the limit changes.
    stop.arguments = {std::to_string(kMaxAttributesPerTag)};
}

void ExplainUndefinedEntity(XmlReadStop &stop, const std::string &name)
{
    stop.explanation = kUndefinedEntity;
    stop.arguments = {name};
}

void ExplainFileEnd(XmlReadStop &stop, const std::string &name, int line)
{
    // Uses the wording with the line in every case, unlike the table's row, which can drop it;
    // line should therefore be a real 1-based line.
    stop.explanation = kFileEnd;
    stop.arguments = {name, std::to_string(line)};
}

// bound arrives as finished text and is inserted unchanged before "Bytes", so it should be a
// number without a unit.
void ExplainEntityExpansion(XmlReadStop &stop, const std::string &name, const std::string &bound)
{
    stop.explanation = CASTREL_TRANSLATE_NOOP(
        "XmlReadStop", "das Entity „&%1;“ der Datei wächst beim Einsetzen über %2 Bytes hinaus");
    stop.arguments = {name, bound};
}

void ExplainUnknownEncoding(XmlReadStop &stop, const std::string &name)
{
    stop.explanation = kUnknownEncoding;
    stop.arguments = {name};
}

void ExplainEmptyDocument(XmlReadStop &stop)
{
    stop.explanation = kEmpty;
    stop.arguments.clear();
}

void ExplainNotWellFormed(XmlReadStop &stop)
{
    stop.explanation =
        CASTREL_TRANSLATE_NOOP("XmlReadStop", "die Datei ist kein wohlgeformtes XML");
    stop.arguments.clear();
}

std::string XmlReadStop::Explained() const
{
    // A null explanation means that no German wording applies.
    return explanation ? FillArguments(explanation, arguments) : reason;
}

} // namespace castrel
