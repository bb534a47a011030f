#include "xml_reader.h"

#include "memory_source.h"

#include "xml_repair.h"
#include "xml_stop_reasons.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <vector>

namespace castrel {

namespace {

// HTML 4 Latin-1 entity names for the codes 160 to 255, in code order.
constexpr std::array<const char *, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct EntityTable
{
    // The XML five first, then the Latin-1 names; same order for names and entities.
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::vector<xmlEntity> entities;
    // The same characters for attribute values: libxml2 copies only the first byte of a
    // predefined entity there, which cuts a two-byte character in half. An internal
    // general entity is copied whole (replaceEntities is on, see ReadXml).
    std::vector<xmlEntity> attributeEntities;

    EntityTable()
    {
        const std::pair<const char *, const char *> xmlFive[] = {
            {"quot", "\""}, {"amp", "&"}, {"apos", "'"}, {"lt", "<"}, {"gt", ">"}};
        for (const auto &[name, value] : xmlFive) {
            names.emplace_back(name);
            values.emplace_back(value);
        }
        for (std::size_t i = 0; i < kLatin1Names.size(); ++i) {
            const unsigned code = 160 + static_cast<unsigned>(i);
            names.emplace_back(kLatin1Names[i]);
            std::string utf8;
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            values.push_back(utf8);
        }
        entities.resize(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            xmlEntity &e = entities[i];
            std::memset(&e, 0, sizeof e);
            e.type = XML_ENTITY_DECL;
            e.name = reinterpret_cast<const xmlChar *>(names[i].c_str());
            e.etype = XML_INTERNAL_PREDEFINED_ENTITY;
            e.content = reinterpret_cast<xmlChar *>(values[i].data());
            e.orig = e.content;
            e.length = static_cast<int>(values[i].size());
            e.checked = 1;
        }
        attributeEntities = entities;
        for (std::size_t i = std::size(xmlFive); i < attributeEntities.size(); ++i) {
            attributeEntities[i].etype = XML_INTERNAL_GENERAL_ENTITY;
            attributeEntities[i].checked = 2; // checked once, holds no '<'
        }
    }

    int find(std::string_view name) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name)
                return static_cast<int>(i);
        }
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string &candidate = names[i];
            if (candidate.size() != name.size())
                continue;
            bool equal = true;
            for (std::size_t k = 0; k < name.size() && equal; ++k)
                equal = lower(candidate[k]) == lower(name[k]);
            if (equal)
                return static_cast<int>(i);
        }
        return -1;
    }
};

EntityTable &entityTable()
{
    static EntityTable table;
    return table;
}

struct ReaderState
{
    XmlEventHandler *handler = nullptr;
    xmlParserCtxtPtr context = nullptr;
    std::exception_ptr error;
    std::vector<XmlAttribute> attributes;
    int depth = 0;
    bool stopped = false;
    XmlReadStop stopPlace;
    bool stopNoted = false;
    // The repairs of a mended text, handed to the handler as the reading passes them.
    const RepairedXml *repaired = nullptr;
    std::size_t nextRepair = 0;

    void passRepairs()
    {
        if (!repaired || nextRepair >= repaired->repairs.size())
            return;
        const auto consumed = static_cast<std::uint64_t>(std::max(0L, xmlByteConsumed(context)));
        while (nextRepair < repaired->repairs.size() &&
               repaired->repairs[nextRepair].offset < consumed)
            handler->Repaired(repaired->repairs[nextRepair++]);
    }

    // The place of the input now, for a stop that libxml2 does not report itself.
    void noteStop(std::string reason)
    {
        if (stopNoted)
            return;
        stopNoted = true;
        stopPlace.line = context->input ? context->input->line : 0;
        stopPlace.column = context->input ? context->input->col : 0;
        stopPlace.offset = static_cast<std::uint64_t>(std::max(0L, xmlByteConsumed(context)));
        stopPlace.reason = std::move(reason);
    }

    template <typename F> void deliver(F &&f)
    {
        // After a well-formedness error libxml2 still hands out character data (its
        // fast text path ignores disableSAX) but no more element events: that text
        // would land in whatever element was open at the error.
        if (stopped || context->disableSAX)
            return;
        try {
            passRepairs();
            f();
        } catch (...) {
            error = std::current_exception();
            stop();
            return;
        }
        if (handler->StopRequested())
            stop();
    }
    void stop()
    {
        stopped = true;
        xmlStopParser(context);
    }
};

ReaderState &state(void *ctx)
{
    return *static_cast<ReaderState *>(ctx);
}

std::string_view view(const xmlChar *s)
{
    return s ? std::string_view(reinterpret_cast<const char *>(s)) : std::string_view{};
}

constexpr int kXmlFiveCount = 5;

// An HTML name is no XML: reading it is a repair the handler hears of. libxml2 asks when
// it has read the ";", so the reference starts its length before.
void noteHtmlEntity(ReaderState &s, std::string_view name, const std::string &value)
{
    if (s.stopped || s.context->disableSAX || !s.context->input)
        return;
    XmlRepair repair;
    repair.kind = XmlRepairKind::HtmlEntity;
    repair.line = s.context->input->line;
    repair.column = std::max(1, s.context->input->col - static_cast<int>(name.size()) - 2);
    repair.found.reserve(name.size() + 2);
    repair.found.push_back('&');
    repair.found.append(name);
    repair.found.push_back(';');
    repair.made = value;
    s.deliver([&] { s.handler->Repaired(repair); });
}

xmlEntityPtr onGetEntity(void *ctx, const xmlChar *name)
{
    EntityTable &table = entityTable();
    const int index = table.find(view(name));
    if (index < 0)
        return nullptr;
    ReaderState &s = state(ctx);
    const bool inAttribute = s.context->instate == XML_PARSER_ATTRIBUTE_VALUE;
    const std::string_view written = view(name);
    if (index >= kXmlFiveCount || table.names[static_cast<std::size_t>(index)] != written)
        noteHtmlEntity(s, written, table.values[static_cast<std::size_t>(index)]);
    return &(inAttribute ? table.attributeEntities
                         : table.entities)[static_cast<std::size_t>(index)];
}

void onStartElement(void *ctx, const xmlChar *name, const xmlChar **atts)
{
    ReaderState &s = state(ctx);
    s.attributes.clear();
    for (const xmlChar **a = atts; a && a[0]; a += 2)
        s.attributes.push_back({view(a[0]), view(a[1])});
    ++s.depth;
    s.deliver(
        [&] { s.handler->StartElement(view(name), s.attributes.data(), s.attributes.size()); });
}

void onEndElement(void *ctx, const xmlChar *)
{
    ReaderState &s = state(ctx);
    --s.depth;
    s.deliver([&] { s.handler->EndElement(); });
}

void onCharacters(void *ctx, const xmlChar *text, int length)
{
    ReaderState &s = state(ctx);
    s.deliver([&] {
        s.handler->Characters(std::string_view(reinterpret_cast<const char *>(text),
                                               static_cast<std::size_t>(length)));
    });
}

void onCData(void *ctx, const xmlChar *text, int length)
{
    ReaderState &s = state(ctx);
    s.deliver([&] {
        s.handler->CData(std::string_view(reinterpret_cast<const char *>(text),
                                          static_cast<std::size_t>(length)));
    });
}

void onComment(void *ctx, const xmlChar *text)
{
    ReaderState &s = state(ctx);
    if (s.depth > 0)
        s.deliver([&] { s.handler->Comment(view(text)); });
    else
        s.deliver([&] { s.handler->CommentBesideRoot(view(text)); });
}

void onProcessingInstruction(void *ctx, const xmlChar *target, const xmlChar *data)
{
    ReaderState &s = state(ctx);
    s.deliver([&] { s.handler->ProcessingInstruction(view(target), view(data)); });
}

// An entity that no table names: libxml2 reports it here when the document has a
// DTD; it is as malformed as without one.
void onReference(void *ctx, const xmlChar *name)
{
    ReaderState &s = state(ctx);
    if (!s.stopped && !s.context->disableSAX && !s.stopNoted) {
        s.noteStop("Entity '" + std::string(view(name)) + "' not defined");
        ExplainUndefinedEntity(s.stopPlace, std::string(view(name)));
    }
    s.stop();
}

void ignoreMessage(void *, const char *, ...) {}

// An error while the events still flow is the one that ends them: libxml2 has filed it as
// the context's last error just before it calls here, and stops the events right after.
// Errors after that one follow from it and are not the reason.
void onError(void *ctx, const char *, ...)
{
    ReaderState &s = state(ctx);
    if (s.stopped || !s.context || s.context->disableSAX)
        return;
    const xmlError &error = s.context->lastError;
    std::string reason = error.message ? error.message : "";
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    while (!reason.empty() && reason.back() == ' ')
        reason.pop_back();
    s.stopPlace.line = error.line;
    s.stopPlace.column = error.int2;
    s.stopPlace.offset = static_cast<std::uint64_t>(std::max(0L, xmlByteConsumed(s.context)));
    s.stopPlace.reason = std::move(reason);
    ExplainXmlStop(error, s.stopPlace);
    s.stopNoted = true;
}

// Encoding and input errors go to libxml2's generic handler, which prints them on
// standard error; the reader reports a malformed text by its result instead. The
// handler is per thread and put back afterwards.
class QuietGenericErrors
{
public:
    QuietGenericErrors() : m_handler(xmlGenericError), m_context(xmlGenericErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, ignoreMessage);
    }
    ~QuietGenericErrors() { xmlSetGenericErrorFunc(m_context, m_handler); }
    QuietGenericErrors(const QuietGenericErrors &) = delete;
    QuietGenericErrors &operator=(const QuietGenericErrors &) = delete;

private:
    xmlGenericErrorFunc m_handler;
    void *m_context;
};

xmlSAXHandler makeHandler()
{
    xmlSAXHandler h;
    std::memset(&h, 0, sizeof h);
    h.getEntity = onGetEntity;
    h.startElement = onStartElement;
    h.endElement = onEndElement;
    h.characters = onCharacters;
    h.ignorableWhitespace = onCharacters;
    h.cdataBlock = onCData;
    h.comment = onComment;
    h.processingInstruction = onProcessingInstruction;
    h.reference = onReference;
    h.warning = ignoreMessage;
    h.error = onError;
    h.fatalError = onError;
    h.initialized = 1; // plain (non-namespace) events: names exactly as written
    return h;
}

std::once_flag libxmlInit;

void initLibxml()
{
    std::call_once(libxmlInit, [] {
        xmlInitParser();
        entityTable();
    });
}

// libxml2 counts the text in int.
constexpr std::size_t kMaxXmlBytes = INT32_MAX;

// The pieces of a text in memory: no system calls to save as for a file, and a piece stays
// in the cache between its copy into the reader's buffer and libxml2's copy out of it.
// Measured on OpenData: 64 KiB was faster than 1 MiB for 1,000 entries and as fast for
// 100,000.
constexpr std::size_t kMemoryPieceSize = 64 * 1024;

// The held bytes of a text read in pieces, indexed by their unit in the whole text: one
// byte per unit here, one UTF-16 unit in HeldUtf16. The guard below reads both alike.
struct HeldBytes
{
    const char *data; // the unit at index first
    std::size_t first;
    std::size_t end;
    std::size_t size() const { return end; }
    char32_t operator[](std::size_t i) const { return static_cast<unsigned char>(data[i - first]); }
    std::size_t find(char32_t c, std::size_t from) const
    {
        if (from >= end)
            return std::string_view::npos;
        const char *start = data + (from - first);
        const void *hit = std::memchr(start, static_cast<int>(c), end - from);
        return hit ? from + static_cast<std::size_t>(static_cast<const char *>(hit) - start)
                   : std::string_view::npos;
    }
};

struct HeldUtf16
{
    const char *data;
    std::size_t first;
    std::size_t end;
    bool littleEndian;
    std::size_t size() const { return end; }
    char32_t operator[](std::size_t i) const
    {
        const auto a = static_cast<unsigned char>(data[2 * (i - first)]);
        const auto b = static_cast<unsigned char>(data[2 * (i - first) + 1]);
        return littleEndian ? a | (b << 8) : (a << 8) | b;
    }
    std::size_t find(char32_t c, std::size_t from) const
    {
        for (std::size_t i = from; i < end; ++i) {
            if ((*this)[i] == c)
                return i;
        }
        return std::string_view::npos;
    }
};

template <typename Units> bool startsWith(const Units &u, std::size_t at, std::string_view text)
{
    if (at + text.size() > u.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (u[at + k] != static_cast<unsigned char>(text[k]))
            return false;
    }
    return true;
}

// Finds the first start tag with more than kMaxAttributesPerTag attributes, so that the
// reading ends before it: libxml2 checks each attribute of a tag against all earlier ones,
// which takes minutes for a tag with hundreds of thousands. Comments, CDATA sections,
// instructions, the document type declaration and quoted values are skipped, since a
// "=" there starts no attribute. The scan is resumable, as a piece may end anywhere: the
// state names the construct the scan is in. Where the scan would look ahead past the
// units at hand (an opening like "<![CDATA[", a closing like "-->"), it waits for more;
// at the true end of the text nothing can be cut any more then, since a tag that is cut
// needs far more units than the longest look ahead.
class StreamingGuard
{
public:
    template <typename Units> void Advance(const Units &u)
    {
        while (m_state != State::Cut && step(u)) {
        }
    }
    bool Cut() const { return m_state == State::Cut; }
    /// The start of the tag to cut before.
    std::size_t CutUnit() const { return m_tag; }
    /// The first unit the scan may still look at or cut away.
    std::size_t HeldFrom() const
    {
        const bool inStartTag = m_state == State::Markup || m_state == State::StartTag ||
                                m_state == State::StartTagQuote || m_state == State::Cut;
        return inStartTag ? m_tag : m_pos;
    }

private:
    enum class State {
        Text,
        Markup, // just after "<", before knowing what it opens
        Comment,
        CData,
        Instruction,
        Doctype,
        DoctypeQuote,
        DoctypeComment,
        DoctypeInstruction,
        EndTag,
        StartTag,
        StartTagQuote,
        Cut,
    };
    static constexpr std::size_t kLongestOpening = 9; // "<![CDATA["
    static constexpr std::size_t npos = std::string_view::npos;

    // Goes on by one construct or part of one; false when the units at hand are used up.
    template <typename Units> bool step(const Units &u)
    {
        switch (m_state) {
        case State::Text:
            return seek(u, '<', State::Markup);
        case State::Markup:
            return open(u);
        case State::Comment:
        case State::DoctypeComment:
            return seekPast(u, "-->");
        case State::CData:
            return seekPast(u, "]]>");
        case State::Instruction:
        case State::DoctypeInstruction:
            return seekPast(u, "?>");
        case State::Doctype:
            return doctype(u);
        case State::DoctypeQuote:
            return seek(u, m_quote, State::Doctype, 1);
        case State::EndTag:
            return seek(u, '>', State::Text, 1);
        case State::StartTag:
            return startTag(u);
        case State::StartTagQuote:
            return seek(u, m_quote, State::StartTag, 1);
        case State::Cut:
            break;
        }
        return false;
    }

    // To the next c, then past it by skip units.
    template <typename Units>
    bool seek(const Units &u, char32_t c, State next, std::size_t skip = 0)
    {
        const std::size_t at = u.find(c, m_pos);
        if (at == npos) {
            m_pos = u.size();
            return false;
        }
        if (next == State::Markup)
            m_tag = at;
        m_pos = at + skip;
        m_state = next;
        return true;
    }

    // Past the next closing text; comments and instructions inside a document type
    // declaration go back to it.
    template <typename Units> bool seekPast(const Units &u, std::string_view text)
    {
        for (std::size_t i = u.find(static_cast<unsigned char>(text[0]), m_pos); i != npos;
             i = u.find(static_cast<unsigned char>(text[0]), i + 1)) {
            if (i + text.size() > u.size()) {
                m_pos = i;
                return false;
            }
            if (startsWith(u, i, text)) {
                m_pos = i + text.size();
                const bool inDoctype =
                    m_state == State::DoctypeComment || m_state == State::DoctypeInstruction;
                m_state = inDoctype ? State::Doctype : State::Text;
                return true;
            }
        }
        m_pos = u.size();
        return false;
    }

    template <typename Units> bool open(const Units &u)
    {
        if (u.size() - m_tag < kLongestOpening)
            return false;
        m_state = startsWith(u, m_tag, "<!--")        ? State::Comment
                  : startsWith(u, m_tag, "<![CDATA[") ? State::CData
                  : startsWith(u, m_tag, "<?")        ? State::Instruction
                  : startsWith(u, m_tag, "<!")        ? State::Doctype
                  : startsWith(u, m_tag, "</")        ? State::EndTag
                                                      : State::StartTag;
        switch (m_state) {
        case State::Comment:
            m_pos = m_tag + 4;
            break;
        case State::CData:
            m_pos = m_tag + 9;
            break;
        case State::StartTag:
            m_pos = m_tag + 1;
            m_attributes = 0;
            break;
        default: // "<?", "<!" and "</"
            m_pos = m_tag + 2;
            m_brackets = 0;
            break;
        }
        return true;
    }

    // The internal subset may hold quoted texts, comments and instructions with ">" in
    // them.
    template <typename Units> bool doctype(const Units &u)
    {
        for (; m_pos < u.size(); ++m_pos) {
            const char32_t c = u[m_pos];
            if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::DoctypeQuote;
                ++m_pos;
                return true;
            }
            if (c == '<') {
                if (u.size() - m_pos < 4)
                    return false;
                if (startsWith(u, m_pos, "<!--")) {
                    m_state = State::DoctypeComment;
                    m_pos += 4;
                    return true;
                }
                if (startsWith(u, m_pos, "<?")) {
                    m_state = State::DoctypeInstruction;
                    m_pos += 2;
                    return true;
                }
            } else if (c == '[') {
                ++m_brackets;
            } else if (c == ']') {
                --m_brackets;
            } else if (c == '>' && m_brackets <= 0) {
                m_state = State::Text;
                ++m_pos;
                return true;
            }
        }
        return false;
    }

    // Each "=" outside a quoted value starts one attribute.
    template <typename Units> bool startTag(const Units &u)
    {
        for (; m_pos < u.size(); ++m_pos) {
            const char32_t c = u[m_pos];
            if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::StartTagQuote;
                ++m_pos;
                return true;
            }
            if (c == '=' && ++m_attributes > kMaxAttributesPerTag) {
                m_state = State::Cut;
                return false;
            }
            if (c == '>') {
                m_state = State::Text;
                ++m_pos;
                return true;
            }
        }
        return false;
    }

    State m_state = State::Text;
    std::size_t m_pos = 0; // the next unit to look at
    std::size_t m_tag = 0; // the "<" of the markup the scan is in
    std::size_t m_attributes = 0;
    int m_brackets = 0;
    char32_t m_quote = 0;
};

// The bytes of a source as libxml2 asks for them, cut before the first start tag with too
// many attributes. Only what the guard has passed is handed out: the bytes of a start tag
// wait until the tag has ended or has proved to carry too many attributes.
class GuardedInput
{
public:
    GuardedInput(XmlSource &source, std::size_t chunkSize)
        : m_source(source), m_chunkSize(std::max<std::size_t>(chunkSize, 1)), m_buffer(m_chunkSize)
    {}

    /// True when the source holds no bytes at all.
    /// True when the bytes were cut before a start tag with too many attributes.
    bool Cut() const { return m_guard.Cut(); }

    bool Empty()
    {
        while (m_next == m_released && !m_finished)
            refill();
        return m_total == 0;
    }

    /// As many bytes as asked while there are any, like the text in memory: libxml2 then
    /// sees the same reads from a file as from memory, whatever the size of the pieces.
    std::size_t Read(char *out, std::size_t length)
    {
        std::size_t copied = 0;
        while (copied < length) {
            if (m_next == m_released) {
                if (m_finished)
                    break;
                refill();
                continue;
            }
            const std::size_t count = std::min(length - copied, m_released - m_next);
            std::memcpy(out + copied, m_buffer.data() + m_next, count);
            m_next += count;
            copied += count;
        }
        return copied;
    }

private:
    enum class Layout { Unknown, Bytes, Utf16LE, Utf16BE };

    void refill()
    {
        // What the guard still holds moves to the front; everything before it is handed out.
        std::memmove(m_buffer.data(), m_buffer.data() + m_released, m_filled - m_released);
        m_base += m_released;
        m_filled -= m_released;
        m_next = m_released = 0;
        if (m_filled == m_buffer.size())
            m_buffer.resize(2 * m_buffer.size()); // a start tag longer than the buffer
        // Never more than a piece at a time, also once the buffer has grown: the pieces end
        // where they would without the tag that made it grow.
        const std::size_t room =
            std::min({m_buffer.size() - m_filled, m_chunkSize, kMaxXmlBytes - (m_base + m_filled)});
        const std::size_t got = room == 0 ? 0 : m_source.Read(m_buffer.data() + m_filled, room);
        m_filled += got;
        m_total += got;
        m_atEnd = got == 0;
        scan();
    }

    void scan()
    {
        if (m_layout == Layout::Unknown) {
            if (m_filled < 4 && !m_atEnd)
                return;
            detectLayout();
        }
        if (m_layout == Layout::Bytes) {
            m_guard.Advance(HeldBytes{m_buffer.data(), m_base, m_base + m_filled});
        } else {
            // The units begin after the byte-order mark, which only the first piece holds.
            const std::size_t from = std::max(m_base, m_skip);
            m_guard.Advance(HeldUtf16{m_buffer.data() + (from - m_base), (from - m_skip) / 2,
                                      (m_base + m_filled - m_skip) / 2,
                                      m_layout == Layout::Utf16LE});
        }
        if (m_guard.Cut()) {
            m_filled = m_released = byteOf(m_guard.CutUnit()) - m_base;
            m_finished = true;
        } else if (m_atEnd) {
            m_released = m_filled;
            m_finished = true;
        } else {
            m_released = byteOf(m_guard.HeldFrom()) - m_base;
        }
    }

    // UTF-16 by its byte-order mark or by "<?" written in it; otherwise one byte per
    // character in what matters to the guard ("<", "=", quotes), as in UTF-8 and Latin-1.
    void detectLayout()
    {
        const auto byteAt = [&](std::size_t i) {
            return i < m_filled ? static_cast<unsigned char>(m_buffer[i]) : 0x100;
        };
        const bool bomLE = byteAt(0) == 0xFF && byteAt(1) == 0xFE;
        const bool bomBE = byteAt(0) == 0xFE && byteAt(1) == 0xFF;
        const bool bareLE =
            byteAt(0) == '<' && byteAt(1) == 0 && byteAt(2) == '?' && byteAt(3) == 0;
        const bool bareBE =
            byteAt(0) == 0 && byteAt(1) == '<' && byteAt(2) == 0 && byteAt(3) == '?';
        m_layout = bomLE || bareLE   ? Layout::Utf16LE
                   : bomBE || bareBE ? Layout::Utf16BE
                                     : Layout::Bytes;
        m_skip = bomLE || bomBE ? 2 : 0;
    }

    std::size_t byteOf(std::size_t unit) const
    {
        return m_layout == Layout::Bytes ? unit : m_skip + 2 * unit;
    }

    XmlSource &m_source;
    std::size_t m_chunkSize;
    std::vector<char> m_buffer;
    std::size_t m_base = 0;     // the place of m_buffer[0] in the text
    std::size_t m_next = 0;     // in m_buffer: the next byte for libxml2
    std::size_t m_released = 0; // in m_buffer: the end of what the guard has passed
    std::size_t m_filled = 0;   // in m_buffer: the end of what was read
    std::size_t m_total = 0;
    bool m_atEnd = false;
    bool m_finished = false; // everything to hand out is released
    Layout m_layout = Layout::Unknown;
    std::size_t m_skip = 0; // the byte-order mark
    StreamingGuard m_guard;
};

struct SourceInput
{
    GuardedInput bytes;
    ReaderState *state;
};

// A failure of the source ends the reading like one of the handler: no event follows, and
// the exception is passed on once libxml2 has cleaned up. libxml2 is not stopped from here:
// that frees the input buffer it is filling; the failed read ends its input instead.
int readSource(void *context, char *buffer, int length)
{
    auto &input = *static_cast<SourceInput *>(context);
    try {
        return static_cast<int>(
            input.bytes.Read(buffer, static_cast<std::size_t>(std::max(length, 0))));
    } catch (...) {
        input.state->error = std::current_exception();
        input.state->stopped = true;
        return -1;
    }
}

// libxml2 over the bytes the guard hands out, piece by piece as from a file.
XmlReadResult parse(SourceInput &input, XmlEventHandler &handler, XmlReadStop *stop)
{
    const QuietGenericErrors quiet;
    ReaderState &s = *input.state;
    s.handler = &handler;
    xmlParserCtxtPtr ctxt = xmlCreateIOParserCtxt(nullptr, nullptr, readSource, nullptr, &input,
                                                  XML_CHAR_ENCODING_NONE);
    if (!ctxt)
        return XmlReadResult::Malformed;
    s.context = ctxt;
    // XML_PARSE_HUGE lifts the 10 MB cap on one text or CDATA section (a description with
    // an embedded image passes it), which otherwise ended the reading there and lost every
    // later entry. The caps it lifts guard entity expansion, and no declared entity is
    // ever expanded here; nesting stays limited (2048 levels).
    xmlCtxtUseOptions(ctxt,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    auto *sax = static_cast<xmlSAXHandler *>(xmlMalloc(sizeof(xmlSAXHandler)));
    *sax = makeHandler();
    xmlFree(ctxt->sax);
    ctxt->sax = sax;
    ctxt->userData = &s;
    // Without replacement libxml2 hands attribute values to SAX1 with "&amp;" turned
    // into "&#38;" for a tree builder to decode later. getEntity answers from our table
    // only, never from the document's declarations, so replacing loads nothing.
    ctxt->replaceEntities = 1;
    ctxt->loadsubset = 0;
    ctxt->validate = 0;
    ctxt->keepBlanks = 1;

    xmlParseDocument(ctxt);
    const bool wellFormed = ctxt->wellFormed != 0;
    // An internal subset with entity declarations makes libxml2 build a stand-in
    // document to hold them, even for SAX events; the context does not free it.
    if (ctxt->myDoc) {
        xmlFreeDoc(ctxt->myDoc);
        ctxt->myDoc = nullptr;
    }
    xmlFreeParserCtxt(ctxt);

    if (s.error)
        std::rethrow_exception(s.error);
    if (s.stopped && handler.StopRequested())
        return XmlReadResult::Stopped;
    if (wellFormed && !s.stopped)
        return XmlReadResult::Complete;
    if (stop) {
        *stop = s.stopPlace;
        if (input.bytes.Cut()) {
            stop->reason =
                "Start tag with more than " + std::to_string(kMaxAttributesPerTag) + " attributes";
            ExplainTooManyAttributes(*stop);
        } else if (stop->reason.empty()) {
            stop->reason = "Document is not well-formed";
            ExplainNotWellFormed(*stop);
        }
    }
    return XmlReadResult::Malformed;
}

} // namespace

std::string_view LookupEntity(std::string_view name)
{
    EntityTable &table = entityTable();
    const int index = table.find(name);
    return index < 0 ? std::string_view{}
                     : std::string_view(table.values[static_cast<std::size_t>(index)]);
}

namespace {
XmlReadResult readFrom(XmlSource &source, XmlEventHandler &handler, std::size_t chunkSize,
                       XmlReadStop *stop, const RepairedXml *repaired);
} // namespace

XmlReadResult ReadXml(std::string_view data, XmlEventHandler &handler, XmlReadStop *stop)
{
    // Piece by piece, as from a file, instead of all of it into libxml2's own buffer first:
    // a large feed is not held twice, and the type detection, which stops at the root
    // element, never touches the rest. The events do not depend on the size of the pieces,
    // so they are as small as suits a text in memory, and a short text gets a buffer of its
    // own size: setting up a megabyte for every short text cost far more than reading it.
    MemorySource source(data);
    return ReadXml(source, handler, std::min(data.size(), kMemoryPieceSize), stop);
}

XmlReadResult ReadXml(XmlSource &source, XmlEventHandler &handler, std::size_t chunkSize,
                      XmlReadStop *stop)
{
    return readFrom(source, handler, chunkSize, stop, nullptr);
}

XmlReadResult ReadRepairedXml(const RepairedXml &repaired, XmlEventHandler &handler,
                              XmlReadStop *stop)
{
    MemorySource source(repaired.text);
    XmlReadStop own;
    const XmlReadResult result =
        readFrom(source, handler, std::min(repaired.text.size(), kMemoryPieceSize),
                 stop ? stop : &own, &repaired);
    if (result == XmlReadResult::Malformed && stop) {
        repaired.MapPlace(stop->line, stop->column);
        // A line the reason names is one of the file too.
        if (stop->explanation && stop->arguments.size() >= 2 &&
            std::string_view(stop->explanation).find("%2") != std::string_view::npos &&
            !stop->arguments[1].empty() &&
            std::all_of(stop->arguments[1].begin(), stop->arguments[1].end(),
                        [](char c) { return c >= '0' && c <= '9'; }))
            stop->arguments[1] =
                std::to_string(repaired.MapLine(std::atoi(stop->arguments[1].c_str())));
        if (repaired.text.size() > 0)
            stop->offset = stop->offset * repaired.fileSize / repaired.text.size();
    }
    return result;
}

namespace {
XmlReadResult readFrom(XmlSource &source, XmlEventHandler &handler, std::size_t chunkSize,
                       XmlReadStop *stop, const RepairedXml *repaired)
{
    initLibxml();
    ReaderState s;
    s.repaired = repaired;
    SourceInput input{GuardedInput(source, chunkSize), &s};
    if (input.bytes.Empty()) {
        if (stop) {
            *stop = XmlReadStop();
            stop->line = 1;
            stop->column = 1;
            stop->reason = "Document is empty";
            ExplainEmptyDocument(*stop);
        }
        return XmlReadResult::Malformed;
    }
    const XmlReadResult result = parse(input, handler, stop);
    // What was mended before the end of a complete reading took effect, wherever libxml2
    // stood last.
    if (result == XmlReadResult::Complete && repaired) {
        while (s.nextRepair < repaired->repairs.size())
            handler.Repaired(repaired->repairs[s.nextRepair++]);
    }
    return result;
}
} // namespace

} // namespace castrel
