// A streaming XML reader on libxml2 with the reading rules of feed files: names as
// written (prefix included, undeclared prefixes allowed), the HTML Latin-1 entity names,
// comments and CDATA delivered as text, no DTD or external entity ever loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

struct XmlAttribute
{
    std::string_view name;
    std::string_view value;
};

struct XmlRepair;

/// Receives the events of ReadXml. A handler may call StopReading() from any event.
class XmlEventHandler
{
public:
    virtual ~XmlEventHandler() = default;
    virtual void StartElement(std::string_view name, const XmlAttribute *attributes,
                              std::size_t count) = 0;
    virtual void EndElement() = 0;
    /// Character data, and CDATA sections and comments where the handler does not take
    /// them apart.
    virtual void Characters(std::string_view text) = 0;
    /// A CDATA section's text (possibly in several pieces); by default character data.
    virtual void CData(std::string_view text) { Characters(text); }
    /// A comment inside the root element; by default character data.
    virtual void Comment(std::string_view text) { Characters(text); }
    /// A comment before or after the root element; by default passed over.
    virtual void CommentBesideRoot(std::string_view) {}
    virtual void ProcessingInstruction(std::string_view target, std::string_view data) = 0;
    /// A fault of the text that was mended, where it lies among the events: an HTML entity
    /// name the reader knows, or a repair of a mended text (ReadRepairedXml).
    virtual void Repaired(const XmlRepair &) {}

    void StopReading() { m_stop = true; }
    bool StopRequested() const { return m_stop; }

private:
    bool m_stop = false;
};

enum class XmlReadResult {
    Complete,  ///< the whole text was well-formed
    Malformed, ///< reading ended at a well-formedness error
    Stopped,   ///< the handler stopped it
};

/// Where and why reading ended at a well-formedness or encoding error.
struct XmlReadStop
{
    int line = 0;   ///< 1-based
    int column = 0; ///< 1-based, in characters of the line
    /// How many bytes of the text came before the error (about: libxml2 reads ahead a little).
    std::uint64_t offset = 0;
    std::string reason; ///< libxml2's words, on one line
    /// The reason in this program's words where it has them: a German template ("%1" … for
    /// the arguments, collected for translation under "XmlReadStop"), else null.
    const char *explanation = nullptr;
    std::vector<std::string> arguments;

    /// The reason in German: the explanation filled in, else libxml2's words.
    std::string Explained() const;
};

/// The most attributes one start tag may carry; real feeds use a handful. A tag with more
/// ends the reading before it, as a well-formedness error does: libxml2 would take minutes
/// over one with hundreds of thousands.
inline constexpr std::size_t kMaxAttributesPerTag = 256;

/// Reads an XML text from its start; events before a well-formedness error stay delivered.
/// Exceptions thrown by the handler are passed on after the reader has cleaned up.
/// With stop, a Malformed result says there where reading ended.
XmlReadResult ReadXml(std::string_view data, XmlEventHandler &handler, XmlReadStop *stop = nullptr);

/// Hands out the bytes of an XML text in order, as a file does.
class XmlSource
{
public:
    virtual ~XmlSource() = default;
    /// Copies up to size of the next bytes into buffer and returns how many. 0 means the
    /// end, and every later call returns 0 again. Raises when the bytes cannot be read.
    virtual std::size_t Read(char *buffer, std::size_t size) = 0;
    /// Goes back to the first byte, for a second reading; false where the source cannot.
    virtual bool Restart() { return false; }
};

/// How much of a source the reader holds at a time: large enough that a file is read with
/// few system calls, small beside a large feed, whose text is thus never held whole.
inline constexpr std::size_t kXmlReadChunkSize = 1u << 20;

/// ReadXml on the bytes of a source, with the same events and result as on all of them in
/// one piece. Holds about chunkSize bytes at a time (more only for a start tag longer than
/// that) and reads no further than the reading needs. An exception of the source is passed
/// on like one of the handler.
XmlReadResult ReadXml(XmlSource &source, XmlEventHandler &handler,
                      std::size_t chunkSize = kXmlReadChunkSize, XmlReadStop *stop = nullptr);

/// The character (UTF-8) of an entity name: the XML five and the HTML Latin-1 names,
/// exact match first, otherwise ignoring letter case. Empty when unknown.
std::string_view LookupEntity(std::string_view name);

} // namespace castrel
