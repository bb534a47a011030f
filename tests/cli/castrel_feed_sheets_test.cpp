// castrel-feed import and export: rows appended to a feed, rows refused, the export read
// back, and files left alone when a command fails.

#include "tool_runner.h"

#include <nlohmann/json.hpp>

using namespace castrel::test;
using Json = nlohmann::ordered_json;

namespace {

// The helpers give a test a feed it may change, since the sample under data is shared, and the
// entries of a feed as the tool's own dump reads them from disk. What a test compares is therefore
// the saved file, not the answer of the command that wrote it.
class SheetTool : public ToolRun
{
protected:
    // A copy of the sample feed (one entry, "Eins") to import into.
    std::string feedCopy()
    {
        const std::string feed = path("feed.xml");
        writeFile(feed, readFile(data("sample-rss20.xml")));
        return feed;
    }
    // The zone is fixed, so a date imported in Europe/Berlin comes back with the same clock time.
    // EXPECT is used because ASSERT needs a function returning void; after a failed dump the parse
    // still runs and throws if the output is no JSON.
    Json items(const std::string &feed)
    {
        const Result r = run({"dump", feed}, "Europe/Berlin");
        EXPECT_EQ(r.status, 0) << r.err;
        return Json::parse(r.out)["items"];
    }
};

} // namespace

TEST_F(SheetTool, ImportAppendsRowsByTheirHeaders)
{
    const std::string feed = feedCopy();
    // The second row leaves address and size empty and must still be taken. 12,5 MB counts binary
    // megabytes, 12.5 × 1048576 = 13107200 bytes, and a date without a time means midnight.
    writeFile(path("plan.csv"), "Titel;Datum;Enclosure-URL;Größe\r\n"
                                "Folge 1;01.03.2024 10:30;http://example.org/1.mp3;12,5 MB\r\n"
                                "Folge 2;2024-03-08;;\r\n");
    const Result r = run({"import", feed, path("plan.csv")}, "Europe/Berlin");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2 Einträge angefügt\n");
    EXPECT_TRUE(r.err.empty());
    const Json list = items(feed);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["Title"], "Eins");
    EXPECT_EQ(list[1]["Title"], "Folge 1");
    EXPECT_EQ(list[1]["pubDate"], "2024-03-01T10:30:00");
    EXPECT_EQ(list[1]["EnclosureURL"], "http://example.org/1.mp3");
    EXPECT_EQ(list[1]["EnclosureSize"], "13107200");
    EXPECT_EQ(list[2]["Title"], "Folge 2");
    EXPECT_EQ(list[2]["pubDate"], "2024-03-08T00:00:00");
}

TEST_F(SheetTool, ImportListsTheRowsItLeavesOut)
{
    const std::string feed = feedCopy();
    writeFile(path("plan.csv"), "Titel,Datum\nGut,1.3.2024\nSchlecht,30.02.2024\n,\n,2.3.2024\n");
    const Result r = run({"import", feed, path("plan.csv")});
    // Status 1 does not mean that nothing happened: the good row is in the feed, one entry before
    // and two after.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Zeile 3: „30.02.2024“ ist kein Datum.\n"
                     "Zeile 5: weder Titel noch Beschreibung.\n");
    EXPECT_EQ(r.out, "1 Eintrag angefügt, 2 Zeilen ausgelassen\n");
    EXPECT_EQ(items(feed).size(), 2u);
}

TEST_F(SheetTool, ImportWithColumnsNamedOnTheCommandLine)
{
    const std::string feed = feedCopy();
    writeFile(path("plan.csv"),
              "Folge 1|egal|http://example.org/1\nFolge 2|egal|http://example.org/2\n");
    // With --columns the table needs no header: its first line is data, which the size of 3 below
    // confirms. The - leaves out the second column.
    const Result r = run({"import", feed, path("plan.csv"), "--columns", "title,-,link",
                          "--separator", "|", "--encoding", "latin-1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json list = items(feed);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]["Title"], "Folge 1");
    EXPECT_EQ(list[2]["Link"], "http://example.org/2");
}

TEST_F(SheetTool, ImportsEpisodeAndSeasonNamedOrGuessed)
{
    const std::string feed = path("podcast.xml");
    ASSERT_EQ(run({"new", "podcast", feed}).status, 0);
    writeFile(path("named.csv"), "Folge 1;1;2;bonus\n");
    writeFile(path("guessed.csv"), "Titel;Folge Nr.;Staffel;Folgentyp\nFolge 2;2;2;full\n");
    Result r =
        run({"import", feed, path("named.csv"), "--columns", "title,episode,season,episode-type"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = run({"import", feed, path("guessed.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json list = items(feed);
    ASSERT_EQ(list.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The order of the two entries in the feed is left open. If Folge 2 stands first, index 1
        // - i swaps the pair, so i = 0 means Folge 1 and i = 1 means Folge 2 in both cases.
        const Json &entry = list[list[0]["Title"] == "Folge 1" ? i : 1 - i];
        EXPECT_EQ(entry["PodcastEpisode"], std::to_string(i + 1));
        EXPECT_EQ(entry["PodcastSeason"], "2");
        EXPECT_EQ(entry["PodcastEpisodeType"], i == 0 ? "bonus" : "full");
    }
}

TEST_F(SheetTool, ExportReadsBackIntoAnEmptyFeed)
{
    // The file extension is all that tells the two rounds apart. It is also part of the target's
    // name, because new refuses a file that exists unless --force is given.
    for (const char *name : {"alles.csv", "alles.xlsx"}) {
        SCOPED_TRACE(name);
        const std::string target = path(std::string("leer-") + name + ".xml");
        ASSERT_EQ(run({"new", "podcast", target}).status, 0);
        const std::string sheet = path(name);
        const Result exported = run({"export", data("all-fields/input.xml"), sheet});
        ASSERT_EQ(exported.status, 0) << exported.err;
        const Result imported = run({"import", target, sheet});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // The entries as a podcast feed holds them once written and read again.
        const std::string expected = path("erwartet.xml");
        ASSERT_EQ(
            run({"roundtrip", data("all-fields/input.xml"), expected, "--as", "podcast"}).status,
            0);
        // A sheet carries the fields, not the file's own forms of them (a guid without
        // isPermaLink, an empty domain) that the feed keeps beside its fields.
        Json written = items(expected);
        // KeptParts is taken out of the expected entries alone, so the imported ones must come
        // without that field.
        for (Json &entry : written)
            entry.erase("KeptParts");
        EXPECT_EQ(items(target), written);
    }
}

TEST_F(SheetTool, FailuresLeaveTheFeedAlone)
{
    const std::string feed = feedCopy();
    const std::string before = readFile(feed);
    // Neither a nor b is a known column title, and with no --columns there is nothing to go by.
    writeFile(path("kopflos.csv"), "a;b\nc;d\n");
    // The bytes begin like the ZIP container of an Excel workbook, but no archive follows.
    writeFile(path("kaputt.xlsx"), std::string("PK\x03\x04kaputt", 10));
    writeFile(path("gut.csv"), "Titel\nx\n");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string err; // expected start of standard error
    };
    // Status 2 stands for a wrong call, 1 for a table or file that cannot be used, 3 for a feed of
    // an unknown type. --columns takes the English names, so titel is refused although Titel works
    // as a header.
    const Case cases[] = {
        {{"import", feed}, 2, "import braucht"},
        {{"import", feed, path("gut.csv"), "--columns", "titel"}, 2, "--columns: \"titel\""},
        {{"import", feed, path("gut.csv"), "--separator", "x"}, 2, "--separator"},
        {{"import", feed, path("gut.csv"), "--encoding", "ebcdic"}, 2, "--encoding"},
        {{"import", feed, path("gut.csv"), "--columns"}, 2, "Zu --columns fehlt"},
        {{"import", feed, path("kopflos.csv")}, 1, "Keine Spalte der Tabelle"},
        {{"import", feed, path("kaputt.xlsx")},
         1,
         "Die Datei ist keine gültige Excel-Arbeitsmappe"},
        {{"import", feed, path("fehlt.csv")},
         1,
         "Die Datei \"" + path("fehlt.csv") + "\" kann nicht"},
        {{"import", data("tool/atom.xml"), path("gut.csv")}, 3, "Unbekannter Feed-Typ"},
        {{"export", feed, path("x.txt")}, 2, "Die Ausgabedatei muss"},
        {{"export", feed}, 2, "export braucht"},
        {{"export", feed, path("fehlt/x.csv")}, 1, "Die Datei \"" + path("fehlt/x.csv") + "\""},
    };
    for (const Case &c : cases) {
        std::string line;
        for (const std::string &a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        // rfind from position 0 can match at the start alone, so this tests a prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    }
    // One comparison after the loop covers all cases, as they share the same feed.
    EXPECT_EQ(readFile(feed), before);
}

TEST_F(SheetTool, HelpNamesTheCommands)
{
    const Result r = run({"--help"});
    EXPECT_NE(r.out.find("castrel-feed import FEED TABELLE [--columns"), std::string::npos);
    EXPECT_NE(r.out.find("castrel-feed export FEED AUSGABE.csv|AUSGABE.xlsx"), std::string::npos);
}

namespace {

// Twenty entries with one fault in the third; the faults a user meets in feeds written by
// hand or cut off in transfer.
std::string twentyEntries(const std::string &third)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">"
                      "<channel><title>Kanal</title><link>http://example.org/</link>"
                      "<description>d</description>\n";
    for (int i = 1; i <= 20; ++i) {
        xml += i == 3 ? third : "<item><title>Folge " + std::to_string(i) + "</title></item>\n";
    }
    return xml + "</channel></rss>\n";
}

} // namespace

TEST_F(SheetTool, FeedsReadOnlyInPartAreNeitherAppendedToNorExported)
{
    const std::string cutOff = twentyEntries("<item><title>Folge 3</title></item>\n");
    // Three faults that end the reading: byte E9 followed by a space is no UTF-8 sequence, an
    // attribute may stand once per element, and the last text stops before entry 4 with channel
    // and rss still open.
    const struct
    {
        const char *fault;
        std::string feed;
    } cases[] = {
        {"byte not UTF-8", twentyEntries("<item><title>Folge \xe9 3</title></item>\n")},
        {"attribute doubled", twentyEntries("<item a=\"1\" a=\"2\"><title>3</title></item>\n")},
        {"cut off", cutOff.substr(0, cutOff.find("<item><title>Folge 4"))},
    };
    writeFile(path("plan.csv"), "Titel\nNeu\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string feed = path("feed.xml");
        writeFile(feed, c.feed);
        // Without this a table left by an earlier round could make the check for its absence fail
        // in the wrong case.
        fs::remove(path("out.csv"));

        const Result imported = run({"import", feed, path("plan.csv")});
        EXPECT_EQ(imported.status, 6);
        EXPECT_NE(imported.err.find("feed.xml: Die Datei ist ab Zeile "), std::string::npos)
            << imported.err;
        EXPECT_NE(imported.err.find("Nichts geschrieben: Mit --partial"), std::string::npos);
        EXPECT_EQ(readFile(feed), c.feed);

        const Result exported = run({"export", feed, path("out.csv")});
        EXPECT_EQ(exported.status, 6);
        EXPECT_NE(exported.err.find("Nichts geschrieben"), std::string::npos) << exported.err;
        EXPECT_FALSE(fs::exists(path("out.csv")));
    }

    // On purpose: what was read before the fault, told, and the rows after it.
    const std::string feed = path("feed.xml");
    writeFile(feed, cases[1].feed);
    const Result exported = run({"export", feed, path("out.csv"), "--partial"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(exported.err.find("Die Datei ist ab Zeile 5"), std::string::npos) << exported.err;
    EXPECT_TRUE(fs::exists(path("out.csv")));
    const Result imported = run({"import", feed, path("plan.csv"), "--partial"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    const Json list = items(feed);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]["Title"], "Neu");
}

TEST_F(SheetTool, RepairedFeedsAreWrittenBackOnlyWhenAsked)
{
    // Reading goes on past both of these faults, unlike those of the test above, so all twenty
    // entries arrive and export needs no option.
    const struct
    {
        const char *fault;
        std::string feed;
    } cases[] = {
        {"end tag mistyped", twentyEntries("<item><title>Folge 3</titel></item>\n")},
        {"control character", twentyEntries("<item><title>Folge \x01 3</title></item>\n")},
    };
    writeFile(path("plan.csv"), "Titel\nNeu\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string feed = path("feed.xml");
        writeFile(feed, c.feed);

        // Read whole, the rows are all there; the repairs are named.
        const Result exported = run({"export", feed, path("out.csv")});
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_NE(exported.err.find("beim Lesen repariert"), std::string::npos) << exported.err;
        EXPECT_NE(readFile(path("out.csv")).find("Folge 20"), std::string::npos);

        // Writing the feed back would rewrite its faults: only on request.
        Result imported = run({"import", feed, path("plan.csv")});
        EXPECT_EQ(imported.status, 6);
        EXPECT_NE(imported.err.find("mit --repair"), std::string::npos) << imported.err;
        EXPECT_EQ(readFile(feed), c.feed);
        imported = run({"import", feed, path("plan.csv"), "--repair"});
        EXPECT_EQ(imported.status, 0) << imported.err;
        const Json list = items(feed);
        ASSERT_EQ(list.size(), 21u);
        EXPECT_EQ(list[20]["Title"], "Neu");
    }
}

TEST_F(SheetTool, ImportTellsOfAVersionItWritesAsRss20)
{
    const std::string feed = path("feed.xml");
    writeFile(feed, "<rss version=\"0.94\"><channel><title>t</title><link>http://example.org/"
                    "</link><description>d</description></channel></rss>\n");
    writeFile(path("plan.csv"), "Titel\nNeu\n");
    const Result r = run({"import", feed, path("plan.csv")});
    EXPECT_EQ(r.status, 0) << r.err;
    // The notice is compared whole, path included, while the status stays 0: the change of version
    // is told, not refused.
    EXPECT_EQ(r.err, feed + ": RSS-Version \"0.94\" wird als RSS 2.0 gelesen und beim "
                            "Speichern als RSS 2.0 geschrieben.\n");
}
