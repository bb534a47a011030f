/*
 * Turns the raw bytes of an XML text into UTF-8 that a strict reader can take, and lists the mends
 * with their places. RepairXml settles the encoding, decodes with iconv and sends a Repairer once
 * over the result. The Repairer moves forward through the decoded text, appends to the mended one,
 * keeps a stack of open elements and sets anchors where the two texts shift against each other.
 * MapPlace later follows the anchors and the tables of line starts from a place in the mended text
 * back to the decoded one. What cannot be mended without guessing is copied unchanged, so that the
 * reader reports it.
 */
#include "xml_repair.h"

#include "core_error.h"
#include "xml_stop_reasons.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>

namespace castrel {

namespace {

// A row of the name table. The name stands without "&" and ";", since reference() cuts both off
// before it asks.
struct HtmlEntity
{
    std::string_view name;
    std::string_view text;
};

// LookupHtmlEntity finds names here by binary search, so the rows must be sorted by name in byte
// order, capitals before small letters: "Auml" comes before "auml". A row out of order can hide
// other rows too.
constexpr HtmlEntity kHtmlEntities[] = {
#include "html_entities.inc"
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every byte from 0x80 up counts, so the UTF-8 bytes of a letter such as "ü" (C3 BC) pass without
// being decoded. That is wider than XML's own rule for names, and enough to find where a name
// ends.
bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Changes A to Z alone, whatever the locale. Bytes of other letters stay as they are, so "Ä" and
// "ä" do not compare equal.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// Optimal string alignment distance: a swap of two neighbours counts as one edit, as in
// "langauge".
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b, so the
    // answer stands in the last cell. Time and memory grow with n times m; isTypoOf therefore caps
    // the lengths before it calls.
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    // Against an empty string, i characters cost i deletions, and in the next loop j characters
    // cost j insertions.
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = lowerAscii(a[i - 1]) == lowerAscii(b[j - 1]) ? 0 : 1;
            // The cheapest of three steps: drop a character of a, add one of b, or go on along
            // both, which is free where the letters agree but for their case.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // The swap of neighbours. For "titel" and "title" the last two letters are crossed, so
            // d[5][5] becomes d[3][3] + 1 = 1, where two replacements would have cost 2.
            if (i > 1 && j > 1 && lowerAscii(a[i - 1]) == lowerAscii(b[j - 2]) &&
                lowerAscii(a[i - 2]) == lowerAscii(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// Whether an end tag's name is a slip of the open element's: the same letters in another
// case, or one or two slips in a name long enough that it cannot be another element's.
bool isTypoOf(std::string_view written, std::string_view open)
{
    // Names that differ in case alone pass at any length, also those too short for the test below.
    if (equalIgnoringCase(written, open))
        return true;
    // Below four letters one edit already leads to another real name, as from "td" to "tr". The
    // upper limit of 64 bounds the table of editDistance.
    if (written.size() < 4 || open.size() < 4 || written.size() > 64 || open.size() > 64)
        return false;
    const std::size_t distance = editDistance(written, open);
    // The shorter name decides: one edit with 4 to 6 bytes, two from 7 on. "titel" for "title"
    // passes with distance 1.
    return distance <= (std::min(written.size(), open.size()) < 7 ? 1u : 2u);
}

// Appends the UTF-8 form of a code point: 0x20AC becomes E2 82 AC. Surrogates and values past
// 0x10FFFF are not checked for here, so a caller must test with isXmlChar first, as expand() does.
void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The characters of XML 1.0. Tab, line feed and carriage return are the only controls below 0x20
// allowed; surrogates, U+FFFE and U+FFFF are left out.
bool isXmlChar(std::uint32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

std::string codeName(std::uint32_t code)
{
    // "U+" and at most eight hex digits with the closing zero take 11 bytes, so 16 hold every
    // value. Short codes are padded to four digits: 0xB gives "U+000B".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", code);
    return buffer;
}

// Strict check on which RepairXml decides, for a text without a declared encoding, whether it is
// UTF-8 or needs a guess. Pure ASCII and an empty text pass.
bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t code;
        // C0 and C1 could only begin overlong forms of ASCII, and bytes from F5 up would lead past
        // 0x10FFFF, so neither is accepted as a first byte.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A character cut off by the end of the text makes the whole text invalid. The test also
        // keeps the loop below from reading past the end.
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Rejects what has the right bit pattern but no right to exist: overlong forms (E0 80 80
        // gives 0), surrogates (ED A0 80 gives 0xD800) and codes past 0x10FFFF (F4 90 80 80 gives
        // 0x110000).
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// Owns one iconv descriptor that converts to UTF-8. It cannot be copied, since two owners would
// close the same descriptor twice. Check ok() before use: opening fails for an encoding iconv does
// not know.
struct IconvHandle
{
    iconv_t cd;
    explicit IconvHandle(const std::string &from) : cd(iconv_open("UTF-8", from.c_str())) {}
    ~IconvHandle()
    {
        if (ok())
            iconv_close(cd);
    }
    IconvHandle(const IconvHandle &) = delete;
    IconvHandle &operator=(const IconvHandle &) = delete;
    // iconv_open reports failure with the value -1, not with a null pointer.
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

// Decodes with iconv. A byte the encoding does not know is copied as it is when lenient
// (the reader then stops there with its own words), else decoding fails.
bool decode(std::string_view bytes, const std::string &encoding, bool lenient, std::string &out)
{
    IconvHandle handle(encoding);
    if (!handle.ok())
        return false;
    // Reached only with a known encoding; for an unknown one out keeps what it held. After a
    // strict failure further down it holds the part decoded so far, so callers must go by the
    // result.
    out.clear();
    out.reserve(bytes.size() + bytes.size() / 2);
    // iconv wants a non-const input pointer but does not write through it.
    char *in = const_cast<char *>(bytes.data()); // NOLINT
    std::size_t inLeft = bytes.size();
    char buffer[1 << 14];
    while (inLeft > 0) {
        char *to = buffer;
        std::size_t toLeft = sizeof buffer;
        // iconv moves in and to forward and lowers both counts, also when it fails, so what was
        // converted before the failure is appended first and the next round goes on from there.
        const std::size_t done = iconv(handle.cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (done != static_cast<std::size_t>(-1))
            continue;
        // The buffer is merely full: the rest of the input follows in the next round with an empty
        // one.
        if (errno == E2BIG)
            continue;
        if (!lenient)
            return false;
        // EILSEQ or a sequence cut by the end of the text.
        out.push_back(*in);
        // Exactly one byte is skipped, so that a good character right behind a bad byte is not
        // lost. in stands at the start of the sequence iconv refused.
        ++in;
        --inLeft;
        // Puts the converter back into its initial state, since a shift state from before the bad
        // byte may no longer hold.
        iconv(handle.cd, nullptr, nullptr, nullptr, nullptr);
    }
    // A call without input makes iconv write what a stateful encoding still holds back; without it
    // the end of such a text could be missing.
    char *to = buffer;
    std::size_t toLeft = sizeof buffer;
    iconv(handle.cd, nullptr, nullptr, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    return true;
}

// Encodings worth offering when the detector is unsure, those of the feeds that come
// without a declaration most often.
constexpr const char *kCandidateEncodings[] = {
    "WINDOWS-1252", "ISO-8859-15",  "WINDOWS-1250", "ISO-8859-2",   "WINDOWS-1251", "KOI8-R",
    "ISO-8859-7",   "WINDOWS-1253", "WINDOWS-1254", "WINDOWS-1255", "WINDOWS-1256", "WINDOWS-1257",
    "WINDOWS-874",  "SHIFT_JIS",    "EUC-JP",       "EUC-KR",       "BIG5",         "GB18030",
};

// Below this many bytes outside ASCII a detector guesses more than it knows.
constexpr std::size_t kSureNonAscii = 24;

// Brings the detector's names into the capitals of kCandidateEncodings, so that the comparisons in
// detectEncoding find the same encoding under the same name.
std::string upper(std::string text)
{
    for (char &c : text)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

// Guesses the encoding of bytes that RepairXml has found not to be valid UTF-8. name is never
// empty on return and stands among the candidates. sure means that the detector's answer decodes
// the whole text and rests on at least kSureNonAscii bytes outside ASCII; otherwise the candidates
// list what else would decode it.
DetectedEncoding detectEncoding(std::string_view bytes)
{
    DetectedEncoding result;
    const std::unique_ptr<uchardet, void (*)(uchardet_t)> detector(uchardet_new(), uchardet_delete);
    if (detector) {
        uchardet_handle_data(detector.get(), bytes.data(), bytes.size());
        // The detector settles on its answer only once it is told that the data has ended, so this
        // comes before the name is asked for. The name belongs to the detector and is copied while
        // that lives.
        uchardet_data_end(detector.get());
        const char *name = uchardet_get_charset(detector.get());
        result.name = name ? upper(name) : std::string();
    }
    const std::size_t nonAscii = static_cast<std::size_t>(std::count_if(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    std::string scratch;
    // UTF-8 and ASCII cannot be right for bytes that failed validUtf8. Any other answer has to
    // decode the text without a single error to count.
    const bool fits = !result.name.empty() && result.name != "UTF-8" && result.name != "ASCII" &&
                      decode(bytes, result.name, false, scratch);
    result.sure = fits && nonAscii >= kSureNonAscii;
    if (!fits)
        result.name.clear();
    if (!result.sure) {
        // The detector's own answer goes first, even when it is unsure, and the loop below leaves
        // it out so that it is not offered twice.
        if (!result.name.empty())
            result.candidates.push_back(result.name);
        for (const char *candidate : kCandidateEncodings) {
            if (candidate != result.name && decode(bytes, candidate, false, scratch))
                result.candidates.push_back(candidate);
        }
        if (result.candidates.empty())
            result.candidates.push_back("WINDOWS-1252"); // decodes all but five bytes
        // Without a usable answer from the detector the first candidate that fits is taken, so the
        // order of kCandidateEncodings decides.
        if (result.name.empty())
            result.name = result.candidates.front();
    } else {
        result.candidates.push_back(result.name);
    }
    return result;
}

// Where the value of the declaration's encoding stands, in a text whose first bytes are
// ASCII.
bool findDeclaredEncoding(std::string_view text, std::size_t &at, std::size_t &length)
{
    // Expects the text to start right at the declaration; callers take a byte order mark off
    // first.
    if (!text.starts_with("<?xml"))
        return false;
    const std::size_t end = text.find("?>");
    // A declaration is short. A "?>" further away than 512 bytes more likely belongs to something
    // else, and the text then counts as having no declaration.
    if (end == std::string_view::npos || end > 512)
        return false;
    const std::string_view declaration = text.substr(0, end);
    std::size_t i = declaration.find("encoding");
    if (i == std::string_view::npos)
        return false;
    i += 8;
    while (i < declaration.size() && isSpace(declaration[i]))
        ++i;
    if (i >= declaration.size() || declaration[i] != '=')
        return false;
    ++i;
    while (i < declaration.size() && isSpace(declaration[i]))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return false;
    const char quote = declaration[i];
    const std::size_t close = declaration.find(quote, i + 1);
    if (close == std::string_view::npos)
        return false;
    // The value without its quotes. The declaration starts at offset 0, so the place holds for the
    // whole text: with version="1.0" encoding="utf-8" after single spaces, at is 30 and length 5.
    // Both outputs are set on success only.
    at = i + 1;
    length = close - at;
    return true;
}

bool isUtf8Name(std::string_view name)
{
    return equalIgnoringCase(name, "UTF-8") || equalIgnoringCase(name, "UTF8");
}

// One pass over the decoded text. It holds references into the RepairedXml it is given, which must
// outlive it and whose decoded text must not change meanwhile. run() is meant for one call, and
// inLineStarts must be filled before it, because every repair looks up its place there.
class Repairer
{
public:
    // declaredAt is the offset of an encoding name to be replaced by "UTF-8", or npos when the
    // declaration stays as it is.
    Repairer(RepairedXml &r, std::size_t declaredAt, std::size_t declaredLength)
        : m_r(r), m_in(r.decoded), m_out(r.text), m_declaredAt(declaredAt),
          m_declaredLength(declaredLength)
    {}

    // Dispatches on the byte at m_pos. Each branch has to move m_pos forward or set m_stopped, or
    // the loop would not end.
    void run()
    {
        m_out.reserve(m_in.size() + m_in.size() / 16);
        const std::size_t n = m_in.size();
        while (m_pos < n && !m_stopped) {
            const char c = m_in[m_pos];
            if (c == '<') {
                markup();
            } else if (c == '&') {
                reference(false);
            } else if (c == ']' && !m_stack.empty() && m_in.compare(m_pos, 3, "]]>") == 0) {
                // XML forbids this sequence in character data, hence the check for an open
                // element. CDATA sections never reach this branch, since markup() consumes them
                // whole.
                replace(3, "]]&gt;", XmlRepairKind::CDataEnd, "]]>", "]]>");
            } else if (forbiddenLength(m_pos) > 0) {
                removeForbidden();
            } else if (m_rootClosed && !isSpace(c)) {
                // Something after the root element: the reader says so; nothing is mended
                // there.
                copyRest();
            } else {
                copyText();
            }
        }
        // The text ended cleanly, but elements are still open. Nothing is dropped here, so both
        // offsets are the end.
        if (!m_stopped && !m_stack.empty())
            fileEnd(n, n);
    }

private:
    // --- the places -----------------------------------------------------------------

    void placeOf(std::size_t offset, int &line, int &column) const
    {
        const auto &starts = m_r.inLineStarts;
        const auto it = std::upper_bound(starts.begin(), starts.end(), offset);
        const std::size_t lineStart = *(it - 1);
        line = static_cast<int>(it - starts.begin());
        column = 1;
        for (std::size_t i = lineStart; i < offset && i < m_in.size(); ++i) {
            // Continuation bytes of UTF-8 are passed over, so the column counts characters, not
            // bytes.
            if ((static_cast<unsigned char>(m_in[i]) & 0xC0) != 0x80)
                ++column;
        }
    }

    // Notes that the output from here on corresponds to the input from m_pos on. Anchors stay in
    // ascending order of out, which the binary search in MapPlace needs.
    void anchor()
    {
        // A removal sets two anchors at the same output offset. The later one replaces the
        // earlier, because the text that follows comes from behind the removed part.
        if (!m_r.anchors.empty() && m_r.anchors.back().out == m_out.size()) {
            m_r.anchors.back().in = m_pos;
            return;
        }
        m_r.anchors.push_back({m_out.size(), m_pos});
    }

    // Has to run before the repair's text is appended: offset is the place in the output where the
    // repair begins. "at" is an offset in the input and gives line and column.
    void record(XmlRepairKind kind, std::size_t at, std::string found, std::string made)
    {
        XmlRepair repair;
        repair.kind = kind;
        placeOf(at, repair.line, repair.column);
        repair.found = std::move(found);
        repair.made = std::move(made);
        repair.offset = m_out.size();
        m_r.repairs.push_back(std::move(repair));
    }

    // Replaces the next count bytes by text.
    void replace(std::size_t count, std::string_view text, XmlRepairKind kind, std::string found,
                 std::string made)
    {
        // The two anchors enclose the replacement. For "a & b" they are (2, 2) and (7, 3), written
        // as output and input, so that "&amp;" maps to the ampersand and the text behind it to its
        // own place.
        record(kind, m_pos, std::move(found), std::move(made));
        anchor();
        m_out.append(text);
        m_pos += count;
        anchor();
    }

    // --- text ---------------------------------------------------------------------------

    std::size_t forbiddenLength(std::size_t i) const
    {
        // How many bytes the forbidden character at i takes, 0 if it is allowed. Controls take one
        // byte.
        const auto c = static_cast<unsigned char>(m_in[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return 1;
        // EF BF BE and EF BF BF are U+FFFE and U+FFFF, the two three-byte characters looked for
        // here.
        if (c == 0xEF && i + 2 < m_in.size() && static_cast<unsigned char>(m_in[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(m_in[i + 2]) == 0xBE ||
             static_cast<unsigned char>(m_in[i + 2]) == 0xBF))
            return 3;
        return 0;
    }

    // A run of forbidden characters is one repair.
    void removeForbidden()
    {
        std::string found;
        std::size_t end = m_pos;
        while (end < m_in.size()) {
            const std::size_t length = forbiddenLength(end);
            if (length == 0)
                break;
            if (!found.empty())
                found.push_back(' ');
            // found lists the codes for display: the bytes 01 EF BF BE give "U+0001 U+FFFE". The
            // third byte alone tells the two long ones apart.
            found += codeName(length == 1 ? static_cast<unsigned char>(m_in[end])
                                          : (m_in[end + 2] == '\xBE' ? 0xFFFEu : 0xFFFFu));
            end += length;
        }
        replace(end - m_pos, {}, XmlRepairKind::ForbiddenCharacter, std::move(found), {});
    }

    // Whether copyText() may pass over this byte without a closer look. "]" may begin "]]>" and
    // 0xEF may begin a forbidden character, so the run ends before both and run() examines them.
    bool plainText(std::size_t i) const
    {
        const auto c = static_cast<unsigned char>(m_in[i]);
        return c != '<' && c != '&' && c != ']' && c >= 0x20 ? c != 0xEF : isSpace(c);
    }

    void copyText()
    {
        // The first byte is copied unseen, since run() has already ruled out the special cases for
        // it. That is what carries a lone "]" or a harmless character beginning with 0xEF forward.
        std::size_t end = m_pos + 1;
        while (end < m_in.size() && plainText(end))
            ++end;
        m_out.append(m_in, m_pos, end - m_pos);
        m_pos = end;
    }

    void copyRest()
    {
        m_out.append(m_in, m_pos, std::string::npos);
        m_pos = m_in.size();
    }

    // Copies up to end, removing the characters XML forbids (comments, CDATA sections,
    // instructions).
    void copyCleaned(std::size_t end)
    {
        // removeForbidden() does not know end, but cannot run past it: end lies right behind a ">"
        // or a quote, or is the end of the text.
        while (m_pos < end) {
            if (forbiddenLength(m_pos) > 0) {
                removeForbidden();
                continue;
            }
            std::size_t next = m_pos + 1;
            while (next < end && forbiddenLength(next) == 0)
                ++next;
            m_out.append(m_in, m_pos, next - m_pos);
            m_pos = next;
        }
    }

    // --- references -----------------------------------------------------------------------

    static std::string escaped(std::string_view text, bool inAttribute)
    {
        std::string out;
        for (char c : text) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '"' && inAttribute)
                out += "&quot;";
            else if (c == '\'' && inAttribute)
                out += "&apos;";
            else
                out.push_back(c);
        }
        return out;
    }

    void bareAmpersand() { replace(1, "&amp;", XmlRepairKind::Ampersand, "&", "&amp;"); }

    // Handles the "&" at m_pos. A reference XML knows is copied, an entity of the DTD or of HTML
    // is replaced by its text, a reference to a forbidden character is removed, and anything else
    // makes the "&" an ordinary character, as in "AT&T". inAttribute has quotes in the inserted
    // text escaped as well, since they could end the value.
    void reference(bool inAttribute)
    {
        const std::size_t n = m_in.size();
        std::size_t p = m_pos + 1;
        if (p < n && m_in[p] == '#') {
            ++p;
            // Only a small "x" introduces hex digits in XML. "&#X41;" therefore finds no digits
            // and counts as a bare ampersand.
            const bool hex = p < n && m_in[p] == 'x';
            if (hex)
                ++p;
            const std::size_t digits = p;
            std::uint64_t code = 0;
            // Twelve digits fit into 64 bits even in hex, so code cannot overflow. With a
            // thirteenth digit the ";" is not met and the "&" is escaped.
            while (p < n && p - digits < 12 &&
                   (std::isdigit(static_cast<unsigned char>(m_in[p])) ||
                    (hex && std::isxdigit(static_cast<unsigned char>(m_in[p]))))) {
                const char d = m_in[p];
                const unsigned value = d <= '9' ? static_cast<unsigned>(d - '0')
                                                : static_cast<unsigned>(lowerAscii(d) - 'a' + 10);
                code = code * (hex ? 16 : 10) + value;
                ++p;
            }
            if (p == digits || p >= n || m_in[p] != ';')
                return bareAmpersand();
            const std::size_t length = p + 1 - m_pos;
            // The value is capped at 0x110000, the first one past Unicode, before it is narrowed;
            // otherwise a large number could wrap round to an allowed character.
            if (isXmlChar(static_cast<std::uint32_t>(std::min<std::uint64_t>(code, 0x110000)))) {
                m_out.append(m_in, m_pos, length);
                m_pos += length;
                return;
            }
            // The reference is well written but names a character XML forbids, as "&#0;" does, so
            // it goes as a whole.
            return replace(length, {}, XmlRepairKind::ForbiddenCharacter,
                           m_in.substr(m_pos, length), {});
        }
        if (p >= n || !isNameStart(static_cast<unsigned char>(m_in[p])))
            return bareAmpersand();
        const std::size_t nameStart = p;
        while (p < n && p - nameStart < 64 && isNameChar(static_cast<unsigned char>(m_in[p])))
            ++p;
        if (p >= n || m_in[p] != ';')
            return bareAmpersand();
        const std::string_view name(m_in.data() + nameStart, p - nameStart);
        const std::size_t length = p + 1 - m_pos;
        const std::string written(m_in, m_pos, length);
        // These five come before the declared entities, so a DTD that declares one of them again
        // changes nothing here.
        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") {
            m_out.append(written);
            m_pos += length;
            return;
        }
        // The file's own declarations go before the HTML names. An external entity is never
        // loaded; its reference stays visible as text through the escaped ampersand.
        if (const auto declared = m_entities.find(std::string(name));
            declared != m_entities.end()) {
            std::string text;
            // expand() returns plain text, and escaping it afterwards keeps a "<" in the entity's
            // value from becoming a tag.
            if (!declared->second.external && expand(name, 0, text))
                return replace(length, escaped(text, inAttribute), XmlRepairKind::DtdEntity,
                               written, text);
            if (m_bomb)
                return expansionBomb(name);
            return bareAmpersand();
        }
        // Exact spelling first, since case tells names apart: "Auml" and "auml" are different
        // letters.
        std::string_view character = LookupHtmlEntity(name);
        if (character.empty())
            character = LookupEntity(name); // the Latin-1 names in any letter case
        if (character.empty())
            return bareAmpersand();
        replace(length, escaped(character, inAttribute), XmlRepairKind::HtmlEntity, written,
                std::string(character));
    }

    // The text of a declared entity with its references resolved; markup in it stays
    // text. False (and the reading stopped) when it grows past the bound.
    bool expand(std::string_view name, int depth, std::string &text)
    {
        // False without m_bomb is returned here alone, before anything is appended, so the caller
        // can still put the reference itself into text. The depth limit ends entities that refer
        // to themselves: with a declared as "x&a;", the result is 17 times "x" followed by "&a;".
        const auto found = m_entities.find(std::string(name));
        if (found == m_entities.end() || found->second.external || depth > 16)
            return false;
        const std::string &value = found->second.value;
        for (std::size_t i = 0; i < value.size();) {
            // m_expanded goes on counting over all references of the text, so many small entities
            // use up the same allowance as one large one.
            if (m_expanded > kMaxEntityExpansion) {
                m_bomb = true;
                return false;
            }
            if (value[i] != '&') {
                text.push_back(value[i]);
                ++m_expanded;
                ++i;
                continue;
            }
            const std::size_t semicolon = value.find(';', i);
            // No ";" near enough: the "&" is taken as an ordinary character, and the scan goes on
            // right behind it.
            if (semicolon == std::string::npos || semicolon - i > 66) {
                text.push_back('&');
                ++i;
                continue;
            }
            const std::string_view ref(value.data() + i + 1, semicolon - i - 1);
            if (ref.starts_with('#')) {
                const bool hex = ref.size() > 1 && ref[1] == 'x';
                const std::string digits(ref.substr(hex ? 2 : 1));
                char *end = nullptr;
                // A character reference in the value that is malformed or names a forbidden
                // character leaves nothing behind.
                const unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
                if (!digits.empty() && end && *end == 0 && code <= 0x10FFFF &&
                    isXmlChar(static_cast<std::uint32_t>(code)))
                    appendUtf8(text, static_cast<std::uint32_t>(code));
            } else if (ref == "amp" || ref == "lt" || ref == "gt" || ref == "quot" ||
                       ref == "apos") {
                text += ref == "amp"    ? "&"
                        : ref == "lt"   ? "<"
                        : ref == "gt"   ? ">"
                        : ref == "quot" ? "\""
                                        : "'";
            } else if (m_entities.count(std::string(ref))) {
                // A nested entity that is external or too deep stays as written, while the bound
                // on expansion ends the whole chain of calls.
                if (!expand(ref, depth + 1, text)) {
                    if (m_bomb)
                        return false;
                    text.append(value, i, semicolon + 1 - i);
                }
            } else if (const std::string_view c = LookupHtmlEntity(ref); !c.empty()) {
                text += c;
            } else {
                text.append(value, i, semicolon + 1 - i);
            }
            i = semicolon + 1;
        }
        return true;
    }

    // Ends the mending at the reference that grew too large. Open elements are closed there and
    // the reason goes into the stop; no FileEnd repair is recorded, because the file did not end.
    void expansionBomb(std::string_view name)
    {
        // Set only while startTag() is at work. Half a tag cannot stay in the output, so the place
        // of the stop moves back to the tag's "<".
        if (m_tagOutStart != std::string::npos) {
            // Inside a start tag: the tag goes, with what was mended in it.
            m_pos = m_tagStart;
            unwind(m_tagOutStart, m_tagRepairs);
        }
        XmlReadStop stop;
        placeOf(m_pos, stop.line, stop.column);
        stop.offset = m_pos;
        stop.reason = "Entity '" + std::string(name) + "' expands to more than " +
                      std::to_string(kMaxEntityExpansion) + " bytes";
        ExplainEntityExpansion(stop, std::string(name), std::to_string(kMaxEntityExpansion));
        closeAll(m_pos, std::move(stop), false);
    }

    // --- markup ---------------------------------------------------------------------------

    void markup()
    {
        // Handles the "<" at m_pos. Comments and CDATA sections are tested before the general "<!"
        // because they begin the same way. Markup the file cuts off goes to fileEnd() with its
        // start, so that it is dropped where an element is open.
        const std::size_t n = m_in.size();
        const std::size_t start = m_pos;
        if (m_in.compare(m_pos, 4, "<!--") == 0) {
            const std::size_t end = m_in.find("-->", m_pos + 4);
            if (end == std::string::npos)
                return fileEnd(start, n);
            return copyCleaned(end + 3);
        }
        if (m_in.compare(m_pos, 9, "<![CDATA[") == 0) {
            const std::size_t end = m_in.find("]]>", m_pos + 9);
            if (end != std::string::npos)
                return copyCleaned(end + 3);
            // A text cut inside a section keeps what it has.
            copyCleaned(n);
            // The closing "]]>" has no counterpart in the input, so an anchor is set before it.
            anchor();
            m_out += "]]>";
            return fileEnd(n, n);
        }
        if (m_in.compare(m_pos, 2, "<?") == 0) {
            const std::size_t end = m_in.find("?>", m_pos + 2);
            if (end == std::string::npos)
                return fileEnd(start, n);
            // Only a declaration at the very start of the text counts. m_declaredAt is npos where
            // there is no name to replace.
            if (m_pos == 0 && m_declaredAt != std::string::npos) {
                // The text is UTF-8 now, and its declaration says so.
                copyCleaned(m_declaredAt);
                anchor();
                m_out += "UTF-8";
                // Skips the old name. "windows-1252" is 7 bytes longer than "UTF-8", and the
                // anchors on both sides make up for that; no repair is recorded.
                m_pos += m_declaredLength;
                anchor();
            }
            return copyCleaned(end + 2);
        }
        if (m_in.compare(m_pos, 2, "<!") == 0)
            return doctype();
        if (m_in.compare(m_pos, 2, "</") == 0)
            return endTag();
        if (m_pos + 1 < n && isNameStart(static_cast<unsigned char>(m_in[m_pos + 1])))
            return startTag();
        if (m_pos + 1 >= n)
            return fileEnd(start, n);
        // A "<" followed by something no name begins with, as in "a < b", is text inside an
        // element. Outside the root no text is allowed, so there it is copied for the reader to
        // report.
        if (!m_stack.empty())
            return replace(1, "&lt;", XmlRepairKind::LessThan, "<", "&lt;");
        m_out.push_back('<');
        ++m_pos;
    }

    // Finds the end of the declaration and collects its entities on the way. Nothing is copied
    // before the end is found, so a declaration cut by the file's end reaches fileEnd() untouched.
    void doctype()
    {
        const std::size_t n = m_in.size();
        const std::size_t start = m_pos;
        std::size_t i = m_pos + 2;
        int brackets = 0;
        while (i < n) {
            const char c = m_in[i];
            // Quoted values are skipped whole, since a ">" or "]" in them ends nothing. The same
            // holds for comments, where a lone apostrophe would otherwise open a value.
            if (c == '"' || c == '\'') {
                const std::size_t close = m_in.find(c, i + 1);
                if (close == std::string::npos)
                    break;
                i = close + 1;
            } else if (m_in.compare(i, 4, "<!--") == 0) {
                const std::size_t close = m_in.find("-->", i + 4);
                if (close == std::string::npos)
                    break;
                i = close + 3;
            } else if (brackets > 0 && m_in.compare(i, 8, "<!ENTITY") == 0) {
                // Entities are declared only between the brackets of the internal subset. The 8 is
                // the length of "<!ENTITY".
                i = entityDeclaration(i + 8);
            } else if (c == '[') {
                ++brackets;
                ++i;
            } else if (c == ']') {
                --brackets;
                ++i;
            } else if (c == '>' && brackets <= 0) {
                // Inside the brackets each declaration has its own ">", so only one outside them
                // ends the whole.
                return copyCleaned(i + 1);
            } else {
                ++i;
            }
        }
        fileEnd(start, n);
    }

    // Notes an entity declared in the internal subset; returns where scanning goes on.
    std::size_t entityDeclaration(std::size_t i)
    {
        // i stands right behind "<!ENTITY". Where nothing usable follows, the returned place lets
        // doctype() go on from there; an unclosed quote is met again by it and ends the scan.
        const std::size_t n = m_in.size();
        while (i < n && isSpace(m_in[i]))
            ++i;
        if (i < n && m_in[i] == '%')
            return i; // a parameter entity: nothing in the text refers to it
        const std::size_t nameStart = i;
        while (i < n && isNameChar(static_cast<unsigned char>(m_in[i])))
            ++i;
        std::string name = m_in.substr(nameStart, i - nameStart);
        while (i < n && isSpace(m_in[i]))
            ++i;
        if (name.empty() || i >= n)
            return i;
        DeclaredEntity entity;
        if (m_in[i] == '"' || m_in[i] == '\'') {
            const std::size_t close = m_in.find(m_in[i], i + 1);
            if (close == std::string::npos)
                return i;
            entity.value = m_in.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            entity.external = true; // SYSTEM or PUBLIC: never loaded
        }
        m_entities.emplace(std::move(name), std::move(entity)); // the first one counts
        return i;
    }

    // Copies a start tag and mends its attribute values. An open element goes onto m_stack only at
    // its ">"; until then outStart and repairsBefore allow the whole tag to be taken back.
    void startTag()
    {
        const std::size_t n = m_in.size();
        const std::size_t start = m_pos;
        const std::size_t outStart = m_out.size();
        const std::size_t repairsBefore = m_r.repairs.size();
        if (m_rootClosed)
            return copyRest();
        std::size_t i = m_pos + 1;
        while (i < n && isNameChar(static_cast<unsigned char>(m_in[i])))
            ++i;
        std::string name = m_in.substr(m_pos + 1, i - m_pos - 1);
        m_out.append(m_in, m_pos, i - m_pos);
        m_pos = i;
        m_tagStart = start;
        m_tagOutStart = outStart;
        m_tagRepairs = repairsBefore;
        // Clears m_tagOutStart on every way out of the method. Left set, it would make a later
        // expansionBomb() in plain text cut the output back to this tag.
        struct Leave
        {
            std::size_t &mark;
            ~Leave() { mark = std::string::npos; }
        } leave{m_tagOutStart};
        while (m_pos < n) {
            const char c = m_in[m_pos];
            if (c == '>' || (c == '/' && m_pos + 1 < n && m_in[m_pos + 1] == '>')) {
                const bool empty = c == '/';
                m_out.append(empty ? "/>" : ">");
                m_pos += empty ? 2 : 1;
                // start is kept with the name so that fileEnd() can tell in which line the
                // unclosed element began. An empty element is never pushed, and with nothing open
                // it is itself the complete root.
                if (!empty)
                    m_stack.push_back({std::move(name), start});
                else if (m_stack.empty())
                    m_rootClosed = true;
                return;
            }
            // A ">" or "/" inside quotes must not end the tag, so values are left to
            // attributeValue().
            if (c == '"' || c == '\'') {
                m_out.push_back(c);
                ++m_pos;
                if (!attributeValue(c))
                    break;
                continue;
            }
            if (c == '<')
                break; // a tag without its ">": the reader says so
            if (forbiddenLength(m_pos) > 0) {
                removeForbidden();
                continue;
            }
            m_out.push_back(c);
            ++m_pos;
        }
        // Either a "<" ended the loop and run() goes on from it, or expansionBomb() has already
        // taken the tag back and closed the open elements.
        if (m_pos < n || m_stopped)
            return;
        // The file ends inside the tag: it goes with what follows it.
        unwind(outStart, repairsBefore);
        fileEnd(start, n);
    }

    // Takes output, repairs and anchors back to an earlier state. All three have to go together,
    // since the later repairs and anchors point into the output that is cut off.
    void unwind(std::size_t outSize, std::size_t repairCount)
    {
        m_out.resize(outSize);
        m_r.repairs.resize(repairCount);
        while (!m_r.anchors.empty() && m_r.anchors.back().out > outSize)
            m_r.anchors.pop_back();
    }

    // Copies a quoted value with its closing quote; false when the file ends first.
    bool attributeValue(char quote)
    {
        const std::size_t n = m_in.size();
        // m_stopped is set when reference() meets an entity that expands too far; the result is
        // then false as well, and startTag() tells the two cases apart.
        while (m_pos < n && !m_stopped) {
            const char c = m_in[m_pos];
            if (c == quote) {
                m_out.push_back(c);
                ++m_pos;
                return true;
            }
            if (c == '&') {
                reference(true);
            } else if (c == '<') {
                // "<" is forbidden in a value even where it could begin a tag, so here it is
                // always escaped.
                replace(1, "&lt;", XmlRepairKind::LessThan, "<", "&lt;");
            } else if (forbiddenLength(m_pos) > 0) {
                removeForbidden();
            } else {
                m_out.push_back(c);
                ++m_pos;
            }
        }
        return false;
    }

    // Matches an end tag with the open elements in a fixed order: the innermost one, then an outer
    // one of exactly this name, then a misspelling of the innermost. With item open inside items,
    // an end tag for items thus closes both instead of passing for a slip of item.
    void endTag()
    {
        const std::size_t n = m_in.size();
        const std::size_t start = m_pos;
        std::size_t i = m_pos + 2;
        while (i < n && isNameChar(static_cast<unsigned char>(m_in[i])))
            ++i;
        const std::string name = m_in.substr(m_pos + 2, i - m_pos - 2);
        std::size_t close = i;
        while (close < n && isSpace(m_in[close]))
            ++close;
        if (close >= n)
            return fileEnd(start, n);
        const std::size_t length = close + 1 - m_pos;
        // Not a proper end tag, or nothing is open: it is copied up to the unexpected byte and the
        // stack stays as it is. The reader stops there.
        if (m_in[close] != '>' || name.empty() || m_stack.empty()) {
            m_out.append(m_in, m_pos, close - m_pos);
            m_pos = close;
            return;
        }
        if (name == m_stack.back().name) {
            m_out.append(m_in, m_pos, length);
            m_pos += length;
            pop();
            return;
        }
        const std::string written = m_in.substr(m_pos, length);
        // Begins with the second innermost element, since the innermost was compared above. The
        // nearest of several elements with the same name wins.
        for (std::size_t k = m_stack.size() - 1; k-- > 0;) {
            if (m_stack[k].name != name)
                continue;
            std::string made;
            // Ends every element inside the one meant. With rss, channel and item open, an end tag
            // for channel is replaced by those of item and channel, and pop() then takes channel
            // itself off.
            while (m_stack.size() > k + 1) {
                made += "</" + m_stack.back().name + ">";
                m_stack.pop_back();
            }
            made += written;
            replace(length, made, XmlRepairKind::MissingEndTag, written, made);
            pop();
            return;
        }
        if (isTypoOf(name, m_stack.back().name)) {
            const std::string made = "</" + m_stack.back().name + ">";
            replace(length, made, XmlRepairKind::EndTag, written, made);
            pop();
            return;
        }
        // Neither: which element it was meant to end is a guess. The reader stops there.
        m_out.append(m_in, m_pos, length);
        m_pos += length;
    }

    // Ends the innermost element. When the last one goes, the root is closed, and run() and
    // startTag() no longer mend elements behind it.
    void pop()
    {
        m_stack.pop_back();
        if (m_stack.empty())
            m_rootClosed = true;
    }

    // The file ends at `at` (what stands from there to its end is incomplete markup and goes):
    // the open elements are closed, and reading counts as ended there.
    void fileEnd(std::size_t at, std::size_t end)
    {
        if (m_stack.empty()) {
            // Nothing open: the cut markup before or after the root is left for the reader.
            m_out.append(m_in, at, std::string::npos);
            m_pos = end;
            return;
        }
        // The stop is worded as an unclosed innermost element and names the line where that began.
        // It must be filled before closeAll(), which empties the stack.
        XmlReadStop stop;
        placeOf(at, stop.line, stop.column);
        stop.offset = at;
        int openLine = 0, openColumn = 0;
        placeOf(m_stack.back().at, openLine, openColumn);
        stop.reason = "Premature end of data in tag " + m_stack.back().name + " line " +
                      std::to_string(openLine);
        ExplainFileEnd(stop, m_stack.back().name, openLine);
        closeAll(at, std::move(stop), true);
        m_pos = end;
    }

    // Ends all open elements at the input offset "at" and stops the run. recorded tells whether
    // this shows up as a FileEnd repair or in the stop alone.
    void closeAll(std::size_t at, XmlReadStop stop, bool recorded)
    {
        std::string made;
        // The end tags go from the innermost outwards, while closedAtEnd lists the names from the
        // root inwards.
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
            made += "</" + it->name + ">";
        for (const Open &open : m_stack)
            m_r.closedAtEnd.push_back(open.name);
        if (recorded) {
            record(XmlRepairKind::FileEnd, at, {}, made);
        }
        // anchor() takes its input offset from m_pos, so that is set to "at" for the call and put
        // back afterwards.
        const std::size_t keep = m_pos;
        m_pos = at;
        anchor();
        m_out += made;
        m_pos = keep;
        m_stack.clear();
        m_r.stop = std::move(stop);
        m_stopped = true;
    }

    // An element whose end tag is still awaited; "at" is the input offset of its "<".
    struct Open
    {
        std::string name;
        std::size_t at;
    };
    // An entity of the internal subset: its value as written, with references unresolved, or just
    // the mark that it lies outside the file.
    struct DeclaredEntity
    {
        std::string value;
        bool external = false;
    };

    RepairedXml &m_r;
    const std::string &m_in;
    std::string &m_out;
    std::size_t m_declaredAt;
    std::size_t m_declaredLength;
    // The next unread byte of m_in. Everything before it has been copied, replaced or dropped.
    std::size_t m_pos = 0;
    std::vector<Open> m_stack;
    std::map<std::string, DeclaredEntity> m_entities;
    // Plain characters taken from entity values in the whole run; never set back.
    std::size_t m_expanded = 0;
    // The start tag being copied: where it began in the input, where in the output, and how many
    // repairs there were before it. Valid only while m_tagOutStart is not npos.
    std::size_t m_tagStart = 0;
    std::size_t m_tagOutStart = std::string::npos;
    std::size_t m_tagRepairs = 0;
    // The root element has ended, by its end tag or as an empty element.
    bool m_rootClosed = false;
    bool m_stopped = false;
    // Tells an expansion past the bound from an entity that merely cannot be resolved; expand()
    // returns false for both.
    bool m_bomb = false;
};

// The offsets at which lines begin. The first is 0 even for an empty text, which placeOf() and
// MapPlace rely on when they step back from a search result.
std::vector<std::size_t> lineStarts(std::string_view text)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        starts.push_back(i + 1);
    return starts;
}

// The reverse of placeOf(): the byte offset of a 1-based line and column. A line past the end
// counts as the last one.
std::size_t offsetOf(const std::vector<std::size_t> &starts, std::string_view text, int line,
                     int column)
{
    if (line < 1)
        return 0;
    std::size_t i =
        starts[std::min<std::size_t>(static_cast<std::size_t>(line), starts.size()) - 1];
    // Each step passes one character with all its UTF-8 bytes. A column beyond the line's end runs
    // on into the next line, at most to the end of the text.
    for (int c = 1; c < column && i < text.size(); ++c) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

} // namespace

// The texts are marked for translation and returned in German; the caller translates them. The
// switch has no default, so a compiler can warn when a new kind has no text.
const char *RepairExplanation(XmlRepairKind kind)
{
    switch (kind) {
    case XmlRepairKind::Ampersand:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "ein „&“, das keinen Verweis beginnt");
    case XmlRepairKind::HtmlEntity:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "ein HTML-Entity, das XML nicht kennt");
    case XmlRepairKind::ForbiddenCharacter:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "ein Zeichen, das XML verbietet");
    case XmlRepairKind::LessThan:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "ein „<“, das kein Tag beginnt");
    case XmlRepairKind::CDataEnd:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "„]]>“ im Text");
    case XmlRepairKind::EndTag:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "ein vertipptes End-Tag");
    case XmlRepairKind::MissingEndTag:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "fehlende End-Tags");
    case XmlRepairKind::FileEnd:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "die Datei endet vor ihren End-Tags");
    case XmlRepairKind::DtdEntity:
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "ein Entity aus der DTD der Datei");
    case XmlRepairKind::Encoding:
        return CASTREL_TRANSLATE_NOOP("XmlRepair",
                                      "die Datei nennt keine Kodierung und ist kein UTF-8");
    }
    return "";
}

// What to show in place of an empty text. Nothing made means that something was removed. Nothing
// found means that the file ended or, for an encoding, that none was named.
const char *RepairEmptyText(XmlRepairKind kind, bool found)
{
    if (!found)
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "(entfernt)");
    if (kind == XmlRepairKind::FileEnd)
        return CASTREL_TRANSLATE_NOOP("XmlRepair", "(Dateiende)");
    return CASTREL_TRANSLATE_NOOP("XmlRepair", "(keine Angabe)");
}

std::string RepairFoundText(const XmlRepair &repair)
{
    return repair.found.empty() ? RepairEmptyText(repair.kind, true) : repair.found;
}

std::string RepairMadeText(const XmlRepair &repair)
{
    return repair.made.empty() ? RepairEmptyText(repair.kind, false) : repair.made;
}

const char *XmlRepair::Explanation() const
{
    return RepairExplanation(kind);
}

std::string_view LookupHtmlEntity(std::string_view name)
{
    const auto *end = std::end(kHtmlEntities);
    // Binary search for the first name not below the one asked for. That may be a different name
    // or the end of the table, hence the check that follows.
    const auto *it = std::lower_bound(
        std::begin(kHtmlEntities), end, name,
        [](const HtmlEntity &entity, std::string_view key) { return entity.name < key; });
    return it != end && it->name == name ? it->text : std::string_view{};
}

bool EncodingKnown(const std::string &encoding)
{
    return IconvHandle(encoding).ok();
}

// Returns a declared encoding that cannot be decoded, so that a caller can ask for another one. No
// value means either that nothing is declared or that the declared name can be dealt with.
std::optional<std::string> UnknownDeclaredEncoding(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::size_t at = 0, length = 0;
    if (!findDeclaredEncoding(bytes, at, length))
        return std::nullopt;
    const std::string declared(bytes.substr(at, length));
    if (isUtf8Name(declared) || equalIgnoringCase(declared, "UTF-16") || EncodingKnown(declared))
        return std::nullopt;
    return declared;
}

// Strict, unlike RepairXml: one byte the encoding does not know is enough for no result, and so is
// an unknown encoding.
std::optional<std::string> DecodeToUtf8(std::string_view bytes, const std::string &encoding)
{
    std::string out;
    if (!decode(bytes, encoding, false, out))
        return std::nullopt;
    return out;
}

// The encoding is settled in this order: the one given by the caller, UTF-16 by its first bytes, a
// UTF-8 byte order mark or the declaration, valid UTF-8, and last a guess. An undecodable byte
// does not fail the call; it is kept for the reader to stop at.
RepairedXml RepairXml(std::string_view bytes, const std::string &encoding)
{
    RepairedXml r;
    r.fileSize = bytes.size();
    std::size_t declaredAt = std::string::npos, declaredLength = 0;
    // Past the end it returns 0x100, which equals no byte, so the tests below work on texts of any
    // length.
    const auto byteAt = [&](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100;
    };
    const bool bomUtf8 = byteAt(0) == 0xEF && byteAt(1) == 0xBB && byteAt(2) == 0xBF;
    // UTF-16 shows by its byte order mark or, without one, by the zero bytes between "<" and "?".
    const bool utf16le = (byteAt(0) == 0xFF && byteAt(1) == 0xFE) ||
                         (byteAt(0) == '<' && byteAt(1) == 0 && byteAt(2) == '?' && byteAt(3) == 0);
    const bool utf16be = (byteAt(0) == 0xFE && byteAt(1) == 0xFF) ||
                         (byteAt(0) == 0 && byteAt(1) == '<' && byteAt(2) == 0 && byteAt(3) == '?');
    bool transcoded = false;
    if (!encoding.empty()) {
        std::string_view body = bytes;
        if (bomUtf8)
            body.remove_prefix(3);
        // An unknown name from the caller leaves the bytes as they are instead of giving an empty
        // text.
        if (!decode(body, encoding, true, r.decoded))
            r.decoded.assign(body);
        transcoded = true;
        // Line and column 1 stand for the text as a whole, and the empty found is shown by
        // RepairFoundText as no encoding given.
        r.repairs.push_back({XmlRepairKind::Encoding, 1, 1, {}, encoding, 0});
    } else if (utf16le || utf16be) {
        std::string_view body = bytes;
        // The byte order is named explicitly for iconv, which would then deliver the mark as a
        // character in front of the declaration.
        if (byteAt(0) == 0xFF || byteAt(0) == 0xFE)
            body.remove_prefix(2);
        decode(body, utf16le ? "UTF-16LE" : "UTF-16BE", true, r.decoded);
        transcoded = true;
    } else {
        std::string_view body = bytes;
        if (bomUtf8)
            body.remove_prefix(3);
        std::size_t at = 0, length = 0;
        if (findDeclaredEncoding(body, at, length)) {
            const std::string declared(body.substr(at, length));
            // The byte order mark outranks the declared name. In both cases the bytes are taken
            // unchecked, and the reader stops at an invalid one.
            if (bomUtf8 || isUtf8Name(declared)) {
                r.decoded.assign(body);
            } else if (equalIgnoringCase(declared, "UTF-16")) {
                r.decoded.assign(body); // 8-bit bytes that call themselves UTF-16
                transcoded = true;
            } else if (EncodingKnown(declared)) {
                decode(body, declared, true, r.decoded);
                transcoded = true;
            } else {
                XmlReadStop stop;
                stop.line = 1;
                stop.column = static_cast<int>(at) + 1;
                stop.reason = "Unsupported encoding " + declared;
                ExplainUnknownEncoding(stop, declared);
                r.stop = std::move(stop);
                // Keeps the text up to the end of the encoding name, enough to show the place of
                // the stop. The Repairer does not run, so the mended text stays empty.
                r.decoded.assign(body.substr(0, std::min<std::size_t>(body.size(), at + length)));
                r.inLineStarts = lineStarts(r.decoded);
                r.outLineStarts = r.inLineStarts;
                return r;
            }
        } else if (validUtf8(body)) {
            r.decoded.assign(body);
        } else {
            DetectedEncoding detected = detectEncoding(body);
            // The guess is used even when it is not sure; detected passes the other candidates on,
            // so that the caller can try again with a chosen encoding.
            decode(body, detected.name, true, r.decoded);
            r.repairs.push_back({XmlRepairKind::Encoding, 1, 1, {}, detected.name, 0});
            r.detected = std::move(detected);
        }
    }
    // After decoding, the declaration still names the old encoding, and a reader that believed it
    // would decode twice. The Repairer gets the place to rewrite, unless the name is UTF-8
    // already. Without a declaration declaredAt is still npos.
    if (transcoded && findDeclaredEncoding(r.decoded, declaredAt, declaredLength) &&
        isUtf8Name(std::string_view(r.decoded).substr(declaredAt, declaredLength)))
        declaredAt = std::string::npos;
    if (!transcoded)
        declaredAt = std::string::npos;
    // Must come before the run, which looks up the places of its repairs in this table. The table
    // for the output can only be made afterwards.
    r.inLineStarts = lineStarts(r.decoded);
    Repairer(r, declaredAt, declaredLength).run();
    r.outLineStarts = lineStarts(r.text);
    return r;
}

// Maps the start of the line, so for a line put together from several it names the one where it
// begins.
int RepairedXml::MapLine(int line) const
{
    int column = 1;
    MapPlace(line, column);
    return line;
}

// Leads a place in the mended text, as the reader reports it, back to the decoded text, and
// overwrites both arguments. Lines below 1 are left unchanged.
void RepairedXml::MapPlace(int &line, int &column) const
{
    if (line < 1 || outLineStarts.empty())
        return;
    const std::size_t out = offsetOf(outLineStarts, text, line, column);
    // Finds the last anchor at or before the place. Before the first anchor the two texts are the
    // same, so the offset holds as it is.
    auto it = std::upper_bound(anchors.begin(), anchors.end(), out,
                               [](std::size_t o, const Anchor &a) { return o < a.out; });
    std::size_t in = out;
    if (it != anchors.begin()) {
        const Anchor &a = *(it - 1);
        in = a.in + (out - a.out);
        // Inside a replacement longer than its original the sum would overshoot. For "a & b",
        // output offset 4 lies within "&amp;": 2 + (4 - 2) = 4 is cut to 3, the input offset of
        // the next anchor, which is column 4.
        if (it != anchors.end())
            in = std::min(in, it->in);
    }
    in = std::min(in, decoded.size());
    const auto lineIt = std::upper_bound(inLineStarts.begin(), inLineStarts.end(), in);
    line = static_cast<int>(lineIt - inLineStarts.begin());
    column = 1;
    // Counts characters from the line's start in the same way as placeOf(), so mapped places and
    // those of the repairs agree.
    for (std::size_t i = *(lineIt - 1); i < in; ++i) {
        if ((static_cast<unsigned char>(decoded[i]) & 0xC0) != 0x80)
            ++column;
    }
}

} // namespace castrel
