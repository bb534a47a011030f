// castrel-feed chapters: an MP3's ID3 chapters and a chapters file as JSON, printed or
// written, and the files left alone when reading fails.

#include "tool_runner.h"

#include "../support/mp3_with_chapters.h"

#include <nlohmann/json.hpp>

using namespace castrel::test;
using Json = nlohmann::ordered_json;

namespace {

using ChaptersTool = ToolRun;

// The output of the first run is the reference for the other two: the file written with --out must
// hold the same bytes, and reading that file must print them again. The JSON layout itself is left
// open, apart from the fields checked below.
TEST_F(ChaptersTool, PrintsAndWritesTheChaptersOfAnMp3)
{
    const std::string mp3 = path("folge.mp3");
    ASSERT_TRUE(WriteMp3WithChapters(
        mp3, {{"a", 0, 30000, "Anfang", ""}, {"b", 30000, 90500, "Mitte", "https://x.example/b"}},
        {"a", "b"}));
    const Result printed = run({"chapters", mp3});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    const Json json = Json::parse(printed.out);
    EXPECT_EQ(json["version"], "1.2.0");
    ASSERT_EQ(json["chapters"].size(), 2u);
    // The MP3 gives its times in milliseconds and the JSON in seconds, so 30000 becomes 30 and
    // 90500 becomes 90.5.
    EXPECT_EQ(json["chapters"][1]["startTime"], 30);
    EXPECT_EQ(json["chapters"][1]["endTime"], 90.5);
    EXPECT_EQ(json["chapters"][1]["title"], "Mitte");
    EXPECT_EQ(json["chapters"][1]["url"], "https://x.example/b");

    const std::string out = path("folge.json");
    const Result written = run({"chapters", mp3, "--out", out});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(readFile(out), printed.out);

    // The file written reads back to the same text.
    const Result again = run({"chapters", out});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, printed.out);
}

TEST_F(ChaptersTool, WarnsAboutDoubtfulChaptersAndRefusesBrokenOnes)
{
    writeFile(path("doubt.json"),
              R"({"version":"1.2.0","chapters":[{"startTime":9},{"startTime":3,"img":"x.png"}]})");
    const Result doubt = run({"chapters", path("doubt.json")});
    EXPECT_EQ(doubt.status, 0);
    // Both doubts concern the second chapter, counted from 1: it starts at 3 after one at 9, and
    // x.png has no scheme. Warnings leave the status at 0.
    EXPECT_EQ(doubt.err, "Warnung: Kapitel 2 beginnt vor dem Kapitel, das davor steht.\n"
                         "Warnung: Das Bild von Kapitel 2 ist keine http- oder https-Adresse.\n");

    const std::string out = path("out.json");
    writeFile(out, "alt");
    writeFile(path("broken.json"), "{\"version\": \"1.2.0\", \"chapters\": [");
    const Result broken = run({"chapters", path("broken.json"), "--out", out});
    EXPECT_EQ(broken.status, 1);
    // The text is 34 characters long and ends inside the open list, so the column named is 35, one
    // past its end.
    EXPECT_EQ(broken.err, "Die Kapiteldatei ist kein gültiges JSON (Zeile 1, Spalte 35).\n");
    EXPECT_EQ(readFile(out), "alt");

    WriteSilentMp3(path("ohne.mp3"));
    const Result none = run({"chapters", path("ohne.mp3")});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("enthält keine Kapitel"), std::string::npos) << none.err;

    // No file, an option without its value, two files, an unknown option. The file out holds no
    // JSON, and reading such a file ended with status 1 above, so 2 shows that the arguments are
    // judged first.
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"chapters"},
                                               {"chapters", out, "--out"},
                                               {"chapters", out, out},
                                               {"chapters", "--bogus", out}}) {
        const Result usage = run(args);
        EXPECT_EQ(usage.status, 2) << args.size();
        EXPECT_NE(usage.err.find("castrel-feed chapters"), std::string::npos);
    }
}

} // namespace
