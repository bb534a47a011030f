#include "feed_error.h"

namespace castrel {

const char *const kCDataEndError = "The literal string \"]]>\" is not allowed in element content.";

const char *FeedErrorTemplate(FeedErrorCode code)
{
    switch (code) {
    case FeedErrorCode::Other:
        return "%1";
    case FeedErrorCode::StreamLoad:
        return "Fehler beim Laden des Streams!";
    case FeedErrorCode::InvalidInteger:
        return "'%1' ist kein gültiger Integerwert";
    case FeedErrorCode::CDataEnd:
        return kCDataEndError;
    case FeedErrorCode::FileOpen:
        return "Die Datei \"%1\" kann nicht geöffnet werden: %2";
    case FeedErrorCode::FileRead:
        return "Die Datei \"%1\" kann nicht gelesen werden: %2";
    case FeedErrorCode::FileSave:
        return "Die Datei \"%1\" kann nicht gespeichert werden: %2";
    case FeedErrorCode::FileWrite:
        return "Die Datei \"%1\" kann nicht gespeichert werden: Schreibfehler";
    }
    return "%1";
}

std::string FillArguments(std::string_view text, const std::vector<std::string> &arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size())
                out.append(arguments[index]);
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string FeedErrorText(FeedErrorCode code, const std::vector<std::string> &arguments)
{
    return FillArguments(FeedErrorTemplate(code), arguments);
}

EFeedError::EFeedError(FeedErrorCode code, std::vector<std::string> arguments)
    : std::runtime_error(FeedErrorText(code, arguments)), m_code(code),
      m_arguments(std::move(arguments))
{}

EFeedError::EFeedError(const std::string &text)
    : std::runtime_error(text), m_code(FeedErrorCode::Other), m_arguments{text}
{}

} // namespace castrel
