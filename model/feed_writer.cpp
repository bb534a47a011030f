/*
 * Turns a feed and its entries into an XML write tree for RSS 2.0, podcast, 0.91 or 0.92, weaving
 * the parts kept from a read file back in beside the model's fields. A build calls BeginDocument
 * first, then writes the channel's fields, and last registers a callback that builds the entries
 * one at a time while the document is being written. The current document, the kept list with its
 * parent path, and the entry index are shared state that the helpers read, so each nested element
 * has to move the parent path down and back again. Texts made on the way are stored in
 * m_generatedTexts, because the tree may refer to them until they are written. With tracking on,
 * written kept places, undeclared prefixes and clashing attributes are recorded as well.
 */
#include "feed_writer.h"

#include "feed_dates.h"
#include "text_rules.h"
#include "xmlio/feed_error.h"

#include <algorithm>
#include <array>

namespace castrel {

const char *const kPodcastNamespace = "http://www.itunes.com/dtds/podcast-1.0.dtd";
const char *const kAtomNamespace = "http://www.w3.org/2005/Atom";
const char *const kContentNamespace = "http://purl.org/rss/1.0/modules/content/";
const char *const kPodcastIndexNamespace = "https://podcastindex.org/namespace/1.0";
const char *const kXmlDeclaration = "version=\"1.0\" encoding=\"UTF-8\"";
const char *const kSelfLinkType = "application/rss+xml";
const char *const kChaptersType = "application/json+chapters";
// These three are markers found in a kept place's Text, not text to write. AddGuid and
// statedFlagText translate them, so that an attribute left out, an attribute stated empty and an
// element stated empty can be told apart from a place with no Text at all.
const char *const kPermaLinkUnstated = "isPermaLink unstated";
const char *const kFlagElementEmpty = "element empty";
const char *const kPermaLinkEmpty = "isPermaLink empty";
// These four are paths for KeptParts.Find and name a position around or inside the root. "rss"
// does double duty: its attributes go on the root element, and its nodes are written behind the
// channel.
const char *const kKeptBeforeRoot = "before rss";
const char *const kKeptInRootBeforeChannel = "rss before channel";
const char *const kKeptInRoot = "rss";
const char *const kKeptAfterRoot = "after rss";

// An absent isPermaLink means true in RSS, and a text that trims to nothing is treated the same
// way; any other text is judged by FlagFromText.
bool PermaLinkFromText(std::string_view text)
{
    return TrimControl(text).empty() || FlagFromText(text);
}
// Marker in the Text of the kept "image" place. It lets BuildRss20 write an image element although
// the feed has no ImageURL.
const char *const kImageWithoutAddress = "url unstated";

namespace {
// Indexed by the hour, so it needs one entry for each of the 24 values AddSkipTimes runs through.
// Being static, the texts outlive any document that refers to them.
constexpr std::array<const char *, 24> kHourTexts = {
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
    "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
// The position in a kept path's "[n]" (1 without one; 0 for anything else).
std::uint32_t positionOf(std::string_view suffix)
{
    if (suffix.empty())
        return 1;
    // The shortest valid suffix is "[1]", three characters. A deeper path leaves a rest such as
    // "/itunes:name", which fails here and yields 0, a position no lookup asks for.
    if (suffix.size() < 3 || suffix.front() != '[' || suffix.back() != ']')
        return 0;
    std::uint32_t value = 0;
    for (const char c : suffix.substr(1, suffix.size() - 2)) {
        // The limit is tested before the multiplication: a value of at most 100000000 grows to at
        // most 1000000009, which still fits 32 bits. "[12]" goes 0, 1, 12; "[1x]" gives 0.
        if (c < '0' || c > '9' || value > 100000000)
            return 0;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}
} // namespace

FeedWriter::FeedWriter(const TFeed &feed, const TFeedItemClass &items)
    : m_feed(feed), m_items(items)
{}

// Writes the text and at once merges the kept attributes and nodes of the first place of that name
// below the current parent. An element with attributes from the model goes through MakeElement
// instead, so that those are set before the kept ones are compared with them.
XmlNodeId FeedWriter::AddElement(std::string_view name, std::string_view text, XmlNodeId parent)
{
    const XmlNodeId element = MakeElement(name, text, parent);
    Keep(element, name);
    return element;
}

// Leaves the kept parts to the caller. An empty text adds no text node, so the element stays
// without content.
XmlNodeId FeedWriter::MakeElement(std::string_view name, std::string_view text, XmlNodeId parent)
{
    const XmlNodeId element = m_doc->AddElement(name, parent);
    const std::string_view safe = XmlSafe(text);
    if (!safe.empty())
        m_doc->AddText(element, safe);
    return element;
}

XmlNodeId FeedWriter::AddCDATAElement(std::string_view name, std::string_view text,
                                      XmlNodeId parent)
{
    // The text is trimmed and cleaned before the search below, so the check sees exactly what
    // would be written.
    const std::string_view trimmedText = XmlSafe(TrimControl(text));
    // "]]>" would end the section early and spill the rest into the markup. The error is raised
    // before the element is added, so no half-made element stays in the tree.
    if (trimmedText.find("]]>") != std::string_view::npos)
        throw EFeedError(FeedErrorCode::CDataEnd, {});
    const XmlNodeId element = m_doc->AddElement(name, parent);
    m_doc->AddCData(element, trimmedText);
    Keep(element, name);
    return element;
}

// Returns the caller's own view when there is nothing to remove, which costs no copy. Otherwise
// the cleaned copy lives in m_generatedTexts, and the view holds only until BeginDocument clears
// that list or the next entry cuts it back.
std::string_view FeedWriter::XmlSafe(std::string_view text)
{
    if (FindXmlForbidden(text) == std::string_view::npos)
        return text;
    m_generatedTexts.push_back(WithoutXmlForbidden(text));
    return m_generatedTexts.back();
}

// For values that come from the model or a file. The writer's own constants go straight to
// AddAttribute, as they need no cleaning.
void FeedWriter::AddModelAttribute(XmlNodeId element, std::string_view name, std::string_view value)
{
    m_doc->AddAttribute(element, name, XmlSafe(value));
}

// The two ways differ in more than form: the CDATA one trims the text and raises EFeedError on
// "]]>", the plain one does neither.
XmlNodeId FeedWriter::AddTextElement(std::string_view name, std::string_view text, XmlNodeId parent)
{
    return NeedsCDATA(text) ? AddCDATAElement(name, text, parent) : AddElement(name, text, parent);
}

// Resets the document and writes everything up to the root's attributes, then returns the root for
// the caller to add the channel to. It also settles the format flags that Carries and AddImage
// read, so a build has to call it before it writes any field.
XmlNodeId FeedWriter::BeginDocument(std::string_view version, bool rss20, bool podcast)
{
    // AddItems points m_doc at a part document while an entry is built; here it goes back to the
    // main one. The old tree is cleared before the generated texts its nodes may still refer to.
    m_doc = &m_document;
    m_doc->Clear();
    m_generatedTexts.clear();
    m_doc->AddProcessingInstruction("xml", kXmlDeclaration);
    const TFeed &feed = m_feed;
    if (!feed.StyleSheet.empty()) {
        // Held in a member because the instruction's data may be read when the document is
        // written, long after this call. A StyleSheet of "feed.xsl" becomes href="feed.xsl"
        // type="text/xsl".
        m_styleSheetData =
            "href=\"" + std::string(XmlSafe(feed.StyleSheet)) + "\" type=\"text/xsl\"";
        m_doc->AddProcessingInstruction("xml-stylesheet", m_styleSheetData);
    }
    KeepNodes(kNoNode, feed.KeptParts.Find(kKeptBeforeRoot));
    // The order of the calls gives the order in the file: nodes added without a parent before this
    // line precede the root, those added after it follow. The root's own children hang on its id
    // and can still come later.
    const XmlNodeId root = m_doc->AddElement("rss", kNoNode);
    KeepNodes(kNoNode, feed.KeptParts.Find(kKeptAfterRoot));
    // What the target format cannot carry of the kept parts: namespaces in RSS 0.91 and
    // 0.92 written from an RSS 2.0 feed or a podcast, the iTunes parts of a podcast in plain
    // RSS 2.0 (whose root declares no iTunes namespace, and whose writer leaves out the
    // podcast fields too). A file that was 0.91 or 0.92 already keeps whatever it carried.
    const bool fromOldFormat =
        feed.FeedType == TFeedType::xtRSS091 || feed.FeedType == TFeedType::xtRSS092;
    // Example: a feed of type xtPodcast written as "0.92" sets m_oldFormat and m_noNamespaces but
    // not m_noItunes, since dropping every prefix but xml already drops the iTunes names. The same
    // feed written as plain "2.0" sets m_noItunes alone, and its other namespaces stay.
    m_oldFormat = version != "2.0";
    m_noNamespaces = m_oldFormat && !fromOldFormat;
    m_noItunes = version == "2.0" && !podcast && feed.FeedType == TFeedType::xtPodcast;
    // A file may bind the iTunes address to a prefix of its own. From "xmlns:it" with that
    // address, substr(6) cuts off "xmlns:" and leaves "it", so that Carries drops "it:author" just
    // like "itunes:author".
    m_itunesPrefixes = {"itunes"};
    const KeptPlace *keptRoot = feed.KeptParts.Find("rss");
    if (keptRoot) {
        for (const KeptAttribute &a : keptRoot->Attributes) {
            if (NamePrefix(a.Name) == "xmlns" && a.Value == kPodcastNamespace)
                m_itunesPrefixes.push_back(a.Name.substr(6));
        }
    }
    // Set ahead of the kept attributes, so a kept "xmlns:itunes" finds the name taken and ends up
    // in m_collisions instead of on the root a second time.
    if (podcast)
        m_doc->AddAttribute(root, "xmlns:itunes", kPodcastNamespace);
    // The namespaces of the fields are declared before the version when used, or when the
    // file declared them (kept parts may use them): the same place on every save, and
    // never twice.
    std::vector<std::string_view> declared;
    // The file's declaration wins with its own value, even when no field uses the prefix, and is
    // noted in declared so that the loop over the kept attributes passes it by. Without one, the
    // writer's address is added only if used says a field needs it.
    auto declare = [&](std::string_view attribute, const char *uri, bool used) {
        if (keptRoot) {
            for (const KeptAttribute &a : keptRoot->Attributes) {
                if (a.Name == attribute) {
                    AddModelAttribute(root, a.Name, a.Value);
                    declared.push_back(attribute);
                    return;
                }
            }
        }
        if (used)
            m_doc->AddAttribute(root, attribute, uri);
    };
    if (rss20) {
        // The root is finished before any entry is built, so the entries have to be searched now
        // for a content:encoded to come. The loop ends at the first one found.
        bool showNotes = false;
        for (int i = 0; i < m_items.Count() && !showNotes; ++i)
            showNotes = !m_items.Items(i).ContentEncoded.empty();
        declare("xmlns:atom", kAtomNamespace, !feed.FeedURL.empty());
        declare("xmlns:content", kContentNamespace, showNotes);
        declare("xmlns:podcast", kPodcastIndexNamespace, podcast && WritesPodcastIndexTags());
    }
    m_doc->AddAttribute(root, "version", version);
    if (keptRoot) {
        if (m_trackKept)
            m_writtenPlaces.insert(keptRoot);
        for (const KeptAttribute &a : keptRoot->Attributes) {
            // Attributes that declare has already written are passed over first; otherwise they
            // would be reported as collisions below.
            const bool moved =
                std::find(declared.begin(), declared.end(), a.Name) != declared.end();
            // A name that is none (made by a program, not read) would break the file.
            if (moved || !Carries(a.Name) || !IsXmlName(a.Name))
                continue;
            // The writer's value stays and the kept one is only reported. A kept "version", for
            // example, ends here because the target version was set above.
            if (m_doc->HasAttribute(root, a.Name))
                m_collisions.push_back("channel: rss/@" + a.Name);
            else
                AddModelAttribute(root, a.Name, a.Value);
        }
    }
    if (m_trackKept) {
        // The prefixes that hold for the whole document: "xml" needs no declaration in XML, the
        // next four count only if the root really carries them, and the rest come from the file.
        // This has to follow the writing of the root's attributes and precede the first
        // CheckKeptNamespaces. A prefix listed twice does no harm, as the list is only searched.
        m_rootPrefixes = {"xml"};
        for (const char *prefix : {"itunes", "atom", "content", "podcast"}) {
            if (m_doc->HasAttribute(root, std::string("xmlns:") + prefix))
                m_rootPrefixes.emplace_back(prefix);
        }
        if (keptRoot) {
            for (const KeptAttribute &a : keptRoot->Attributes) {
                if (NamePrefix(a.Name) == "xmlns" && Carries(a.Name))
                    m_rootPrefixes.push_back(a.Name.substr(6));
            }
        }
        CheckKeptNamespaces(keptRoot, "channel: rss");
    }
    // Before the channel, which the build adds next.
    KeepNodes(root, feed.KeptParts.Find(kKeptInRootBeforeChannel));
    return root;
}

namespace {

// The address the writer gives a prefix of its own, null for the others.
const char *writerNamespace(std::string_view prefix)
{
    // Must agree with the addresses BeginDocument declares, since CheckKeptNamespaces reports any
    // kept declaration of these prefixes that differs from the one given here.
    if (prefix == "itunes")
        return kPodcastNamespace;
    if (prefix == "atom")
        return kAtomNamespace;
    if (prefix == "content")
        return kContentNamespace;
    if (prefix == "podcast")
        return kPodcastIndexNamespace;
    return nullptr;
}

// Looks for "xmlns:" plus the prefix among the attributes of this place alone, not of its parents.
// A null place declares nothing.
bool declaresPrefix(const KeptPlace *place, std::string_view prefix)
{
    if (!place)
        return false;
    for (const KeptAttribute &a : place->Attributes) {
        if (NamePrefix(a.Name) == "xmlns" && std::string_view(a.Name).substr(6) == prefix)
            return true;
    }
    return false;
}

} // namespace

// Adds to m_namespaceFaults and leaves the output as it is. It reports a default namespace, one of
// the writer's prefixes bound to another address, and an attribute prefix with no declaration.
// BeginDocument has to fill m_rootPrefixes first, or every prefix of the root would look
// undeclared.
void FeedWriter::CheckKeptNamespaces(const KeptPlace *place, const std::string &where)
{
    if (!place)
        return;
    // The record's own element may declare a prefix for the places inside it.
    const KeptPartList &record =
        m_currentItem < 0 ? m_feed.KeptParts : m_items.Items(m_currentItem).KeptParts;
    const KeptPlace *recordPlace = record.Find(m_currentItem < 0 ? "channel" : "item");
    for (const KeptAttribute &a : place->Attributes) {
        // Names that the target format drops, or that are no XML names, do not reach the file, so
        // they cannot be at fault there.
        if (!Carries(a.Name) || !IsXmlName(a.Name))
            continue;
        const std::string_view prefix = NamePrefix(a.Name);
        std::string reason;
        // RSS elements have no prefix and belong to no namespace. A plain xmlns would move the
        // element and the unprefixed ones inside it into one.
        if (a.Name == "xmlns") {
            reason = "ein Standard-Namensraum nähme den Elementen von RSS ihren";
        } else if (prefix == "xmlns") {
            // Only the four prefixes the writer uses itself are compared. "xmlns:atom" with a
            // foreign address is reported, while "xmlns:media" may stand for any address, as own
            // is then null.
            const std::string_view declared = std::string_view(a.Name).substr(6);
            const char *own = writerNamespace(declared);
            if (own && a.Value != own)
                reason = "erklärt \"" + std::string(declared) + "\" als \"" + a.Value +
                         "\" statt " + own;
        } else if (!prefix.empty() &&
                   std::find(m_rootPrefixes.begin(), m_rootPrefixes.end(), prefix) ==
                       m_rootPrefixes.end() &&
                   !declaresPrefix(place, prefix) && !declaresPrefix(recordPlace, prefix)) {
            reason = "das Präfix \"" + std::string(prefix) + "\" ist nirgends erklärt";
        }
        if (!reason.empty())
            m_namespaceFaults.push_back(where + "/@" + a.Name + " (" + reason + ")");
    }
}

// Decides whether the root declares the podcast prefix, so it has to cover each field that can
// produce such an element. A new tag that is missing here would be written with an undeclared
// prefix, unless the file declared it itself.
bool FeedWriter::WritesPodcastIndexTags() const
{
    const TFeed &feed = m_feed;
    if (!feed.PodcastGUID.empty() || feed.PodcastLocked || !feed.PodcastLockedOwner.empty() ||
        !feed.PodcastFundings.empty() || !feed.PodcastPersons.empty() ||
        !feed.PodcastLocation.IsEmpty() || !feed.PodcastTrailers.empty() ||
        !feed.PodcastLicense.IsEmpty() || !feed.PodcastMedium.empty() ||
        !feed.PodcastTxts.empty() || !feed.PodcastValue.IsEmpty() ||
        !feed.PodcastUpdateFrequency.IsEmpty() || !feed.PodcastPodroll.empty() ||
        !feed.PodcastPublisher.IsEmpty())
        return true;
    for (int i = 0; i < m_items.Count(); ++i) {
        const TFeedItem &item = m_items.Items(i);
        // A name or display text without its number writes no element (see AddPodcastNumber), so
        // on its own it does not call for the namespace.
        const bool seasonName = !item.PodcastSeasonName.empty() && !item.PodcastSeason.empty();
        const bool episodeDisplay =
            !item.PodcastEpisodeDisplay.empty() && !item.PodcastEpisode.empty();
        if (!item.PodcastTranscripts.empty() || !item.PodcastChaptersURL.empty() ||
            !item.PodcastPersons.empty() || !item.PodcastLocation.IsEmpty() || seasonName ||
            episodeDisplay || !item.PodcastSoundbites.empty() ||
            !item.PodcastAlternateEnclosures.empty() || !item.PodcastValue.IsEmpty() ||
            !item.PodcastLicense.IsEmpty() || !item.PodcastTxts.empty())
            return true;
    }
    return false;
}

// With an empty field the kept attributes and nodes of that element are not written either;
// UnwrittenKeptPlaces then lists their place.
void FeedWriter::AddOptional(std::string_view name, const std::string &text, XmlNodeId parent)
{
    if (!text.empty())
        AddElement(name, text, parent);
}

void FeedWriter::AddHrefImage(const std::string &address, XmlNodeId parent)
{
    // One without an address (a "url" instead of "href") comes back as it was.
    if (address.empty() && !HasKeptChild("itunes:image"))
        return;
    // The href goes on before the kept parts are merged, so that the model's address wins over a
    // kept one.
    const XmlNodeId image = m_doc->AddElement("itunes:image", parent);
    if (!address.empty())
        AddModelAttribute(image, "href", address);
    Keep(image, "itunes:image");
}

// A place that exists but holds nothing does not count. The lookup is relative to the parent set
// by BeginKept, so the answer differs between the channel and an entry.
bool FeedWriter::HasKeptChild(std::string_view name) const
{
    const KeptPlace *place = FindChildPlace(name, 0);
    return place && !place->Empty();
}

void FeedWriter::AddFeedURL(XmlNodeId channel)
{
    if (m_feed.FeedURL.empty())
        return;
    const XmlNodeId self = m_doc->AddElement("atom:link", channel);
    AddModelAttribute(self, "href", m_feed.FeedURL);
    m_doc->AddAttribute(self, "rel", "self");
    // The kept place is looked up before the type is written: if the file named a type, the
    // default is left out and KeepPlace brings the file's value back. Writing the default first
    // would turn the file's type into a collision and lose it.
    const KeptPlace *kept = FindChildPlace("atom:link", 0);
    const bool ownType = kept && std::any_of(kept->Attributes.begin(), kept->Attributes.end(),
                                             [](const auto &a) { return a.Name == "type"; });
    if (!ownType)
        m_doc->AddAttribute(self, "type", kSelfLinkType);
    KeepPlace(self, kept);
}

void FeedWriter::AddOwner(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    if (feed.PodcastOwnerName.empty() && feed.PodcastOwnerEmail.empty())
        return;
    const XmlNodeId owner = m_doc->AddElement("itunes:owner", channel);
    // Must be looked up while the current parent is still "channel". After the next line
    // FindChildPlace searches below the owner and would no longer find the owner itself.
    const KeptPlace *kept = FindChildPlace("itunes:owner", 0);
    BeginKept(feed.KeptParts, "channel/itunes:owner");
    AddOptional("itunes:name", feed.PodcastOwnerName, owner);
    AddOptional("itunes:email", feed.PodcastOwnerEmail, owner);
    // Back to the channel, because the elements written after the owner look for their kept parts
    // there.
    BeginKept(feed.KeptParts, "channel");
    KeepPlace(owner, kept);
}

void FeedWriter::AddPodcastCategory(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    // A subcategory without its category is still written, so that nothing typed is lost.
    if (feed.PodcastCategory.empty() && feed.PodcastSubCategory.empty())
        return;
    const XmlNodeId category = m_doc->AddElement("itunes:category", channel);
    // Written even when empty: with only a subcategory set, the outer element is still needed to
    // hold the nested one.
    AddModelAttribute(category, "text", feed.PodcastCategory);
    const KeptPlace *kept = FindChildPlace("itunes:category", 0);
    if (!feed.PodcastSubCategory.empty()) {
        // The subcategory has the same element name as its parent, so only the path tells them
        // apart: its kept parts lie at "channel/itunes:category/itunes:category". The outer place
        // was looked up before the path moved down.
        BeginKept(feed.KeptParts, "channel/itunes:category");
        const XmlNodeId sub = m_doc->AddElement("itunes:category", category);
        AddModelAttribute(sub, "text", feed.PodcastSubCategory);
        Keep(sub, "itunes:category");
        BeginKept(feed.KeptParts, "channel");
    }
    KeepPlace(category, kept);
}

namespace {

// A flag's text as the file stated it: the kept text, empty for an element that held none,
// nothing where the file's form is the one the writer gives anyway.
std::optional<std::string_view> statedFlagText(const KeptPlace *kept)
{
    // No value means the writer is free to choose its own form; an empty view means the file had
    // the element without text. Callers have to keep the two apart, since both look empty as a
    // string.
    if (!kept || kept->Text.empty())
        return std::nullopt;
    if (kept->Text == kFlagElementEmpty)
        return std::string_view();
    return std::string_view(kept->Text);
}

} // namespace

void FeedWriter::AddLocked(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    // "no" with an owner address is a statement of its own: it is kept, not dropped; so is
    // a "no" without one that the file stated.
    const KeptPlace *kept = FindChildPlace("podcast:locked", 0);
    const std::optional<std::string_view> stated = statedFlagText(kept);
    // True only when the file had a text of its own and that text means "no". Such an element is
    // written again even though lock and owner are both unset.
    const bool statedClear = stated && !FlagFromText(*stated);
    if (!feed.PodcastLocked && feed.PodcastLockedOwner.empty() && !statedClear)
        return;
    // The file's spelling stays while it still means what the model holds: a stated "No" on an
    // unlocked feed is written as "No", but once the feed is locked it becomes "yes".
    const std::string_view text = stated && FlagFromText(*stated) == feed.PodcastLocked
                                      ? *stated
                                      : (feed.PodcastLocked ? "yes" : "no");
    const XmlNodeId locked = MakeElement("podcast:locked", text, channel);
    if (!feed.PodcastLockedOwner.empty())
        AddModelAttribute(locked, "owner", feed.PodcastLockedOwner);
    Keep(locked, "podcast:locked");
}

// Runs add with the kept lookup moved to the named child of the current parent and then puts the
// old list and path back. This lets tags nest to any depth without knowing where they stand.
template <typename Add>
void FeedWriter::WithKeptBelow(std::string_view name, std::uint32_t index, Add add)
{
    const KeptPartList *parts = m_kept;
    const std::string_view parent = m_keptParent;
    // Nothing is kept below a parent without places below it.
    if (parts) {
        // Below "item", name "podcast:alternateEnclosure" with index 2 gives
        // "item/podcast:alternateEnclosure[2]"; index 0 and 1 add no suffix, which is how
        // positionOf reads a path without one. The string has to live until m_keptParent is set
        // back, as that may only refer to it.
        std::string path = std::string(parent).append("/").append(name);
        if (index > 1)
            path.append("[").append(std::to_string(index)).append("]");
        BeginKept(*parts, path);
        add();
        m_kept = parts;
        m_keptParent = parent;
    } else {
        add();
    }
}

// Writes any Podcast Index tag from the table in its TagForm: the text, the attributes in the
// table's order, the remaining kept attributes, the children, and the kept nodes last. The index
// is the tag's position among its like, or 0 for a tag that occurs once.
template <typename Tag, typename Children>
void FeedWriter::AddTag(const Tag &tag, std::uint32_t index, XmlNodeId parent, Children children)
{
    using Form = podcastindex::TagForm<Tag>;
    std::string_view text;
    if constexpr (Form::text != nullptr)
        text = tag.*Form::text;
    const XmlNodeId element = MakeElement(Form::element, text, parent);
    const KeptPlace *kept = FindChildPlace(Form::element, index);
    for (const auto &a : Form::attributes) {
        const std::string &value = tag.*a.member;
        // Form::repeats is optional. A form that has it can have a filled attribute left out for
        // this particular tag; forms without it compile to no check at all.
        if constexpr (requires { Form::repeats(tag, a.member); }) {
            if (Form::repeats(tag, a.member))
                continue;
        }
        // An attribute marked always is written even when empty; the others need a value, or an
        // entry in the kept place, as handled below.
        if (!value.empty() || a.always) {
            AddModelAttribute(element, a.name, value);
            continue;
        }
        // An attribute the file stated empty stays so until it gets a value.
        if (!kept)
            continue;
        for (const KeptAttribute &stated : kept->Attributes) {
            if (stated.Name == a.name) {
                AddModelAttribute(element, stated.Name, stated.Value);
                break;
            }
        }
    }
    // Every name in the form was decided in the loop above. Without this filter a kept one would
    // count as a collision, or one left out on purpose would come back.
    KeepAttributes(element, kept, [](std::string_view name) {
        for (const auto &a : Form::attributes) {
            if (a.name == name)
                return true;
        }
        return false;
    });
    // The kept place of this element was fetched before the path moves down, so the kept nodes can
    // still be added after the children.
    WithKeptBelow(Form::element, index, [&] { children(element); });
    KeepNodes(element, kept);
}

template <typename Tag>
void FeedWriter::AddTag(const Tag &tag, std::uint32_t index, XmlNodeId parent)
{
    AddTag(tag, index, parent, [](XmlNodeId) {});
}

template <typename Tag> void FeedWriter::AddTags(const std::vector<Tag> &tags, XmlNodeId parent)
{
    // Counts from 1 to pair the nth tag of the list with the nth kept place of its name: the first
    // matches a path without a suffix, the second one ending in "[2]".
    std::uint32_t index = 0;
    for (const Tag &tag : tags)
        AddTag(tag, ++index, parent);
}

template <typename Tag> void FeedWriter::AddSingleTag(const Tag &tag, XmlNodeId parent)
{
    // A tag without values is still written when the file had the element, so that its kept
    // attributes and nodes have somewhere to go.
    if (!tag.IsEmpty() || FindChildPlace(podcastindex::TagForm<Tag>::element, 0))
        AddTag(tag, 0, parent);
}

void FeedWriter::AddValue(const podcastindex::Value &value, XmlNodeId parent)
{
    // The recipients are nested through AddTag's children callback, so their kept parts are sought
    // below podcast:value and numbered from 1 within it.
    if (value.IsEmpty() && !FindChildPlace("podcast:value", 0))
        return;
    AddTag(value, 0, parent, [&](XmlNodeId element) { AddTags(value.Recipients, element); });
}

void FeedWriter::AddAlternateEnclosures(const TFeedItem &item, XmlNodeId parent)
{
    std::uint32_t index = 0;
    for (const podcastindex::AlternateEnclosure &alternate : item.PodcastAlternateEnclosures) {
        // The callback runs with the path moved to this one enclosure. The lookup of
        // podcast:integrity therefore finds the part belonging to it and not that of a neighbour.
        AddTag(alternate, ++index, parent, [&](XmlNodeId element) {
            AddTags(alternate.Sources, element);
            if (!alternate.Hash.IsEmpty() || FindChildPlace("podcast:integrity", 0))
                AddTag(alternate.Hash, 0, element);
        });
    }
}

// For an element that has no fields of its own and only wraps others. It appears when the model
// has children for it or when the file had it, even if it is now empty.
template <typename Children>
void FeedWriter::AddGroup(std::string_view name, bool holds, XmlNodeId parent, Children children)
{
    const KeptPlace *kept = FindChildPlace(name, 0);
    if (!holds && !kept)
        return;
    const XmlNodeId element = m_doc->AddElement(name, parent);
    KeepAttributes(element, kept);
    WithKeptBelow(name, 0, [&] { children(element); });
    KeepNodes(element, kept);
}

void FeedWriter::AddPodroll(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    AddGroup("podcast:podroll", !feed.PodcastPodroll.empty(), channel,
             [&](XmlNodeId element) { AddTags(feed.PodcastPodroll, element); });
}

void FeedWriter::AddPublisher(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    AddGroup("podcast:publisher", !feed.PodcastPublisher.IsEmpty(), channel,
             [&](XmlNodeId element) { AddSingleTag(feed.PodcastPublisher, element); });
}

void FeedWriter::AddChapters(const TFeedItem &item, XmlNodeId parent)
{
    if (item.PodcastChaptersURL.empty())
        return;
    const XmlNodeId chapters = m_doc->AddElement("podcast:chapters", parent);
    AddModelAttribute(chapters, "url", item.PodcastChaptersURL);
    // As with the self link, a type stated in the file takes the place of the default, and has to
    // be known before the default is written.
    const KeptPlace *kept = FindChildPlace("podcast:chapters", 0);
    const bool ownType = kept && std::any_of(kept->Attributes.begin(), kept->Attributes.end(),
                                             [](const auto &a) { return a.Name == "type"; });
    if (!ownType)
        m_doc->AddAttribute(chapters, "type", kChaptersType);
    KeepPlace(chapters, kept);
}

// The plain number already stands in the itunes: element, so this one is written only if it adds
// something or the file had it. Season "3" without a name and without a kept text writes nothing
// here; with the name "Pilot" it writes the 3 with that name as its attribute.
void FeedWriter::AddPodcastNumber(std::string_view name, const std::string &value,
                                  std::string_view attribute, const std::string &attributeValue,
                                  XmlNodeId parent)
{
    const KeptPlace *kept = FindChildPlace(name, 0);
    const bool stated = kept && !kept->Text.empty();
    if (value.empty() || (!stated && attributeValue.empty()))
        return;
    const XmlNodeId element = MakeElement(name, value, parent);
    // No filter here: if the file stated the attribute empty, the kept copy is the only one and
    // has to come back.
    if (attributeValue.empty()) {
        KeepAttributes(element, kept);
        return;
    }
    AddModelAttribute(element, attribute, attributeValue);
    // The model's value has been written, so a kept attribute of the same name is passed over
    // silently instead of being reported as a collision.
    KeepAttributes(element, kept, [attribute](std::string_view n) { return n == attribute; });
}

// The podcast elements of the channel, after its categories. Apple reads the cover from
// the href attribute only and wants the explicit flag in every feed, "true" or "false".
// The category comes last, as it always has; the newer tags stand before it.
void FeedWriter::AddPodcastChannel(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    AddOptional("itunes:author", feed.PodcastAuthor, channel);
    AddOwner(channel);
    AddOptional("itunes:title", feed.PodcastTitle, channel);
    AddOptional("itunes:type", feed.PodcastType, channel);
    AddFlag("itunes:block", feed.PodcastBlock, FlagFromText, channel);
    AddFlag("itunes:complete", feed.PodcastComplete, FlagFromText, channel);
    AddElement("itunes:explicit", feed.PodcastExplicit ? "true" : "false", channel);
    AddHrefImage(feed.PodcastImage, channel);
    AddOptional("itunes:keywords", feed.PodcastKeywords, channel);
    AddOptional("itunes:subtitle", feed.PodcastSubtitle, channel);
    AddOptional("itunes:summary", feed.PodcastSummary, channel);
    AddOptional("itunes:new-feed-url", feed.PodcastNewFeedURL, channel);
    AddOptional("podcast:guid", feed.PodcastGUID, channel);
    AddLocked(channel);
    AddTags(feed.PodcastFundings, channel);
    AddTags(feed.PodcastPersons, channel);
    AddSingleTag(feed.PodcastLocation, channel);
    AddTags(feed.PodcastTrailers, channel);
    AddSingleTag(feed.PodcastLicense, channel);
    AddOptional("podcast:medium", feed.PodcastMedium, channel);
    AddTags(feed.PodcastTxts, channel);
    AddValue(feed.PodcastValue, channel);
    AddSingleTag(feed.PodcastUpdateFrequency, channel);
    AddPodroll(channel);
    AddPublisher(channel);
    AddPodcastCategory(channel);
}

// The podcast elements of an entry, after its categories.
void FeedWriter::AddPodcastItem(const TFeedItem &item, XmlNodeId parent)
{
    AddOptional("itunes:author", item.PodcastAuthor, parent);
    AddOptional("itunes:title", item.PodcastTitle, parent);
    AddOptional("itunes:episodeType", item.PodcastEpisodeType, parent);
    AddOptional("itunes:season", item.PodcastSeason, parent);
    // Season and episode each go out in two namespaces from the same field; the podcast: form
    // follows its itunes: twin and depends on the extra name or display text.
    AddPodcastNumber("podcast:season", item.PodcastSeason, "name", item.PodcastSeasonName, parent);
    AddOptional("itunes:episode", item.PodcastEpisode, parent);
    AddPodcastNumber("podcast:episode", item.PodcastEpisode, "display", item.PodcastEpisodeDisplay,
                     parent);
    AddFlag("itunes:block", item.PodcastBlock, FlagFromText, parent);
    // Set: "true"; clear: "false" where the entry stated the flag, else nothing.
    const KeptPlace *keptExplicit = FindChildPlace("itunes:explicit", 0);
    if (item.PodcastExplicit)
        AddElement("itunes:explicit", "true", parent);
    else if (keptExplicit && !keptExplicit->Text.empty())
        AddElement("itunes:explicit", "false", parent);
    AddOptional("itunes:duration", item.PodcastDuration, parent);
    AddHrefImage(item.PodcastImage, parent);
    AddOptional("itunes:keywords", item.PodcastKeywords, parent);
    AddOptional("itunes:subtitle", item.PodcastSubtitle, parent);
    AddOptional("itunes:summary", item.PodcastSummary, parent);
    AddTags(item.PodcastTranscripts, parent);
    AddChapters(item, parent);
    AddTags(item.PodcastPersons, parent);
    AddSingleTag(item.PodcastLocation, parent);
    AddTags(item.PodcastSoundbites, parent);
    AddAlternateEnclosures(item, parent);
    AddValue(item.PodcastValue, parent);
    AddSingleTag(item.PodcastLicense, parent);
    AddTags(item.PodcastTxts, parent);
}

void FeedWriter::AddDateElement(std::string_view name, TDateTime value, const TDateAsRead &asRead,
                                XmlNodeId parent)
{
    // Zero stands for an unset date. A kept text comes first, then an element that was read empty
    // is written empty again, and otherwise nothing appears.
    if (value == 0) {
        // A text the reader could not read as a date stays until a date is set.
        const KeptPlace *kept = FindChildPlace(name, 0);
        if (kept && !kept->Text.empty())
            AddElement(name, kept->Text, parent);
        else if (asRead.empty)
            AddElement(name, "", parent);
        return;
    }
    // If the value is still the one that was read, the date is formatted from the record of that
    // reading, otherwise from the value alone. The string is new either way, so it is stored where
    // it outlives this call.
    m_generatedTexts.push_back(asRead.value == value ? DateTimeToRFC822(asRead)
                                                     : DateTimeToRFC822(value));
    AddElement(name, m_generatedTexts.back(), parent);
}

void FeedWriter::AddImage(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    const XmlNodeId image = m_doc->AddElement("image", channel);
    // Fetched before the path moves to "channel/image", as the image's own place lies directly
    // below the channel.
    const KeptPlace *kept = FindChildPlace("image", 0);
    BeginKept(feed.KeptParts, "channel/image");
    // An image without an address (read so, or still being typed) writes only what it has.
    const bool complete = !feed.ImageURL.empty() || m_oldFormat;
    if (complete || !feed.ImageURL.empty())
        AddElement("url", feed.ImageURL, image);
    if (complete || !feed.ImageTitle.empty())
        AddElement("title", feed.ImageTitle, image);
    if (complete || !feed.ImageLink.empty())
        AddElement("link", feed.ImageLink, image);
    if (!feed.ImageWidth.empty())
        AddElement("width", feed.ImageWidth, image);
    if (!feed.ImageHeight.empty())
        AddElement("height", feed.ImageHeight, image);
    if (!feed.ImageDescription.empty())
        AddTextElement("description", feed.ImageDescription, image);
    BeginKept(feed.KeptParts, "channel");
    KeepPlace(image, kept);
}

void FeedWriter::AddSkipTimes(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    if (feed.SkipDays.any()) {
        // Built once and kept for the life of the program, so the day elements can refer to the
        // names without a copy for each document.
        static const std::array<std::string, 7> names = [] {
            std::array<std::string, 7> n;
            for (int d = 0; d < 7; ++d)
                n[static_cast<std::size_t>(d)] = SkipDayName(d);
            return n;
        }();
        const XmlNodeId days = m_doc->AddElement("skipDays", channel);
        const KeptPlace *kept = FindChildPlace("skipDays", 0);
        BeginKept(feed.KeptParts, "channel/skipDays");
        std::uint32_t index = 0;
        // The index counts the days written, not the weekday: with bits 1 and 4 set, those days
        // take the kept places 1 and 2. The days come out in the order of their bits, whatever
        // order the file had.
        for (std::size_t d = 0; d < 7; ++d) {
            if (feed.SkipDays.test(d))
                Keep(MakeElement("day", names[d], days), "day", ++index);
        }
        BeginKept(feed.KeptParts, "channel");
        KeepPlace(days, kept);
    }
    if (feed.SkipHours.any()) {
        const XmlNodeId hours = m_doc->AddElement("skipHours", channel);
        const KeptPlace *kept = FindChildPlace("skipHours", 0);
        BeginKept(feed.KeptParts, "channel/skipHours");
        std::uint32_t index = 0;
        for (std::size_t h = 0; h < 24; ++h) {
            // Numbered like the days: hours 5 and 22 become the first and second "hour", and each
            // takes up the kept parts of that position.
            if (feed.SkipHours.test(h))
                Keep(MakeElement("hour", kHourTexts[h], hours), "hour", ++index);
        }
        BeginKept(feed.KeptParts, "channel");
        KeepPlace(hours, kept);
    }
}

void FeedWriter::AddCategories(const CategoryList &categories, XmlNodeId parent)
{
    std::uint32_t index = 0;
    for (const std::string &entry : categories) {
        // Most entries hold no backslash: their name and domain are parts of the entry.
        const std::string_view text(entry);
        // Splits at the first "=": "News=web" gives the name "News" and the domain "web". Without
        // a "=" the name is the whole entry and the domain is empty.
        std::string_view name = text.substr(0, text.find('='));
        std::string_view domain =
            name.size() < text.size() ? text.substr(name.size() + 1) : std::string_view();
        // A backslash means the plain split above may have cut at the wrong place, so
        // SplitCategory decides and both views are replaced.
        if (text.find('\\') != std::string_view::npos) {
            CategoryEntry category = SplitCategory(entry);
            // The name is viewed before the domain is pushed, so m_generatedTexts must be a
            // container that does not move its elements when it grows.
            m_generatedTexts.push_back(std::move(category.name));
            name = m_generatedTexts.back();
            m_generatedTexts.push_back(std::move(category.domain));
            domain = m_generatedTexts.back();
        }
        const XmlNodeId element = MakeElement("category", name, parent);
        // "Name=" as typed has no domain; an empty one read from a file is kept as read.
        if (!domain.empty())
            AddModelAttribute(element, "domain", domain);
        Keep(element, "category", ++index);
    }
}

void FeedWriter::AddEnclosure(const TFeedItem &item, XmlNodeId parent)
{
    // The address decides whether there is an enclosure at all. Once there is one, length and type
    // are written even when empty, since RSS requires all three attributes.
    if (item.EnclosureURL.empty())
        return;
    const XmlNodeId enclosure = m_doc->AddElement("enclosure", parent);
    AddModelAttribute(enclosure, "url", item.EnclosureURL);
    AddModelAttribute(enclosure, "length", item.EnclosureSize);
    AddModelAttribute(enclosure, "type", item.EnclosureType);
    Keep(enclosure, "enclosure");
}

void FeedWriter::AddSource(const TFeedItem &item, XmlNodeId parent)
{
    // A source without a name is left out together with its address; with a name, the url
    // attribute is written even if it is empty.
    if (item.SourceName.empty())
        return;
    const XmlNodeId source = MakeElement("source", item.SourceName, parent);
    AddModelAttribute(source, "url", item.SourceURL);
    Keep(source, "source");
}

void FeedWriter::AddGuid(const TFeedItem &item, XmlNodeId parent)
{
    if (item.GUID.empty())
        return;
    const XmlNodeId guid = MakeElement("guid", item.GUID, parent);
    const KeptPlace *kept = FindChildPlace("guid", 0);
    // The file left isPermaLink out and the model still holds the default, true, so it stays out.
    // Once the model says false, the attribute has to be written, because its absence would mean
    // true.
    const bool unstated = kept && kept->Text == kPermaLinkUnstated && item.GUIDIsPermaLink;
    // The file's own spelling ("TRUE", "") while it still means what the model holds.
    const std::string_view stated = !kept || kept->Text == kPermaLinkUnstated ? std::string_view()
                                    : kept->Text == kPermaLinkEmpty           ? std::string_view("")
                                                                    : std::string_view(kept->Text);
    // A kept "TRUE" stays "TRUE" while the guid is a permalink and becomes "false" when the model
    // changes. The empty form counts as true through PermaLinkFromText and is written back as an
    // empty attribute. With no kept place, the plain "true" or "false" is written.
    const bool statedKept = kept && !kept->Text.empty() && kept->Text != kPermaLinkUnstated &&
                            PermaLinkFromText(stated) == item.GUIDIsPermaLink;
    if (statedKept)
        m_doc->AddAttribute(guid, "isPermaLink", stated);
    else if (!unstated)
        m_doc->AddAttribute(guid, "isPermaLink", item.GUIDIsPermaLink ? "true" : "false");
    KeepPlace(guid, kept);
}

// The file's wording is used while its meaning equals the flag: "Yes" stays "Yes", and a stated
// "no" stays while the flag is clear. If the flag was cleared after a stated "yes", nothing is
// written; if it was set after a "no", "yes" is.
void FeedWriter::AddFlag(std::string_view name, bool flag, bool (*meaning)(std::string_view),
                         XmlNodeId parent)
{
    const std::optional<std::string_view> stated = statedFlagText(FindChildPlace(name, 0));
    if (stated && meaning(*stated) == flag)
        AddElement(name, *stated, parent);
    else if (flag)
        AddElement(name, "yes", parent);
}

void FeedWriter::AddItems(XmlNodeId channel, std::function<void(const TFeedItem &)> addItem)
{
    // Each entry is built only when its turn to be written comes, into a small document of
    // its own: the write tree of a large feed never holds every entry, and the texts made
    // for one entry (its dates) go with it.
    const std::size_t headerTexts = m_generatedTexts.size();
    // The callback runs while the document is being written, after the build has returned. The
    // writer, the feed and the entries must therefore still exist and be unchanged by then, and
    // addItem may not refer to locals of the build.
    m_doc->AddDeferredChildren(channel, [this, headerTexts, addItem = std::move(addItem)](
                                            std::size_t index, XmlWriteDocument &part) {
        // Drops the texts of the previous entry and keeps those of the header, which were counted
        // before the first entry. This is right only if the previous part is finished when the
        // next one is asked for.
        m_generatedTexts.resize(headerTexts);
        // Returning false ends the list of entries; an empty list ends at index 0.
        if (index >= static_cast<std::size_t>(m_items.Count()))
            return false;
        // From here the helpers write into the part, and placeName and CheckKeptNamespaces refer
        // to this entry. Both members have to be set back on every way out, also when an entry
        // raises an error such as a "]]>" in its text, or later calls would write into a part that
        // is gone.
        m_doc = &part;
        m_currentItem = static_cast<int>(index);
        try {
            addItem(m_items.Items(static_cast<int>(index)));
        } catch (...) {
            m_doc = &m_document;
            m_currentItem = -1;
            EndKept();
            throw;
        }
        m_doc = &m_document;
        m_currentItem = -1;
        EndKept();
        return true;
    });
}

// ---------------------------------------------------------------------------------------
// Kept parts

void FeedWriter::BeginKept(const KeptPartList &parts, std::string_view parentPath)
{
    // Looked up per child only where some place lies below the parent: most entries keep
    // parts of their own element alone.
    m_kept = nullptr;
    // The path is stored even if nothing lies below it. Callers pass literals or a string that
    // stays alive as long as this parent is current.
    m_keptParent = parentPath;
    for (const KeptPlace &place : parts.Places()) {
        const std::string_view path = place.Element;
        // The length is tested first so that the index is valid, and the slash makes sure a whole
        // name matched: "channel/image" lies below "channel", while the place "channel" itself
        // does not.
        if (path.size() > parentPath.size() && path[parentPath.size()] == '/' &&
            path.starts_with(parentPath)) {
            m_kept = &parts;
            return;
        }
    }
}

// Finds a direct child of the current parent by name and position, where index 0 and 1 both mean
// the first. Null means there is nothing kept, and the Keep methods accept that.
const KeptPlace *FeedWriter::FindChildPlace(std::string_view name, std::uint32_t index) const
{
    if (!m_kept)
        return nullptr;
    const std::size_t size = m_keptParent.size() + 1 + name.size();
    for (const KeptPlace &place : m_kept->Places()) {
        const std::string_view path = place.Element;
        if (path.size() < size || path[m_keptParent.size()] != '/' ||
            path.substr(0, m_keptParent.size()) != m_keptParent ||
            path.substr(m_keptParent.size() + 1, name.size()) != name)
            continue;
        // Whatever follows the name has to be a position. Seeking "itunes:category" below
        // "channel", the path "channel/itunes:category/itunes:category" leaves "/itunes:category",
        // which gives 0 and so is passed over; "podcast:person[2]" gives 2 and matches index 2
        // only.
        if (positionOf(path.substr(size)) == std::max<std::uint32_t>(index, 1))
            return &place;
    }
    return nullptr;
}

void FeedWriter::Keep(XmlNodeId element, std::string_view name, std::uint32_t index)
{
    if (m_kept)
        KeepPlace(element, FindChildPlace(name, index));
}

// To be called once the writer has set its own attributes and children: attributes already there
// win over the kept ones, and kept nodes land behind the children.
void FeedWriter::KeepPlace(XmlNodeId element, const KeptPlace *place)
{
    KeepAttributes(element, place);
    KeepNodes(element, place);
}

void FeedWriter::KeepAttributes(XmlNodeId element, const KeptPlace *place,
                                const std::function<bool(std::string_view)> &handled)
{
    if (!place)
        return;
    // The place counts as written even if some of its attributes are dropped below; those that
    // clash are reported separately in m_collisions.
    if (m_trackKept) {
        m_writtenPlaces.insert(place);
        CheckKeptNamespaces(place, placeName(place->Element));
    }
    for (const KeptAttribute &attribute : place->Attributes) {
        // Names the caller has dealt with are passed over without a report, unlike a clash with an
        // attribute already written.
        if (handled && handled(attribute.Name))
            continue;
        // A name that is none (made by a program, not read) would break the file, and so
        // would a second attribute of a name the writer wrote.
        if (!Carries(attribute.Name) || !IsXmlName(attribute.Name))
            continue;
        if (m_doc->HasAttribute(element, attribute.Name))
            m_collisions.push_back(placeName(place->Element) + "/@" + attribute.Name);
        else
            AddModelAttribute(element, attribute.Name, attribute.Value);
    }
}

std::string FeedWriter::placeName(std::string_view element) const
{
    // Gives "channel: channel/image" for the channel and "items[3]: item/guid" for the fourth
    // entry, as the index counts from 0.
    const std::string record =
        m_currentItem < 0 ? "channel" : "items[" + std::to_string(m_currentItem) + "]";
    return record + ": " + std::string(element);
}

// Gives a useful answer only with tracking on and after the document has been written to its end,
// since an entry's places are marked when that entry is built. Places are recognised by their
// address, so the kept lists must not change in between.
std::vector<std::string> FeedWriter::UnwrittenKeptPlaces() const
{
    std::vector<std::string> unwritten;
    auto collect = [&](const KeptPartList &parts, const std::string &record) {
        for (const KeptPlace &place : parts.Places()) {
            // A place with nothing but a Text is not listed: the Text tells how a field was stated
            // and is no content that could be lost.
            const bool holds = !place.Attributes.empty() || place.NodeCount() > 0;
            if (holds && !m_writtenPlaces.contains(&place))
                unwritten.push_back(record + ": " + place.Element);
        }
    };
    collect(m_feed.KeptParts, "channel");
    for (int i = 0; i < m_items.Count(); ++i)
        collect(m_items.Items(i).KeptParts, "items[" + std::to_string(i) + "]");
    return unwritten;
}

void FeedWriter::KeepNodes(XmlNodeId element, const KeptPlace *place)
{
    if (!place || place->NodeCount() == 0)
        return;
    if (m_trackKept)
        m_writtenPlaces.insert(place);
    // With no restriction from the target format, all nodes go out in one call without a look at
    // their names.
    if (!m_noNamespaces && !m_noItunes) {
        m_doc->AddRawNodes(element, place->NodesXml(), place->NodeEnds());
        return;
    }
    const KeptNameFilter carries = [this](std::string_view name) { return Carries(name); };
    for (std::size_t i = 0; i < place->NodeCount(); ++i) {
        if (CarriesNode(place->Node(i))) {
            m_doc->AddRawNodes(element, place->Node(i));
            continue;
        }
        // An element the format carries keeps what it can of its content: a cloud with
        // a namespaced attribute is still a cloud.
        for (std::string &node : ParseKeptNodes(place->Node(i), &carries)) {
            m_generatedTexts.push_back(std::move(node));
            m_doc->AddRawNodes(element, m_generatedTexts.back());
        }
    }
}

bool FeedWriter::Carries(std::string_view name) const
{
    const std::string_view prefix = NamePrefix(name);
    // Into RSS 0.91 and 0.92 go "domain" and "xml:lang", but not "media:content", "xmlns:media" or
    // a plain "xmlns".
    if (m_noNamespaces)
        return name != "xmlns" && (prefix.empty() || prefix == "xml");
    if (m_noItunes) {
        // For a declaration the part behind "xmlns:" counts, for other names their prefix, so that
        // "xmlns:itunes" and "itunes:author" are dropped together. A declaration left alone would
        // be useless, and a name left alone would have no declaration.
        const std::string_view local = prefix == "xmlns" ? name.substr(6) : prefix;
        for (const std::string &itunes : m_itunesPrefixes) {
            if (local == itunes)
                return false;
        }
    }
    return true;
}

bool FeedWriter::CarriesNode(std::string_view xml) const
{
    // Every element and attribute name in it: kept XML is our own form, in which texts and
    // attribute values hold no "<" and no double quote.
    for (std::size_t lt = xml.find('<'); lt != std::string_view::npos; lt = xml.find('<', lt + 1)) {
        const std::string_view rest = xml.substr(lt);
        if (rest.starts_with("<!--")) {
            // Jumps to the closing mark, so that a "<" inside the comment is not taken for a tag.
            // This and the two cases below rely on kept XML being well-formed, with the closing
            // mark present.
            lt += rest.find("-->");
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            lt += rest.find("]]>");
            continue;
        }
        if (rest.starts_with("<?")) {
            lt += rest.find("?>");
            continue;
        }
        // A closing tag repeats a name that was checked at its opening tag.
        if (rest.starts_with("</"))
            continue;
        const std::string_view tag = rest.substr(1, rest.find('>') - 1);
        std::size_t pos = 0;
        while (pos < tag.size()) {
            // For the tag text cloud domain="x" a:b="y" this yields "cloud", "domain" and "a:b".
            // Separators in a row, or the slash of an empty element, give empty names, which are
            // skipped.
            const std::size_t end = tag.find_first_of(" \t\n=/", pos);
            const std::string_view name = tag.substr(pos, end - pos);
            if (!name.empty() && !Carries(name))
                return false;
            if (end == std::string_view::npos)
                break;
            pos = end + 1;
            if (tag[end] == '=') { // skip the quoted value
                // The inner find locates the opening quote and the outer one the closing quote.
                // Going on behind it keeps words within a value from being checked as names.
                const std::size_t close = tag.find('"', tag.find('"', pos) + 1);
                if (close == std::string_view::npos)
                    break;
                pos = close + 1;
            }
        }
    }
    return true;
}

// RSS 2.0 and podcast feeds, in this order (every element but title, link and
// description, and the podcast explicit flag, only when its field is set):
//   channel: title, link, atom:link rel="self" (FeedURL), description, language,
//     copyright, managingEditor, webMaster, generator, pubDate, lastBuildDate, image,
//     skipDays, skipHours, category...; podcast feeds then itunes:author, itunes:owner
//     (itunes:name, itunes:email), itunes:title, itunes:type, itunes:block,
//     itunes:complete, itunes:explicit, itunes:image, itunes:keywords, itunes:subtitle,
//     itunes:summary, itunes:new-feed-url, podcast:guid, podcast:locked,
//     podcast:funding..., podcast:person..., podcast:location, podcast:trailer...,
//     podcast:license, podcast:medium, podcast:txt..., podcast:value (with its
//     podcast:valueRecipient...), podcast:updateFrequency, podcast:podroll (with its
//     podcast:remoteItem...), podcast:publisher (with its podcast:remoteItem),
//     itunes:category (with the subcategory nested in it);
//   item: title, description, content:encoded, link, author, comments, guid, pubDate,
//     enclosure, source, category...; podcast feeds then itunes:author, itunes:title,
//     itunes:episodeType, itunes:season, podcast:season, itunes:episode,
//     podcast:episode, itunes:block, itunes:explicit, itunes:duration, itunes:image,
//     itunes:keywords, itunes:subtitle, itunes:summary, podcast:transcript...,
//     podcast:chapters, podcast:person..., podcast:location, podcast:soundbite...,
//     podcast:alternateEnclosure... (each with its podcast:source... and
//     podcast:integrity), podcast:value (with its podcast:valueRecipient...),
//     podcast:license, podcast:txt....
// The attributes of the Podcast Index tags follow the order of their forms
// (podcast_index.h); an attribute is written only with a value, except the address of a
// funding link and a transcript's address and type.
void FeedWriter::BuildRss20(bool podcast)
{
    // The channel's fields are written during this call, the entries only later, through the
    // callback given to AddItems.
    const TFeed &feed = m_feed;
    const XmlNodeId root = BeginDocument("2.0", true, podcast);
    const XmlNodeId channel = m_doc->AddElement("channel", root);
    // Added after the channel element, so these nodes follow it in the root; those that stood
    // before the channel were written by BeginDocument.
    KeepNodes(root, feed.KeptParts.Find(kKeptInRoot));
    const KeptPlace *keptChannel = feed.KeptParts.Find("channel");
    KeepAttributes(channel, keptChannel);
    // Needed before the first field: each Add method looks for its kept parts below this path.
    BeginKept(feed.KeptParts, "channel");
    AddTextElement("title", feed.Title, channel);
    AddElement("link", feed.Link, channel);
    AddFeedURL(channel);
    AddTextElement("description", feed.Description, channel);
    AddOptional("language", feed.Language, channel);
    AddOptional("copyright", feed.Copyright, channel);
    AddOptional("managingEditor", feed.managingEditor, channel);
    AddOptional("webMaster", feed.webMaster, channel);
    AddOptional("generator", feed.Generator, channel);
    AddDateElement("pubDate", feed.pubDate, feed.pubDateAsRead, channel);
    AddDateElement("lastBuildDate", feed.lastBuildDate, feed.lastBuildDateAsRead, channel);
    const KeptPlace *keptImage = FindChildPlace("image", 0);
    // An image normally needs an address in this format. The marker lets one that was read without
    // an address through, and AddImage then writes only the fields it has.
    const bool imageWithoutAddress = keptImage && keptImage->Text == kImageWithoutAddress;
    if (!feed.ImageURL.empty() || imageWithoutAddress)
        AddImage(channel);
    AddSkipTimes(channel);
    AddCategories(feed.Category, channel);
    if (podcast)
        AddPodcastChannel(channel);
    // Kept nodes follow all the fields of the channel and come before the entries, which are added
    // last.
    KeepNodes(channel, keptChannel);
    AddItems(channel, [this, podcast](const TFeedItem &item) {
        // m_doc is the entry's own part document at this point, so the item has no parent there.
        // The podcast flag is captured by value because the build has returned by then.
        const XmlNodeId element = m_doc->AddElement("item", kNoNode);
        const KeptPlace *keptItem = item.KeptParts.Find("item");
        KeepAttributes(element, keptItem);
        // Replaces the channel's path with this entry's list, so that "pubDate" or "category"
        // finds the entry's kept parts and not those of the channel.
        BeginKept(item.KeptParts, "item");
        if (!item.Title.empty())
            AddTextElement("title", item.Title, element);
        if (!item.Description.empty())
            AddTextElement("description", item.Description, element);
        if (!item.ContentEncoded.empty())
            AddTextElement("content:encoded", item.ContentEncoded, element);
        AddOptional("link", item.Link, element);
        AddOptional("author", item.Author, element);
        AddOptional("comments", item.Comments, element);
        AddGuid(item, element);
        AddDateElement("pubDate", item.pubDate, item.pubDateAsRead, element);
        AddEnclosure(item, element);
        AddSource(item, element);
        AddCategories(item.Category, element);
        if (podcast)
            AddPodcastItem(item, element);
        KeepNodes(element, keptItem);
    });
}

void FeedWriter::BuildOldRss(bool rss091)
{
    // Fields the old formats have no place for are left out here: the channel's generator,
    // categories and self link, and an item's guid, date, author and comments. An item in 0.91
    // also loses its source, enclosure and categories.
    const TFeed &feed = m_feed;
    const XmlNodeId root = BeginDocument(rss091 ? "0.91" : "0.92", false, false);
    const XmlNodeId channel = m_doc->AddElement("channel", root);
    KeepNodes(root, feed.KeptParts.Find(kKeptInRoot));
    const KeptPlace *keptChannel = feed.KeptParts.Find("channel");
    KeepAttributes(channel, keptChannel);
    BeginKept(feed.KeptParts, "channel");
    // Copied into the callback for the entries, which runs after this method has returned. It may
    // therefore use its parameters and the writer only, no local variables.
    auto optional = [&](std::string_view name, const std::string &text, XmlNodeId parent) {
        if (!text.empty())
            AddElement(name, text, parent);
    };
    AddTextElement("title", feed.Title, channel);
    AddElement("link", feed.Link, channel);
    AddTextElement("description", feed.Description, channel);
    // RSS 0.91 requires a language, so the element is written there even when empty; 0.92 leaves
    // it out.
    if (rss091)
        AddElement("language", feed.Language, channel);
    else
        optional("language", feed.Language, channel);
    // Written without a condition, unlike in RSS 2.0. As m_oldFormat is set, url, title and link
    // appear even if the feed has no image.
    AddImage(channel);
    optional("copyright", feed.Copyright, channel);
    optional("managingEditor", feed.managingEditor, channel);
    optional("webMaster", feed.webMaster, channel);
    AddDateElement("pubDate", feed.pubDate, feed.pubDateAsRead, channel);
    AddDateElement("lastBuildDate", feed.lastBuildDate, feed.lastBuildDateAsRead, channel);
    AddSkipTimes(channel);
    KeepNodes(channel, keptChannel);
    AddItems(channel, [this, rss091, optional](const TFeedItem &item) {
        const XmlNodeId element = m_doc->AddElement("item", kNoNode);
        const KeptPlace *keptItem = item.KeptParts.Find("item");
        KeepAttributes(element, keptItem);
        BeginKept(item.KeptParts, "item");
        // In 0.91 title and link are written for each item, even empty, and only the description
        // may be missing. In 0.92 every part of an item is optional.
        if (rss091) {
            AddTextElement("title", item.Title, element);
            AddElement("link", item.Link, element);
            if (!item.Description.empty())
                AddTextElement("description", item.Description, element);
        } else {
            if (!item.Title.empty())
                AddTextElement("title", item.Title, element);
            if (!item.Description.empty())
                AddTextElement("description", item.Description, element);
            optional("link", item.Link, element);
            AddSource(item, element);
            AddEnclosure(item, element);
            AddCategories(item.Category, element);
        }
        KeepNodes(element, keptItem);
    });
}

} // namespace castrel
