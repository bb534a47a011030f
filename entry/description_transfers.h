// The text steps between the description's source page, the formatted-text page and
// the entry: what the HTML engine gives back is turned into the stored fragment here.
#pragma once

#include <QString>

namespace castrel::entry {

/// Leading and trailing blanks and control characters (everything up to U+0020) removed.
QString TrimControls(const QString &text);

/// Removes every "<BODY>", "</BODY>", "<body>" and "</body>", then trims. Body tags with
/// attributes or in mixed case stay.
QString StripBodyTags(const QString &text);

/// Removes one level of two-space indentation: every line break followed by two spaces
/// loses the two spaces (CR LF and LF line ends alike).
QString RemoveIndent(const QString &text);

/// Replaces each numeric character reference ("&#8364;", "&#x20AC;") by its character.
/// Named references stay. When a reference's text is not a number, `error` receives the
/// message naming it and the returned text is the input unchanged.
QString DecodeCharRefs(const QString &text, QString *error = nullptr);

} // namespace castrel::entry
