/*
 * Finds the MIME type and language of a transcript from its opening text and its file name.
 * DetectTranscript trusts the content first: a WebVTT signature or a SubRip cue decides the type,
 * and the extension counts only when neither is there. The language comes from a WebVTT header
 * line, or else from the end of the file name. Both ways accept only what IsLanguageTag allows and
 * store it in the case normalisedTag gives. A fact that cannot be found stays empty.
 */
#include "transcripts.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace castrel {

namespace {

// Plain ASCII ranges, independent of the locale, so the bytes of a non-ASCII UTF-8 letter do not
// count as letters.
bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// The text's lines (without their line ends), at most `count`.
std::vector<std::string_view> firstLines(std::string_view text, std::size_t count)
{
    // The views point into the caller's text and are valid only as long as it is. A line end at
    // the very end of the text adds no empty line.
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < count) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

/// A tag in its usual case: language lower, region upper, script capitalised.
std::string normalisedTag(std::string_view tag)
{
    std::string out;
    std::size_t part = 0;
    std::size_t start = 0;
    while (start <= tag.size()) {
        // When no separator is left, the search gives npos and min cuts it to the size; start then
        // passes the size and the loop ends.
        const std::size_t end = std::min(tag.find_first_of("-_", start), tag.size());
        std::string piece = lower(tag.substr(start, end - start));
        // The first part is left in lower case even with two letters: "EN_us" becomes "en-US", and
        // "zh-hant" becomes "zh-Hant". A region of three digits passes unchanged.
        if (part > 0 && piece.size() == 2)
            std::transform(piece.begin(), piece.end(), piece.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        else if (part > 0 && piece.size() == 4)
            piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
        if (part > 0)
            out += '-';
        out += piece;
        ++part;
        start = end + 1;
    }
    return out;
}

std::string languageFromName(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    // Searched after the folders are cut off, so a dot in a folder's name is not taken for the
    // extension's.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    const std::string_view base = fileName.substr(0, dot);
    // The tag is the longest end of the name after a separator that is a tag: "folge.en-US"
    // has "en-US", "folge_de" has "de". Names say a language in two letters; three letters
    // at the end of a name are too often a word of it.
    std::string found;
    // Goes backwards, so a longer tag replaces a shorter one. In "folge.en-US" the dash first
    // yields "US", stored as "us"; the dot then yields "en-US" and ends the search.
    for (std::size_t i = base.size(); i-- > 0;) {
        const char c = base[i];
        if (c != '.' && c != '_' && c != '-' && c != ' ')
            continue;
        std::string tag(base.substr(i + 1));
        std::replace(tag.begin(), tag.end(), '_', '-');
        // The length is tested first: a tag of another size has at least three characters, so
        // tag[2] exists. It is a dash only after a two-letter language.
        if (IsLanguageTag(tag) && (tag.size() == 2 || tag[2] == '-'))
            found = normalisedTag(tag);
        // A dot or blank cannot be inside a tag, while "_" and "-" can. The longest tag accepted
        // has 8 characters (3 letters, dash, 4 letters), so looking further back is useless.
        if (c == '.' || c == ' ' || tag.size() > 8)
            break;
    }
    return found;
}

} // namespace

// Checks the form only, not whether the language exists. One further part may follow the language:
// two letters, three digits or four letters. "zh-Hant-TW" is refused, because all of "Hant-TW" is
// taken as that part.
bool IsLanguageTag(std::string_view text)
{
    const std::size_t dash = text.find('-');
    const std::string_view language = text.substr(0, dash);
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), isAlpha))
        return false;
    if (dash == std::string_view::npos)
        return true;
    const std::string_view rest = text.substr(dash + 1);
    if (rest.size() == 2)
        return std::all_of(rest.begin(), rest.end(), isAlpha);
    if (rest.size() == 3)
        return std::all_of(rest.begin(), rest.end(), isDigit);
    if (rest.size() == 4)
        return std::all_of(rest.begin(), rest.end(), isAlpha);
    return false;
}

TranscriptFacts DetectTranscript(std::string_view fileName, std::string_view head)
{
    TranscriptFacts facts;
    // A UTF-8 byte order mark would otherwise hide the signature or the first cue number.
    if (head.substr(0, 3) == "\xEF\xBB\xBF")
        head.remove_prefix(3);
    const std::vector<std::string_view> lines = firstLines(head, 40);

    // The word must stand alone or before a blank or tab; "WEBVTTX" does not count. The size test
    // also guards the access to character 6.
    if (!lines.empty() && lines[0].substr(0, 6) == "WEBVTT" &&
        (lines[0].size() == 6 || lines[0][6] == ' ' || lines[0][6] == '\t')) {
        facts.type = "text/vtt";
        // Header lines up to the first empty line; some tools name the language there.
        for (std::size_t i = 1; i < lines.size() && !trimmed(lines[i]).empty(); ++i) {
            const std::string_view line = lines[i];
            const std::size_t colon = line.find(':');
            if (colon == std::string_view::npos ||
                lower(trimmed(line.substr(0, colon))) != "language")
                continue;
            const std::string_view value = trimmed(line.substr(colon + 1));
            // "English" or "en_US" is passed over here, leaving the file name to supply a
            // language. If several lines hold a tag, the last one counts.
            if (IsLanguageTag(value))
                facts.language = normalisedTag(value);
        }
    } else {
        std::size_t first = 0;
        while (first < lines.size() && trimmed(lines[first]).empty())
            ++first;
        // SubRip shows itself by a line of digits followed directly by one with "-->", so two
        // lines are needed after the leading empty ones.
        if (first + 1 < lines.size()) {
            const std::string_view number = trimmed(lines[first]);
            if (!number.empty() && std::all_of(number.begin(), number.end(), isDigit) &&
                lines[first + 1].find("-->") != std::string_view::npos)
                facts.type = "application/x-subrip";
        }
    }
    // A SubRip text named "talk.txt" has its type by now and keeps it. An extension not listed
    // here leaves the type empty.
    if (facts.type.empty()) {
        const std::size_t dot = fileName.rfind('.');
        const std::string extension =
            dot == std::string_view::npos ? std::string() : lower(fileName.substr(dot + 1));
        if (extension == "vtt")
            facts.type = "text/vtt";
        else if (extension == "srt")
            facts.type = "application/x-subrip";
        else if (extension == "json")
            facts.type = "application/json";
        else if (extension == "html" || extension == "htm")
            facts.type = "text/html";
        else if (extension == "txt")
            facts.type = "text/plain";
    }
    if (facts.language.empty())
        facts.language = languageFromName(fileName);
    return facts;
}

} // namespace castrel
