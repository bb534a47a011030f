// castrel-feed as a user runs it: commands, output, exit status and files.

#include "../support/files_server.h"
#include "tests/support/xml_facts.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using castrel::test::data;
using castrel::test::readFile;

namespace {
// A text with CR LF line ends as a file with LF line ends holds it.
std::string withLf(std::string text)
{
    // at stands on the LF once the CR is gone, so the search goes on from there. A CR without an
    // LF after it stays: of CR CR LF the first CR remains.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}
} // namespace
using castrel::test::Result;
using castrel::test::writeFile;
using Tool = castrel::test::ToolRun;

TEST_F(Tool, HelpPrintsTheInterface)
{
    const Result r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    // Each string is part of a help line and may stand anywhere in the output; a changed option
    // must be changed here as well.
    for (const char *line :
         {"castrel-feed type DATEI", "castrel-feed dump DATEI",
          "castrel-feed build MODELL.json AUSGABE",
          "castrel-feed roundtrip EINGABE AUSGABE [--as rss091|rss092|rss20|podcast]",
          "castrel-feed new rss091|rss092|rss20|podcast AUSGABE",
          "castrel-feed check DATEI [--profile rss|apple|podcastindex]... [--online] [--json]"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(r.err.empty());
}

// The table fixes which status goes with which kind of failure: 2 for a wrong call, 3 for input of
// no feed type the tool handles, 1 for files or values that cannot be read, written or parsed.
TEST_F(Tool, ExitStatusAndMessages)
{
    writeFile(path("alt.xml"), "alt");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string err; // expected start of standard error
    };
    // JSON given to dump ends in 3, as a feed of unknown type, while XML given to build ends in 1,
    // as broken JSON. A directory in place of a file is reported as unreadable. The misspelt
    // --forse must be refused as a wrong call and not be skipped: either way alt.xml would stay,
    // but the user would get the wrong message.
    const Case cases[] = {
        {{}, 2, "Aufruf:"},
        {{"frobnicate"}, 2, "Aufruf:"},
        {{"type"}, 2, "Aufruf:"},
        {{"dump", data("sample-rss20.xml"), "zuviel"}, 2, "Aufruf:"},
        {{"new", "atom", path("x.xml")}, 2, "Aufruf:"},
        {{"new", "rss20"}, 2, "Aufruf:"},
        {{"roundtrip", data("sample-rss20.xml"), path("x.xml"), "--as", "rss10"}, 2, "Aufruf:"},
        {{"roundtrip", data("sample-rss20.xml"), path("x.xml"), "--to", "rss20"}, 2, "Aufruf:"},
        {{"type", data("tool/atom.xml")}, 3, "Unbekannter Feed-Typ\n"},
        {{"dump", data("tool/atom.xml")}, 3, "Unbekannter Feed-Typ\n"},
        {{"roundtrip", data("tool/atom.xml"), path("x.xml")}, 3, "Unbekannter Feed-Typ\n"},
        {{"dump", data("tool/model.json")}, 3, "Unbekannter Feed-Typ\n"},
        {{"dump", data("tool/bad-hour.xml")}, 1, "'5 ' ist kein gültiger Integerwert\n"},
        {{"roundtrip", data("tool/bad-hour.xml"), path("x.xml")},
         1,
         "'5 ' ist kein gültiger Integerwert\n"},
        {{"dump", path("fehlt.xml")}, 1, "Die Datei \"" + path("fehlt.xml") + "\" kann nicht"},
        {{"type", path("fehlt.xml")}, 1, "Die Datei"},
        {{"dump", m_dir.string()},
         1,
         "Die Datei \"" + m_dir.string() + "\" kann nicht gelesen werden: "},
        {{"new", "rss20", path("fehlt/x.xml")}, 1, "Die Datei \"" + path("fehlt/x.xml") + "\""},
        {{"new", "podcast", path("alt.xml")}, 1, "\"" + path("alt.xml") + "\" gibt es schon"},
        {{"new", "podcast", path("alt.xml"), "--forse"}, 2, "Aufruf:"},
        {{"roundtrip", data("sample-rss20.xml"), path("fehlt/x.xml")}, 1, "Die Datei"},
        {{"build", path("fehlt.json"), path("x.xml")}, 1, "Die Datei"},
        {{"build", data("sample-rss20.xml"), path("x.xml")}, 1, "Ungültiges JSON"},
    };
    for (const Case &c : cases) {
        std::string line;
        for (const std::string &a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        // c.err has to stand at position 0, the one place rfind may look here. Text after it is
        // free, such as the reason the system gives for a failed open.
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    }
    // Several of the calls above name x.xml as their output; that it does not exist after the loop
    // shows that none of them wrote or even created it.
    EXPECT_FALSE(fs::exists(path("x.xml")));
    EXPECT_EQ(readFile(path("alt.xml")), "alt");
    // Replacing a file is asked for by name.
    EXPECT_EQ(run({"new", "rss20", path("alt.xml"), "--force"}).status, 0);
    EXPECT_EQ(readFile(path("alt.xml")).rfind("<?xml", 0), 0u);
}

TEST_F(Tool, TypeNamesTheDetectedType)
{
    // Cut-off and channel-less files still get a type and status 0 here, while dump answers the
    // cut-off one with 6 and calls the type of the other Unbekannt.
    const std::pair<std::string, std::string> cases[] = {
        {data("sample-rss20.xml"), "RSS 2.0\n"},     {data("sample-podcast.xml"), "Podcast\n"},
        {data("all-fields/input.xml"), "Podcast\n"}, {data("tool/truncated.xml"), "RSS 0.92\n"},
        {data("tool/no-channel.xml"), "RSS 2.0\n"},
    };
    for (const auto &[file, text] : cases) {
        const Result r = run({"type", file});
        EXPECT_EQ(r.status, 0) << file;
        EXPECT_EQ(r.out, text);
    }
    // Atom is recognised by name on standard output, though the status for it is 3, as the table
    // of failures above shows.
    const Result atom = run({"type", data("tool/atom.xml")});
    EXPECT_EQ(atom.out, "Atom\n");
}

TEST_F(Tool, DumpGivesEveryField)
{
    const Result r = run({"dump", data("all-fields/input.xml")}, "UTC0");
    ASSERT_EQ(r.status, 0) << r.err;
    // The parsed comparison shows a differing value; the textual one also holds indentation and
    // line ends to the expected file. UTC0 fixes the zone in which the dates are given.
    EXPECT_EQ(Json::parse(r.out), Json::parse(readFile(data("all-fields/expected-dump.json"))));
    EXPECT_EQ(r.out, readFile(data("all-fields/expected-dump.json")));
}

TEST_F(Tool, DumpDatesInTheLocalZone)
{
    // 14:30 GMT is 15:30 in Berlin in winter and 16:30 in summer; the zone in effect now counts.
    const Json utc = Json::parse(run({"dump", data("all-fields/input.xml")}, "UTC0").out);
    // In this notation the sign is reversed: CET-1 lies one hour ahead of UTC, so 14:30 becomes
    // 15:30.
    const Json winter = Json::parse(run({"dump", data("all-fields/input.xml")}, "CET-1").out);
    // Summer time by this rule runs from 1 January 0:00 to 31 December 25:00, that is the whole
    // year. The date in February therefore gets two hours, 16:30, whatever the season.
    const Json summer =
        Json::parse(run({"dump", data("all-fields/input.xml")}, "CET-1CEST,J1/0,J365/25").out);
    EXPECT_EQ(utc["channel"]["pubDate"], "2008-02-05T14:30:00");
    EXPECT_EQ(winter["channel"]["pubDate"], "2008-02-05T15:30:00");
    EXPECT_EQ(summer["channel"]["pubDate"], "2008-02-05T16:30:00");
    // An entry without a date gives null and not some date that could be taken for a real one.
    EXPECT_EQ(winter["items"][1]["pubDate"], nullptr);
}

TEST_F(Tool, DumpOfSpecialFeeds)
{
    const Json noChannel = Json::parse(run({"dump", data("tool/no-channel.xml")}).out);
    EXPECT_EQ(noChannel["type"], "Unbekannt");
    // Without a channel its fields are empty, yet the entries are still listed.
    EXPECT_EQ(noChannel["channel"]["Title"], "");
    EXPECT_EQ(noChannel["items"][0]["Title"], "Eintrag ohne Kanal");

    // What was read before the end is dumped; the status and standard error say it is not all.
    const Result truncated = run({"dump", data("tool/truncated.xml")});
    EXPECT_EQ(truncated.status, 6);
    EXPECT_NE(truncated.err.find("ab Zeile 7, Spalte 1 kein wohlgeformtes XML"), std::string::npos)
        << truncated.err;
    // Standard output has to be complete JSON even though the feed was cut off, so that a caller
    // can use it after looking at the status. The last entry keeps the text as far as it went, in
    // the middle of a word.
    const Json cut = Json::parse(truncated.out);
    EXPECT_EQ(cut["type"], "RSS 0.92");
    ASSERT_EQ(cut["items"].size(), 2u);
    EXPECT_EQ(cut["items"][1]["Title"], "Zwei");
    EXPECT_EQ(cut["items"][1]["Description"], "halbe Besch");

    const Json sample = Json::parse(run({"dump", data("sample-podcast.xml")}).out);
    EXPECT_EQ(sample["type"], "Podcast");
    EXPECT_GE(sample["items"].size(), 3u);
    for (const Json &item : sample["items"])
        EXPECT_FALSE(item["EnclosureURL"].get<std::string>().empty());
}

// The chain is model.json, 1.xml, dump, 2.xml. The first half shows that no given value is lost,
// the second that the dump holds enough to write the same bytes again.
TEST_F(Tool, BuildAndDumpAreInverse)
{
    const Json model = Json::parse(readFile(data("tool/model.json")));
    ASSERT_EQ(run({"build", data("tool/model.json"), path("1.xml")}).status, 0);
    const Result first = run({"dump", path("1.xml")});
    ASSERT_EQ(first.status, 0) << first.err;
    const Json dumped = Json::parse(first.out);
    // Every field given comes back; the absent ones have their defaults.
    EXPECT_EQ(dumped["type"], model["type"]);
    // The loop goes over the model's fields and not the dump's, so defaults that the dump adds do
    // not count as differences.
    for (const auto &[key, value] : model["channel"].items())
        EXPECT_EQ(dumped["channel"][key], value) << key;
    // This must be an ASSERT: the loop below indexes the dump by the model's count.
    ASSERT_EQ(dumped["items"].size(), model["items"].size());
    for (std::size_t i = 0; i < model["items"].size(); ++i) {
        for (const auto &[key, value] : model["items"][i].items())
            EXPECT_EQ(dumped["items"][i][key], value) << i << ' ' << key;
    }
    EXPECT_EQ(dumped["items"][1]["Link"], "");
    EXPECT_EQ(dumped["items"][1]["GUIDIsPermaLink"], false);
    EXPECT_EQ(dumped["items"][1]["Category"], Json::array());
    // The dump builds the same file again.
    writeFile(path("dump.json"), first.out);
    ASSERT_EQ(run({"build", path("dump.json"), path("2.xml")}).status, 0);
    EXPECT_EQ(readFile(path("1.xml")), readFile(path("2.xml")));
}

// A model without format is read as the older form: its single funding and transcript fields are
// moved to element 0 of the lists, and each move is told. The result is then dumped and built
// again, and since the dump has the new names the second build says nothing.
TEST_F(Tool, BuildReadsModelsOfTheFirstForm)
{
    // As dump wrote it before fundings and transcripts became lists, without "format".
    writeFile(path("model.json"), R"({"type": "Podcast",
        "channel": {"Title": "t", "PodcastFundingURL": "https://example.org/support",
                    "PodcastFundingText": "Unterstützen",
                    "KeptParts": [{"Element": "rss", "Attributes": {"xmlns:y": "urn:y"}},
                                  {"Element": "channel", "Attributes": {"y:e": "1"}}]},
        "items": [{"Title": "e", "PodcastTranscriptURL": "https://example.org/1.vtt",
                   "PodcastTranscriptType": "text/vtt"}]})");
    const Result built = run({"build", path("model.json"), path("feed.xml")});
    ASSERT_EQ(built.status, 0) << built.err;
    // The whole output is compared, so also the order: fields of the channel before those of the
    // entries, one notice per older name.
    EXPECT_EQ(built.err,
              "Hinweis: Feld \"PodcastFundingURL\" in \"channel\" ist ein älterer Name; gelesen "
              "als PodcastFundings[0].url\n"
              "Hinweis: Feld \"PodcastFundingText\" in \"channel\" ist ein älterer Name; gelesen "
              "als PodcastFundings[0].text\n"
              "Hinweis: Feld \"PodcastTranscriptURL\" in \"items\" ist ein älterer Name; gelesen "
              "als PodcastTranscripts[0].url\n"
              "Hinweis: Feld \"PodcastTranscriptType\" in \"items\" ist ein älterer Name; "
              "gelesen als PodcastTranscripts[0].type\n");
    const std::string written = readFile(path("feed.xml"));
    EXPECT_NE(written.find("<podcast:funding url=\"https://example.org/support\">Unterstützen<"),
              std::string::npos)
        << written;
    EXPECT_NE(
        written.find("<podcast:transcript url=\"https://example.org/1.vtt\" type=\"text/vtt\" />"),
        std::string::npos)
        << written;
    // A declared prefix is fine.
    EXPECT_NE(written.find("<channel y:e=\"1\">"), std::string::npos) << written;
    // dump names its form first; build takes it.
    const Result dumped = run({"dump", path("feed.xml")});
    ASSERT_EQ(dumped.status, 0);
    // format is the first key, so the start of the text is enough to check it; the two-space
    // indentation is fixed along with it.
    EXPECT_EQ(dumped.out.rfind("{\n  \"format\": 2,\n  \"type\": \"Podcast\",", 0), 0u);
    writeFile(path("dump.json"), dumped.out);
    const Result again = run({"build", path("dump.json"), path("again.xml")});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(again.err.empty());
    // Building from the dump gives the bytes of the first build, so the newer form says the same
    // as the older model did.
    EXPECT_EQ(readFile(path("again.xml")), written);
}

// Each model goes to an existing file, so that a refused build can be seen to leave it alone. As
// this is checked per model and not after the loop, the trace names the model that broke the rule.
TEST_F(Tool, BuildRejectsWhatItCannotUse)
{
    writeFile(path("alt.xml"), "alt");
    struct Case
    {
        const char *json;
        int status;
        const char *err;
    };
    // The first cases show how exact the names are: an unknown field is refused at each level,
    // with the place named, and not skipped. Values are held to their ranges: hour 24 is out since
    // hours run from 0 to 23, 30 February is no day, and Mon is no accepted day name. Positions in
    // messages count from 0, so valueRecipient[1] is the second recipient. A kept fragment that
    // closes an element kept and opens it again must fail too, although it would parse inside a
    // wrapper of that name.
    const Case cases[] = {
        {R"({"type": "RSS 2.0", "channel": {"Titel": "x"}})", 1,
         "Unbekanntes Feld \"Titel\" in \"channel\"\n"},
        {R"({"type": "RSS 2.0", "items": [{"Title": "x", "FeedType": 2}]})", 1,
         "Unbekanntes Feld \"FeedType\" in \"items\"\n"},
        {R"({"type": "RSS 2.0", "extra": 1})", 1, "Unbekanntes Feld \"extra\"\n"},
        {R"({"type": "RSS 3.0"})", 1, "Feld \"type\": \"RSS 3.0\" ist kein Feed-Typ\n"},
        {R"({"type": "Atom"})", 3, "Unbekannter Feed-Typ\n"},
        {R"({"type": "Unbekannt"})", 3, "Unbekannter Feed-Typ\n"},
        {R"({"channel": {}})", 3, "Unbekannter Feed-Typ\n"},
        {R"({"type": "RSS 2.0", "channel": {"pubDate": "5.2.2008"}})", 1, "Feld \"pubDate\""},
        {R"({"type": "RSS 2.0", "channel": {"pubDate": "2008-02-30T10:00:00"}})", 1,
         "Feld \"pubDate\""},
        {R"({"type": "RSS 2.0", "channel": {"Title": 5}})", 1, "Feld \"Title\": Text erwartet\n"},
        {R"({"type": "RSS 2.0", "channel": {"SkipHours": [24]}})", 1, "Feld \"SkipHours\""},
        {R"({"type": "RSS 2.0", "channel": {"SkipDays": ["Mon"]}})", 1, "Feld \"SkipDays\""},
        {R"({"type": "RSS 2.0", "items": {}})", 1, "\"items\" muss eine JSON-Liste sein\n"},
        {R"([1, 2])", 1, "Das Modell muss ein JSON-Objekt sein\n"},
        {R"({"type": "RSS 2.0", "channel": {"Description": "<p>]]></p>"}})", 1,
         "The literal string \"]]>\" is not allowed in element content.\n"},
        {R"({"type": "RSS 2.0", "channel": {"KeptParts": {}}})", 1,
         "Feld \"channel.KeptParts\": eine Liste von Objekten erwartet\n"},
        {R"({"type": "RSS 2.0", "channel": {"KeptParts": [{"XML": "<a/>"}]}})", 1,
         "Feld \"channel.KeptParts.Element\": der Pfad des Elements fehlt\n"},
        {R"({"type": "RSS 2.0", "items": [{"KeptParts": [{"Element": "item", "XML": "<a>"}]}]})", 1,
         "Feld \"items.KeptParts.XML\": kein wohlgeformtes XML\n"},
        {R"({"type": "RSS 2.0", "items": [{"KeptParts": [{"Element": "item",
             "XML": "</kept><x/><kept>"}]}]})",
         1, "Feld \"items.KeptParts.XML\": kein wohlgeformtes XML\n"},
        {R"({"type": "RSS 2.0", "channel": {"KeptParts": [{"Element": "channel",
             "Attributes": {"a=\"1\"><b": "x"}}]}})",
         1, "Feld \"channel.KeptParts.Attributes\": \"a=\"1\"><b\" ist kein Attribut mit Text\n"},
        {R"({"type": "RSS 2.0", "channel": {"KeptParts": [{"Element": "channel", "Nodes": []}]}})",
         1, "Unbekanntes Feld \"Nodes\" in \"channel.KeptParts\"\n"},
        {R"({"type": "Podcast", "channel": {"PodcastPersons": "Jana"}})", 1,
         "Feld \"PodcastPersons\": eine Liste von Objekten erwartet\n"},
        {R"({"type": "Podcast", "channel": {"PodcastLocation": {"name": 5}}})", 1,
         "Feld \"PodcastLocation.name\": Text erwartet\n"},
        {R"({"type": "Podcast", "items": [{"PodcastValue": {"valueRecipient":
             [{"split": "90"}, {"anteil": "10"}]}}]})",
         1, "Unbekanntes Feld \"anteil\" in \"PodcastValue.valueRecipient[1]\"\n"},
        {R"({"type": "Podcast", "items": [{"PodcastAlternateEnclosures": [{"integrity": []}]}]})",
         1, "Feld \"PodcastAlternateEnclosures[0].integrity\": ein Objekt erwartet\n"},
        // Kept attributes that would leave the file not namespace well-formed.
        {R"({"type": "RSS 2.0", "channel": {"FeedURL": "http://example.org/feed.xml",
             "KeptParts": [{"Element": "rss", "Attributes": {"xmlns:atom": "urn:not-atom"}}]}})",
         1,
         "Diese bewahrten Attribute ergäben kein Namensraum-wohlgeformtes XML; nichts wurde "
         "geschrieben:\n  channel: rss/@xmlns:atom (erklärt \"atom\" als \"urn:not-atom\" statt "
         "http://www.w3.org/2005/Atom)\n"},
        {R"({"type": "RSS 2.0", "items": [{"Title": "t",
             "KeptParts": [{"Element": "item", "Attributes": {"y:e": "1"}}]}]})",
         1,
         "Diese bewahrten Attribute ergäben kein Namensraum-wohlgeformtes XML; nichts wurde "
         "geschrieben:\n  items[0]: item/@y:e (das Präfix \"y\" ist nirgends erklärt)\n"},
        {R"({"type": "RSS 2.0", "channel": {"KeptParts": [{"Element": "channel",
             "Attributes": {"atom:x": "1"}}]}})",
         1, "Diese bewahrten Attribute"},
        // The model's form: newer than this tool, or older names in the current form.
        {R"({"format": 3, "type": "RSS 2.0"})", 1,
         "Das Modell hat das Format 3; dieses castrel-feed liest die Formate 1 bis 2."},
        {R"({"format": "2", "type": "RSS 2.0"})", 1, "Feld \"format\": \"2\" ist keine"},
        {R"({"format": 2, "type": "Podcast", "channel": {"PodcastFundingURL": "http://f"}})", 1,
         "Unbekanntes Feld \"PodcastFundingURL\" in \"channel\"\n"},
        {R"({"type": "Podcast", "channel": {"PodcastFundingURL": "http://f",
             "PodcastFundings": [{"url": "http://g"}]}})",
         1, "Feld \"PodcastFundingURL\" in \"channel\" widerspricht PodcastFundings[0]\n"},
    };
    // Two rules about format appear among the cases: a model of format 2 may not use the older
    // names, and one without format may, as long as the older name does not contradict the new
    // list.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        writeFile(path("model.json"), c.json);
        const Result r = run({"build", path("model.json"), path("alt.xml")});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_EQ(readFile(path("alt.xml")), "alt");
    }
}

// every-tag.xml has to be in the tool's own layout, CR LF line ends included, since the built file
// is compared with it byte for byte. A tag added to the fixture in another layout fails there and
// not at the field checks.
TEST_F(Tool, PodcastIndexTagsGoThroughDumpAndBuild)
{
    const std::string fixture = readFile(data("podcast-index/every-tag.xml"));
    const Result dump = run({"dump", data("podcast-index/every-tag.xml")});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const Json model = Json::parse(dump.out);
    const Json &channel = model["channel"];
    EXPECT_EQ(channel["PodcastFundings"][1]["text"], "Werde Mitglied");
    EXPECT_EQ(channel["PodcastFundings"][1]["url"], "https://steady.example.com/werkstattfunk");
    EXPECT_EQ(channel["PodcastLocation"]["geo"], "geo:53.5503,9.9930");
    EXPECT_EQ(channel["PodcastMedium"], "podcast");
    // Attribute values stay text: the fee is the string true, not a JSON boolean.
    EXPECT_EQ(channel["PodcastValue"]["valueRecipient"][2]["fee"], "true");
    // The whole object is compared, so attributes the element does not have must not appear as
    // empty fields.
    EXPECT_EQ(channel["PodcastPodroll"][0],
              Json::parse(R"({"feedGuid": "917393e3-1b1e-5cef-ace4-edaa54e1f810"})"));
    EXPECT_EQ(channel["PodcastPublisher"]["medium"], "publisher");
    const Json &episode = model["items"][0];
    EXPECT_EQ(episode["PodcastTranscripts"].size(), 3u);
    EXPECT_EQ(episode["PodcastTranscripts"][0]["rel"], "captions");
    EXPECT_EQ(episode["PodcastSeasonName"], "Handwerkzeug");
    EXPECT_EQ(episode["PodcastSoundbites"][1]["title"], "Der Putzhobel");
    EXPECT_EQ(episode["PodcastAlternateEnclosures"][0]["source"][1]["contentType"], "audio/opus");
    EXPECT_EQ(episode["PodcastAlternateEnclosures"][0]["integrity"]["type"], "sri");
    // A record the file does not have is an empty object, a list an empty list.
    EXPECT_EQ(model["items"][1]["PodcastLocation"], Json::object());
    EXPECT_EQ(model["items"][1]["PodcastSoundbites"], Json::array());

    writeFile(path("model.json"), dump.out);
    ASSERT_EQ(run({"build", path("model.json"), path("built.xml")}).status, 0);
    EXPECT_EQ(readFile(path("built.xml")), fixture);
    // A feed of the tags typed by a script.
    writeFile(path("typed.json"), R"({"type": "Podcast", "channel": {"PodcastPersons": [
        {"name": "Anna & Co", "role": "host"}, {"name": "Ben", "href": "https://b.example/"}]}})");
    ASSERT_EQ(run({"build", path("typed.json"), path("typed.xml")}).status, 0);
    // The name is escaped, attributes that were not given are not written, and both persons stand
    // in the order of the list, indented by four spaces and ended by CR LF.
    EXPECT_NE(readFile(path("typed.xml"))
                  .find("    <podcast:person role=\"host\">Anna &amp; Co</podcast:person>\r\n"
                        "    <podcast:person href=\"https://b.example/\">Ben</podcast:person>\r\n"),
              std::string::npos)
        << readFile(path("typed.xml"));
}

// CET-1 is passed to the roundtrip, the dump and both builds. A date in the model is a clock time
// without an offset, so a dump in one zone and a build in another would shift the dates in the
// file.
TEST_F(Tool, KeptPartsSurviveRoundtripDumpAndBuild)
{
    const std::string input = readFile(data("current-podcast/input.xml"));
    ASSERT_EQ(
        run({"roundtrip", data("current-podcast/input.xml"), path("out.xml")}, "CET-1").status, 0);
    const std::string written = readFile(path("out.xml"));
    // Facts of the input that the output lacks are gathered rather than failed one by one, so a
    // failure shows the full list. One line is expected, and any further loss or its disappearance
    // fails the test.
    std::string missing;
    for (const std::string &fact : castrel::test::XmlFacts::Missing(input, written))
        missing += fact + "\n";
    // The one flag in a form Apple no longer reads is written in Apple's form.
    EXPECT_EQ(missing, "/rss/channel/item <itunes:explicit>clean\n");

    // Dump shows the kept parts under one field per channel and entry, in order; build
    // takes them back and writes the same file.
    const Result dump = run({"dump", data("current-podcast/input.xml")}, "CET-1");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const Json model = Json::parse(dump.out);
    const Json &channelKept = model["channel"]["KeptParts"];
    EXPECT_EQ(channelKept[0], Json::parse(R"({"Element": "rss", "Attributes": {
        "xmlns:atom": "http://www.w3.org/2005/Atom",
        "xmlns:content": "http://purl.org/rss/1.0/modules/content/",
        "xmlns:podcast": "https://podcastindex.org/namespace/1.0", "xml:lang": "de"}})"));
    // The kept parts are found by their Element and not by index, so another place before the
    // channel does not matter. The pointer stays null if none matches, which is why it is asserted
    // before use.
    const Json *channelNodes = nullptr;
    for (const Json &place : channelKept) {
        if (place["Element"] == "channel")
            channelNodes = &place;
    }
    ASSERT_NE(channelNodes, nullptr);
    const std::string xml = (*channelNodes)["XML"].get<std::string>();
    // The directory tags are fields of their own; what no field holds stays a kept part.
    EXPECT_EQ(xml, "<!-- erzeugt vom Hoster, bitte nicht von Hand ändern -->\n<ttl>60</ttl>");
    EXPECT_EQ(model["channel"]["FeedURL"], "https://kuestenfunk.example.de/feed.xml");
    EXPECT_EQ(model["channel"]["PodcastFundings"][0]["text"], "Unterstütze den Küstenfunk!");
    EXPECT_EQ(model["items"][1]["PodcastEpisodeType"], "trailer");
    EXPECT_EQ(model["items"][1]["KeptParts"][0],
              Json::parse(R"({"Element": "item", "Attributes": {"xml:lang": "en"},
                  "XML": "<!-- der Trailer bleibt immer oben -->\n<?hoster-stats id=\"trailer\"?>"})"));
    writeFile(path("model.json"), dump.out);
    ASSERT_EQ(run({"build", path("model.json"), path("built.xml")}, "CET-1").status, 0);
    // A built file is new and gets CR LF; the roundtrip kept the input's LF.
    EXPECT_EQ(withLf(readFile(path("built.xml"))), written);

    // A script adds a part of its own.
    Json edited = model;
    // The new element goes after what the part already holds, and must come out last in the entry,
    // just before its end tag. Its podcast prefix needs no declaration of its own, because the
    // kept attributes of rss declare it.
    edited["items"][0]["KeptParts"][0]["XML"] =
        edited["items"][0]["KeptParts"][0]["XML"].get<std::string>() +
        "\n<podcast:person role=\"host\">Anna &amp; Co</podcast:person>";
    writeFile(path("edited.json"), edited.dump());
    ASSERT_EQ(run({"build", path("edited.json"), path("edited.xml")}, "CET-1").status, 0);
    EXPECT_NE(readFile(path("edited.xml"))
                  .find("      <podcast:person role=\"host\">Anna &amp; Co</podcast:person>\r\n"
                        "    </item>"),
              std::string::npos);
}

TEST_F(Tool, BuildWithAbsentFieldsWritesDefaults)
{
    // The loop takes its element type from the first entry, the one spelled as std::pair; the rest
    // convert to it.
    for (const auto &[type, name] : {std::pair{"RSS 0.91", "rss091"},
                                     {"RSS 0.92", "rss092"},
                                     {"RSS 2.0", "rss20"},
                                     {"Podcast", "podcast"}}) {
        // A model with nothing but its type, for example {"type": "RSS 2.0"}, must give the file
        // that new writes for that type. A default changed in one of the two commands shows here.
        writeFile(path("model.json"), std::string(R"({"type": ")") + type + "\"}");
        ASSERT_EQ(run({"build", path("model.json"), path("built.xml")}).status, 0);
        // From the second round on new.xml exists, and new would refuse it without --force; build
        // overwrites its output unasked.
        ASSERT_EQ(run({"new", name, path("new.xml"), "--force"}).status, 0);
        EXPECT_EQ(readFile(path("built.xml")), readFile(path("new.xml"))) << type;
    }
}

TEST_F(Tool, RoundtripAndConversionsAreByteExact)
{
    // Without --as the feed keeps its type. The input is a podcast feed, so the first and the last
    // case expect the same file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "all-fields/expected-podcast.xml"},
        {{"--as", "rss091"}, "all-fields/expected-rss091.xml"},
        {{"--as", "rss092"}, "all-fields/expected-rss092.xml"},
        {{"--as", "rss20"}, "all-fields/expected-rss20.xml"},
        {{"--as", "podcast"}, "all-fields/expected-podcast.xml"},
    };
    for (const auto &[as, expected] : cases) {
        std::vector<std::string> args{"roundtrip", data("all-fields/input.xml"), path("out.xml")};
        args.insert(args.end(), as.begin(), as.end());
        const Result r = run(args, "UTC0");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.out.empty());
        // The input has LF line ends, and so has what is written of it.
        EXPECT_EQ(readFile(path("out.xml")), withLf(readFile(data(expected)))) << expected;
    }
    // A written file reads back into a model that writes the same bytes again, even where
    // a CDATA title comes back with the line break and indent around it (trimmed on writing).
    for (const char *written :
         {"all-fields/expected-rss091.xml", "all-fields/expected-rss092.xml",
          "all-fields/expected-rss20.xml", "all-fields/expected-podcast.xml"}) {
        // Each file is written in the type it is detected as, since no --as is given.
        ASSERT_EQ(run({"roundtrip", data(written), path("again.xml")}, "UTC0").status, 0);
        // No withLf here: the expected file is itself the input, so its own line ends must come
        // back.
        EXPECT_EQ(readFile(path("again.xml")), readFile(data(written))) << written;
    }
    // No generator is stamped: the example comes back exactly.
    ASSERT_EQ(run({"roundtrip", data("example-14-lines/input.xml"), path("out.xml")}).status, 0);
    EXPECT_EQ(readFile(path("out.xml")), withLf(readFile(data("example-14-lines/expected.xml"))));
}

TEST_F(Tool, RoundtripOverwritesInPlace)
{
    fs::copy_file(data("sample-podcast.xml"), path("feed.xml"));
    // Source and target are the same file, so the feed must have been read to its end before the
    // output replaces it. The sample is copied first because data is shared.
    ASSERT_EQ(run({"roundtrip", path("feed.xml"), path("feed.xml")}).status, 0);
    const std::string once = readFile(path("feed.xml"));
    ASSERT_EQ(run({"roundtrip", path("feed.xml"), path("feed.xml")}).status, 0);
    // The first pass writes the program's own layout; from then on a save changes nothing.
    EXPECT_EQ(readFile(path("feed.xml")), once);
}

TEST_F(Tool, NewFeedsOfEachType)
{
    // The texts are compared whole. They fix the order of the elements, CR LF as line end and that
    // no line end follows the closing rss tag. Versions 0.91 and 0.92 come with an empty image,
    // 0.91 also with a language, and the podcast type with the iTunes namespace and explicit set
    // to false.
    const std::pair<const char *, const char *> cases[] = {
        {"rss20", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\">\r\n"
                  "  <channel>\r\n    <title />\r\n    <link />\r\n    <description />\r\n"
                  "  </channel>\r\n</rss>"},
        {"podcast", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss xmlns:itunes=\"http://"
                    "www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">\r\n  <channel>\r\n"
                    "    <title />\r\n    <link />\r\n    <description />\r\n"
                    "    <itunes:explicit>false</itunes:explicit>\r\n  </channel>\r\n</rss>"},
        {"rss092", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"0.92\">\r\n"
                   "  <channel>\r\n    <title />\r\n    <link />\r\n    <description />\r\n"
                   "    <image>\r\n      <url />\r\n      <title />\r\n      <link />\r\n"
                   "    </image>\r\n  </channel>\r\n</rss>"},
        {"rss091", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"0.91\">\r\n"
                   "  <channel>\r\n    <title />\r\n    <link />\r\n    <description />\r\n"
                   "    <language />\r\n    <image>\r\n      <url />\r\n      <title />\r\n"
                   "      <link />\r\n    </image>\r\n  </channel>\r\n</rss>"},
    };
    for (const auto &[type, text] : cases) {
        const Result r = run({"new", type, path("new.xml"), "--force"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readFile(path("new.xml")), text) << type;
    }
}

// Inputs the fuzzer once caught misbehaving: a DTD whose entity declarations leaked
// libxml2's stand-in document, and an encoding error that libxml2 printed on standard
// error while the tool reported success. Only our own message may reach standard error.
TEST_F(Tool, FuzzRegressionsStayQuiet)
{
    struct Case
    {
        const char *file;
        int status;
        // Unlike the tables above this one holds the complete text of standard error, so a single
        // extra line printed by a library fails the test.
        std::string err;
    };
    // libxml2 itself prints nothing; the tool names where reading ended.
    const std::string cut = data("fuzz-regressions/encoding-error-on-stderr.xml") +
                            ": Die Datei ist ab Zeile 2, Spalte 104 kein wohlgeformtes XML "
                            "(die Datei endet, bevor das Element „title“ aus Zeile 2 "
                            "geschlossen ist); gelesen wurde, was "
                            "davor steht: 2 Einträge, der letzte unvollständig.\n";
    const Case cases[] = {
        {"fuzz-regressions/dtd-entity-declarations-leak.xml", 3, "Unbekannter Feed-Typ\n"},
        {"fuzz-regressions/encoding-error-on-stderr.xml", 6, cut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const Result dump = run({"dump", data(c.file)});
        EXPECT_EQ(dump.status, c.status);
        EXPECT_EQ(dump.err, c.err);
        const Result roundtrip = run({"roundtrip", data(c.file), path("out.xml"), "--partial"});
        // --partial turns the 6 of an incomplete read into 0, because writing what was read was
        // asked for. It does not help with a file of unknown type, where 3 stays. The notice is
        // the same with and without the option.
        EXPECT_EQ(roundtrip.status, c.status == 6 ? 0 : c.status);
        EXPECT_EQ(roundtrip.err, c.err);
    }
    // What was read before the encoding error survives a save.
    EXPECT_EQ(run({"type", path("out.xml")}).out, "RSS 2.0\n");
}

TEST_F(Tool, CheckGivesFindingsAndItsExitStatus)
{
    // The feed is complete but for a podcast:guid, so that the variants below differ from it in
    // one point each. LENGTH is filled in per file.
    const std::string podcast =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:atom="http://www.w3.org/2005/Atom" version="2.0"><channel>
<title>T</title><link>https://example.org/</link><description>D</description>
<atom:link href="https://example.org/feed.xml" rel="self" />
<language>de</language><itunes:author>A</itunes:author>
<itunes:owner><itunes:email>a@example.org</itunes:email></itunes:owner>
<itunes:image>https://example.org/c.png</itunes:image><itunes:category text="News" />
<itunes:explicit>false</itunes:explicit>
<item><title>1</title><guid isPermaLink="false">g1</guid>
<pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>
<enclosure url="https://example.org/1.mp3" length="LENGTH" type="audio/mpeg" /></item>
</channel></rss>)";
    // The search is case-sensitive and so passes over the attribute name length. Six is the number
    // of letters in LENGTH; the text is a copy, and podcast stays usable for the next variant.
    auto withLength = [&](const std::string &length) {
        std::string text = podcast;
        text.replace(text.find("LENGTH"), 6, length);
        return text;
    };
    writeFile(path("clean.xml"), withLength("12345"));
    writeFile(path("zero.xml"), withLength("0"));

    Result r = run({"check", path("clean.xml")});
    EXPECT_EQ(r.status, 0) << r.out;
    // Without --profile the directory rules apply as well: here a podcastindex hint, further down
    // errors from Apple's rules. A hint leaves the status at 0.
    EXPECT_EQ(r.out,
              "Hinweis: /rss/channel/podcast:guid: Der Feed hat keine podcast:guid: Lassen "
              "Sie sie aus der Feed-Adresse berechnen, dann behält die Sendung ihre Kennung, "
              "wenn sie umzieht. [podcastindex-guid-missing]\n");

    // The file is judged as it stands: without the flag Apple refuses it, although saving
    // would write "false".
    std::string unstated = withLength("12345");
    // Removes the tag together with its line end. The string measured here must match the line in
    // podcast letter for letter, or a wrong stretch is cut out.
    unstated.erase(unstated.find("<itunes:explicit>"),
                   std::string("<itunes:explicit>false</itunes:explicit>\n").size());
    writeFile(path("unstated.xml"), unstated);
    r = run({"check", path("unstated.xml")});
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.out.find("Fehler: /rss/channel/itunes:explicit: Apple Podcasts verlangt im Kanal "
                         "die Angabe itunes:explicit, die Datei hat keine: Castrel schreibt sie "
                         "beim nächsten Speichern („false“)"),
              std::string::npos)
        << r.out;

    // A warning alone does not fail the check; Apple's error does.
    r = run({"check", path("zero.xml"), "--profile", "rss"});
    EXPECT_EQ(r.status, 0);
    // The place is an XPath, so item[1] is the first entry, whereas items[0] is the first one in
    // build's messages.
    EXPECT_EQ(
        r.out.rfind("Warnung: /rss/channel/item[1]/enclosure/@length: Die Dateigröße ist 0", 0), 0u)
        << r.out;
    EXPECT_NE(r.out.find("[rss-enclosure-length-zero]\n"), std::string::npos) << r.out;
    r = run({"check", path("zero.xml")});
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.out.find("Fehler: /rss/channel/item[1]/enclosure/@length: "), std::string::npos);

    // --json may stand before the file, and behind it in the next run.
    r = run({"check", "--json", data("sample-rss20.xml")});
    EXPECT_EQ(r.status, 5);
    const Json findings = Json::parse(r.out);
    ASSERT_TRUE(findings.is_array());
    ASSERT_FALSE(findings.empty());
    for (const Json &f : findings) {
        std::vector<std::string> keys;
        for (const auto &[key, value] : f.items())
            keys.push_back(key);
        // An ordered_json object keeps its keys as they were written, so this fixes their order
        // too, and no finding may carry an extra key.
        EXPECT_EQ(keys, (std::vector<std::string>{"severity", "rule", "message", "where"}));
    }
    EXPECT_EQ(findings[0]["severity"], "error");
    EXPECT_EQ(findings[0]["where"], "/rss/channel/link");

    r = run({"check", data("sample-rss20.xml"), "--profile", "apple", "--json"});
    EXPECT_EQ(Json::parse(r.out)[0]["rule"], "apple-feed-type");

    struct Case
    {
        std::vector<std::string> args;
        int status;
    };
    // Two files, an unknown profile and a profile without a name are wrong calls; a feed whose
    // value cannot be parsed ends in 1 and not in the 5 of a check with errors.
    const Case cases[] = {
        {{"check"}, 2},
        {{"check", path("clean.xml"), "--profile", "itunes"}, 2},
        {{"check", path("clean.xml"), "--profile"}, 2},
        {{"check", path("clean.xml"), path("zero.xml")}, 2},
        {{"check", data("tool/atom.xml")}, 3},
        {{"check", path("fehlt.xml")}, 1},
        {{"check", data("tool/bad-hour.xml")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(run(c.args).status, c.status);
    }
}

TEST_F(Tool, CheckOnlineAsksTheServer)
{
    // Two files of known size: eins.mp3 has 1000 bytes and is announced with 999, so one byte of
    // difference is enough for a finding. zwei.mp3 is announced with its true 2000, so its length
    // cannot be what fails below.
    fs::create_directories(m_dir / "files" / "norange");
    writeFile(path("files/eins.mp3"), std::string(1000, 'a'));
    writeFile(path("files/norange/zwei.mp3"), std::string(2000, 'b'));
    FilesServer server(m_dir / "files");
    ASSERT_GT(server.Port(), 0);
    ::setenv("no_proxy", "127.0.0.1", 1); // a proxy of the environment must not take these
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    // The enclosure addresses come from the running server, so the feeds can be written once it
    // has started and not before.
    auto feed = [&](const std::string &file, const std::string &length) {
        return R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" version="2.0"><channel>
<title>T</title><link>https://example.org/</link><description>D</description>
<item><title>1</title><guid isPermaLink="false">g1</guid>
<enclosure url=")" +
               server.Url(file) + R"(" length=")" + length +
               R"(" type="audio/mpeg" /></item></channel></rss>)";
    };
    writeFile(path("length.xml"), feed("eins.mp3", "999"));
    writeFile(path("ranges.xml"), feed("norange/zwei.mp3", "2000"));

    // The run without --online is the counterpart: the wrong length must go unnoticed, as nothing
    // is asked of the server.
    Result r = run({"check", path("length.xml"), "--profile", "rss"});
    EXPECT_EQ(r.out.find("rss-online-length"), std::string::npos) << "asked without --online";
    r = run({"check", path("length.xml"), "--profile", "rss", "--online", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    const Json length = Json::parse(r.out);
    // Other findings may stand before or after this one, so it is looked up by its rule. The
    // assert that follows guards the dereference of found.
    const auto found = std::find_if(length.begin(), length.end(),
                                    [](const Json &f) { return f["rule"] == "rss-online-length"; });
    ASSERT_NE(found, length.end()) << r.out;
    EXPECT_EQ((*found)["where"], "/rss/channel/item[1]/enclosure/@length");
    EXPECT_EQ((*found)["severity"], "warning");

    r = run({"check", path("ranges.xml"), "--profile", "apple", "--online"});
    // Asking the server can also end in an error and status 5, as here under the apple profile,
    // whereas the wrong length above was a warning with status 0.
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.out.find("Fehler: /rss/channel/item[1]/enclosure/@url: "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("[apple-online-ranges]"), std::string::npos) << r.out;
}

TEST_F(Tool, MalformedFilesAreNotWrittenBackShortened)
{
    const std::string mistyped = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<rss version=\"2.0\"><channel><title>T</title>\n"
                                 "<item><title>eins</title></item>\n"
                                 "<item><title>zwei</b></item>\n"
                                 "<link>https://example.org/</link><description>D</description>\n"
                                 "</channel></rss>\n";
    // A stray end tag that is no slip of the open element's name: which element it was
    // meant to end is a guess, so reading stops there.
    writeFile(path("mistyped.xml"), mistyped);
    writeFile(path("out.xml"), "alt");
    // The column is the one after the wrong end tag: the line has 17 characters up to the end of
    // zwei, the tag takes 18 to 21, and 22 follows.
    const std::string where = "ab Zeile 4, Spalte 22 kein wohlgeformtes XML";

    // Neither in place nor elsewhere, neither as is nor converted.
    for (const auto &target : {path("out.xml"), path("mistyped.xml")}) {
        for (const std::vector<std::string> &as :
             {std::vector<std::string>{}, std::vector<std::string>{"--as", "podcast"}}) {
            std::vector<std::string> call = {"roundtrip", path("mistyped.xml"), target};
            call.insert(call.end(), as.begin(), as.end());
            const Result r = run(call);
            EXPECT_EQ(r.status, 6) << target;
            EXPECT_NE(r.err.find(where), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("Nichts geschrieben"), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(readFile(path("out.xml")), "alt");
    EXPECT_EQ(readFile(path("mistyped.xml")), mistyped);

    // --partial writes what was read, on purpose.
    const Result partial =
        run({"roundtrip", path("mistyped.xml"), path("out.xml"), "--partial", "--as", "rss20"});
    EXPECT_EQ(partial.status, 0) << partial.err;
    EXPECT_NE(partial.err.find(where), std::string::npos);
    EXPECT_NE(readFile(path("out.xml")).find("<title>eins</title>"), std::string::npos);
    // Giving --partial twice counts as a wrong call.
    EXPECT_EQ(
        run({"roundtrip", path("mistyped.xml"), path("out.xml"), "--partial", "--partial"}).status,
        2);

    // The check names the line and nothing as missing that stands after it.
    const Result check = run({"check", path("mistyped.xml")});
    // check reports the malformed place as one of its findings and ends in 5, not in the 6 that
    // dump or roundtrip give for a feed read in part.
    EXPECT_EQ(check.status, 5);
    EXPECT_EQ(check.out.rfind("Fehler: Zeile 4, Spalte 22: Die Datei ist hier kein wohlgeformtes "
                              "XML (das End-Tag „b“ passt nicht zum Start-Tag",
                              0),
              0u)
        << check.out;
    EXPECT_EQ(check.out.find("-missing]"), std::string::npos) << check.out;
}

TEST_F(Tool, OtherRssVersionsAreReadWithANotice)
{
    writeFile(path("093.xml"), "<rss version=\"0.93\"><channel><title>T</title></channel></rss>");
    const Result dump = run({"dump", path("093.xml")});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(Json::parse(dump.out)["type"], "RSS 2.0");
    // The notice goes to standard error, so the JSON on standard output stays parseable, and it
    // does not change the status.
    EXPECT_EQ(dump.err, path("093.xml") + ": RSS-Version \"0.93\" wird als RSS 2.0 gelesen und "
                                          "beim Speichern als RSS 2.0 geschrieben.\n");
    ASSERT_EQ(run({"roundtrip", path("093.xml"), path("out.xml")}).status, 0);
    EXPECT_NE(readFile(path("out.xml")).find("<rss version=\"2.0\">"), std::string::npos);
}

TEST_F(Tool, BuildRefusesKeptPartsItWouldDrop)
{
    // The first three cases name an attribute the tool writes itself, version, xmlns:itunes and
    // url, with a value that disagrees. The other two name a place that is not in the file:
    // channel/nirgends is unknown, and itunes:author is not written as the entry has no author.
    // Dropping them silently would lose data, so each is named in the message.
    const struct
    {
        const char *name;
        std::string model;
        const char *named;
    } cases[] = {
        {"root version", R"({"type": "RSS 2.0", "channel": {"KeptParts": [
             {"Element": "rss", "Attributes": {"version": "9.9"}}]}})",
         "channel: rss/@version"},
        {"iTunes declaration", R"({"type": "Podcast", "channel": {"KeptParts": [
             {"Element": "rss", "Attributes": {"xmlns:itunes": "urn:x"}}]}})",
         "channel: rss/@xmlns:itunes"},
        {"enclosure url", R"({"type": "RSS 2.0", "items": [{"EnclosureURL": "http://x/1.mp3",
             "KeptParts": [{"Element": "item/enclosure", "Attributes": {"url": "http://y"}}]}]})",
         "items[0]: item/enclosure/@url"},
        {"place never written", R"({"type": "RSS 2.0", "channel": {"KeptParts": [
             {"Element": "channel/nirgends", "XML": "<x/>"}]}})",
         "channel: channel/nirgends"},
        {"element not written", R"({"type": "Podcast", "items": [{"KeptParts": [
             {"Element": "item/itunes:author", "Attributes": {"role": "host"}}]}]})",
         "items[0]: item/itunes:author"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("model.json"), c.model);
        const Result r = run({"build", path("model.json"), path("built.xml")});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        // built.xml is shared by the rounds, so its absence after each one shows that none so far
        // has written it.
        EXPECT_FALSE(fs::exists(path("built.xml")));
    }
    // Kept parts that fit are written.
    writeFile(path("model.json"), R"({"type": "RSS 2.0", "items": [{"EnclosureURL": "u",
        "KeptParts": [{"Element": "item/enclosure", "Attributes": {"data-x": "1"}}]}]})");
    const Result fits = run({"build", path("model.json"), path("built.xml")});
    EXPECT_EQ(fits.status, 0) << fits.err;
    // Kept attributes follow those the tool writes itself. The empty type is there because the
    // model gives none.
    EXPECT_NE(readFile(path("built.xml")).find("type=\"\" data-x=\"1\" />"), std::string::npos);
}

// The comparison of a published feed with the one replacing it, as scripts read it.
TEST_F(Tool, DiffJsonListsEachKindOfChangeExactly)
{
    const Result r = run({"diff", data("feed-comparison/published.xml"),
                          data("feed-comparison/changed.xml"), "--json"});
    EXPECT_EQ(r.status, 4) << r.err;
    // The lists are compared in order, with nothing extra allowed. A changed GUID counts as one
    // change of Folge 2 and not as one episode removed and another added, and guid then holds the
    // new value. Folge 4 has two records, one per changed field. A side without a value appears as
    // an empty string, as for itunes:new-feed-url. The status 4 above goes with risky being true.
    const Json expected = Json::parse(R"({
      "added": [{"guid": "wf-8", "title": "Folge 8"}],
      "removed": [{"guid": "wf-6", "title": "Folge 6"}],
      "guidChanged": [{"guid": "6d1f3c0e-9a8b-4c2d-8e7f-2a1b3c4d5e6f", "title": "Folge 2",
                       "old": "wf-2", "new": "6d1f3c0e-9a8b-4c2d-8e7f-2a1b3c4d5e6f"}],
      "enclosureChanged": [
        {"guid": "wf-3", "title": "Folge 3", "field": "url",
         "old": "https://werkstatt.example/3.mp3", "new": "https://werkstatt.example/3-neu.mp3"},
        {"guid": "wf-4", "title": "Folge 4", "field": "length", "old": "400", "new": "450"},
        {"guid": "wf-4", "title": "Folge 4", "field": "type", "old": "audio/mpeg",
         "new": "audio/x-m4a"}],
      "redated": [{"guid": "wf-5", "title": "Folge 5", "old": "Mon, 29 Jan 2024 08:00:00 +0100",
                   "new": "Tue, 30 Jan 2024 08:00:00 +0100"}],
      "channel": [
        {"field": "atom:link", "old": "https://werkstatt.example/feed.xml",
         "new": "https://neu.example/feed.xml", "risky": true},
        {"field": "itunes:new-feed-url", "old": "", "new": "https://neu.example/feed.xml",
         "risky": true},
        {"field": "podcast:guid", "old": "917393e3-1b1e-5cef-ace4-edaa54e1f810",
         "new": "c0ffee00-1b1e-5cef-ace4-edaa54e1f810", "risky": true},
        {"field": "itunes:block", "old": "false", "new": "true", "risky": true},
        {"field": "itunes:complete", "old": "false", "new": "true", "risky": true},
        {"field": "podcast:block", "old": "", "new": "spotify", "risky": true},
        {"field": "podcast:locked", "old": "false", "new": "true", "risky": false},
        {"field": "itunes:explicit", "old": "false", "new": "true", "risky": false},
        {"field": "title", "old": "Werkstattfunk", "new": "Werkstattfunk Spezial", "risky": false},
        {"field": "image", "old": "https://werkstatt.example/cover.jpg",
         "new": "https://werkstatt.example/cover-2.jpg", "risky": false},
        {"field": "category", "old": "Technology", "new": "Technology / Tech News",
         "risky": false}],
      "risky": true
    })");
    EXPECT_EQ(Json::parse(r.out), expected) << r.out;
}

TEST_F(Tool, DiffTellsByItsStatusWhetherAndHowTheFeedsDiffer)
{
    const std::string published = data("feed-comparison/published.xml");
    const std::string head = R"(<rss version="2.0"><channel><title>T</title>)";
    writeFile(path("one.xml"),
              head + "<item><title>A</title><guid>a</guid></item></channel></rss>");
    writeFile(path("two.xml"), head +
                                   "<item><title>A</title><guid>a</guid></item>"
                                   "<item><title>B</title><guid>b</guid></item></channel></rss>");
    // Ends inside the end tag of a guid, so reading stops in the first entry.
    writeFile(path("cut.xml"), head + "<item><title>A</title><guid>a</gu");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string out; // expected start of standard output
        std::string err; // expected start of standard error
    };
    // one.xml and two.xml are compared in both directions: an episode more ends in 1, an episode
    // less in 4. Status 1 also stands for a file that cannot be read, so a caller has to look at
    // standard error to tell the two apart.
    const Case cases[] = {
        {{"diff", published, published}, 0, "Keine Änderungen für Hörer.\n", ""},
        {{"diff", path("one.xml"), path("two.xml")},
         1,
         "Was sich für Hörer ändert: 1 Änderung\n\nNeue Folgen\n    \"B\" – Apps zeigen die "
         "Folge als neu an\n",
         ""},
        {{"diff", path("two.xml"), path("one.xml"), "--json"},
         4,
         R"({
  "added": [],
  "removed": [
    {
      "guid": "b",)",
         ""},
        {{"diff", path("one.xml"), path("cut.xml")}, 6, "", path("cut.xml") + ": Die Datei ist ab"},
        {{"diff", data("tool/atom.xml"), path("one.xml")},
         3,
         "",
         data("tool/atom.xml") + ": Unbekannter Feed-Typ\n"},
        {{"diff", path("fehlt.xml"), path("one.xml")}, 1, "", "Die Datei"},
        {{"diff", path("one.xml")}, 2, "", "Aufruf: castrel-feed diff"},
        {{"diff", path("one.xml"), path("two.xml"), "--text"}, 2, "", "Aufruf: castrel-feed diff"},
    };
    for (const Case &c : cases) {
        std::string line;
        for (const std::string &a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // Expected texts are prefixes. An empty one matches whatever was printed, so the cases
        // with "" say nothing about that stream.
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << r.out;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
    }
}

TEST_F(Tool, DiffReadsThePublishedFeedFromItsAddress)
{
    fs::create_directories(m_dir / "files");
    fs::copy_file(data("feed-comparison/published.xml"), m_dir / "files" / "feed.xml");
    FilesServer server(m_dir / "files");
    ASSERT_GT(server.Port(), 0);
    ::setenv("no_proxy", "127.0.0.1", 1); // a proxy of the environment must not take these
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    // An address is accepted in place of the published file, and the result is the same 4 as for
    // the two files on disk.
    Result r = run({"diff", server.Url("feed.xml"), data("feed-comparison/changed.xml")});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.out.find("  ! \"Folge 2\": GUID \"wf-2\" → "), std::string::npos) << r.out;
    r = run({"diff", server.Url("fehlt.xml"), data("feed-comparison/changed.xml")});
    // A page the server does not have counts as an unreadable file, 1, and not as a feed of
    // unknown type, 3.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("fehlt.xml"), std::string::npos) << r.err;
}

TEST_F(Tool, RepairedFeedsAreReadWholeAndWrittenOnlyWhenAsked)
{
    const std::string broken = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<rss version=\"2.0\"><channel><title>Salz & Pfeffer</title>\n"
                               "<item><title>eins&hellip;</titel></item>\n"
                               "<item><title>zwei</title></item>\n"
                               "</channel></rss>\n";
    writeFile(path("broken.xml"), broken);
    writeFile(path("out.xml"), "alt");
    const std::string first = "Zeile 2, Spalte 41: „&“ → „&amp;“";

    // dump reads it whole, says what was mended, and succeeds.
    const Result dump = run({"dump", path("broken.xml")});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"Title\": \"eins…\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.err.find("3 Stellen beim Lesen repariert"), std::string::npos) << dump.err;
    EXPECT_NE(dump.err.find(first), std::string::npos) << dump.err;
    EXPECT_NE(dump.err.find("Zeile 3, Spalte 18: „&hellip;“ → „…“"), std::string::npos);
    EXPECT_NE(dump.err.find("Zeile 3, Spalte 26: „</titel>“ → „</title>“"), std::string::npos);

    // roundtrip, as is or converted, writes the mended feed only with --repair.
    for (const std::vector<std::string> &as :
         {std::vector<std::string>{}, std::vector<std::string>{"--as", "podcast"}}) {
        std::vector<std::string> call = {"roundtrip", path("broken.xml"), path("out.xml")};
        call.insert(call.end(), as.begin(), as.end());
        // The same call runs first without and then with --repair, so the option alone makes the
        // difference between 6 and a written file.
        const Result refused = run(call);
        EXPECT_EQ(refused.status, 6);
        EXPECT_NE(refused.err.find("Nichts geschrieben"), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("zuerst " + first), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("--repair"), std::string::npos);
        EXPECT_EQ(readFile(path("out.xml")), "alt");
        call.push_back("--repair");
        EXPECT_EQ(run(call).status, 0);
        EXPECT_NE(readFile(path("out.xml")).find("<title>Salz &amp; Pfeffer</title>"),
                  std::string::npos);
        // Puts the old content back, so that the next round's check for an untouched file does not
        // look at this round's output.
        writeFile(path("out.xml"), "alt");
    }

    // check lists each repair as a warning with its line and column.
    const Result check = run({"check", path("broken.xml")});
    EXPECT_NE(check.out.find("Warnung: " + std::string("Zeile 3, Spalte 26: Beim Lesen repariert "
                                                       "(ein vertipptes End-Tag)")),
              std::string::npos)
        << check.out;
    EXPECT_EQ(check.out.find("rss-xml-malformed"), std::string::npos);

    // repair writes the mended feed and lists what it did; to standard output without OUT.
    const Result repaired = run({"repair", path("broken.xml"), path("out.xml")});
    EXPECT_EQ(repaired.status, 0) << repaired.err;
    EXPECT_NE(repaired.out.find(first), std::string::npos) << repaired.out;
    const std::string written = readFile(path("out.xml"));
    const Result toOutput = run({"repair", path("broken.xml")});
    EXPECT_EQ(toOutput.out, written);
    EXPECT_NE(toOutput.err.find(first), std::string::npos);
    // The mended file is well-formed and saves to the same bytes again.
    const Result again = run({"repair", path("out.xml")});
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.err.find("nichts zu reparieren"), std::string::npos) << again.err;
    EXPECT_EQ(again.out, written);

    // A file that ends early is closed, but still read only in part.
    writeFile(path("cut.xml"), broken.substr(0, broken.find("zwei")));
    writeFile(path("out.xml"), "alt");
    EXPECT_EQ(run({"repair", path("cut.xml"), path("out.xml")}).status, 6);
    EXPECT_EQ(readFile(path("out.xml")), "alt");
    EXPECT_EQ(run({"repair", path("cut.xml"), path("out.xml"), "--partial"}).status, 0);
    EXPECT_NE(readFile(path("out.xml")).find("<title>eins…</title>"), std::string::npos);
}
