// Reading feeds that are not well-formed the way people publish them: each common fault is
// mended, recorded where it stood, and the feed reads whole; what cannot be mended safely
// still ends the reading there.

#include "model/feed_parser.h"
#include "xmlio/feed_error.h"
#include "xmlio/xml_repair.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace castrel;

namespace {

std::string feed(const std::string &items, const std::string &channel = "<title>T</title>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n" +
           channel + "\n" + items + "\n</channel>\n</rss>";
}

// Keeps the parser beside the pointer to the feed it read, so both live equally long. Don't copy a
// filled one: the copy's pointer would still refer to the original's feed.
struct Opened
{
    TFeedParser parser;
    TParser *feed = nullptr;
};

// Fills a parameter instead of returning a value because gtest's fatal assertions only compile in
// functions returning void. A new parser puts its first feed into slot 0.
void open(Opened &opened, const std::string &text)
{
    const int slot = opened.parser.OpenData(text);
    ASSERT_EQ(slot, 0);
    opened.feed = &opened.parser.Items(slot);
}

} // namespace

// Each case holds exactly one fault, so one repair must come out, with its kind, place, found text
// and replacement. Columns count from 1: "<item><title>" takes 13 characters, so the title text
// starts at column 14, and in "Salz & Pfeffer" the ampersand stands at 19.
TEST(RepairingReader, MendsEachCommonFaultAndSaysWhere)
{
    struct Case
    {
        const char *name;
        std::string item;  // one entry, on line 5 of the file
        std::string title; // what its title reads as
        XmlRepairKind kind;
        int column;
        std::string found, made;
    };
    // Some cases mark a border. "&copy=2" lacks the semicolon, so it counts as a bare ampersand
    // and not as an HTML entity. Two neighbouring control characters make a single repair that
    // lists both code points. Forbidden characters are dropped, so their replacement is empty. For
    // a missing end tag, the tag found in its place is recorded together with the tag put before
    // it.
    const Case cases[] = {
        {"bare ampersand", "<item><title>Salz & Pfeffer</title></item>", "Salz & Pfeffer",
         XmlRepairKind::Ampersand, 19, "&", "&amp;"},
        {"ampersand in a query", "<item><title>a</title><link>http://x/?a=1&copy=2</link></item>",
         "a", XmlRepairKind::Ampersand, 42, "&", "&amp;"},
        {"html entity", "<item><title>Mehr&hellip;</title></item>", "Mehr…",
         XmlRepairKind::HtmlEntity, 18, "&hellip;", "…"},
        {"html entity of two characters", "<item><title>&NotEqualTilde;</title></item>",
         "\xE2\x89\x82\xCC\xB8", XmlRepairKind::HtmlEntity, 14, "&NotEqualTilde;",
         "\xE2\x89\x82\xCC\xB8"},
        {"control character", "<item><title>a\x01\x02z</title></item>", "az",
         XmlRepairKind::ForbiddenCharacter, 15, "U+0001 U+0002", ""},
        {"reference to a control character", "<item><title>a&#x1;z</title></item>", "az",
         XmlRepairKind::ForbiddenCharacter, 15, "&#x1;", ""},
        {"noncharacter", "<item><title>a\xEF\xBF\xBFz</title></item>", "az",
         XmlRepairKind::ForbiddenCharacter, 15, "U+FFFF", ""},
        {"mistyped end tag", "<item><title>a</titel></item>", "a", XmlRepairKind::EndTag, 15,
         "</titel>", "</title>"},
        {"end tag in other case", "<item><title>a</Title></item>", "a", XmlRepairKind::EndTag, 15,
         "</Title>", "</title>"},
        {"missing end tag", "<item><title>a</item>", "a", XmlRepairKind::MissingEndTag, 15,
         "</item>", "</title></item>"},
        {"less-than in text", "<item><title>3 < 4</title></item>", "3 < 4", XmlRepairKind::LessThan,
         16, "<", "&lt;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Opened opened;
        open(opened, feed(c.item + "\n<item><title>Zwei</title></item>"));
        const TParser &f = *opened.feed;
        EXPECT_EQ(f.Incomplete(), nullptr);
        ASSERT_EQ(f.FeedItems().Count(), 2);
        EXPECT_EQ(f.FeedItems().Items(0).Title, c.title);
        EXPECT_EQ(f.FeedItems().Items(1).Title, "Zwei");
        // This has to be fatal, since front() on an empty list is undefined.
        ASSERT_EQ(f.Repairs().size(), 1u);
        const FeedRepair &r = f.Repairs().front();
        EXPECT_EQ(r.repair.kind, c.kind);
        EXPECT_EQ(r.repair.line, 5);
        EXPECT_EQ(r.repair.column, c.column);
        EXPECT_EQ(r.repair.found, c.found);
        EXPECT_EQ(r.repair.made, c.made);
        // Compares addresses, not contents: the repair must refer to the very item object that the
        // feed holds.
        EXPECT_EQ(r.item, &f.FeedItems().Items(0));
    }
}

// Mending must reach a fixed point. The saved text reads back without repairs or a stop, and
// saving it again gives the same bytes.
TEST(RepairingReader, MendedFeedSavesWellFormedAndStable)
{
    Opened opened;
    // Several faults share one title here: a bare ampersand, an HTML entity, a control character
    // and a mistyped end tag. The link adds an ampersand and the second item lacks its title's end
    // tag.
    open(opened, feed("<item><title>A & B&hellip;\x01</titel><link>http://x/?a=1&b=2</link>"
                      "</item><item><title>Zwei</item>"));
    const std::string saved = opened.feed->SaveToString();
    // The ampersand is escaped again on saving, while the entity comes out as the character itself
    // and the control character is gone.
    EXPECT_NE(saved.find("<title>A &amp; B…</title>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("http://x/?a=1&amp;b=2"), std::string::npos);
    TFeedParser again;
    ASSERT_EQ(again.OpenData(saved), 0);
    EXPECT_TRUE(again.Items(0).Repairs().empty());
    EXPECT_EQ(again.Items(0).Incomplete(), nullptr);
    EXPECT_EQ(again.Items(0).SaveToString(), saved);
}

// Names such as &Auml; and &nbsp; become their characters and are still listed as repairs, in file
// order.
TEST(RepairingReader, LatinOneNamesAreReadAsBeforeButNamed)
{
    Opened opened;
    open(opened, feed("<item><title>5&nbsp;km</title></item>", "<title>&Auml;rger</title>"));
    EXPECT_EQ(opened.feed->FeedInfos().Title, "Ärger");
    EXPECT_EQ(opened.feed->FeedItems().Items(0).Title, "5\xC2\xA0km");
    ASSERT_EQ(opened.feed->Repairs().size(), 2u);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.found, "&Auml;");
    EXPECT_EQ(opened.feed->Repairs()[0].repair.line, 4);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.column, 8);
    EXPECT_EQ(opened.feed->Repairs()[0].item, nullptr);
    EXPECT_EQ(opened.feed->Repairs()[1].repair.found, "&nbsp;");
    // The digit 5 takes column 14, which puts the entity at 15.
    EXPECT_EQ(opened.feed->Repairs()[1].repair.column, 15);
    EXPECT_EQ(opened.feed->Repairs()[1].item, &opened.feed->FeedItems().Items(0));
}

// Predefined entities and numeric references are valid XML and must not be reported. The feed
// declares its encoding, so there is no detected one either.
TEST(RepairingReader, WellFormedFeedHasNoRepairs)
{
    Opened opened;
    open(opened, feed("<item><title>a &amp; b &#228;</title></item>"));
    EXPECT_TRUE(opened.feed->Repairs().empty());
    EXPECT_EQ(opened.feed->DetectedFileEncoding(), nullptr);
}

// Internal entities resolve through each other: &voll; gives "&firma; GmbH", then "ACME &amp; Co
// GmbH", and reads as "ACME & Co GmbH". The external one is not loaded; its reference stays in the
// title as plain text.
TEST(RepairingReader, InternalDtdEntitiesAreExpandedExternalOnesNever)
{
    const std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY firma \"ACME &amp; Co\">\n"
        "<!ENTITY voll \"&firma; GmbH\">\n<!ENTITY geheim SYSTEM \"file:///etc/passwd\">\n]>\n"
        "<rss version=\"2.0\"><channel><title>&voll;</title><item><title>&geheim;</title>"
        "</item></channel></rss>";
    Opened opened;
    open(opened, text);
    EXPECT_EQ(opened.feed->FeedInfos().Title, "ACME & Co GmbH");
    EXPECT_EQ(opened.feed->FeedItems().Items(0).Title, "&geheim;");
    EXPECT_EQ(opened.feed->Incomplete(), nullptr);
    // The nested &firma; gets no entry of its own. The first repair is for &voll;, the second for
    // the ampersand of &geheim;, which is treated like a bare one.
    ASSERT_EQ(opened.feed->Repairs().size(), 2u);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.kind, XmlRepairKind::DtdEntity);
    EXPECT_EQ(opened.feed->Repairs()[1].repair.kind, XmlRepairKind::Ampersand);
}

// Each entity names the one before it ten times, so &a11; would stand for 10 to the power of 11
// copies of a0. The reader has to give up on it, not expand it in full.
TEST(RepairingReader, EntityExpansionBombStopsTheReading)
{
    std::string dtd =
        "<!DOCTYPE rss [\n<!ENTITY a0 \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">\n";
    for (int i = 1; i < 12; ++i) {
        dtd += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += "&a" + std::to_string(i - 1) + ";";
        dtd += "\">\n";
    }
    dtd += "]>\n";
    Opened opened;
    open(opened, dtd + "<rss version=\"2.0\"><channel><title>T</title><item><title>&a11;"
                       "</title></item><item><title>Zwei</title></item></channel></rss>");
    const IncompleteReading *incomplete = opened.feed->Incomplete();
    ASSERT_NE(incomplete, nullptr);
    // The explanation must name the entity that was referenced.
    EXPECT_NE(incomplete->stop.Explained().find("a11"), std::string::npos)
        << incomplete->stop.Explained();
    EXPECT_TRUE(incomplete->lastItemCut);
    EXPECT_EQ(opened.feed->FeedInfos().Title, "T");
    // The item being read at the stop is kept and marked as cut; "Zwei" after it is no longer
    // reached.
    EXPECT_EQ(opened.feed->FeedItems().Count(), 1);
}

// Text that breaks off is closed so that what was there can be used, yet it still counts as
// incomplete.
TEST(RepairingReader, FileThatEndsEarlyIsClosedButReadInPart)
{
    Opened opened;
    open(opened, "<rss version=\"2.0\">\n<channel>\n<title>T</title>\n\n\n"
                 "<item><title>Eins</title><link>http://x/a</li");
    const IncompleteReading *incomplete = opened.feed->Incomplete();
    ASSERT_NE(incomplete, nullptr);
    EXPECT_TRUE(incomplete->lastItemCut);
    EXPECT_EQ(incomplete->stop.Explained(),
              "die Datei endet, bevor das Element „link“ aus Zeile 6 geschlossen ist");
    ASSERT_EQ(opened.feed->FeedItems().Count(), 1);
    EXPECT_EQ(opened.feed->FeedItems().Items(0).Title, "Eins");
    ASSERT_FALSE(opened.feed->Repairs().empty());
    EXPECT_EQ(opened.feed->Repairs().back().repair.kind, XmlRepairKind::FileEnd);
    // The unfinished "</li" does not count as an end tag, so link is closed too, and the open
    // elements are closed from the inside out.
    EXPECT_EQ(opened.feed->Repairs().back().repair.made, "</link></item></channel></rss>");
}

TEST(RepairingReader, WhatCannotBeMendedStillStopsThereWithTheFilesPlace)
{
    // A stray end tag that is no slip of the open element's name: which one it ends is a
    // guess. The "&" before it is mended, and the stop is given in the file's lines.
    Opened opened;
    open(opened, feed("<item><title>A & B</title></item>\n<item><title>x</b>\n</title></item>"
                      "<item><title>Drei</title></item>"));
    const IncompleteReading *incomplete = opened.feed->Incomplete();
    ASSERT_NE(incomplete, nullptr);
    EXPECT_EQ(incomplete->stop.line, 6);
    EXPECT_EQ(incomplete->stop.column, 19);
    // The item with the stray tag is kept, "Drei" is not read.
    EXPECT_EQ(opened.feed->FeedItems().Count(), 2);
    EXPECT_EQ(opened.feed->FeedItems().Items(0).Title, "A & B");
    ASSERT_EQ(opened.feed->Repairs().size(), 1u);
}

// The declaration is left out on purpose, so the encoding has to be found from the bytes.
TEST(RepairingReader, UndeclaredEncodingIsDetected)
{
    // "Новости" and more Russian text in windows-1251, no declaration.
    const std::string russian = "\xCD\xEE\xE2\xEE\xF1\xF2\xE8 \xE8\xE7 \xCC\xEE\xF1\xEA\xE2\xFB "
                                "\xE8 \xF1\xEE \xE2\xF1\xE5\xE3\xEE \xEC\xE8\xF0\xE0";
    const std::string text = "<rss version=\"2.0\"><channel><title>" + russian +
                             "</title><item><title>" + russian +
                             " 2</title></item>"
                             "<item><title>" +
                             russian + " 3</title></item></channel></rss>";
    Opened opened;
    open(opened, text);
    const DetectedEncoding *detected = opened.feed->DetectedFileEncoding();
    ASSERT_NE(detected, nullptr);
    EXPECT_EQ(detected->name, "WINDOWS-1251");
    EXPECT_TRUE(detected->sure);
    // Counts bytes: seven Cyrillic letters take two bytes each in UTF-8, which makes 14.
    EXPECT_EQ(opened.feed->FeedInfos().Title.substr(0, 14), "Новости");
    EXPECT_EQ(opened.feed->FeedItems().Count(), 2);
    // Detection is recorded once for the whole file, not for each converted text.
    ASSERT_EQ(opened.feed->Repairs().size(), 1u);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.kind, XmlRepairKind::Encoding);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.made, "WINDOWS-1251");
}

// A single byte outside ASCII is too little to decide on, so the result is marked unsure and lists
// several candidates.
TEST(RepairingReader, UnsureDetectionOffersCandidatesAndAChosenEncodingReads)
{
    const std::string text = "<rss version=\"2.0\"><channel><title>K\xE4se</title></channel></rss>";
    Opened opened;
    open(opened, text);
    const DetectedEncoding *detected = opened.feed->DetectedFileEncoding();
    ASSERT_NE(detected, nullptr);
    EXPECT_FALSE(detected->sure);
    EXPECT_GT(detected->candidates.size(), 1u);
    EXPECT_NE(std::find(detected->candidates.begin(), detected->candidates.end(), "WINDOWS-1252"),
              detected->candidates.end());

    TFeedParser chosen;
    // Must be set before OpenData, which reads with it. The byte E4 is "ä" in ISO-8859-15 as in
    // windows-1252.
    chosen.ReadOptions.encoding = "ISO-8859-15";
    ASSERT_EQ(chosen.OpenData(text), 0);
    EXPECT_EQ(chosen.Items(0).FeedInfos().Title, "Käse");
}

// An encoding name nobody knows ends in an exception and not in an incomplete feed, for data and
// for files alike.
TEST(RepairingReader, UnknownDeclaredEncodingIsNamed)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"x-klingon\"?><rss version=\"2.0\">"
                             "<channel><title>T</title></channel></rss>";
    TFeedParser parser;
    try {
        parser.OpenData(text);
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "no error";
    } catch (const EFeedError &e) {
        EXPECT_EQ(e.code(), FeedErrorCode::UnknownEncoding);
        EXPECT_EQ(e.argument(0), "x-klingon");
    }
    const std::string file = ::testing::TempDir() + "klingon.xml";
    // The temporary stream is destroyed at the end of the statement, so the file is written out
    // and closed before it is opened for reading.
    std::ofstream(file, std::ios::binary) << text;
    TFeedParser fromFile;
    EXPECT_THROW(fromFile.OpenFile(file), EFeedError);
    std::remove(file.c_str());
}

TEST(RepairingReader, DeclaredEncodingIsReadAndRepairsCountInCharacters)
{
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\">"
        "<channel><title>\xE4\xF6\xFC & mehr</title></channel></rss>";
    Opened opened;
    open(opened, text);
    EXPECT_EQ(opened.feed->FeedInfos().Title, "äöü & mehr");
    ASSERT_EQ(opened.feed->Repairs().size(), 1u);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.line, 2);
    EXPECT_EQ(opened.feed->Repairs()[0].repair.column, 40);
}

TEST(RepairingReader, FileIsReadAgainFromItsStartToMend)
{
    const std::string text = feed("<item><title>Salz & Pfeffer</title></item>");
    const std::string file = ::testing::TempDir() + "mend.xml";
    std::ofstream(file, std::ios::binary) << text;
    TFeedParser parser;
    ASSERT_EQ(parser.OpenFile(file, 16), 0);
    EXPECT_EQ(parser.Items(0).FeedItems().Items(0).Title, "Salz & Pfeffer");
    EXPECT_EQ(parser.Items(0).Repairs().size(), 1u);
    std::remove(file.c_str());

    // With repair switched off, the same text still opens in slot 0, but the reading stops at the
    // ampersand and nothing is listed as mended.
    TFeedParser strict;
    strict.ReadOptions.repair = false;
    ASSERT_EQ(strict.OpenData(text), 0);
    EXPECT_NE(strict.Items(0).Incomplete(), nullptr);
    EXPECT_TRUE(strict.Items(0).Repairs().empty());
}
