#!/usr/bin/env python3
"""Writes a deterministic podcast feed with N entries for benchmarks and fuzz seeds.

Usage: generate.py [--current] N OUT

With --current every entry also carries the tags of today's podcast feeds that the model
has no field for (content:encoded, itunes:episode, season and episodeType, its own
itunes:image, podcast:transcript and podcast:chapters), as does the channel (atom:link,
itunes:owner and type, podcast:locked, guid and funding): about a third of the file is
then parts that Castrel keeps without reading them.

The same N always gives the same bytes (own random generator, fixed base date), so
figures taken on different days compare. Each entry is about 1.6 KB: an HTML
description in a CDATA section, German umlauts, an enclosure, iTunes tags, categories
and an RFC 822 date, as real podcast feeds carry them.
"""

import datetime
import sys

WORDS = [
    "Bürger", "Größe", "Übersicht", "Straße", "Gespräch", "Musik", "Nachrichten",
    "Köln", "München", "Zürich", "Wetter", "Ökologie", "Wirtschaft", "Fußball",
    "Technik", "Politik", "Kultur", "Hörspiel", "Geschichte", "Wissenschaft",
    "Energie", "Gesundheit", "Bücher", "Film", "Reise", "Küche", "Äpfel", "Brücke",
    "Schülerin", "Lösung", "Märchen", "Frühling", "Herbst", "Zukunft", "Arbeit",
    "Stadt", "Land", "Fluss", "Meer", "Berge", "Wälder", "Tiere", "Menschen",
    "Sprache", "Schule", "Familie", "Freunde", "Abend", "Morgen", "Woche",
]
CATEGORIES = ["Nachrichten", "Kultur", "Wissen", "Sport", "Gesellschaft", "Technik",
              "Musik", "Comedy", "Bildung", "Geschichte"]
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
BASE_DATE = datetime.datetime(2026, 12, 1, 18, 0, 0)


class Lcg:
    """A 64-bit linear congruential generator: stable across Python versions."""

    def __init__(self, seed):
        self.state = (seed * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF

    def next(self, bound):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF
        return (self.state >> 33) % bound

    def words(self, count):
        return " ".join(WORDS[self.next(len(WORDS))] for _ in range(count))


def rfc822(index):
    """A date counting back one hour per entry from 1 December 2026, 18:00 +0100."""
    when = BASE_DATE - datetime.timedelta(hours=index, minutes=(index * 7) % 60,
                                          seconds=(index * 13) % 60)
    return "%s, %02d %s %d %02d:%02d:%02d +0100" % (
        DAYS[when.weekday()], when.day, MONTHS[when.month - 1], when.year,
        when.hour, when.minute, when.second)


def current_tags(index, r, description):
    """The entry's tags beyond the model, as a current podcast host writes them."""
    number = index + 1
    notes = description[:description.index("</p>") + 4]
    return (
        "      <content:encoded><![CDATA[%s<p>Kapitel und Transkript: siehe unten.</p>]]></content:encoded>\n"
        "      <itunes:episode>%d</itunes:episode>\n"
        "      <itunes:season>%d</itunes:season>\n"
        "      <itunes:episodeType>%s</itunes:episodeType>\n"
        "      <itunes:image href=\"https://cdn.example.org/bilder/folge-%d.jpg\" />\n"
        "      <itunes:explicit>false</itunes:explicit>\n"
        "      <podcast:transcript url=\"https://example.org/folge/%d/transkript.vtt\" type=\"text/vtt\" />\n"
        "      <podcast:chapters url=\"https://example.org/folge/%d/kapitel.json\" type=\"application/json+chapters\" />\n"
    ) % (notes, number, 1 + index // 50, "full" if r.next(10) else "bonus", number, number, number)


def item(index, current=False):
    r = Lcg(index + 1)
    number = index + 1
    title = "Folge %d: %s" % (number, r.words(4))
    paragraphs = []
    for _ in range(2):
        paragraphs.append("<p>%s <b>%s</b> %s – „%s“.</p>" % (
            r.words(13), r.words(2), r.words(10), r.words(3)))
    links = "<ul><li><a href=\"https://example.org/folge/%d?teil=1&amp;quelle=feed\">%s</a></li>" \
            "<li><a href=\"https://example.org/folge/%d/notizen\">Shownotes für Folge %d</a></li></ul>" % (
                number, r.words(3), number, number)
    description = "".join(paragraphs) + links
    duration = "%02d:%02d:%02d" % (r.next(2), r.next(60), r.next(60))
    size = 10_000_000 + r.next(90_000_000)
    categories = "".join(
        "\n      <category>%s</category>" % CATEGORIES[r.next(len(CATEGORIES))] for _ in range(2))
    return (
        "    <item>\n"
        "      <title>%s</title>\n"
        "      <description><![CDATA[%s]]></description>\n"
        "      <link>https://example.org/folge/%d</link>\n"
        "      <author>redaktion@example.org (Jürgen Müller)</author>\n"
        "      <guid isPermaLink=\"false\">castrel-bench-%08d</guid>\n"
        "      <pubDate>%s</pubDate>\n"
        "      <enclosure url=\"https://cdn.example.org/audio/folge-%d.mp3\" length=\"%d\" type=\"audio/mpeg\" />"
        "%s\n"
        "      <itunes:author>Jürgen Müller &amp; Söhne</itunes:author>\n"
        "      <itunes:duration>%s</itunes:duration>\n"
        "      <itunes:keywords>%s</itunes:keywords>\n"
        "      <itunes:subtitle>%s</itunes:subtitle>\n"
        "      <itunes:summary>%s</itunes:summary>\n"
        "%s"
        "    </item>\n"
    ) % (title, description, number, number, rfc822(index), number, size, categories,
         duration, ", ".join(r.words(1) for _ in range(4)), r.words(8), r.words(12),
         current_tags(index, r, description) if current else "")


CURRENT_NAMESPACES = (
    " xmlns:atom=\"http://www.w3.org/2005/Atom\""
    " xmlns:content=\"http://purl.org/rss/1.0/modules/content/\""
    " xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"")

CURRENT_CHANNEL = (
    "    <atom:link href=\"https://example.org/feed.xml\" rel=\"self\" type=\"application/rss+xml\" />\n"
    "    <itunes:owner>\n"
    "      <itunes:name>Jürgen Müller</itunes:name>\n"
    "      <itunes:email>redaktion@example.org</itunes:email>\n"
    "    </itunes:owner>\n"
    "    <itunes:type>episodic</itunes:type>\n"
    "    <podcast:locked owner=\"redaktion@example.org\">yes</podcast:locked>\n"
    "    <podcast:guid>c0ffee00-1234-5678-9abc-def012345678</podcast:guid>\n"
    "    <podcast:funding url=\"https://example.org/unterstuetzen\">Unterstütze uns!</podcast:funding>\n")


def feed(count, current=False):
    yield (
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"%s version=\"2.0\">\n"
        "  <channel>\n"
        "    <title>Castrel-Testpodcast mit %d Folgen</title>\n"
        "    <link>https://example.org/</link>\n"
        "    <description><![CDATA[<p>Ein <i>großer</i> Podcast für Messungen – Grüße aus Köln.</p>]]></description>\n"
        "    <language>de-de</language>\n"
        "    <copyright>© 2026 Beispiel-Rundfunk</copyright>\n"
        "    <managingEditor>redaktion@example.org</managingEditor>\n"
        "    <generator>castrel bench/generate.py</generator>\n"
        "    <pubDate>Tue, 01 Dec 2026 18:00:00 +0100</pubDate>\n"
        "    <lastBuildDate>Tue, 01 Dec 2026 18:30:00 +0100</lastBuildDate>\n"
        "    <image>\n"
        "      <url>https://example.org/logo.png</url>\n"
        "      <title>Castrel-Testpodcast</title>\n"
        "      <link>https://example.org/</link>\n"
        "      <width>144</width>\n"
        "      <height>144</height>\n"
        "    </image>\n"
        "    <skipDays>\n      <day>Saturday</day>\n      <day>Sunday</day>\n    </skipDays>\n"
        "    <skipHours>\n      <hour>1</hour>\n      <hour>2</hour>\n    </skipHours>\n"
        "    <category domain=\"https://example.org/kategorien\">Gesellschaft</category>\n"
        "    <itunes:author>Jürgen Müller</itunes:author>\n"
        "    <itunes:explicit>no</itunes:explicit>\n"
        "    <itunes:image>https://example.org/cover.jpg</itunes:image>\n"
        "    <itunes:keywords>Messung, Größe, Übung</itunes:keywords>\n"
        "    <itunes:subtitle>Viele Folgen für die Leistungsmessung</itunes:subtitle>\n"
        "    <itunes:summary>Ein erzeugter Podcast: jede Folge ähnlich groß.</itunes:summary>\n"
        "    <itunes:category text=\"Society &amp; Culture\" />\n"
        "%s"
    ) % (CURRENT_NAMESPACES if current else "", count, CURRENT_CHANNEL if current else "")
    for index in range(count):
        yield item(index, current)
    yield "  </channel>\n</rss>\n"


def main(argv):
    current = len(argv) > 1 and argv[1] == "--current"
    if current:
        argv = argv[:1] + argv[2:]
    if len(argv) != 3 or not argv[1].isdigit():
        sys.stderr.write("usage: generate.py [--current] N OUT\n")
        return 2
    count = int(argv[1])
    with open(argv[2], "w", encoding="utf-8", newline="\n") as out:
        chunk = []
        for part in feed(count, current):
            chunk.append(part)
            if len(chunk) >= 1000:
                out.write("".join(chunk))
                chunk.clear()
        out.write("".join(chunk))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
