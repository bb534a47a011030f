// What a transcript file of an episode is: its type (WebVTT, SubRip …) and its language, as
// far as its name and its first bytes tell.
#pragma once

#include <string>
#include <string_view>

namespace castrel {

/// The type and language of a transcript; empty when they could not be told.
struct TranscriptFacts
{
    std::string type;     ///< "text/vtt", "application/x-subrip", "application/json", …
    std::string language; ///< a language tag such as "de" or "en-US"
};

/// Tells type and language of a transcript from its file name and the start of its content:
/// the content decides the type where it is WebVTT ("WEBVTT") or SubRip (a cue number over a
/// "-->" time line), else the extension does (.vtt, .srt, .json, .html, .txt). The language
/// comes from a WebVTT "Language:" header line, else from the last part of the name before
/// the extension ("folge12.de.vtt", "folge12_en-US.srt").
TranscriptFacts DetectTranscript(std::string_view fileName, std::string_view head);

/// A language tag of the simple forms the apps read: two or three letters, optionally a
/// region of two letters or three digits, or a script of four letters ("de", "en-US",
/// "zh-Hant", "es-419").
bool IsLanguageTag(std::string_view text);

} // namespace castrel
