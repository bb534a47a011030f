#include "xml_reader.h"

#include "xml_guard.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>
#include <exception>
#include <mutex>
#include <vector>

namespace castrel {

namespace {

// HTML 4 Latin-1 entity names for the codes 160 to 255, in code order.
constexpr std::array<const char *, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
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

    template <typename F> void deliver(F &&f)
    {
        // After a well-formedness error libxml2 still hands out character data (its
        // fast text path ignores disableSAX) but no more element events: that text
        // would land in whatever element was open at the error.
        if (stopped || context->disableSAX)
            return;
        try {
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

ReaderState &state(void *ctx) { return *static_cast<ReaderState *>(ctx); }

std::string_view view(const xmlChar *s)
{
    return s ? std::string_view(reinterpret_cast<const char *>(s)) : std::string_view{};
}

xmlEntityPtr onGetEntity(void *ctx, const xmlChar *name)
{
    EntityTable &table = entityTable();
    const int index = table.find(view(name));
    if (index < 0)
        return nullptr;
    const bool inAttribute = state(ctx).context->instate == XML_PARSER_ATTRIBUTE_VALUE;
    return &(inAttribute ? table.attributeEntities : table.entities)[static_cast<std::size_t>(index)];
}

void onStartElement(void *ctx, const xmlChar *name, const xmlChar **atts)
{
    ReaderState &s = state(ctx);
    s.attributes.clear();
    for (const xmlChar **a = atts; a && a[0]; a += 2)
        s.attributes.push_back({view(a[0]), view(a[1])});
    ++s.depth;
    s.deliver([&] { s.handler->StartElement(view(name), s.attributes.data(), s.attributes.size()); });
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
        s.handler->Characters(
            std::string_view(reinterpret_cast<const char *>(text), static_cast<std::size_t>(length)));
    });
}

void onComment(void *ctx, const xmlChar *text)
{
    ReaderState &s = state(ctx);
    if (s.depth > 0)
        s.deliver([&] { s.handler->Characters(view(text)); });
}

void onProcessingInstruction(void *ctx, const xmlChar *target, const xmlChar *data)
{
    ReaderState &s = state(ctx);
    s.deliver([&] { s.handler->ProcessingInstruction(view(target), view(data)); });
}

// An entity that no table names: libxml2 reports it here when the document has a
// DTD; it is as malformed as without one.
void onReference(void *ctx, const xmlChar *)
{
    ReaderState &s = state(ctx);
    s.stop();
}

void ignoreMessage(void *, const char *, ...) {}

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
    h.cdataBlock = onCharacters;
    h.comment = onComment;
    h.processingInstruction = onProcessingInstruction;
    h.reference = onReference;
    h.warning = ignoreMessage;
    h.error = ignoreMessage;
    h.fatalError = ignoreMessage;
    h.initialized = 1; // plain (non-namespace) events: names exactly as written
    return h;
}

std::once_flag libxmlInit;

struct MemorySource
{
    const char *next;
    std::size_t left;
};

int readMemory(void *context, char *buffer, int length)
{
    auto &source = *static_cast<MemorySource *>(context);
    const std::size_t count = std::min(source.left, static_cast<std::size_t>(length < 0 ? 0 : length));
    std::memcpy(buffer, source.next, count);
    source.next += count;
    source.left -= count;
    return static_cast<int>(count);
}

} // namespace

std::string_view LookupEntity(std::string_view name)
{
    EntityTable &table = entityTable();
    const int index = table.find(name);
    return index < 0 ? std::string_view{} : std::string_view(table.values[static_cast<std::size_t>(index)]);
}

XmlReadResult ReadXml(std::string_view data, XmlEventHandler &handler)
{
    std::call_once(libxmlInit, [] {
        xmlInitParser();
        entityTable();
    });
    if (data.empty())
        return XmlReadResult::Malformed;
    if (data.size() > static_cast<std::size_t>(INT32_MAX))
        data = data.substr(0, INT32_MAX);
    data = data.substr(0, GuardedXmlLength(data)); // before a tag libxml2 would crawl through

    const QuietGenericErrors quiet;
    ReaderState s;
    s.handler = &handler;
    // libxml2 reads the text piece by piece, as from a file, instead of copying all of it
    // into its own buffer first: a large feed is not held twice, and the type detection,
    // which stops at the root element, never touches the rest.
    MemorySource source{data.data(), data.size()};
    xmlParserCtxtPtr ctxt = xmlCreateIOParserCtxt(nullptr, nullptr, readMemory, nullptr,
                                                  &source, XML_CHAR_ENCODING_NONE);
    if (!ctxt)
        return XmlReadResult::Malformed;
    s.context = ctxt;
    // XML_PARSE_HUGE lifts the 10 MB cap on one text or CDATA section (a description with
    // an embedded image passes it), which otherwise ended the reading there and lost every
    // later entry. The caps it lifts guard entity expansion, and no declared entity is
    // ever expanded here; nesting stays limited (2048 levels).
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                XML_PARSE_HUGE);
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
    return wellFormed && !s.stopped ? XmlReadResult::Complete : XmlReadResult::Malformed;
}

} // namespace castrel
