// A streaming XML reader on libxml2 with the reading rules of feed files: names as
// written (prefix included, undeclared prefixes allowed), the HTML Latin-1 entity names,
// comments and CDATA delivered as text, no DTD or external entity ever loaded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace castrel {

struct XmlAttribute
{
    std::string_view name;
    std::string_view value;
};

/// Receives the events of ReadXml. A handler may call StopReading() from any event.
class XmlEventHandler
{
public:
    virtual ~XmlEventHandler() = default;
    virtual void StartElement(std::string_view name, const XmlAttribute *attributes,
                              std::size_t count) = 0;
    virtual void EndElement() = 0;
    /// Character data, CDATA sections and comments alike.
    virtual void Characters(std::string_view text) = 0;
    virtual void ProcessingInstruction(std::string_view target, std::string_view data) = 0;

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

/// Reads an XML text from its start; events before a well-formedness error stay delivered.
/// Exceptions thrown by the handler are passed on after the reader has cleaned up.
XmlReadResult ReadXml(std::string_view data, XmlEventHandler &handler);

/// The character (UTF-8) of an entity name: the XML five and the HTML Latin-1 names,
/// exact match first, otherwise ignoring letter case. Empty when unknown.
std::string_view LookupEntity(std::string_view name);

} // namespace castrel
