// What a transcript file is, told from its name and its first lines.

#include "model/transcripts.h"

#include <gtest/gtest.h>

using namespace castrel;

// The head is looked at first, past a byte order mark or leading blank lines; the extension, in
// any letter case, decides when the head tells nothing. What is not recognised gives empty
// strings.
TEST(Transcripts, TellTypeAndLanguage)
{
    // The language comes from a last name part set off by a dot, hyphen or underscore, or from the
    // file's own Language line. Its case is normalised, so "en-us" gives "en-US". A name that
    // consists of a tag alone, like "zh-Hant.vtt", yields none.
    const struct
    {
        const char *name;
        const char *head;
        const char *type;
        const char *language;
    } cases[] = {
        {"folge12.vtt", "WEBVTT\n\n00:00.000 --> 00:02.000\nHallo\n", "text/vtt", ""},
        {"folge12.de.vtt", "\xEF\xBB\xBFWEBVTT - Folge 12\r\n\r\n1\r\n", "text/vtt", "de"},
        {"folge12.txt", "WEBVTT\nKind: captions\nLanguage: en-us\n\n00:01.000 --> 00:02.000\nHi\n",
         "text/vtt", "en-US"},
        {"folge12_en-GB.srt", "1\n00:00:00,000 --> 00:00:02,000\nHello\n", "application/x-subrip",
         "en-GB"},
        // The content decides over the extension.
        {"untertitel.txt", "\n\n1\r\n00:00:00,000 --> 00:00:02,000\r\nHallo\r\n",
         "application/x-subrip", ""},
        {"folge-12-fr.srt", "kaputt", "application/x-subrip", "fr"},
        {"/pfad/mit.punkt/folge.json", "{\"version\": \"1.0.0\"}", "application/json", ""},
        {"seite.HTML", "<html>", "text/html", ""},
        {"notizen.txt", "Text", "text/plain", ""},
        {"WEBVTTX.vtt", "WEBVTTX\n", "text/vtt", ""},
        // Three letters at the end of a name are a word, not a language.
        {"folge-abc.srt", "", "application/x-subrip", ""},
        {"folge12.mp3", "ID3", "", ""},
        {"zh-Hant.vtt", "", "text/vtt", ""},
        {"folge.zh-hant.vtt", "", "text/vtt", "zh-Hant"},
    };
    for (const auto &c : cases) {
        const TranscriptFacts facts = DetectTranscript(c.name, c.head);
        EXPECT_EQ(facts.type, c.type) << c.name;
        EXPECT_EQ(facts.language, c.language) << c.name;
    }
}

// Three letters pass as a tag here, although a file name ending in three letters yields no
// language.
TEST(Transcripts, LanguageTags)
{
    for (const char *tag : {"de", "deu", "en-US", "es-419", "zh-Hant"})
        EXPECT_TRUE(IsLanguageTag(tag)) << tag;
    for (const char *tag : {"", "d", "deutsch", "en-", "en-USA1", "e1", "en_US", "en-U5"})
        EXPECT_FALSE(IsLanguageTag(tag)) << tag;
}
