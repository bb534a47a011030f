/*
 * Builds the core's errors: the constructor words the message once through FillArguments, while
 * template and arguments are kept so that the same failure can be worded again.
 */
#include "core_error.h"

namespace castrel {

// m_message is filled from m_arguments after the move, which works because the class declares
// m_arguments before m_message.
CoreError::CoreError(ErrorDomain domain, int code, const char *messageTemplate,
                     std::vector<std::string> arguments)
    : std::runtime_error(messageTemplate), m_domain(domain), m_code(code),
      m_template(messageTemplate), m_arguments(std::move(arguments)),
      m_message(FillArguments(messageTemplate, m_arguments))
{}

std::string CoreError::argument(std::size_t index) const
{
    return index < m_arguments.size() ? m_arguments[index] : std::string();
}

const char *ErrorDomainContext(ErrorDomain domain)
{
    switch (domain) {
    case ErrorDomain::Transfer:
    case ErrorDomain::WebFetch:
        return "TransferMessages";
    case ErrorDomain::Feed:
    case ErrorDomain::List:
    case ErrorDomain::Chapters:
    case ErrorDomain::Sheet:
        break;
    }
    return "CoreMessages";
}

std::string FillArguments(std::string_view text, const std::vector<std::string> &arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%0" and a final "%" stay as text; "%12" is "%1" followed by "2".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder without an argument vanishes: "%1: %2" with the single argument "a"
            // gives "a: ".
            if (index < arguments.size())
                out.append(arguments[index]);
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace castrel
