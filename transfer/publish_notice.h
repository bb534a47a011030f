// Telling others that a feed has changed, once it is published: the WebSub hubs the feed
// names (atom:link rel="hub") and, when the user wants it, Podcast Index. Apps then show a
// new episode within seconds instead of at their next round.
#pragma once

#include "web_fetch.h"

#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// The Podcast Index address that takes a changed feed's address ("?url=…" is added).
inline constexpr const char *kPodcastIndexNotifyAddress =
    "https://api.podcastindex.org/api/1.0/hub/pubnotify";

/// What a published feed says about where it lives and whom to tell.
struct PublishFacts
{
    /// The feed's own address (atom:link rel="self"); empty when it names none.
    std::string feedAddress;
    /// The hubs' addresses (atom:link rel="hub"), each once, in the feed's order.
    std::vector<std::string> hubs;
    /// Hub addresses that cannot be told (relative, or not http or https), as written.
    std::vector<std::string> skippedHubs;
};

/// Reads the facts from a feed's text: Atom links of the channel, whatever prefix binds
/// the Atom namespace. Only http and https addresses count. A text that is no feed gives
/// empty facts.
PublishFacts ReadPublishFacts(std::string_view xml);

/// One notification to send.
struct Notification
{
    enum class Kind { Hub, PodcastIndex };
    Kind kind = Kind::Hub;
    /// Where it goes: the hub, or the Podcast Index address with the feed's address.
    std::string address;
    /// The form to POST; empty for a GET.
    std::string form;
};

/// The notifications a publish of the feed sends: a WebSub publish ping (hub.mode=publish,
/// hub.url=the feed's address) to each hub, and Podcast Index's when podcastIndexAddress
/// is not empty. None without the feed's address.
std::vector<Notification> PlanNotifications(const PublishFacts &facts,
                                            const std::string &podcastIndexAddress);

struct NotificationResult
{
    Notification notification;
    bool ok = false;
    long status = 0;   ///< the HTTP status, 0 when none came
    std::string error; ///< why nothing came (German), empty otherwise
};

/// Sends each notification in turn with libcurl; a failure of one does not stop the rest.
std::vector<NotificationResult> SendNotifications(const std::vector<Notification> &plan,
                                                  const WebFetchOptions &options);

/// One German line about a result, as the command-line tool prints it.
std::string NotificationResultText(const NotificationResult &result);

} // namespace castrel
