// The check of the Podcast Index records: a feed with every record filled as the namespace's
// documentation describes it passes; each broken value gives its finding with the field, the
// row and the member the editor needs to show it; the value rules hold at their edges.
#include "check/feed_check.h"
#include "check/podcast_index_check.h"
#include "model/check_values.h"
#include "model/podcast_guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace castrel;
namespace pi = castrel::podcastindex;

namespace {

// SHA-384 gives 48 bytes, which base64 turns into exactly 64 characters without padding, so this
// value has no trailing "=". The digest part must keep that length, or the sound feed stops being
// sound.
const char *const kSha384 =
    "sha384-YtVClXYqfldHTAk5q7iq9tQKknV/cShfUerk7sDCoD4wsQPl7n6oKffzC7DHnBkL";

// A podcast with one entry whose Podcast Index records are all filled and all sound.
struct IndexFeed
{
    // Open to the tests, which break single values here after construction and before check()
    // reads them.
    TFeed feed;
    // Holds the entry that the constructor hands over; entry() reaches back into it.
    TFeedItemClass items;

    // Fills the records by position, so the order of the strings in each brace must follow the
    // member order of the record. The result has to stay free of findings: the table of broken
    // cases changes one value and then expects exactly one finding, so a flaw added here would
    // make its rows fail.
    IndexFeed()
    {
        TFeed &f = feed;
        f.FeedType = TFeedType::xtPodcast;
        f.FeedURL = "https://example.org/feed.xml";
        // Derived from the address set in the line above, so FeedURL has to be assigned first.
        f.PodcastGUID = PodcastGuidForFeedUrl(f.FeedURL);
        f.PodcastFundings = {{"https://example.org/spenden", "Unterstützen"}};
        // Three sound forms of a person: role and group in small letters with picture and link,
        // both in mixed case, and a role without a group. The case "role of another group" changes
        // only the role of the second row and relies on its group being filled.
        f.PodcastPersons = {{"Anna Beispiel", "host", "cast", "https://example.org/anna.jpg",
                             "https://example.org/anna"},
                            {"Ben Muster", "Audio Editor", "Audio Post-Production", "", ""},
                            {"Carla", "producer", "", "", ""}};
        // Uses a geo URI with an uncertainty and a country in capitals; the entry's location has
        // neither the uncertainty nor an OSM object and writes its country in small letters, so
        // both spellings are covered.
        f.PodcastLocation = {"Berlin", "geo:52.52,13.405;u=350", "R62422", "DE", "creator"};
        // The date is in the RSS form with weekday and zone; the same field in ISO form is one of
        // the broken cases.
        f.PodcastTrailers = {{"Bald: Staffel 2", "https://example.org/trailer.mp3",
                              "Tue, 5 Feb 2008 14:30:00 +0100", "12345", "audio/mpeg", "2"}};
        f.PodcastLicense = {"CC-BY-4.0", "https://creativecommons.org/licenses/by/4.0/"};
        f.PodcastMedium = "podcast";
        f.PodcastTxts = {{"naj3eEZaWVVY9a38uhX8FekACyhEqJVJxs", "verify"}};
        // The splits are 90, 10 and 1, the last one a fee. They add up to 101 and still pass,
        // because splits are shares and not percentages. The two node addresses are 66 hex digits
        // long, while the "lnaddress" recipient has the user@domain form; the cases on address
        // form break one of each.
        f.PodcastValue = {
            "lightning",
            "keysend",
            "0.00000005000",
            {{"Anna", "node", "02d5c1bf8b940dc9cadca86d1b0a3c37fbe39cee4c7e839e33bef9174531d27f52",
              "90", "", "", ""},
             {"Ben", "lnaddress", "ben@example.org", "10", "false", "", ""},
             {"Hoster", "node",
              "03ae9f91a0cb8ff43840e3c322c4c61f019d8c1c3cea15a25a9a6b4c8d2e1f0a7b", "1", "true",
              "696969", "eChoVKtO1KujpAA5HCoB"}}};
        // The flag, the start date and the recurrence rule are each checked on their own: the
        // broken cases replace one of them and keep the others, and still expect a single finding.
        f.PodcastUpdateFrequency = {"Jeden Montag", "false", "2024-03-04T09:00:00Z",
                                    "FREQ=WEEKLY;BYDAY=MO"};
        // The medium stays empty here without a finding, whereas the publisher record below needs
        // "publisher" in the same place.
        f.PodcastPodroll = {{"917393e3-1b1e-5cef-ace4-edaa54e1f810", "https://example.net/feed.xml",
                             "", "", "", ""}};
        // Clearing the fourth value, the medium, gives podcastindex-publisher-medium, so it has to
        // be written out.
        f.PodcastPublisher = {"003af0a0-6a45-55cf-b765-68e3d349551a",
                              "https://example.org/publisher.xml",
                              "",
                              "publisher",
                              "",
                              ""};

        auto entry = std::make_unique<TFeedItem>();
        TFeedItem &e = *entry;
        // 3600 + 120 + 3 = 3723 seconds. The soundbites below must lie within it: they end at 73 +
        // 60 = 133 and 3600 + 15 = 3615.
        e.PodcastDuration = "01:02:03";
        // The second row leaves language and rel empty, which is allowed; address and type are
        // filled in both.
        e.PodcastTranscripts = {{"https://example.org/1.vtt", "text/vtt", "de", "captions"},
                                {"https://example.org/1.srt", "application/x-subrip", "", ""}};
        e.PodcastPersons = {{"Dora", "guest", "", "", ""}};
        e.PodcastLocation = {"Hamburg", "geo:53.55,10", "", "de", ""};
        e.PodcastSeasonName = "Bücher";
        e.PodcastEpisodeDisplay = "Folge 1";
        // The second soundbite has the shortest length the tests accept, 15 seconds, and no title.
        e.PodcastSoundbites = {{"73.0", "60.0", "Der beste Teil"}, {"3600", "15", ""}};
        pi::AlternateEnclosure opus;
        opus.Type = "audio/opus";
        opus.Length = "32400000";
        // A bitrate may have a fraction, unlike a recipient's split, where "89.5" is a finding.
        opus.Bitrate = "96000.5";
        opus.Lang = "de";
        opus.Title = "Opus";
        opus.Default = "true";
        // One source without a type of its own and one with an ipfs address: a source needs an
        // absolute URI but not a web address. Two rows are needed because a broken case clears the
        // address of the second one and expects subRow 1.
        opus.Sources = {{"https://example.org/1.opus", ""},
                        {"ipfs://QmdwGqd3d2gFPGeJNLLCshdiPert45fMu84552Y4XHTy4y", "audio/opus"}};
        opus.Hash = {"sri", kSha384};
        e.PodcastAlternateEnclosures = {opus};
        // A licence in free words without an address is sound; the reverse, an address without a
        // name, is a broken case.
        e.PodcastLicense = {"Alle Rechte vorbehalten", ""};
        // Ownership moves into the list, so the local pointer is empty afterwards; later access
        // goes through entry().
        items.Add(std::move(entry));
    }

    // The constructor adds one entry, so index 0 exists as long as a test does not empty the list.
    // Findings on it carry item 0, while their path says item[1].
    TFeedItem &entry() { return items.Items(0); }

    // Runs with the Podcast Index profile alone, so that findings of other profiles cannot disturb
    // the exact counts the tests expect. The type is handed over separately and leaves
    // feed.FeedType as it is.
    std::vector<FeedFinding> check(TFeedType type = TFeedType::xtPodcast)
    {
        return CheckFeed({type, feed, items}, ProfileSet({CheckProfile::PodcastIndex}));
    }
};

// Writes one line per finding for failure messages, such as "podcastindex-person-role
// /rss/channel/item[1]/podcast:person[1]/@role PodcastPersons[0][-1].Role: " followed by the
// message. An index of -1 means that the level does not apply. GoogleTest evaluates the streamed
// part only when an assertion fails, so a passing test does not pay for it.
std::string describe(const std::vector<FeedFinding> &findings)
{
    std::string text;
    for (const FeedFinding &f : findings)
        text += std::string(f.rule->id) + " " + f.where + " " + f.field + "[" +
                std::to_string(f.row) + "][" + std::to_string(f.subRow) + "]." + f.member + ": " +
                f.Message() + "\n";
    return text;
}

// The ground for the other tests: if this one fails, look here first, since the broken cases count
// findings on the same feed.
TEST(PodcastIndexCheck, SoundRecordsGiveNoFinding)
{
    IndexFeed feed;
    const auto findings = feed.check();
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// Breaks one value in the channel and one in the entry, so both places are shown to fall silent
// for another feed type.
TEST(PodcastIndexCheck, OnlyAPodcastWritesTheRecords)
{
    IndexFeed feed;
    feed.feed.PodcastPersons[0].Role = "Moderatorin";
    feed.entry().PodcastSoundbites[0].Duration = "lang";
    // Proves that the two edits really are findings in a podcast; without it, the empty result for
    // RSS 2.0 below would say nothing.
    EXPECT_EQ(feed.check().size(), 2u);
    const auto findings = feed.check(TFeedType::xtRSS20);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(PodcastIndexCheck, ControlCharactersInTheirTextsBelongToTheRssProfile)
{
    // Pasted into a table cell; the writer drops them.
    IndexFeed feed;
    feed.feed.PodcastValue.Recipients[1].Name = "B\x01en";
    // C2 96 is the UTF-8 form of U+0096, a C1 control character: 0x80 from the first byte plus
    // 0x16 from the second.
    feed.entry().PodcastSoundbites[1].Title = "Der \xC2\x96 Teil";
    EXPECT_TRUE(feed.check().empty()) << describe(feed.check());
    // Calls CheckFeed directly because check() is fixed to the Podcast Index profile.
    const auto findings =
        CheckFeed({TFeedType::xtPodcast, feed.feed, feed.items}, ProfileSet({CheckProfile::Rss}));
    // rfind with position 0 looks for the prefix only at the start of the field name. The filter
    // keeps findings of the RSS profile on other fields out of the count.
    const auto own = [&](const FeedFinding &f) { return f.field.rfind("Podcast", 0) == 0; };
    // Must be an ASSERT: with fewer than two matches, find_if below could return end(), which must
    // not be dereferenced.
    ASSERT_EQ(std::count_if(findings.begin(), findings.end(), own), 2) << describe(findings);
    const auto first = std::find_if(findings.begin(), findings.end(), own);
    EXPECT_STREQ(first->rule->id, "rss-control-character");
    EXPECT_EQ(first->where, "/rss/channel/podcast:value/podcast:valueRecipient[2]/@name");
    EXPECT_EQ(first->member, "Recipients.Name");
    // Rows count from 0 and the path counts from 1, so row 1 is valueRecipient[2].
    EXPECT_EQ(first->row, 1);
    // Goes on behind the first match. This relies on the channel's findings coming before those of
    // the entries.
    const auto second = std::find_if(std::next(first), findings.end(), own);
    EXPECT_STREQ(second->rule->id, "rss-c1-character");
    EXPECT_EQ(second->arguments.at(0), "U+0096");
    // The path ends at the element and not at an attribute, because the title is the element's
    // text.
    EXPECT_EQ(second->where, "/rss/channel/item[1]/podcast:soundbite[2]");
}

// One edit to the sound feed and the single finding it must give. The last six members say where
// an editor shows that finding, in its own terms (item, field, member, row, subRow) and as a path
// in the written feed.
struct BrokenCase
{
    const char *name;
    // Receives the channel and the entry, and uses one of them. The edit may break one rule only:
    // "role of another group", for example, sets "Guest", a known role, so that just the mismatch
    // with the group is reported.
    std::function<void(TFeed &, TFeedItem &)> edit;
    const char *rule;
    int item; // -1: the channel
    // The name of the record's field in TFeed or TFeedItem, not of the XML element.
    const char *field;
    // The member within the record, with a dot for a nested one, as in "Recipients.Split" or
    // "Hash.Type". Empty when the field is a plain string, as with PodcastMedium.
    const char *member;
    // Counts from 0; -1 when the field is a single record or a plain string. For PodcastValue it
    // is the recipient's index, since the value itself is not a list.
    int row;
    // Index in a list within a row, from 0. Only the sources of an alternate file use it here: row
    // 0 with subRow 1 is alternateEnclosure[1]/source[2]. Otherwise it is -1.
    int subRow;
    // Counts from 1, as XPath does. It ends in an attribute such as "/@role", or at the element
    // itself when the value is its text or a whole child is absent.
    const char *where;
};

// The table is built on the first call and kept, so the returned reference stays valid. A new row
// needs an edit that leaves the other rules satisfied. Length cases sit one above the limit: 129
// for names, funding texts and purposes limited to 128, 4001 for a txt limited to 4000, and 33 for
// an episode display limited to 32.
const std::vector<BrokenCase> &brokenCases()
{
    static const std::vector<BrokenCase> cases = {
        // people
        {"person without name", [](TFeed &f, TFeedItem &) { f.PodcastPersons[1].Name.clear(); },
         "podcastindex-person-name-missing", -1, "PodcastPersons", "Name", 1, -1,
         "/rss/channel/podcast:person[2]"},
        {"role outside the taxonomy",
         [](TFeed &, TFeedItem &e) { e.PodcastPersons[0].Role = "Gast"; },
         "podcastindex-person-role", 0, "PodcastPersons", "Role", 0, -1,
         "/rss/channel/item[1]/podcast:person[1]/@role"},
        {"group outside the taxonomy",
         [](TFeed &f, TFeedItem &) { f.PodcastPersons[0].Group = "crew"; },
         "podcastindex-person-group", -1, "PodcastPersons", "Group", 0, -1,
         "/rss/channel/podcast:person[1]/@group"},
        {"role of another group", [](TFeed &f, TFeedItem &) { f.PodcastPersons[1].Role = "Guest"; },
         "podcastindex-person-role-group", -1, "PodcastPersons", "Group", 1, -1,
         "/rss/channel/podcast:person[2]/@group"},
        {"person name too long",
         [](TFeed &f, TFeedItem &) { f.PodcastPersons[2].Name = std::string(129, 'a'); },
         "podcastindex-text-length", -1, "PodcastPersons", "Name", 2, -1,
         "/rss/channel/podcast:person[3]"},
        {"picture not a web address",
         [](TFeed &f, TFeedItem &) { f.PodcastPersons[0].Img = "anna.jpg"; },
         "podcastindex-url-invalid", -1, "PodcastPersons", "Img", 0, -1,
         "/rss/channel/podcast:person[1]/@img"},
        // places
        {"location without name", [](TFeed &f, TFeedItem &) { f.PodcastLocation.Name.clear(); },
         "podcastindex-location-name-missing", -1, "PodcastLocation", "Name", -1, -1,
         "/rss/channel/podcast:location"},
        {"latitude out of range",
         [](TFeed &, TFeedItem &e) { e.PodcastLocation.Geo = "geo:95,10"; },
         "podcastindex-location-geo", 0, "PodcastLocation", "Geo", -1, -1,
         "/rss/channel/item[1]/podcast:location/@geo"},
        {"osm without type letter", [](TFeed &f, TFeedItem &) { f.PodcastLocation.Osm = "62422"; },
         "podcastindex-location-osm", -1, "PodcastLocation", "Osm", -1, -1,
         "/rss/channel/podcast:location/@osm"},
        {"country as a name",
         [](TFeed &f, TFeedItem &) { f.PodcastLocation.Country = "Deutschland"; },
         "podcastindex-location-country", -1, "PodcastLocation", "Country", -1, -1,
         "/rss/channel/podcast:location/@country"},
        {"location rel unknown", [](TFeed &f, TFeedItem &) { f.PodcastLocation.Rel = "origin"; },
         "podcastindex-location-rel", -1, "PodcastLocation", "Rel", -1, -1,
         "/rss/channel/podcast:location/@rel"},
        // value for value
        {"value without type", [](TFeed &f, TFeedItem &) { f.PodcastValue.Type.clear(); },
         "podcastindex-value-type-missing", -1, "PodcastValue", "Type", -1, -1,
         "/rss/channel/podcast:value/@type"},
        {"value without method", [](TFeed &f, TFeedItem &) { f.PodcastValue.Method.clear(); },
         "podcastindex-value-method-missing", -1, "PodcastValue", "Method", -1, -1,
         "/rss/channel/podcast:value/@method"},
        {"value without recipient",
         [](TFeed &, TFeedItem &e) {
             // Type and method are filled and the suggested amount may be empty, so only the
             // absent recipients are left to report. There is no recipient to point at, hence row
             // -1 and the path of the value element.
             e.PodcastValue = {"lightning", "keysend", "", {}};
         },
         "podcastindex-value-recipient-missing", 0, "PodcastValue", "Recipients", -1, -1,
         "/rss/channel/item[1]/podcast:value"},
        {"recipient without address",
         [](TFeed &f, TFeedItem &) { f.PodcastValue.Recipients[1].Address.clear(); },
         "podcastindex-value-address-missing", -1, "PodcastValue", "Recipients.Address", 1, -1,
         "/rss/channel/podcast:value/podcast:valueRecipient[2]/@address"},
        {"recipient without type",
         [](TFeed &f, TFeedItem &) { f.PodcastValue.Recipients[0].Type.clear(); },
         "podcastindex-value-recipient-type-missing", -1, "PodcastValue", "Recipients.Type", 0, -1,
         "/rss/channel/podcast:value/podcast:valueRecipient[1]/@type"},
        {"node address too short",
         [](TFeed &f, TFeedItem &) { f.PodcastValue.Recipients[0].Address = "02d5c1bf8b940dc9"; },
         "podcastindex-value-address-form", -1, "PodcastValue", "Recipients.Address", 0, -1,
         "/rss/channel/podcast:value/podcast:valueRecipient[1]/@address"},
        {"Lightning address without domain",
         [](TFeed &f, TFeedItem &) { f.PodcastValue.Recipients[1].Address = "ben"; },
         "podcastindex-value-address-form", -1, "PodcastValue", "Recipients.Address", 1, -1,
         "/rss/channel/podcast:value/podcast:valueRecipient[2]/@address"},
        {"split as a decimal",
         [](TFeed &f, TFeedItem &) { f.PodcastValue.Recipients[0].Split = "89.5"; },
         "podcastindex-value-split", -1, "PodcastValue", "Recipients.Split", 0, -1,
         "/rss/channel/podcast:value/podcast:valueRecipient[1]/@split"},
        {"fee flag as yes", [](TFeed &f, TFeedItem &) { f.PodcastValue.Recipients[2].Fee = "yes"; },
         "podcastindex-flag", -1, "PodcastValue", "Recipients.Fee", 2, -1,
         "/rss/channel/podcast:value/podcast:valueRecipient[3]/@fee"},
        {"suggested with a comma",
         [](TFeed &f, TFeedItem &) { f.PodcastValue.Suggested = "0,00000005"; },
         "podcastindex-value-suggested", -1, "PodcastValue", "Suggested", -1, -1,
         "/rss/channel/podcast:value/@suggested"},
        // soundbites
        {"soundbite start not a number",
         [](TFeed &, TFeedItem &e) { e.PodcastSoundbites[1].StartTime = "1:00:00"; },
         "podcastindex-number", 0, "PodcastSoundbites", "StartTime", 1, -1,
         "/rss/channel/item[1]/podcast:soundbite[2]/@startTime"},
        {"soundbite duration negative",
         [](TFeed &, TFeedItem &e) { e.PodcastSoundbites[0].Duration = "-5"; },
         "podcastindex-number", 0, "PodcastSoundbites", "Duration", 0, -1,
         "/rss/channel/item[1]/podcast:soundbite[1]/@duration"},
        {"soundbite too long",
         [](TFeed &, TFeedItem &e) { e.PodcastSoundbites[0].Duration = "120.5"; },
         "podcastindex-soundbite-duration", 0, "PodcastSoundbites", "Duration", 0, -1,
         "/rss/channel/item[1]/podcast:soundbite[1]/@duration"},
        // alternate files
        {"alternate without type",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Type.clear(); },
         "podcastindex-type-missing", 0, "PodcastAlternateEnclosures", "Type", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/@type"},
        {"alternate type not a media type",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Type = "opus"; },
         "podcastindex-type", 0, "PodcastAlternateEnclosures", "Type", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/@type"},
        {"alternate length in megabytes",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Length = "32 MB"; },
         "podcastindex-length", 0, "PodcastAlternateEnclosures", "Length", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/@length"},
        {"alternate language invalid",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Lang = "deutsch"; },
         "podcastindex-language", 0, "PodcastAlternateEnclosures", "Lang", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/@lang"},
        {"alternate without sources",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Sources.clear(); },
         "podcastindex-source-missing", 0, "PodcastAlternateEnclosures", "Sources", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]"},
        {"source without uri",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Sources[1].Uri.clear(); },
         "podcastindex-url-missing", 0, "PodcastAlternateEnclosures", "Sources.Uri", 0, 1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/podcast:source[2]/@uri"},
        {"source relative",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Sources[0].Uri = "1.opus"; },
         "podcastindex-source-uri", 0, "PodcastAlternateEnclosures", "Sources.Uri", 0, 0,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/podcast:source[1]/@uri"},
        {"integrity without value",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Hash.Value.clear(); },
         "podcastindex-integrity-missing", 0, "PodcastAlternateEnclosures", "Hash.Value", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/podcast:integrity/@value"},
        {"integrity type unknown",
         [](TFeed &, TFeedItem &e) { e.PodcastAlternateEnclosures[0].Hash.Type = "md5"; },
         "podcastindex-integrity-type", 0, "PodcastAlternateEnclosures", "Hash.Type", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/podcast:integrity/@type"},
        {"sri in hex",
         [](TFeed &, TFeedItem &e) {
             // Hex digits are all valid base64 characters, so the alphabet alone would not give
             // this away. The length does: 64 base64 characters stand for 48 bytes, but SHA-256
             // has 32.
             e.PodcastAlternateEnclosures[0].Hash.Value =
                 "sha256-cec7078ac4da4c7ae387db6d47b55686cdc89594b293f73bfd327f04a7df937f";
         },
         "podcastindex-integrity-sri", 0, "PodcastAlternateEnclosures", "Hash.Value", 0, -1,
         "/rss/channel/item[1]/podcast:alternateEnclosure[1]/podcast:integrity/@value"},
        // transcripts
        {"transcript without url",
         [](TFeed &, TFeedItem &e) { e.PodcastTranscripts[1].Url.clear(); },
         "podcastindex-url-missing", 0, "PodcastTranscripts", "Url", 1, -1,
         "/rss/channel/item[1]/podcast:transcript[2]/@url"},
        {"transcript type a file extension",
         [](TFeed &, TFeedItem &e) { e.PodcastTranscripts[0].Type = "vtt"; },
         "podcastindex-transcript-type", 0, "PodcastTranscripts", "Type", 0, -1,
         "/rss/channel/item[1]/podcast:transcript[1]/@type"},
        {"transcript type unusual",
         [](TFeed &, TFeedItem &e) { e.PodcastTranscripts[1].Type = "application/pdf"; },
         "podcastindex-transcript-type-unknown", 0, "PodcastTranscripts", "Type", 1, -1,
         "/rss/channel/item[1]/podcast:transcript[2]/@type"},
        {"transcript language invalid",
         [](TFeed &, TFeedItem &e) { e.PodcastTranscripts[0].Language = "de_DE"; },
         "podcastindex-language", 0, "PodcastTranscripts", "Language", 0, -1,
         "/rss/channel/item[1]/podcast:transcript[1]/@language"},
        {"transcript rel other than captions",
         [](TFeed &, TFeedItem &e) { e.PodcastTranscripts[0].Rel = "subtitles"; },
         "podcastindex-transcript-rel", 0, "PodcastTranscripts", "Rel", 0, -1,
         "/rss/channel/item[1]/podcast:transcript[1]/@rel"},
        // trailers, funding, licence, texts, rhythm, other feeds, medium
        {"trailer without title", [](TFeed &f, TFeedItem &) { f.PodcastTrailers[0].Title.clear(); },
         "podcastindex-trailer-title-missing", -1, "PodcastTrailers", "Title", 0, -1,
         "/rss/channel/podcast:trailer[1]"},
        {"trailer without address", [](TFeed &f, TFeedItem &) { f.PodcastTrailers[0].Url.clear(); },
         "podcastindex-url-missing", -1, "PodcastTrailers", "Url", 0, -1,
         "/rss/channel/podcast:trailer[1]/@url"},
        {"trailer without date",
         [](TFeed &f, TFeedItem &) { f.PodcastTrailers[0].PubDate.clear(); },
         "podcastindex-trailer-date-missing", -1, "PodcastTrailers", "PubDate", 0, -1,
         "/rss/channel/podcast:trailer[1]/@pubdate"},
        {"trailer date in ISO form",
         [](TFeed &f, TFeedItem &) { f.PodcastTrailers[0].PubDate = "2008-02-05"; },
         "podcastindex-trailer-date", -1, "PodcastTrailers", "PubDate", 0, -1,
         "/rss/channel/podcast:trailer[1]/@pubdate"},
        {"trailer season not a number",
         [](TFeed &f, TFeedItem &) { f.PodcastTrailers[0].Season = "zwei"; },
         "podcastindex-integer", -1, "PodcastTrailers", "Season", 0, -1,
         "/rss/channel/podcast:trailer[1]/@season"},
        {"second funding without address",
         [](TFeed &f, TFeedItem &) { f.PodcastFundings.push_back({"", "Mitglied werden"}); },
         "podcastindex-url-missing", -1, "PodcastFundings", "Url", 1, -1,
         "/rss/channel/podcast:funding[2]/@url"},
        {"funding text too long",
         [](TFeed &f, TFeedItem &) { f.PodcastFundings[0].Text = std::string(129, 'x'); },
         "podcastindex-funding-text", -1, "PodcastFundings", "Text", 0, -1,
         "/rss/channel/podcast:funding[1]"},
        {"license with address only", [](TFeed &f, TFeedItem &) { f.PodcastLicense.Name.clear(); },
         "podcastindex-license-name-missing", -1, "PodcastLicense", "Name", -1, -1,
         "/rss/channel/podcast:license"},
        {"empty txt", [](TFeed &, TFeedItem &e) { e.PodcastTxts = {{"", "verify"}}; },
         "podcastindex-txt-missing", 0, "PodcastTxts", "Text", 0, -1,
         "/rss/channel/item[1]/podcast:txt[1]"},
        {"txt above 4000 characters",
         [](TFeed &f, TFeedItem &) { f.PodcastTxts[0].Text = std::string(4001, 'x'); },
         "podcastindex-text-length", -1, "PodcastTxts", "Text", 0, -1,
         "/rss/channel/podcast:txt[1]"},
        {"txt purpose above 128 characters",
         [](TFeed &f, TFeedItem &) { f.PodcastTxts[0].Purpose = std::string(129, 'x'); },
         "podcastindex-text-length", -1, "PodcastTxts", "Purpose", 0, -1,
         "/rss/channel/podcast:txt[1]/@purpose"},
        {"episode display above 32 characters",
         [](TFeed &, TFeedItem &e) { e.PodcastEpisodeDisplay = std::string(33, 'x'); },
         "podcastindex-text-length", 0, "PodcastEpisodeDisplay", "", -1, -1,
         "/rss/channel/item[1]/podcast:episode/@display"},
        {"rhythm without text",
         [](TFeed &f, TFeedItem &) { f.PodcastUpdateFrequency.Text.clear(); },
         "podcastindex-frequency-text-missing", -1, "PodcastUpdateFrequency", "Text", -1, -1,
         "/rss/channel/podcast:updateFrequency"},
        {"rrule without FREQ",
         [](TFeed &f, TFeedItem &) { f.PodcastUpdateFrequency.Rrule = "BYDAY=MO"; },
         "podcastindex-frequency-rrule", -1, "PodcastUpdateFrequency", "Rrule", -1, -1,
         "/rss/channel/podcast:updateFrequency/@rrule"},
        {"dtstart in German form",
         [](TFeed &f, TFeedItem &) { f.PodcastUpdateFrequency.DtStart = "04.03.2024"; },
         "podcastindex-frequency-dtstart", -1, "PodcastUpdateFrequency", "DtStart", -1, -1,
         "/rss/channel/podcast:updateFrequency/@dtstart"},
        {"complete as a word",
         [](TFeed &f, TFeedItem &) { f.PodcastUpdateFrequency.Complete = "ja"; },
         "podcastindex-flag", -1, "PodcastUpdateFrequency", "Complete", -1, -1,
         "/rss/channel/podcast:updateFrequency/@complete"},
        {"podroll item without feedGuid",
         [](TFeed &f,
            TFeedItem
                &) { f.PodcastPodroll.push_back({"", "https://example.com/f.xml", "", "", "", ""}); },
         "podcastindex-remote-guid-missing", -1, "PodcastPodroll", "FeedGuid", 1, -1,
         "/rss/channel/podcast:podroll/podcast:remoteItem[2]/@feedGuid"},
        {"publisher without feedGuid",
         [](TFeed &f, TFeedItem &) { f.PodcastPublisher.FeedGuid.clear(); },
         "podcastindex-remote-guid-missing", -1, "PodcastPublisher", "FeedGuid", -1, -1,
         "/rss/channel/podcast:publisher/podcast:remoteItem/@feedGuid"},
        {"publisher item of another medium",
         [](TFeed &f, TFeedItem &) { f.PodcastPublisher.Medium.clear(); },
         "podcastindex-publisher-medium", -1, "PodcastPublisher", "Medium", -1, -1,
         "/rss/channel/podcast:publisher/podcast:remoteItem/@medium"},
        {"medium unknown", [](TFeed &f, TFeedItem &) { f.PodcastMedium = "Podcast"; },
         "podcastindex-medium", -1, "PodcastMedium", "", -1, -1, "/rss/channel/podcast:medium"},
    };
    return cases;
}

// Compares each part of the finding, so a rule that fires with the wrong row or path fails as
// well.
TEST(PodcastIndexCheck, EachBrokenValueGivesItsFindingAtItsPlace)
{
    for (const BrokenCase &c : brokenCases()) {
        // Adds the case's name to any failure inside this pass of the loop, since the assertions
        // are the same lines for all rows.
        SCOPED_TRACE(c.name);
        // A new feed for each row, so that an edit cannot carry over into the next one.
        IndexFeed feed;
        c.edit(feed.feed, feed.entry());
        const auto findings = feed.check();
        // Guards findings[0] below. An ASSERT leaves the whole test, so rows after a case with the
        // wrong count are not run until that case is repaired.
        ASSERT_EQ(findings.size(), 1u) << describe(findings);
        const FeedFinding &f = findings[0];
        // Both sides are C strings, and EXPECT_EQ would compare their addresses instead of their
        // text.
        EXPECT_STREQ(f.rule->id, c.rule);
        EXPECT_EQ(f.item, c.item);
        EXPECT_EQ(f.field, c.field);
        EXPECT_EQ(f.member, c.member);
        EXPECT_EQ(f.row, c.row);
        EXPECT_EQ(f.subRow, c.subRow);
        EXPECT_EQ(f.where, c.where);
        // A percent sign left in the message would mean a placeholder that got no argument. This
        // works as long as the table's own values contain no "%".
        EXPECT_EQ(f.Message().find('%'), std::string::npos) << f.Message();
    }
}

// Looks only at the rules on splits: which texts count as a share, and when nobody is left to
// receive anything.
TEST(PodcastIndexCheck, SplitsAreRelativeShares)
{
    struct Case
    {
        std::vector<std::pair<const char *, const char *>> splits; // split, fee
        // In the order in which the check reports them; empty when the splits are sound.
        std::vector<const char *> rules;                           // findings on the splits
    };
    // Only a whole number without a sign such as "%" passes. In the rows with 0 and 0, or 0 and a
    // fee of 5, no recipient other than a fee has a share, which gives the "nobody" rule. An empty
    // split next to a fee gives the plain split finding alone, not both.
    const Case cases[] = {
        // The namespace's own examples: shares need not make 100, a fee is one of them.
        {{{"190", ""}, {"152", ""}, {"38", ""}}, {}},
        {{{"40", ""}, {"40", ""}, {"15", ""}, {"5", "true"}}, {}},
        {{{"49", ""}, {"46", ""}, {"5", ""}, {"1", "TRUE"}}, {}},
        {{{"1", ""}, {"1", ""}, {"1", ""}}, {}},
        {{{"0", ""}}, {}}, // a lone recipient gets everything
        {{{"60%", ""}, {"40", ""}}, {"podcastindex-value-split"}},
        {{{"89.5", ""}, {"10", ""}}, {"podcastindex-value-split"}},
        {{{"0", ""}, {"0", ""}}, {"podcastindex-value-split-nobody"}},
        {{{"0", ""}, {"5", "true"}}, {"podcastindex-value-split-nobody"}},
        {{{"", ""}, {"5", "true"}}, {"podcastindex-value-split"}},
    };
    for (const Case &c : cases) {
        IndexFeed feed;
        // A reference into the fixture, so the changes below reach what check() reads.
        pi::Value &value = feed.feed.PodcastValue;
        // Removes the fixture's three recipients, whose splits would otherwise count along with
        // those of the case.
        value.Recipients.clear();
        std::string trace;
        for (const auto &[split, fee] : c.splits) {
            value.Recipients.push_back({"R", "wallet", "R", split, fee, "", ""});
            // Joins split and fee for the trace: 40, 40, 15 and the fee 5 become "40 40 15 5/true
            // ".
            trace += std::string(split) + (*fee ? "/" : "") + fee + " ";
        }
        SCOPED_TRACE(trace);
        std::vector<std::string> rules;
        // The prefix matches both "podcastindex-value-split" and
        // "podcastindex-value-split-nobody". Findings of other rules on these makeshift recipients
        // are passed over and do not fail the test.
        for (const FeedFinding &f : feed.check())
            if (std::string_view(f.rule->id).starts_with("podcastindex-value-split")) {
                rules.push_back(f.rule->id);
                EXPECT_EQ(f.member, "Recipients.Split");
            }
        // Turns the expected ids into strings first, so that text is compared and not pointers.
        // Order and number must match too, so a surplus finding also fails.
        EXPECT_EQ(rules, std::vector<std::string>(c.rules.begin(), c.rules.end()));
    }
}

// Compares start and end with the episode's duration, which is read from text in several forms.
TEST(PodcastIndexCheck, SoundbitesLieWithinTheEpisode)
{
    struct Case
    {
        const char *duration; // itunes:duration
        const char *start;
        const char *length;
        const char *rule; // empty: no finding
        // The values put into the message, in order: for the start rule the start and the
        // duration, for the end rule the end and the duration, for the length rule the length.
        std::vector<std::string> arguments;
    };
    // "01:02:03" and "62:03" are both 3723 seconds. 3700 + 23 ends exactly there and is allowed. A
    // start at 3723 is too late and gives only the start finding, although its end would lie
    // beyond as well. 3700 + 30.5 = 3730.5 goes past the end. 14.9 is just below the shortest
    // length of 15.
    const Case cases[] = {
        {"01:02:03", "3700", "23", "", {}},
        {"01:02:03", "3723", "15", "podcastindex-soundbite-start", {"3723", "3723"}},
        {"62:03", "3700", "30.5", "podcastindex-soundbite-end", {"3730.5", "3723"}},
        {"600", "0", "14.9", "podcastindex-soundbite-duration", {"14.9"}},
        {"", "99999", "60", "", {}},            // no duration known: nothing to compare
        {"eine Stunde", "99999", "60", "", {}}, // an unreadable one neither
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " " + c.start + "+" + c.length);
        IndexFeed feed;
        feed.entry().PodcastDuration = c.duration;
        // Replaces both soundbites of the fixture, so the finding can only come from this one.
        feed.entry().PodcastSoundbites = {{c.start, c.length, ""}};
        const auto findings = feed.check();
        // An empty rule stands for a sound case; the continue keeps findings[0] from being read on
        // an empty list.
        if (*c.rule == '\0') {
            EXPECT_TRUE(findings.empty()) << describe(findings);
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << describe(findings);
        EXPECT_STREQ(findings[0].rule->id, c.rule);
        // Also fixes the number format: "3730.5" and "3723", without trailing zeros.
        EXPECT_EQ(findings[0].arguments, c.arguments);
    }
}

// Ties the list of field rules to the general lookup by id.
TEST(PodcastIndexCheck, RulesBelongToThePodcastIndexProfile)
{
    // Walks the list itself, so a rule added later is covered without a change here.
    for (const CheckRule &rule : PodcastIndexFieldRules()) {
        EXPECT_EQ(rule.profile, CheckProfile::PodcastIndex) << rule.id;
        // The lookup by id has to lead to the same message; an id already taken by a rule with
        // another text would show up here.
        EXPECT_EQ(FindCheckRule(rule.id)->message, rule.message) << rule.id;
    }
}

// --- the value rules

TEST(PodcastIndexValues, PersonTaxonomy)
{
    // Roles and groups are compared without regard to case, so "Co-Host" and "AUDIO EDITOR" pass.
    EXPECT_TRUE(IsPodcastPersonRole("host"));
    EXPECT_TRUE(IsPodcastPersonRole("Co-Host"));
    EXPECT_TRUE(IsPodcastPersonRole("AUDIO EDITOR"));
    EXPECT_FALSE(IsPodcastPersonRole("moderator"));
    // An empty role is not a role; leaving it out, as an optional attribute, has to be handled by
    // the caller.
    EXPECT_FALSE(IsPodcastPersonRole(""));
    EXPECT_TRUE(IsPodcastPersonGroup("audio post-production"));
    EXPECT_TRUE(IsPodcastPersonGroup("Misc."));
    EXPECT_FALSE(IsPodcastPersonGroup("crew"));
    // "editor" exists in two groups, writing and video post-production, so a role alone does not
    // determine its group and the pair has to be looked up.
    EXPECT_TRUE(IsPodcastPersonRoleOfGroup("editor", "writing"));
    EXPECT_TRUE(IsPodcastPersonRoleOfGroup("Editor", "Video Post-Production"));
    // "guest" is a known role, but not of this group; this is what separates the pair check from
    // the two single checks.
    EXPECT_FALSE(IsPodcastPersonRoleOfGroup("guest", "writing"));
    // Each pair in the table must be accepted by the lookup, and its role must be stored without
    // capitals, even though queries may have them.
    for (const PersonRole &r : PodcastPersonRoles()) {
        EXPECT_TRUE(IsPodcastPersonRoleOfGroup(r.role, r.group)) << r.role;
        EXPECT_EQ(std::string(r.role).find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos);
    }
}

TEST(PodcastIndexValues, Places)
{
    // -90 and 180 show that the bounds are inclusive. A third number, the altitude, is allowed,
    // the scheme ignores case, and parameters such as crs and u follow after semicolons.
    for (const char *good : {"geo:52.52,13.405", "geo:-90,180", "GEO:0,0,120.5",
                             "geo:37.786971,-122.399677;u=350", "geo:52,13;crs=wgs84;u=10"})
        EXPECT_TRUE(IsGeoUri(good)) << good;
    // Just outside the range are 90.1 and -180.5. The others break the form: one or four numbers,
    // a dot without digits after it, a space, a parameter without name or value, a negative
    // uncertainty, a degree sign.
    for (const char *bad : {"", "52.52,13.405", "geo:90.1,0", "geo:0,-180.5", "geo:52,5 13",
                            "geo:52", "geo:1,2,3,4", "geo:52.,13", "geo:52,13;u=-1", "geo:52;13",
                            "geo:52,13;=5", "geo:52,13;u=", "geo:52°,13"})
        EXPECT_FALSE(IsGeoUri(bad)) << bad;
    // One of the letters N, W or R, then digits, then optionally "#" and more digits.
    for (const char *good : {"R62422", "N1", "W4711#12"})
        EXPECT_TRUE(IsOsmObject(good)) << good;
    // The type letter must be a capital, so "r62422" fails, and "#" must be followed by digits.
    for (const char *bad : {"", "R", "62422", "r62422", "X12", "R12#", "R12#a", "R 12"})
        EXPECT_FALSE(IsOsmObject(bad)) << bad;
    // Two letters in either case; a third letter or a digit fails.
    EXPECT_TRUE(IsCountryCodeForm("DE"));
    EXPECT_TRUE(IsCountryCodeForm("at"));
    EXPECT_FALSE(IsCountryCodeForm("DEU"));
    EXPECT_FALSE(IsCountryCodeForm("D1"));
}

TEST(PodcastIndexValues, NumbersAndDurations)
{
    // The function returns an optional; comparing it with a number fails when it is empty, so this
    // checks success and value at once.
    EXPECT_EQ(UnsignedDecimal("12"), 12.0);
    // An exact comparison of doubles: the parser must arrive at the same value as the compiler
    // does for the literal.
    EXPECT_EQ(UnsignedDecimal("0.00000005"), 0.00000005);
    EXPECT_EQ(UnsignedDecimal("073.5"), 73.5);
    // No sign, exponent, comma or trailing space, and a dot needs digits on both sides. The
    // soundbite cases "-5" and "1:00:00" rest on this strictness.
    for (const char *bad : {"", "-1", "+1", "1,5", "1.", ".5", "1e3", "12 ", "1.2.3"})
        EXPECT_FALSE(UnsignedDecimal(bad)) << bad;
    EXPECT_EQ(PodcastDurationSeconds("3725"), 3725.0);
    // 62 * 60 + 5 = 3725: in the two-part form the minutes may go past 59.
    EXPECT_EQ(PodcastDurationSeconds("62:05"), 3725.0);
    // Three digits of minutes are refused, even though 62 is accepted above.
    EXPECT_EQ(PodcastDurationSeconds("123:00"), std::nullopt);
    EXPECT_EQ(PodcastDurationSeconds("59:05"), 3545.0);
    EXPECT_EQ(PodcastDurationSeconds("1:02:03"), 3723.0);
    // Unreadable text gives no value rather than 0; the soundbite check then has no duration to
    // compare with, as its own test shows.
    EXPECT_EQ(PodcastDurationSeconds("eine Stunde"), std::nullopt);
}

TEST(PodcastIndexValues, IntegrityHashes)
{
    // The digest must have the length of its algorithm: 32 bytes make 44 characters with one "=",
    // 48 make 64 with none, 64 make 88 with two. The last entry shows that the padding may be left
    // out and that several hashes may follow each other after a space.
    for (const char *good :
         {"sha256-zscHisTaTHrjh9ttR7VWhs3IlZSyk/c7/TJ/BKffk38=",
          "sha384-YtVClXYqfldHTAk5q7iq9tQKknV/cShfUerk7sDCoD4wsQPl7n6oKffzC7DHnBkL",
          "sha512-LuXmtjIXTsLdGYvkzU7/MEjg4QQ1fQIAVOLBxCqWDCj/"
          "rE248o+ma4a9EOdsBiiQ7fxlwMg0QDTRqVMDP0GPrw==",
          "sha256-zscHisTaTHrjh9ttR7VWhs3IlZSyk/c7/TJ/BKffk38 "
          "sha384-YtVClXYqfldHTAk5q7iq9tQKknV/cShfUerk7sDCoD4wsQPl7n6oKffzC7DHnBkL"})
        EXPECT_TRUE(IsSriHash(good)) << good;
    // In order after the blank ones: no algorithm in front, an algorithm that is not accepted, a
    // SHA-384 digest of 48 bytes labelled sha256, and "*", which is not a base64 character.
    for (const char *bad :
         {"", " ", "zscHisTaTHrjh9ttR7VWhs3IlZSyk/c7/TJ/BKffk38=",
          "md5-zscHisTaTHrjh9ttR7VWhs3IlZSyk/c7/TJ/BKffk38=",
          "sha256-YtVClXYqfldHTAk5q7iq9tQKknV/cShfUerk7sDCoD4wsQPl7n6oKffzC7DHnBkL",
          "sha256-zscHisTaTHrjh9ttR7VWhs3IlZSyk*c7/TJ/BKffk38="})
        EXPECT_FALSE(IsSriHash(bad)) << bad;
}

TEST(PodcastIndexValues, RhythmAndDates)
{
    // Names and values ignore case, and FREQ need not come first.
    for (const char *good : {"FREQ=WEEKLY", "FREQ=WEEKLY;BYDAY=MO,TH", "freq=daily;interval=2",
                             "FREQ=MONTHLY;BYMONTHDAY=1;COUNT=12", "BYDAY=MO;FREQ=WEEKLY"})
        EXPECT_TRUE(IsRecurrenceRule(good)) << good;
    // FREQ has to appear exactly once with a known value, and INTERVAL must be above 0. An empty
    // part after the last semicolon, an unknown part, the property name "RRULE:" in front and a
    // space between parts all fail.
    for (const char *bad : {"", "WEEKLY", "BYDAY=MO", "FREQ=FORTNIGHTLY", "FREQ=WEEKLY;",
                            "FREQ=WEEKLY;FREQ=DAILY", "FREQ=DAILY;INTERVAL=0", "FREQ=DAILY;EVERY=2",
                            "RRULE:FREQ=DAILY", "FREQ=DAILY; BYDAY=MO"})
        EXPECT_FALSE(IsRecurrenceRule(bad)) << bad;
    // A date alone is enough. With a time, the seconds may be absent, a fraction may follow them,
    // and the offset may be written as +01:00 or -0500.
    for (const char *good : {"2024-03-04", "2024-03-04T09:00:00Z", "2023-04-01T00:00:00.000Z",
                             "2024-03-04T09:00+01:00", "2024-03-04T09:00:00-0500"})
        EXPECT_TRUE(IsIso8601DateTime(good)) << good;
    // The month is checked for its range, so 13 fails. The time needs the "T" and two digits for
    // the hour, a dot needs digits after it, and the offset must be complete.
    for (const char *bad : {"", "04.03.2024", "2024-13-01", "2024-03-04 09:00", "2024-03-04T9:00",
                            "2024-03-04T09:00:00.Z", "2024-03-04T09:00:00+1"})
        EXPECT_FALSE(IsIso8601DateTime(bad)) << bad;
}

TEST(PodcastIndexValues, Media)
{
    // A trailing capital "L" forms the list variant of a medium, as in "musicL"; "mixed" stands
    // without one.
    for (const char *good :
         {"podcast", "music", "audiobook", "publisher", "course", "musicL", "podcastL", "mixed"})
        EXPECT_TRUE(IsPodcastMedium(good)) << good;
    // Case matters here, unlike with roles: "Podcast" and "musicl" fail, and the case "medium
    // unknown" relies on the first. "publisher" has no list variant, so removing the "L" and
    // looking up the rest would accept too much.
    for (const char *bad : {"", "Podcast", "musicl", "radioL", "radio", "publisherL"})
        EXPECT_FALSE(IsPodcastMedium(bad)) << bad;
}

} // namespace
