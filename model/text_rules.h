// The rules for texts on their way between the model and a file: trimming, when a text
// becomes a CDATA section, and the characters XML cannot carry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace castrel {

/// True when a text is written as a CDATA section (markup or entity references in it).
bool NeedsCDATA(std::string_view text);
/// Removes every character below code 33 from both ends.
std::string_view TrimControl(std::string_view text);
/// Position of the first character that XML 1.0 cannot carry at all, not even as a
/// reference (control characters other than tab and line ends, U+FFFE, U+FFFF), or npos.
std::size_t FindXmlForbidden(std::string_view text);
/// The text without those characters. The writers drop them: a file holding one could not
/// be read back past it (pasted text, a form feed from a PDF, brings them in).
std::string WithoutXmlForbidden(std::string_view text);

/// True for a name XML allows for an element or attribute (prefix included): a letter,
/// "_", ":" or any non-ASCII character first, then also digits, "-" and ".".
bool IsXmlName(std::string_view name);

/// The meaning of the text of a flag (itunes:explicit, itunes:block, itunes:complete,
/// podcast:locked): "yes", "true" and "explicit" set it, in any case and with blanks
/// around; anything else ("no", "false", "clean") leaves it clear.
bool FlagFromText(std::string_view text);

} // namespace castrel
