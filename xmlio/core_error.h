// The one shape of every failure the core reports: which kind of failure (domain and code),
// the values it names, and the German text made of its message template. The interface
// shows the same failure in its own language by domain and code; nobody reads the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Marks a German message template of the core for the translation tool, which collects
/// it under the context named; the core itself takes the text as it is.
#define CASTREL_TRANSLATE_NOOP(context, text) text

namespace castrel {

/// Which error class a code belongs to; each has its own code enum and templates.
enum class ErrorDomain : std::uint8_t {
    Feed,     ///< EFeedError: FeedErrorCode
    List,     ///< EListError: ListErrorCode
    Chapters, ///< EChaptersError: ChaptersErrorCode
    Transfer, ///< ETransferError: TransferErrorCode
    WebFetch, ///< EWebFetchError: WebFetchErrorCode
    Sheet,    ///< ESheetError: SheetErrorCode
};

/// The base of the core's error classes. Each class keeps its own code enum; code() here
/// is that code as a number, arguments() the values "%1", "%2" … of its template stand for.
class CoreError : public std::runtime_error
{
public:
    /// The template is a marked literal of the class's template function: it outlives
    /// every error.
    CoreError(ErrorDomain domain, int code, const char *messageTemplate,
              std::vector<std::string> arguments);

    /// The German message: the template with its arguments filled in.
    const char *what() const noexcept override { return m_message.c_str(); }

    ErrorDomain domain() const { return m_domain; }
    int code() const { return m_code; }
    const std::vector<std::string> &arguments() const { return m_arguments; }
    /// The argument at index, or an empty text.
    std::string argument(std::size_t index) const;
    /// The German template of the code, "%1", "%2" … for the arguments.
    const char *messageTemplate() const { return m_template; }

protected:
    /// Replaces the German message, for a class that adds lines of its own below it.
    void setMessage(std::string message) { m_message = std::move(message); }

private:
    ErrorDomain m_domain;
    int m_code;
    const char *m_template;
    std::vector<std::string> m_arguments;
    std::string m_message;
};

/// The context the translation tool files a domain's templates under.
const char *ErrorDomainContext(ErrorDomain domain);

/// A message template with "%1" … "%9" replaced by its arguments, in one pass, so that an
/// argument holding "%2" stays as it is. Every message of the core is worded with it.
std::string FillArguments(std::string_view text, const std::vector<std::string> &arguments);

} // namespace castrel
