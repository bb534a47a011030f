/*
 * Plain text functions that keep no state: each takes a string and returns a new one.
 * StripBodyTags finishes with TrimControls, while RemoveIndent and DecodeCharRefs stand alone.
 * Only DecodeCharRefs can fail, and it reports that through its error string.
 */
#include "description_transfers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>

namespace castrel::entry {

QString TrimControls(const QString &text)
{
    // Both ends move inwards until they meet a character above U+0020, so text of blanks alone
    // gives an empty string. A no-break space (U+00A0) is kept.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString StripBodyTags(const QString &text)
{
    QString result = text;
    for (const char *tag : {"<BODY>", "</BODY>", "<body>", "</body>"})
        result.remove(QLatin1String(tag), Qt::CaseSensitive);
    // Trimming comes last so that line breaks just inside the tags go too:
    // "<body>\n<p>x</p>\n</body>" becomes "<p>x</p>".
    return TrimControls(result);
}

QString RemoveIndent(const QString &text)
{
    QString result = text;
    // One pass without rescanning takes one level only: a line indented by four spaces keeps two.
    // The first line keeps its indent, since no line break precedes it.
    result.replace(QLatin1String("\n  "), QLatin1String("\n"));
    return result;
}

QString DecodeCharRefs(const QString &text, QString *error)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'&' || i + 1 >= text.size() || text.at(i + 1) != u'#') {
            result.append(text.at(i));
            ++i;
            continue;
        }
        const qsizetype semicolon = text.indexOf(u';', i + 2);
        // Without a closing semicolon the rest is copied as it stands, which does not count as an
        // error.
        if (semicolon < 0) {
            result.append(text.mid(i));
            break;
        }
        const QString reference = text.mid(i + 2, semicolon - i - 2);
        bool ok = false;
        qulonglong code = 0;
        if (reference.startsWith(u'x') || reference.startsWith(u'X')) {
            const QString digits = reference.mid(1);
            // toULongLong would also take a sign or blanks; a reference has only digits.
            ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return isxdigit(c.unicode()) && c.unicode() < 128;
            });
            if (ok)
                code = digits.toULongLong(&ok, 16);
        } else {
            ok =
                !reference.isEmpty() && std::all_of(reference.begin(), reference.end(),
                                                    [](QChar c) { return c >= u'0' && c <= u'9'; });
            // A number too large for 64 bits clears ok here and is reported like a reference with
            // wrong characters.
            if (ok)
                code = reference.toULongLong(&ok, 10);
        }
        if (!ok) {
            if (error)
                *error = QCoreApplication::translate("TfrmItemEditor",
                                                     "'%1' ist kein gültiger Integerwert")
                             .arg(reference);
            // The input is returned, not the partial result, so references decoded before the bad
            // one are undone as well.
            return text;
        }
        const bool isCharacter =
            code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (isCharacter) {
            const char32_t ucs4 = static_cast<char32_t>(code);
            // Codes above U+FFFF become a surrogate pair: "&#128512;" yields two QChars.
            result.append(QString::fromUcs4(&ucs4, 1));
        } else {
            // No character has this code; keep the reference rather than invent one.
            result.append(text.mid(i, semicolon - i + 1));
        }
        // Reading goes on behind the semicolon, so decoded text is not decoded again: "&#38;#65;"
        // ends as "&#65;".
        i = semicolon + 1;
    }
    if (error)
        error->clear();
    return result;
}

} // namespace castrel::entry
