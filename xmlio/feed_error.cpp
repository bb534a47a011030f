/*
 * Pairs the feed error codes with their message templates and builds EFeedError from them. Both
 * constructors fetch the template here and hand it with code and arguments to CoreError, which
 * fills in the text.
 */
#include "feed_error.h"

namespace castrel {

const char *const kCDataEndError = "The literal string \"]]>\" is not allowed in element content.";

const char *FeedErrorTemplate(FeedErrorCode code)
{
    switch (code) {
    case FeedErrorCode::Other:
        return "%1";
    case FeedErrorCode::StreamLoad:
        return CASTREL_TRANSLATE_NOOP("CoreMessages", "Fehler beim Laden des Streams!");
    case FeedErrorCode::InvalidInteger:
        return CASTREL_TRANSLATE_NOOP("CoreMessages", "'%1' ist kein gültiger Integerwert");
    case FeedErrorCode::CDataEnd:
        // Carries no CASTREL_TRANSLATE_NOOP mark, so the translation tool does not collect this
        // English text from here.
        return kCDataEndError;
    case FeedErrorCode::FileOpen:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht geöffnet werden: %2");
    case FeedErrorCode::FileRead:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht gelesen werden: %2");
    case FeedErrorCode::FileSave:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht gespeichert werden: %2");
    case FeedErrorCode::FileWrite:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages", "Die Datei \"%1\" kann nicht gespeichert werden: Schreibfehler");
    case FeedErrorCode::UnknownFeedType:
        return CASTREL_TRANSLATE_NOOP("CoreMessages", "Unbekannter Feed-Typ");
    case FeedErrorCode::UnknownEncoding:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Datei gibt die Kodierung \"%1\" an, die Castrel nicht kennt; sie kann nicht "
            "gelesen werden.");
    }
    // Reached only by a value outside the enum, since each code returns above; the first argument
    // then becomes the message.
    return "%1";
}

EFeedError::EFeedError(FeedErrorCode code, std::vector<std::string> arguments)
    : CoreError(ErrorDomain::Feed, static_cast<int>(code), FeedErrorTemplate(code),
                std::move(arguments))
{}

// The text travels as the argument of the template "%1", so a "%2" inside it is shown unchanged:
// FillArguments scans the template, not the arguments.
EFeedError::EFeedError(const std::string &text)
    : CoreError(ErrorDomain::Feed, static_cast<int>(FeedErrorCode::Other),
                FeedErrorTemplate(FeedErrorCode::Other), {text})
{}

} // namespace castrel
