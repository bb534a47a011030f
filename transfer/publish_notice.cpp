/*
 * Turns the text of a published feed into web requests that announce the change, and reports how
 * each went. ReadPublishFacts runs a LinkCollector over the XML and gathers the feed's own address
 * and its hubs. PlanNotifications makes requests from these facts without touching the network,
 * and SendNotifications carries them out in order. NotificationResultText then words each result,
 * relying on the status and error fields as SendNotifications fills them.
 */
#include "publish_notice.h"

#include "xmlio/xml_reader.h"

#include <algorithm>
#include <map>

namespace castrel {

namespace {

constexpr std::string_view kAtomNamespace = "http://www.w3.org/2005/Atom";

// Follows the namespace declarations as the elements open and close, since the reader
// hands out names as written.
class LinkCollector : public XmlEventHandler
{
public:
    explicit LinkCollector(PublishFacts &facts) : m_facts(facts) {}

    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        // Each element starts with a copy of its parent's bindings, so a prefix declared inside it
        // disappears again when EndElement pops the scope.
        std::map<std::string, std::string> scope =
            m_scopes.empty() ? std::map<std::string, std::string>() : m_scopes.back();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view attribute = attributes[i].name;
            // The default namespace is kept under the empty prefix, which is what takeLink looks
            // up for a name without a colon.
            if (attribute == "xmlns")
                scope[""] = attributes[i].value;
            else if (attribute.starts_with("xmlns:"))
                scope[std::string(attribute.substr(6))] = attributes[i].value;
        }
        // The scope has to be in place before takeLink runs, because a link may declare the Atom
        // prefix on itself.
        m_scopes.push_back(std::move(scope));
        m_path.emplace_back(name);
        // rss/channel/link: the channel's links, not an entry's.
        if (m_path.size() == 3 && m_path[0] == "rss" && m_path[1] == "channel")
            takeLink(name, attributes, count);
    }
    // m_path still holds the closing element here, so a size of 2 means the channel itself. Both
    // stacks grow by one per start and shrink by one per end; takeLink needs their tops to belong
    // to the same element.
    void EndElement() override
    {
        // The channel's end: nothing later counts.
        if (m_path.size() == 2 && m_path[1] == "channel")
            StopReading();
        m_scopes.pop_back();
        m_path.pop_back();
    }
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}

private:
    void takeLink(std::string_view name, const XmlAttribute *attributes, std::size_t count)
    {
        const std::size_t colon = name.find(':');
        const std::string prefix(colon == std::string_view::npos ? "" : name.substr(0, colon));
        const std::string_view local =
            colon == std::string_view::npos ? name : name.substr(colon + 1);
        // The prefix must be bound to Atom, whatever it is called. A plain RSS "link" has no
        // prefix and fails here unless Atom is the default namespace.
        const auto bound = m_scopes.back().find(prefix);
        if (local != "link" || bound == m_scopes.back().end() || bound->second != kAtomNamespace)
            return;
        std::string_view rel;
        std::string_view href;
        for (std::size_t i = 0; i < count; ++i) {
            if (attributes[i].name == "rel")
                rel = attributes[i].value;
            else if (attributes[i].name == "href")
                href = attributes[i].value;
        }
        const std::string address = trimmed(href);
        if (!IsWebAddress(address)) {
            // Named to the user: a hub silently left out looks told.
            if (rel == "hub" && std::find(m_facts.skippedHubs.begin(), m_facts.skippedHubs.end(),
                                          address) == m_facts.skippedHubs.end())
                m_facts.skippedHubs.push_back(address);
            return;
        }
        // The first usable "self" address wins and later ones are ignored. Hubs are searched
        // before adding, which keeps the feed's order while dropping repeats.
        if (rel == "self" && m_facts.feedAddress.empty()) {
            m_facts.feedAddress = address;
        } else if (rel == "hub" && std::find(m_facts.hubs.begin(), m_facts.hubs.end(), address) ==
                                       m_facts.hubs.end()) {
            m_facts.hubs.push_back(address);
        }
    }

    static std::string trimmed(std::string_view text)
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                 text.front() == '\n' || text.front() == '\r'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' ||
                                 text.back() == '\r'))
            text.remove_suffix(1);
        return std::string(text);
    }

    PublishFacts &m_facts;
    std::vector<std::map<std::string, std::string>> m_scopes;
    std::vector<std::string> m_path;
};

std::string kindName(Notification::Kind kind)
{
    return kind == Notification::Kind::Hub ? "WebSub-Hub" : "Podcast Index";
}

} // namespace

PublishFacts ReadPublishFacts(std::string_view xml)
{
    PublishFacts facts;
    LinkCollector collector(facts);
    ReadXml(xml, collector);
    return facts;
}

std::vector<Notification> PlanNotifications(const PublishFacts &facts,
                                            const std::string &podcastIndexAddress)
{
    std::vector<Notification> plan;
    // Both kinds of request have to name the feed, so without its address there is nothing to
    // send, even if hubs were found.
    if (facts.feedAddress.empty())
        return plan;
    // Encoded once for both uses: as a value in the hub's form and in the Podcast Index query,
    // where a raw "&" or "=" would break the fields apart.
    const std::string feed = FormEncode(facts.feedAddress);
    for (const std::string &hub : facts.hubs)
        plan.push_back({Notification::Kind::Hub, hub, "hub.mode=publish&hub.url=" + feed});
    if (!podcastIndexAddress.empty()) {
        // An address that already has a query, such as "…/notify?a=1", gets "&url=…"; one without
        // gets "?url=…".
        const char separator = podcastIndexAddress.find('?') == std::string::npos ? '?' : '&';
        plan.push_back({Notification::Kind::PodcastIndex,
                        podcastIndexAddress + separator + "url=" + feed, std::string()});
    }
    return plan;
}

std::vector<NotificationResult> SendNotifications(const std::vector<Notification> &plan,
                                                  const WebFetchOptions &options)
{
    std::vector<NotificationResult> results;
    for (const Notification &notification : plan) {
        NotificationResult result;
        result.notification = notification;
        // Caught inside the loop so the next notification still gets its turn. The status then
        // stays 0 and the error text is set; exceptions of other types leave the function.
        try {
            result.status = SendWebRequest(notification.address, notification.form, options);
            // An answer outside 200 to 299, say 404, leaves ok false and the error empty.
            result.ok = result.status >= 200 && result.status < 300;
        } catch (const EWebFetchError &e) {
            result.error = e.what();
        }
        results.push_back(std::move(result));
    }
    return results;
}

std::string NotificationResultText(const NotificationResult &result)
{
    const Notification &n = result.notification;
    // A feed can name several hubs, so a hub's address is part of the line; Podcast Index is a
    // single receiver.
    const std::string who =
        n.kind == Notification::Kind::Hub ? kindName(n.kind) + " " + n.address : kindName(n.kind);
    if (result.ok)
        return who + " benachrichtigt (HTTP-Status " + std::to_string(result.status) + ").";
    // A set error means no HTTP status is there to show, so it is tested before the status is
    // printed.
    if (!result.error.empty())
        return who + " nicht benachrichtigt: " + result.error;
    return who + " nicht benachrichtigt: HTTP-Status " + std::to_string(result.status) + ".";
}

} // namespace castrel
