// The JSON chapters format against the examples of its documentation, and the chapters that
// an MP3 carries in its ID3 tag.

#include "model/chapters.h"
#include "model/media_chapters.h"
#include "tests/support/test_support.h"
#include "xmlio/feed_error.h"

#include "../support/mp3_with_chapters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <optional>

using namespace castrel;
using castrel::test::dataPath;
using castrel::test::readFile;

namespace {

// Pins down the chapter model from text to document and back. JSON goes through the reader into a
// document, is edited as plain fields and written again, with the whole text compared where layout
// and member order matter. Broken input must throw with an exact code and German message, while
// input that reads but looks doubtful must come back as findings. MP3 files are built in the temp
// directory, read directly and through the entry point that also takes JSON, and removed again by
// the tests that made them.
std::string tempPath(const std::string &name)
{
    return (std::filesystem::temp_directory_path() /
            ("castrel-chapters-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

TEST(ChaptersJson, ReadsTheDocumentationExamples)
{
    const ChaptersDocument basic =
        ReadChaptersJson(readFile(dataPath("chapters/documentation-basic.json")));
    EXPECT_EQ(basic.version, "1.2.0");
    ASSERT_EQ(basic.chapters.size(), 8u);
    EXPECT_EQ(basic.chapters[0].startTime, 0);
    EXPECT_EQ(basic.chapters[0].title, "Intro");
    EXPECT_FALSE(basic.chapters[0].img);
    EXPECT_EQ(basic.chapters[3].startTime, 410);
    EXPECT_EQ(basic.chapters[3].img, "https://example.com/images/namepsace_example.jpg");
    EXPECT_EQ(basic.chapters[3].url, "https://github.com/Podcastindex-org/podcast-namespace");
    EXPECT_EQ(basic.chapters[7].title, "Outro");
    EXPECT_TRUE(CheckChapters(basic).empty());

    const ChaptersDocument full =
        ReadChaptersJson(readFile(dataPath("chapters/documentation-full.json")));
    EXPECT_EQ(full.author, "John Doe");
    EXPECT_EQ(full.title, "Episode 7 - Making Progress");
    EXPECT_EQ(full.podcastName, "John's Podcast");
    EXPECT_EQ(full.fileName, "https://example.com/podcast/episode7.mp3");
    EXPECT_EQ(full.waypoints, true);
    ASSERT_EQ(full.chapters.size(), 4u);
    // Comparing the optional with false demands that it holds a value: an unset toc would not be
    // equal to false. This chapter says no to the table of contents, which differs from saying
    // nothing.
    EXPECT_EQ(full.chapters[0].toc, false);
    EXPECT_EQ(full.chapters[1].startTime, 12.5);
    EXPECT_EQ(full.chapters[1].endTime, 95.25);
    ASSERT_TRUE(full.chapters[1].location);
    EXPECT_EQ(full.chapters[1].location->name, "Austin, TX");
    EXPECT_EQ(full.chapters[1].location->geo, "geo:30.2672,97.7431");
    EXPECT_EQ(full.chapters[1].location->osm, "R113314");
    EXPECT_FALSE(full.chapters[2].location->osm);
    EXPECT_EQ(full.chapters[2].toc, true);
    EXPECT_FALSE(full.chapters[3].title);
    EXPECT_TRUE(CheckChapters(full).empty());
}

TEST(ChaptersJson, WritesWhatWasReadAsItWasRead)
{
    // The full example is laid out as the writer lays out: byte for byte the same.
    const std::string full = readFile(dataPath("chapters/documentation-full.json"));
    EXPECT_EQ(WriteChaptersJson(ReadChaptersJson(full)), full);

    // Another layout comes back with the same content, and stays on a second save.
    const std::string basic = readFile(dataPath("chapters/documentation-basic.json"));
    const std::string once = WriteChaptersJson(ReadChaptersJson(basic));
    EXPECT_EQ(WriteChaptersJson(ReadChaptersJson(once)), once);
    const ChaptersDocument again = ReadChaptersJson(once);
    ASSERT_EQ(again.chapters.size(), 8u);
    EXPECT_EQ(again.chapters[1].img, "https://example.com/images/hearing_aids.jpg");
    EXPECT_NE(once.find("\"startTime\": 168,"), std::string::npos) << once;
}

TEST(ChaptersJson, KeepsUnknownMembersAndOrderWhenEdited)
{
    const std::string text = R"({"chapters": [{"x-mood": "calm", "title": "A", "startTime": 1.50},
        {"startTime": 5, "title": "B", "img": "https://i/b.png"}],
        "version": "1.2.0", "x-tool": {"name": "t"}})";
    ChaptersDocument document = ReadChaptersJson(text);
    document.chapters[1].title = "B2";
    // Clearing the optional is how a member is deleted: the written chapter has no img at all,
    // rather than a null or an empty string.
    document.chapters[1].img.reset();
    document.chapters[1].toc = false;
    Chapter added;
    added.startTime = 60;
    added.title = "Neu";
    added.url = "https://example.org/neu";
    added.location = ChapterLocation{"Berlin", "geo:52.52,13.405", std::nullopt};
    document.chapters.push_back(added);
    const std::string written = WriteChaptersJson(document);
    // Members of a chapter keep the order in which they were read, while version moves to the
    // front and chapters to the end. A member the chapter did not have before, such as toc,
    // follows those it had, and 1.50 comes out as 1.5. The unset osm of the new location is left
    // out.
    EXPECT_EQ(written, R"({
  "version": "1.2.0",
  "x-tool": {
    "name": "t"
  },
  "chapters": [
    {
      "x-mood": "calm",
      "title": "A",
      "startTime": 1.5
    },
    {
      "startTime": 5,
      "title": "B2",
      "toc": false
    },
    {
      "startTime": 60,
      "title": "Neu",
      "url": "https://example.org/neu",
      "location": {
        "name": "Berlin",
        "geo": "geo:52.52,13.405"
      }
    }
  ]
}
)");
}

TEST(ChaptersJson, NumbersDoNotFollowTheLocale)
{
    // Declared outside the block so that the checks below run, and print their messages, after the
    // German locale object is gone.
    std::string written;
    ChaptersDocument read;
    std::optional<double> parsed;
    {
        const test::ScopedGermanLocale german;
        // German writes a decimal comma. Without that locale the conversions would run with a
        // point and pass without having shown anything, so the test is skipped instead.
        if (!german.Active())
            GTEST_SKIP() << "de_DE.UTF-8 is missing and localedef (Debian package locales) "
                            "could not build it";
        ChaptersDocument document;
        Chapter chapter;
        chapter.startTime = 12.25;
        document.chapters.push_back(chapter);
        written = WriteChaptersJson(document);
        read = ReadChaptersJson(R"({"version":"1.2.0","chapters":[{"startTime":3.5}]})");
        parsed = ParseChapterTime("1:02.5");
    }
    EXPECT_NE(written.find("\"startTime\": 12.25"), std::string::npos) << written;
    EXPECT_EQ(read.chapters[0].startTime, 3.5);
    EXPECT_EQ(parsed, 62.5);
}

TEST(ChaptersJson, RefusesBrokenFilesWithTheirReason)
{
    // The rows fix how fine the reasons are: a chapter without startTime gives NoStartTime, one
    // with a startTime of the wrong type gives WrongType. The number 1e400 lies beyond the range
    // of a double and is refused although it stands in the unknown member x.
    const struct
    {
        const char *text;
        ChaptersErrorCode code;
        // Positions and chapter numbers count from 1. In the first row the second line has two
        // spaces, ten characters of quoted name, a colon, a space and the bracket, 15 in all, so
        // the stray comma is column 16. The bare 7 is the second entry and is named Kapitel 2.
        const char *message;
    } cases[] = {
        {"{\"version\": \"1.2.0\",\n  \"chapters\": [,]}", ChaptersErrorCode::JsonSyntax,
         "Die Kapiteldatei ist kein gültiges JSON (Zeile 2, Spalte 16)."},
        {"[1, 2]", ChaptersErrorCode::NotAnObject, "Die Kapiteldatei enthält kein JSON-Objekt."},
        {R"({"chapters": []})", ChaptersErrorCode::NoVersion,
         "Der Kapiteldatei fehlt die Versionsangabe \"version\"."},
        {R"({"version": "1.2.0"})", ChaptersErrorCode::NoChapterList,
         "Der Kapiteldatei fehlt die Kapitelliste \"chapters\"."},
        {R"({"version": "1.2.0", "chapters": {}})", ChaptersErrorCode::WrongTopType,
         "Die Angabe \"chapters\" der Kapiteldatei hat den falschen Typ."},
        {R"({"version": 1.2, "chapters": []})", ChaptersErrorCode::WrongTopType,
         "Die Angabe \"version\" der Kapiteldatei hat den falschen Typ."},
        {R"({"version": "1.2.0", "chapters": [{"startTime": 0}, 7]})",
         ChaptersErrorCode::NotAChapter, "Kapitel 2 der Kapiteldatei ist kein JSON-Objekt."},
        {R"({"version": "1.2.0", "chapters": [{"title": "A"}]})", ChaptersErrorCode::NoStartTime,
         "Kapitel 1 der Kapiteldatei hat keine Startzeit \"startTime\" in Sekunden."},
        {R"({"version": "1.2.0", "chapters": [{"startTime": "0:10"}]})",
         ChaptersErrorCode::WrongType,
         "Kapitel 1 der Kapiteldatei: \"startTime\" hat den falschen Typ."},
        {R"({"version": "1.2.0", "chapters": [{"startTime": 0, "toc": "no"}]})",
         ChaptersErrorCode::WrongType, "Kapitel 1 der Kapiteldatei: \"toc\" hat den falschen Typ."},
        {R"({"version": "1.2.0", "chapters": [{"startTime": 0, "location": {"name": 3}}]})",
         ChaptersErrorCode::WrongType,
         "Kapitel 1 der Kapiteldatei: \"name\" hat den falschen Typ."},
        {R"({"version": "1.2.0", "chapters": [{"startTime": 0, "x": 1e400}]})",
         ChaptersErrorCode::NumberTooLarge, "Die Kapiteldatei enthält eine Zahl, die zu groß ist."},
    };
    // Nested without end: refused rather than written back by a walk that overflows.
    const std::string deep = R"({"version": "1.2.0", "chapters": [{"startTime": 0, "x": )" +
                             std::string(200000, '[') + std::string(200000, ']') + "}]}";
    // The brackets hang on the unknown member x, so the limit of 64 levels also holds for content
    // the reader has no field for.
    try {
        ReadChaptersJson(deep);
        ADD_FAILURE() << "read a file nested 200000 deep";
    } catch (const EChaptersError &error) {
        EXPECT_EQ(error.code(), ChaptersErrorCode::TooDeep);
        EXPECT_STREQ(error.what(), "Die Kapiteldatei ist tiefer als 64 Ebenen verschachtelt.");
    }
    for (const auto &c : cases) {
        try {
            ReadChaptersJson(c.text);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const EChaptersError &error) {
            EXPECT_EQ(error.code(), c.code) << c.text;
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

TEST(ChaptersJson, CheckFindsDoubtfulValues)
{
    ChaptersDocument document = ReadChaptersJson(R"({"version": "2.0", "chapters": [
        {"startTime": 10, "endTime": 5, "img": "bild.png"},
        {"startTime": 4, "url": "ftp://example.org/x"},
        {"startTime": 20, "location": {"name": "", "geo": "52.5,13.4"}}]})");
    const std::vector<ChaptersFinding> findings = CheckChapters(document);
    // The number is the chapter's index counted from 0, or -1 for the document itself, while the
    // message counts from 1. Findings follow the order of the chapters. The end of chapter 1 at 5
    // also lies after the start of chapter 2 at 4, yet no overlap is expected on top.
    const std::vector<std::pair<int, std::string>> expected = {
        {-1, "Die Version \"2.0\" ist keine Version 1 des Kapitelformats."},
        {0, "Kapitel 1 endet nicht nach seinem Beginn."},
        {0, "Das Bild von Kapitel 1 ist keine http- oder https-Adresse."},
        {1, "Kapitel 2 beginnt vor dem Kapitel, das davor steht."},
        {1, "Der Link von Kapitel 2 ist keine http- oder https-Adresse."},
        {2, "Der Ort von Kapitel 3 hat keinen Namen."},
        {2, "Der Ort von Kapitel 3 hat keine geo-URI (\"geo:…\")."},
    };
    ASSERT_EQ(findings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(findings[i].chapter, expected[i].first);
        EXPECT_EQ(findings[i].message, expected[i].second);
    }
}

// A chapter that ends after the next one begins: players would show both at once.
TEST(ChaptersJson, CheckFindsOverlappingChapters)
{
    // Only the first pair overlaps, with an end of 60 against a start of 30. The second chapter
    // ends at 90, exactly where the third begins, which is allowed, and the last has no end to
    // compare.
    const ChaptersDocument document = ReadChaptersJson(R"({"version": "1.2.0", "chapters": [
        {"startTime": 0, "endTime": 60}, {"startTime": 30, "endTime": 90},
        {"startTime": 90, "endTime": 120}, {"startTime": 120}]})");
    const std::vector<ChaptersFinding> findings = CheckChapters(document);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].chapter, 0);
    EXPECT_EQ(findings[0].message, "Kapitel 1 endet erst nach dem Beginn des nächsten.");
}

TEST(ChapterTimes, FormatAndParse)
{
    // Hours, minutes and seconds have at least two digits, and a fraction appears only when there
    // is one: 3725.125 is 1 * 3600 + 2 * 60 + 5.125. A negative time is written as zero.
    const std::pair<double, const char *> formatted[] = {
        {0, "00:00:00"},     {59.5, "00:00:59.5"}, {168, "00:02:48"}, {3725.125, "01:02:05.125"},
        {36000, "10:00:00"}, {-3, "00:00:00"},
    };
    for (const auto &[seconds, text] : formatted) {
        EXPECT_EQ(FormatChapterTime(seconds), text) << seconds;
        // -3 was written as 00:00:00 and would come back as 0, so only the others can make the
        // round trip.
        if (seconds >= 0) {
            EXPECT_EQ(ParseChapterTime(text), seconds) << text;
        }
    }
    // Parts count from the right as seconds, minutes and hours, and blanks around the text and a
    // decimal comma are accepted: 0:01:30,25 is 60 + 30.25 = 90.25. Seconds after a colon must
    // stay below 60, although a lone 90 is fine. The malformed texts yield no value rather than an
    // exception.
    const std::pair<const char *, std::optional<double>> parsed[] = {
        {"90", 90.0},
        {"1:30", 90.0},
        {" 0:01:30,25 ", 90.25},
        {"12.345", 12.345},
        {"100:00:00", 360000.0},
        {"1:60", std::nullopt},
        {"", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"1.", std::nullopt},
        {"-5", std::nullopt},
        {"a", std::nullopt},
        {"1::2", std::nullopt},
    };
    for (const auto &[text, seconds] : parsed)
        EXPECT_EQ(ParseChapterTime(text), seconds) << text;
}

TEST(MediaChapters, ReadsTheId3ChapterFramesOfAnMp3)
{
    const std::string mp3 = tempPath("chapters.mp3");
    // Written out of order; the table of contents leaves the sponsor out.
    ASSERT_TRUE(test::WriteMp3WithChapters(
        mp3,
        {{"ch2", 65500, 120000, "Zweites Kapitel – Straße", "https://example.org/zwei"},
         {"ch1", 0, 65500, "Begrüßung", ""},
         {"ad", 120000, 130000, "Sponsor", ""}},
        {"ch1", "ch2"}));
    // The chapters come back sorted by start time, so ch1, second in the file, is at index 0.
    const ChaptersDocument document = ReadMediaChapters(mp3);
    ASSERT_EQ(document.chapters.size(), 3u);
    EXPECT_EQ(document.chapters[0].title, "Begrüßung");
    EXPECT_EQ(document.chapters[0].startTime, 0);
    // The MP3 was given milliseconds: 65500 becomes 65.5 seconds.
    EXPECT_EQ(document.chapters[0].endTime, 65.5);
    // Set from the table of contents, which names ch1 and ch2; the sponsor is not in it and gets
    // false below.
    EXPECT_EQ(document.chapters[0].toc, true);
    EXPECT_FALSE(document.chapters[0].url);
    EXPECT_EQ(document.chapters[1].title, "Zweites Kapitel – Straße");
    EXPECT_EQ(document.chapters[1].startTime, 65.5);
    EXPECT_EQ(document.chapters[1].url, "https://example.org/zwei");
    EXPECT_EQ(document.chapters[2].title, "Sponsor");
    EXPECT_EQ(document.chapters[2].toc, false);
    // Through the file reader, which tells media from JSON by the content.
    const std::string json = WriteChaptersJson(ReadChaptersFromFile(mp3));
    EXPECT_EQ(json, WriteChaptersJson(document));
    // The chapters came from a tag and not from JSON, yet the written text needs a version, as the
    // JSON reader refuses a document without one.
    EXPECT_NE(json.find("\"version\": \"1.2.0\""), std::string::npos);
    std::remove(mp3.c_str());

    // Without a table of contents every chapter is in it as the format assumes.
    ASSERT_TRUE(test::WriteMp3WithChapters(mp3, {{"c", 1000, 0, "", ""}}, {}));
    const ChaptersDocument plain = ReadMediaChapters(mp3);
    ASSERT_EQ(plain.chapters.size(), 1u);
    EXPECT_EQ(plain.chapters[0].startTime, 1);
    // Unset, not false: an optional that held false would count as set and fail this check. The
    // end of 0 lies before the start of 1000 and the title is empty, so neither becomes a value.
    EXPECT_FALSE(plain.chapters[0].toc);
    EXPECT_FALSE(plain.chapters[0].endTime);
    EXPECT_FALSE(plain.chapters[0].title);
    std::remove(mp3.c_str());
}

TEST(MediaChapters, TellsWhatIsMissing)
{
    const std::string silent = tempPath("silent.mp3");
    test::WriteSilentMp3(silent);
    const std::string text = tempPath("text.mp3");
    test::writeFile(text, "kein MP3");
    const std::string json = tempPath("chapters.json");
    // A byte order mark and blanks stand before the brace, and the file must still be taken for
    // JSON.
    test::writeFile(json, "\xEF\xBB\xBF  {\"version\": \"1.2.0\", \"chapters\": []}");
    const std::string missing = tempPath("missing.mp3");

    try {
        ReadChaptersFromFile(silent);
        ADD_FAILURE() << "chapters in a file without tag";
    } catch (const EChaptersError &error) {
        EXPECT_EQ(error.code(), ChaptersErrorCode::NoMediaChapters);
        EXPECT_EQ(error.what(),
                  "Die Mediendatei \"" + silent + "\" enthält keine Kapitel (ID3-Kapitelrahmen).");
    }
    try {
        ReadChaptersFromFile(text);
        ADD_FAILURE() << "chapters in a text";
    } catch (const EChaptersError &error) {
        EXPECT_EQ(error.code(), ChaptersErrorCode::MediaUnreadable);
    }
    // An empty chapter list is accepted in JSON, whereas the media file without chapters was
    // refused above.
    EXPECT_TRUE(ReadChaptersFromFile(json).chapters.empty());
    EXPECT_THROW(ReadChaptersFromFile(missing), EFeedError);
    for (const std::string &file : {silent, text, json})
        std::remove(file.c_str());
}

} // namespace
