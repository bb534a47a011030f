// Mends the faults that feeds in the wild commonly have so that their text becomes
// well-formed XML: a bare "&", HTML entity names, characters XML forbids, mistyped or
// missing end tags, a file that ends early, entities of the file's own DTD, a file in
// another encoding than UTF-8 that does not say so. Each change is recorded with its
// place in the file; what cannot be mended safely is left for the reader to stop at.
#pragma once

#include "xml_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// What kind of fault a repair mended.
enum class XmlRepairKind : std::uint8_t {
    Ampersand,          ///< "&" that starts no reference → "&amp;"
    HtmlEntity,         ///< an HTML entity name → its character
    ForbiddenCharacter, ///< a character XML forbids, or a reference to one → removed
    LessThan,           ///< "<" that starts no markup → "&lt;"
    CDataEnd,           ///< "]]>" in text → "]]&gt;"
    EndTag,             ///< an end tag that is a typo of the open element's name
    MissingEndTag,      ///< end tags missing before the end tag of an element further out
    FileEnd,            ///< the file ends with elements open: they are closed
    DtdEntity,          ///< an entity of the file's internal DTD, expanded
    Encoding,           ///< no declared encoding and not UTF-8: read in the detected one
};

/// One change the repairing reader made, at its place in the file as it was.
struct XmlRepair
{
    XmlRepairKind kind = XmlRepairKind::Ampersand;
    int line = 0;      ///< 1-based
    int column = 0;    ///< 1-based, in characters of the line
    std::string found; ///< what stood there ("&hellip;", "</langauge>", "U+0001")
    std::string made;  ///< what was made of it; empty when it was removed
    /// For the reader: where the change lies in the mended text.
    std::uint64_t offset = 0;

    /// What kind of fault it was, in German (collected for translation under "XmlRepair").
    const char *Explanation() const;
};

/// The German words of a kind (a marked literal, context "XmlRepair").
const char *RepairExplanation(XmlRepairKind kind);
/// What stood there and what was made of it, for a list: an empty text has German words
/// of its own ("(entfernt)", "(Dateiende)"; marked literals, context "XmlRepair").
const char *RepairEmptyText(XmlRepairKind kind, bool found);
std::string RepairFoundText(const XmlRepair &repair);
std::string RepairMadeText(const XmlRepair &repair);

/// How far the expansion of a file's own entities may go, in bytes of text made, before it
/// counts as an expansion bomb and the reading stops there.
inline constexpr std::size_t kMaxEntityExpansion = 4u << 20;

/// What an encoding detection found in a text that declares none and is no UTF-8.
struct DetectedEncoding
{
    std::string name; ///< as iconv knows it, e.g. "WINDOWS-1251"
    /// False where the detector had little to go on or its answer did not fit all bytes:
    /// an interface asks then.
    bool sure = false;
    /// Encodings that decode the whole text, the detected one first.
    std::vector<std::string> candidates;
};

/// A text mended into well-formed XML (as far as it can be), UTF-8 throughout.
struct RepairedXml
{
    std::string text;
    std::vector<XmlRepair> repairs; ///< in the order of the text
    /// Set when the text was read in another encoding than UTF-8 without saying so.
    std::optional<DetectedEncoding> detected;
    /// Where reading has to stop although the text goes on or was closed by the repair: the
    /// file ends early, an entity expands too far, the declared encoding is unknown. The
    /// mended text ends there, with the open elements closed.
    std::optional<XmlReadStop> stop;
    /// The names of the elements closed at the end of a file that ended early, outermost first.
    std::vector<std::string> closedAtEnd;

    /// Turns a place in the mended text (line and column, 1-based) into the file's place.
    void MapPlace(int &line, int &column) const;
    /// A line of the mended text as the file's line.
    int MapLine(int line) const;

    // Offsets of the mended text and the decoded file that correspond, in order.
    struct Anchor
    {
        std::size_t out;
        std::size_t in;
    };
    std::vector<Anchor> anchors;
    std::vector<std::size_t> inLineStarts;  ///< offsets of the decoded file's lines
    std::vector<std::size_t> outLineStarts; ///< offsets of the mended text's lines
    std::string decoded;                    ///< the file in UTF-8, for counting columns
    std::uint64_t fileSize = 0;
};

/// Mends the bytes of an XML file. encoding, when given, is the encoding to read the bytes
/// in, whatever they declare (a user's choice).
RepairedXml RepairXml(std::string_view bytes, const std::string &encoding = {});

/// The character (UTF-8) of an HTML5 entity name written with its semicolon (the name
/// without it), exact letter case; empty when HTML has no such name.
std::string_view LookupHtmlEntity(std::string_view name);

/// The text in UTF-8 when every byte decodes in the encoding (an iconv name).
std::optional<std::string> DecodeToUtf8(std::string_view bytes, const std::string &encoding);

/// The encoding the declaration at the start of the bytes names when no reader knows it.
std::optional<std::string> UnknownDeclaredEncoding(std::string_view bytes);

/// Whether iconv knows the encoding name.
bool EncodingKnown(const std::string &encoding);

/// ReadXml on a mended text: the handler's Repaired() hears of each repair where it lies in
/// the text, and a stop is given at the file's place. Repairs after a stop did not take effect
/// and are left out of what the handler hears.
XmlReadResult ReadRepairedXml(const RepairedXml &repaired, XmlEventHandler &handler,
                              XmlReadStop *stop = nullptr);

} // namespace castrel
