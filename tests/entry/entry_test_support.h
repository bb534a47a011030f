// Shared set-up of the entry editor tests: an open feed of a chosen type with entries.
#pragma once

// GCC 12 at -O2 reports a false -Wrestrict for short literals assigned to strings in the
// inlined fixtures below (GCC bug 105329); it must be silenced before the string headers,
// so this header comes first in the tests that use it.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "model/feed_document.h"
#include "model/feed_model.h"

#include <QtTest>

#include <memory>
#include <tuple>

namespace entrytest {

/// The feed the entry editor works on in these tests.
inline castrel::FeedDocument &document()
{
    static castrel::FeedDocument feedDocument;
    return feedDocument;
}

/// Replaces the open feed by a new empty feed of `type` in slot 0.
inline void openFeed(castrel::TFeedType type)
{
    document().close();
    const int slot = document().openNew(type);
    QCOMPARE_EQ(slot, 0);
}

inline castrel::TFeedItemClass &items()
{
    return document().feed().FeedItems();
}

/// The type of the open feed, as the document window hands it to the entry editor.
inline castrel::TFeedType feedType()
{
    return document().feed().FeedInfos().FeedType;
}

/// Appends an entry and returns its index.
inline int addItem(const castrel::TFeedItem &item)
{
    return items().Add(std::make_unique<castrel::TFeedItem>(item));
}

/// An entry with every property set.
inline castrel::TFeedItem fullItem()
{
    castrel::TFeedItem item;
    item.Title = "Folge 12: Über Größen";
    item.Description = "<p>Hallo <b>Welt</b></p>";
    item.Link = "https://example.com/folge12";
    item.Author = "anna@example.com (Anna)";
    item.Comments = "https://example.com/folge12#kommentare";
    item.GUID = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
    item.EnclosureURL = "https://example.com/media/folge12.mp3";
    item.EnclosureSize = "24986239";
    item.EnclosureType = "audio/mpeg";
    item.SourceName = "Quelle";
    item.SourceURL = "https://example.org/feed.xml";
    item.GUIDIsPermaLink = true;
    item.pubDate = 39511.604166666664; // 3 March 2008 14:30
    item.Category = {"Business=", "Tech=tagdomain"};
    item.PodcastAuthor = "Anna";
    item.PodcastBlock = true;
    item.PodcastDuration = "00:41:05";
    item.PodcastExplicit = true;
    item.PodcastKeywords = "größe, bytes";
    item.PodcastSubtitle = "Untertitel";
    item.PodcastSummary = "Zeile 1\nZeile 2\n";
    item.ContentEncoded = "<p>Alle <a href=\"https://example.com/notizen\">Notizen</a></p>";
    item.PodcastTitle = "Über Größen";
    item.PodcastEpisode = "12";
    item.PodcastSeason = "2";
    item.PodcastEpisodeType = "bonus";
    item.PodcastImage = "https://example.com/media/folge12.jpg";
    castrel::podcastindex::Transcript &transcript = item.PodcastTranscripts.emplace_back();
    transcript.Url = "https://example.com/media/folge12.vtt";
    transcript.Type = "text/vtt";
    item.PodcastChaptersURL = "https://example.com/media/folge12.json";
    return item;
}

/// Writes `seconds` of 8 kHz mono 16-bit silence as a WAV file; returns its bytes, or
/// nothing when the file could not be written.
inline QByteArray writeSilentWav(const QString &path, double seconds)
{
    const quint32 rate = 8000;
    const auto dataBytes = static_cast<quint32>(rate * 2 * seconds);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    wav.append(QByteArray(static_cast<qsizetype>(dataBytes), '\0'));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return {};
    return wav;
}

inline auto fields(const castrel::TFeedItem &i)
{
    return std::tie(i.Title, i.Description, i.Link, i.Author, i.Comments, i.GUID, i.EnclosureURL,
                    i.EnclosureSize, i.EnclosureType, i.SourceName, i.SourceURL, i.GUIDIsPermaLink,
                    i.pubDate, i.Category, i.PodcastAuthor, i.PodcastBlock, i.PodcastDuration,
                    i.PodcastExplicit, i.PodcastKeywords, i.PodcastSubtitle, i.PodcastSummary,
                    i.ContentEncoded, i.PodcastTitle, i.PodcastEpisode, i.PodcastSeason,
                    i.PodcastEpisodeType, i.PodcastImage, i.PodcastTranscripts,
                    i.PodcastChaptersURL);
}

inline bool sameItem(const castrel::TFeedItem &a, const castrel::TFeedItem &b)
{
    return fields(a) == fields(b);
}

/// A control of a dialog by its object name; a missing one ends the test run.
template <typename T> T *control(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("control %s missing", name);
    return widget;
}

} // namespace entrytest
