/*
 * Judges a feed against the rules of three profiles and returns findings, the channel's first,
 * then each entry's. CheckInputOf collects the feed, its entries and the reader's notes from a
 * parser; CheckFeed runs a FeedChecker over them once. A finding points into the shared rule table
 * and carries its own arguments, from which Message() builds the text on demand. The feed's type
 * decides which fields are looked at, since a field its writer drops cannot harm the file. The
 * input refers to the parser's data, so the parser must stay alive and unchanged during a check.
 */
#include "feed_check.h"

#include "podcast_index_check.h"

#include "model/check_values.h"
#include "model/feed_dates.h"
#include "model/feed_fields.h"
#include "model/feed_parser.h"
#include "model/podcast_categories.h"
#include "model/podcast_guid.h"
#include "model/text_rules.h"
#include "xmlio/core_error.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_map>

namespace castrel {

namespace {

using S = FindingSeverity;
using P = CheckProfile;

// Every rule, by profile. The messages name the value where there is one and say what to do;
// each is marked for the translation tool, which files it under "FeedCheck".
const std::vector<CheckRule> kRules = {
    // RSS 2.0 specification, the RSS Advisory Board's best practices, RSS 0.91/0.92 limits
    {"rss-xml-malformed", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Datei ist hier kein wohlgeformtes XML (%1): Gelesen und geprüft wurde nur, was davor "
         "steht (Einträge: %2), fehlende Angaben werden deshalb nicht gemeldet. Berichtigen Sie "
         "die Datei an dieser Stelle.")},
    {"rss-xml-repaired", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP("FeedCheck",
                            "Beim Lesen repariert (%3): „%1“ wurde zu „%2“. Gespeichert wird die "
                            "reparierte Fassung.")},
    {"rss-title-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Feed hat keinen Titel: Geben Sie einen Titel ein.")},
    {"rss-link-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed hat keinen Link: Geben Sie die Adresse der zugehörigen Website ein.")},
    {"rss-description-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed hat keine Beschreibung: Beschreiben Sie in ein, zwei Sätzen, worum es geht.")},
    {"rss-url-relative", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine vollständige Adresse: Geben Sie sie mit http:// oder https:// und dem "
         "Servernamen an.")},
    {"rss-url-blank", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Adresse „%1“ enthält Leer- oder Steuerzeichen: Entfernen Sie sie oder schreiben Sie "
         "Leerzeichen als %20.")},
    {"rss-url-scheme", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Web-Adresse (%2): Feedleser öffnen nur "
                                         "Adressen mit http:// oder https://.")},
    {"rss-email-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ enthält keine E-Mail-Adresse: Geben Sie die Adresse an, gern mit dem Namen in "
         "Klammern dahinter, etwa „redaktion@example.org (Redaktion)“.")},
    {"rss-language-invalid", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Sprachcode nach ISO 639: Geben Sie einen Code wie „de“ oder „de-at“ an.")},
    {"rss-language-three-letters", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein zweibuchstabiger Sprachcode: Feedleser erwarten ISO 639-1, etwa „de“ "
         "statt „deu“.")},
    {"rss-language-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "RSS 0.91 verlangt eine Sprache: Geben Sie einen Sprachcode wie „de“ an.")},
    {"rss-date-unreadable", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Datum „%1“ ist nicht lesbar; es bleibt beim Speichern, wie es ist, aber Feedleser "
         "verstehen es nicht: Geben Sie es neu ein (RFC 822, etwa „Tue, 5 Feb 2008 14:30:00 "
         "+0100“).")},
    {"rss-date-nonstandard", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Datum „%1“ folgt nicht RFC 822 und wurde als %2 gelesen; andere Feedleser lesen es "
         "womöglich anders oder gar nicht: Prüfen Sie das Datum, beim Speichern wird es richtig "
         "geschrieben.")},
    {"rss-date-empty", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Datum war leer und wurde als jetzige Zeit gelesen: Prüfen Sie das Datum.")},
    {"rss-image-url-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "%1 schreibt immer ein Logo, aber es fehlt dessen Adresse: Geben Sie die Adresse eines "
         "Logos an.")},
    {"rss-image-title-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Logo hat keinen Titel: Geben Sie den Text ein, der anstelle des Bildes erscheint, "
         "meist den Titel des Feeds.")},
    {"rss-image-link-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Logo hat keinen Link: Geben Sie die Adresse an, zu der ein Klick auf das Logo führt, "
         "meist die der Website.")},
    {"rss-image-size-number", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Pixelzahl: Geben Sie eine ganze Zahl an oder lassen Sie das Feld leer.")},
    {"rss-image-width", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Logobreite %1 ist größer als 144 Pixel: Geben Sie höchstens 144 an und verkleinern "
         "Sie das Logo.")},
    {"rss-image-height", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Logohöhe %1 ist größer als 400 Pixel: Geben Sie höchstens 400 an und verkleinern Sie "
         "das Logo.")},
    {"rss-length-limit", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Text ist %1 Zeichen lang, %2 erlaubt höchstens %3: Kürzen Sie ihn oder speichern Sie "
         "den Feed als RSS 2.0.")},
    {"rss-item-limit", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed hat %1 Einträge, RSS 0.91 erlaubt höchstens 15: Löschen Sie ältere Einträge "
         "oder speichern Sie den Feed als RSS 2.0.")},
    {"rss-item-empty", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Eintrag hat weder Titel noch Beschreibung: Geben Sie "
                                         "mindestens eines von beiden an.")},
    {"rss-guid-duplicate", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die GUID „%1“ hat schon Eintrag %2: Jeder Eintrag braucht eine eigene GUID, sonst halten "
         "Feedleser die Einträge für einen.")},
    {"rss-guid-permalink", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die GUID „%1“ ist als Permalink markiert, ist aber keine http(s)-Adresse: Nehmen Sie die "
         "Markierung weg oder geben Sie die Adresse des Eintrags an.")},
    {"rss-guid-missing", S::Hint, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Eintrag hat keine GUID: Feedleser erkennen ihn sonst nur an Titel oder Link wieder "
         "und zeigen ihn nach einer Änderung doppelt.")},
    {"rss-source-url-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Quelle „%1“ hat keine Adresse: Geben Sie die Adresse des Feeds an, aus dem der "
         "Eintrag stammt.")},
    {"rss-enclosure-length-number", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Dateigröße „%1“ ist keine Zahl von Bytes: Geben Sie die Größe der Datei in Bytes an, "
         "nur mit Ziffern.")},
    {"rss-enclosure-length-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP("FeedCheck",
                            "Die Dateigröße fehlt: Geben Sie die Größe der Datei in Bytes an.")},
    {"rss-enclosure-length-zero", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Dateigröße ist 0: Geben Sie die Größe der Datei in Bytes an, damit Feedleser den "
         "Download einschätzen können.")},
    {"rss-enclosure-type", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Medientyp: Geben Sie den Typ der Datei an, etwa „audio/mpeg“ für MP3.")},
    {"rss-enclosure-type-missing", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Medientyp der Datei fehlt: Geben Sie ihn an, etwa „audio/mpeg“ für MP3.")},
    {"rss-enclosure-type-mismatch", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Typ „%1“ passt nicht zur Datei „%2“: Für .%3-Dateien ist „%4“ richtig.")},
    {"rss-enclosure-duplicate", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Mediendatei „%1“ hat schon Eintrag %2: Prüfen Sie, ob der Eintrag die richtige Datei "
         "nennt.")},
    {"rss-control-character", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Text enthält das Steuerzeichen %1, das XML nicht erlaubt; beim Speichern fällt es "
         "weg: Entfernen Sie es.")},
    {"rss-c1-character", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Der Text enthält das Steuerzeichen %1, meist ein Zeichen aus einer falschen "
                      "Zeichenkodierung: Ersetzen Sie es durch das gemeinte Zeichen.")},
    {"rss-self-link-missing", S::Hint, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed nennt seine eigene Adresse nicht (atom:link rel=\"self\"): Tragen Sie die "
         "Adresse ein, unter der der Feed veröffentlicht wird.")},
    {"rss-online-unreachable", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist nicht erreichbar (%2): Prüfen Sie die Adresse und ob der Server läuft.")},
    {"rss-online-status", S::Error, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ antwortet mit dem HTTP-Status %2: Prüfen Sie die Adresse und ob die Datei auf dem "
         "Server liegt.")},
    {"rss-online-length", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed nennt %1 Bytes, der Server liefert %2: Tragen Sie %2 als Dateigröße ein.")},
    {"rss-online-type", S::Warning, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed nennt den Typ „%1“, der Server liefert „%2“: Gleichen Sie den Typ im Feed oder "
         "auf dem Server an.")},
    {"rss-online-limit", S::Hint, P::Rss,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Online geprüft wurden die ersten %1 Adressen, %2 weitere nicht: Prüfen Sie große Feeds "
         "in Teilen.")},

    // Apple Podcasts
    {"apple-explicit-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Apple Podcasts verlangt im Kanal die Angabe itunes:explicit, die Datei hat keine: "
         "Castrel "
         "schreibt sie beim nächsten Speichern („%1“); prüfen Sie die Angabe „Explizit“ und "
         "speichern Sie den Feed.")},
    {"apple-feed-type", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Apple Podcasts liest nur Podcast-Feeds: Speichern Sie "
                                         "den Feed als Podcast (bisher %1).")},
    {"apple-title-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Apple Podcasts verlangt einen Titel: Geben Sie den Namen der Sendung ein.")},
    {"apple-description-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Apple Podcasts verlangt eine Beschreibung: Beschreiben Sie die Sendung.")},
    {"apple-language-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Apple Podcasts verlangt eine Sprache: Geben Sie einen Sprachcode nach ISO 639 wie „de“ "
         "an.")},
    {"apple-language-invalid", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Sprachcode nach ISO 639-1, wie ihn Apple Podcasts verlangt: Geben Sie etwa "
         "„de“ oder „en-us“ an.")},
    {"apple-image-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Apple Podcasts verlangt ein Cover (itunes:image): Geben Sie die Adresse eines JPEG- oder "
         "PNG-Bildes mit 1400 bis 3000 Pixeln im Quadrat an.")},
    {"apple-image-format", S::Warning, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Cover „%1“ ist dem Namen nach kein JPEG- oder PNG-Bild: Apple Podcasts nimmt nur "
         "diese beiden Formate.")},
    {"apple-url-invalid", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine vollständige http(s)-Adresse: Apple "
                                         "Podcasts lädt nur solche; geben Sie sie "
                                         "mit https:// an.")},
    {"apple-category-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Apple Podcasts verlangt eine Kategorie: Wählen Sie eine aus der Liste.")},
    {"apple-category-unknown", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ steht nicht in der Kategorienliste von Apple "
                                         "Podcasts: Wählen Sie eine Kategorie aus "
                                         "der Liste.")},
    {"apple-category-renamed", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist ein alter Kategoriename, den Apple Podcasts nicht mehr annimmt: Wählen Sie "
         "„%2“.")},
    {"apple-author-missing", S::Warning, P::Apple,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Es fehlt der Autor (itunes:author): Apple Podcasts zeigt "
                                         "ihn unter dem Namen der Sendung; "
                                         "geben Sie ihn ein.")},
    {"apple-text-length", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Text ist %1 Bytes lang, Apple Podcasts nimmt höchstens 4000: Kürzen Sie ihn.")},
    {"apple-plain-text", S::Warning, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ enthält HTML, Apple Podcasts zeigt dieses Feld aber als reinen Text: Entfernen Sie "
         "Tags und Entitäten.")},
    {"apple-item-title-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Die Folge hat keinen Titel: Apple Podcasts verlangt für jede Folge einen.")},
    {"apple-enclosure-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Folge hat keine Mediendatei: Apple Podcasts listet nur Folgen mit einer Audio-, "
         "Video- oder PDF-Datei; geben Sie deren Adresse an.")},
    {"apple-enclosure-length", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Dateigröße „%1“ ist keine Zahl von Bytes über 0: Apple Podcasts verlangt die Größe "
         "der Datei in Bytes.")},
    {"apple-enclosure-type", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Den Dateityp „%1“ nimmt Apple Podcasts nicht an: Nehmen Sie audio/mpeg, audio/x-m4a, "
         "video/mp4, video/quicktime, video/x-m4v oder application/pdf.")},
    {"apple-enclosure-duplicate", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Mediendatei „%1“ hat schon Folge %2: Apple Podcasts verlangt für jede Folge eine "
         "eigene Datei.")},
    {"apple-guid-missing", S::Warning, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Folge hat keine GUID: Apple Podcasts erkennt Folgen an ihr wieder, ohne sie "
         "erscheint eine geänderte Folge doppelt.")},
    {"apple-pubdate-missing", S::Warning, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Folge hat kein Datum: Apple Podcasts ordnet Folgen danach; geben Sie es ein.")},
    {"apple-duration", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Dauer „%1“ ist weder eine Zahl von Sekunden noch MM:SS oder HH:MM:SS: Geben Sie sie "
         "so an, am besten in Sekunden.")},
    {"apple-owner-email-missing", S::Warning, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Es fehlt die E-Mail-Adresse des Inhabers (itunes:owner): Apple Podcasts und Spotify "
         "schicken die Bestätigung der Inhaberschaft dorthin; geben Sie sie ein.")},
    {"apple-owner-email-invalid", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine E-Mail-Adresse: Geben Sie nur die Adresse des Inhabers an, etwa "
         "„podcast@example.org“.")},
    {"apple-type-value", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Art, die Apple Podcasts kennt: Wählen Sie „episodic“ oder „serial“.")},
    {"apple-subcategory-unknown", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Unterkategorie von „%2“ auf der Liste von Apple Podcasts: Wählen Sie eine "
         "aus der Liste oder lassen Sie das Feld leer.")},
    {"apple-episode-number", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine ganze Zahl über 0: Geben Sie die Nummer nur mit Ziffern an, etwa „12“.")},
    {"apple-episode-type", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Folgenart, die Apple Podcasts kennt: Wählen Sie „full“, „trailer“ oder "
         "„bonus“.")},
    {"apple-serial-episode-missing", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Sendung ist als fortlaufend (serial) markiert, aber die Folge hat keine Nummer: "
         "Geben Sie die Folgennummer an.")},
    {"apple-online-ranges", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Server von „%1“ liefert keine Teilbereiche (byte "
                                         "ranges): Apple Podcasts verlangt sie "
                                         "zum Abspielen; schalten Sie sie beim Hoster ein.")},
    {"apple-online-artwork-format", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Cover „%1“ ist weder JPEG noch PNG: Speichern Sie es in einem der beiden Formate.")},
    {"apple-online-artwork-rgb", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Cover „%1“ ist nicht im RGB-Farbraum (Graustufen oder CMYK): Speichern Sie es als "
         "RGB.")},
    {"apple-online-artwork-square", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Cover ist %1 × %2 Pixel groß und nicht quadratisch: Apple Podcasts verlangt ein "
         "quadratisches Bild.")},
    {"apple-online-artwork-size", S::Error, P::Apple,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Das Cover ist %1 × %2 Pixel groß: Apple Podcasts verlangt 1400 bis 3000 Pixel im "
         "Quadrat.")},

    // Podcast Index namespace
    {"podcastindex-guid-missing", S::Hint, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed hat keine podcast:guid: Lassen Sie sie aus der Feed-Adresse berechnen, dann "
         "behält die Sendung ihre Kennung, wenn sie umzieht.")},
    {"podcastindex-guid-format", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine UUID: Lassen Sie die podcast:guid aus der Feed-Adresse berechnen.")},
    {"podcastindex-guid-other", S::Hint, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Die podcast:guid „%1“ ist nicht die der Feed-Adresse "
                                         "(%2): Das ist richtig, wenn der Feed "
                                         "umgezogen ist; sonst lassen Sie sie neu berechnen.")},
    {"podcastindex-locked-owner", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine E-Mail-Adresse: podcast:locked erwartet "
                                         "im Attribut owner die Adresse, die "
                                         "einen Umzug des Feeds bestätigen darf.")},
    {"podcastindex-locked-owner-missing", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Feed ist gesperrt (podcast:locked), nennt aber keinen Inhaber: Geben Sie die "
         "E-Mail-Adresse an, die einen Umzug bestätigen darf.")},
    {"podcastindex-url-invalid", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine vollständige http(s)-Adresse: Geben Sie die Adresse mit https:// an.")},
    {"podcastindex-url-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Es fehlt die Adresse: Ohne sie lesen Apps das Element "
                                         "nicht; geben Sie sie an oder leeren "
                                         "Sie die übrigen Angaben dazu.")},
    {"podcastindex-funding-text", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Text der Unterstützung ist %1 Zeichen lang, Apps "
                                         "zeigen höchstens 128: Kürzen Sie ihn.")},
    {"podcastindex-transcript-type", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Medientyp: Geben Sie den Typ des Transkripts an, etwa „text/vtt“ oder "
         "„application/x-subrip“.")},
    {"podcastindex-transcript-type-unknown", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Den Transkript-Typ „%1“ lesen die meisten Apps nicht: Nehmen Sie text/vtt, "
                      "application/x-subrip, application/json, text/html oder text/plain.")},
};

// Where each model field stands in the written file, below the channel or the "item".
struct FieldPlace
{
    // The name as the checks and the field lists spell it. placeOf compares it exactly, so
    // "pubDate" and "Title" must keep their different capitals.
    std::string_view field;
    // Relative to the channel or item element, unless it begins with a slash: placeOfField then
    // takes it as the complete path.
    std::string_view path;
};

// A field that a check reports through addAt needs a row here. Without one placeOf returns an
// empty path and the finding points to "/rss/channel/" with nothing behind it. The style sheet is
// the one absolute path, because its instruction stands outside the rss element.
constexpr FieldPlace kChannelPlaces[] = {
    {"StyleSheet", "/processing-instruction('xml-stylesheet')"},
    {"Title", "title"},
    {"Description", "description"},
    {"Link", "link"},
    {"Language", "language"},
    {"ImageURL", "image/url"},
    {"ImageTitle", "image/title"},
    {"ImageLink", "image/link"},
    {"ImageWidth", "image/width"},
    {"ImageHeight", "image/height"},
    {"ImageDescription", "image/description"},
    {"Copyright", "copyright"},
    {"managingEditor", "managingEditor"},
    {"webMaster", "webMaster"},
    {"Generator", "generator"},
    {"pubDate", "pubDate"},
    {"lastBuildDate", "lastBuildDate"},
    {"Category", "category"},
    {"SkipDays", "skipDays"},
    {"SkipHours", "skipHours"},
    {"PodcastAuthor", "itunes:author"},
    {"PodcastBlock", "itunes:block"},
    {"PodcastCategory", "itunes:category/@text"},
    {"PodcastImage", "itunes:image/@href"},
    {"PodcastExplicit", "itunes:explicit"},
    {"PodcastKeywords", "itunes:keywords"},
    {"PodcastSubtitle", "itunes:subtitle"},
    {"PodcastSummary", "itunes:summary"},
    {"FeedURL", "atom:link/@href"},
    {"PodcastOwnerName", "itunes:owner/itunes:name"},
    {"PodcastOwnerEmail", "itunes:owner/itunes:email"},
    {"PodcastSubCategory", "itunes:category/itunes:category/@text"},
    {"PodcastType", "itunes:type"},
    {"PodcastTitle", "itunes:title"},
    {"PodcastNewFeedURL", "itunes:new-feed-url"},
    {"PodcastComplete", "itunes:complete"},
    {"PodcastGUID", "podcast:guid"},
    {"PodcastLocked", "podcast:locked"},
    {"PodcastLockedOwner", "podcast:locked/@owner"},
};

// One row serves every entry, since the entry's number comes from itemPrefix: EnclosureURL of the
// entry with index 2 is placed at /rss/channel/item[3]/enclosure/@url.
constexpr FieldPlace kItemPlaces[] = {
    {"Title", "title"},
    {"Description", "description"},
    {"Link", "link"},
    {"Author", "author"},
    {"Comments", "comments"},
    {"GUID", "guid"},
    {"EnclosureURL", "enclosure/@url"},
    {"EnclosureSize", "enclosure/@length"},
    {"EnclosureType", "enclosure/@type"},
    {"SourceName", "source"},
    {"SourceURL", "source/@url"},
    {"GUIDIsPermaLink", "guid/@isPermaLink"},
    {"pubDate", "pubDate"},
    {"Category", "category"},
    {"PodcastAuthor", "itunes:author"},
    {"PodcastBlock", "itunes:block"},
    {"PodcastDuration", "itunes:duration"},
    {"PodcastExplicit", "itunes:explicit"},
    {"PodcastKeywords", "itunes:keywords"},
    {"PodcastSubtitle", "itunes:subtitle"},
    {"PodcastSummary", "itunes:summary"},
    {"ContentEncoded", "content:encoded"},
    {"PodcastTitle", "itunes:title"},
    {"PodcastEpisode", "itunes:episode"},
    {"PodcastSeason", "itunes:season"},
    {"PodcastEpisodeType", "itunes:episodeType"},
    {"PodcastImage", "itunes:image/@href"},
    {"PodcastChaptersURL", "podcast:chapters/@url"},
};

// The array's size is deduced, so rows can be added without keeping a count. An unknown field
// gives an empty view; the other results point to string literals and stay valid.
template <std::size_t N>
std::string_view placeOf(const FieldPlace (&table)[N], std::string_view field)
{
    for (const FieldPlace &p : table) {
        if (p.field == field)
            return p.path;
    }
    return {};
}

// Goes by the prefix of the field's name alone, so a new podcast field must carry it to be tied to
// the podcast type. FeedURL and ContentEncoded do not, and thus count as written for RSS 2.0 as
// well. A name shorter than seven characters is simply compared whole and fails.
bool isPodcastField(std::string_view field)
{
    return field.substr(0, 7) == "Podcast";
}

// Which fields the writer of a type puts into the file.
bool channelFieldWritten(TFeedType type, std::string_view field, const TFeed &feed)
{
    // The style sheet is accepted before the type is looked at, so its text is checked in the old
    // formats too.
    if (field == "StyleSheet")
        return true;
    if (isPodcastField(field))
        return type == TFeedType::xtPodcast;
    const bool old = type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092;
    // The old types write a logo in any case, the others only with an address. An RSS 2.0 feed
    // with an ImageTitle but no ImageURL therefore gets no finding for a control character in that
    // title.
    if (field.substr(0, 5) == "Image")
        return old || !feed.ImageURL.empty();
    // The old channel is a closed list: a field that is not named here, such as Category,
    // Generator or FeedURL, counts as dropped. The image fields are missing from the list because
    // they were decided above.
    if (old) {
        static constexpr std::string_view kOld[] = {
            "Title",     "Description", "Link",          "Language", "Copyright", "managingEditor",
            "webMaster", "pubDate",     "lastBuildDate", "SkipDays", "SkipHours"};
        return std::find(std::begin(kOld), std::end(kOld), field) != std::end(kOld);
    }
    return true;
}

// The set of fields grows with the type: 0.91 has title, description and link, 0.92 adds source,
// enclosure and category, and the newer types have the rest, with the Podcast fields for podcasts
// only. The enclosure checks and the unread dates ask here as well, so a change reaches further
// than the text checks.
bool itemFieldWritten(TFeedType type, std::string_view field)
{
    if (isPodcastField(field))
        return type == TFeedType::xtPodcast;
    if (field == "Title" || field == "Description" || field == "Link")
        return true;
    // This must come after the three common fields, which RSS 0.91 has too.
    if (type == TFeedType::xtRSS091)
        return false;
    if (type == TFeedType::xtRSS092) {
        static constexpr std::string_view k092[] = {"SourceName",    "SourceURL",
                                                    "EnclosureURL",  "EnclosureSize",
                                                    "EnclosureType", "Category"};
        return std::find(std::begin(k092), std::end(k092), field) != std::end(k092);
    }
    return true;
}

// Keeps long values from swamping a message. The limit is in characters, not bytes: a text of 80
// umlauts is 160 bytes long and is returned whole.
std::string shortened(std::string_view text)
{
    constexpr std::size_t kMax = 80;
    if (Utf8Length(text) <= kMax)
        return std::string(text);
    std::size_t bytes = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted. At the first byte of
    // the 81st character chars is 80, so the loop stops with bytes just before it, and the cut
    // cannot fall inside a character.
    for (std::size_t chars = 0; bytes < text.size(); ++bytes) {
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && chars++ == kMax)
            break;
    }
    return std::string(text.substr(0, bytes)) + "…";
}

// Tests the form only, 8-4-4-4-12 hexadecimal digits in either case; the version and variant
// digits are not looked at. Braces or a urn prefix change the length and so fail at once.
bool isUuid(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The hyphens' positions follow from the groups: 8, then 8+1+4 = 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Ignores case for ASCII letters. The sizes are compared first because std::equal takes its length
// from a alone and would read past the end of a shorter b.
bool equalsLower(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which bytes of UTF-8 text can be where
               // char is signed; hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Day first, to suit the German messages: 5 February 2008, half past two in the afternoon, becomes
// 05.02.2008 14:30:00. No time zone is added.
std::string dateText(TDateTime value)
{
    const DateTimeParts p = DecodeDateTime(value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", p.day, p.month, p.year,
                  p.hour, p.minute, p.second);
    return buffer;
}

// At least four hexadecimal digits with leading zeros, the usual notation: 0x0B becomes U+000B,
// 0x85 becomes U+0085.
std::string codePoint(unsigned code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", code);
    return buffer;
}

// The names of Apple's former list that have one successor on the current list.
std::string_view renamedAppleCategory(std::string_view oldName)
{
    struct Renamed
    {
        std::string_view oldName, newName;
    };
    // Old names are matched exactly, capitals and ampersand included. Both columns are literals,
    // so the view that is returned outlives the call.
    static constexpr Renamed kRenamed[] = {
        {"Games & Hobbies", "Leisure"},
        {"Science & Medicine", "Science"},
        {"Government & Organizations", "Government"},
        {"News & Politics", "News"},
        {"Sports & Recreation", "Sports"},
        {"TV and Film", "TV & Film"},
        {"Religion and Spirituality", "Religion & Spirituality"},
    };
    for (const Renamed &r : kRenamed) {
        if (r.oldName == oldName)
            return r.newName;
    }
    // Empty means that there is no single name to suggest; checkAppleCategory then reports the
    // category as unknown instead of renamed.
    return {};
}

// Expects the bare type as BareMediaType returns it: with a parameter behind it, as in
// "audio/mpeg; charset=x", the exact comparison would fail.
bool isAppleEnclosureType(std::string_view type)
{
    static constexpr std::string_view kTypes[] = {"audio/mpeg",  "audio/x-m4a",
                                                  "video/mp4",   "video/quicktime",
                                                  "video/x-m4v", "application/pdf"};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// Runs the rules over one feed and collects what they find.
class FeedChecker
{
public:
    // Keeps references to the input, and later views of the entries' strings, and copies neither.
    // The input must outlive the checker and must not change while it runs.
    FeedChecker(const FeedCheckInput &input, CheckProfiles profiles)
        : m_in(input), m_feed(input.feed), m_type(input.type), m_profiles(profiles)
    {}

    // The order of the steps matters at the end: reportIncomplete takes findings out again, so the
    // checks that add them have to be done by then, and the sort comes last. The findings are
    // moved out, so a checker is good for one run.
    std::vector<FeedFinding> run()
    {
        const bool rss = on(P::Rss);
        m_appleApplies = on(P::Apple);
        // For a feed that is no podcast one finding replaces the whole Apple profile, which would
        // otherwise complain about fields the type does not even write. Later steps ask
        // m_appleApplies, not the profile.
        if (m_appleApplies && m_type != TFeedType::xtPodcast) {
            add("apple-feed-type", -1, {}, "/rss", {StrFeedType(m_type)});
            m_appleApplies = false;
        }
        checkChannel(rss);
        // The limit itself is allowed: 15 entries pass, 16 are reported once, with the channel.
        const int count = m_in.items.Count();
        if (rss && m_type == TFeedType::xtRSS091 && count > 15)
            add("rss-item-limit", -1, {}, "/rss/channel", {std::to_string(count)});
        // Both tables can take one key for each entry, so reserving the full count avoids
        // rehashing in large feeds.
        m_guids.reserve(static_cast<std::size_t>(count));
        m_enclosures.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            checkItem(i, m_in.items.Items(i), rss);
        if (m_in.unreadDates && rss)
            checkUnreadDates();
        // The reader noted that the file did not state the value. The message names the one the
        // model holds now, since that is what the next save will write.
        if (m_appleApplies && m_in.explicitUnstated)
            add("apple-explicit-missing", -1, "PodcastExplicit", "/rss/channel/itunes:explicit",
                {m_feed.PodcastExplicit ? "true" : "false"});
        if (m_in.repairs && rss)
            reportRepairs();
        // Does not depend on a profile: that the file could only be read in part concerns every
        // result, so it is reported even with the RSS profile off.
        if (m_in.incomplete)
            reportIncomplete(*m_in.incomplete);
        sortByPlace();
        return std::move(m_findings);
    }

private:
    // The enum's value is the bit number in the set, so the order of the enumerators and the bits
    // belong together.
    bool on(P profile) const { return m_profiles.test(static_cast<std::size_t>(profile)); }
    bool rssOld() const { return m_type == TFeedType::xtRSS091 || m_type == TFeedType::xtRSS092; }
    // Makes sense only where rssOld() holds, since any type but 0.91 yields "RSS 0.92". checkImage
    // asks rssOld() first.
    const char *typeName() const { return m_type == TFeedType::xtRSS091 ? "RSS 0.91" : "RSS 0.92"; }

    // Entries are counted from 0 in the model but from 1 in XPath, so index 0 becomes item[1]. A
    // negative index stands for the channel, here as in the rest of the checker.
    std::string itemPrefix(int item) const
    {
        return item < 0 ? "/rss/channel" : "/rss/channel/item[" + std::to_string(item + 1) + "]";
    }

    // Picks the table by the same sign convention as itemPrefix. The test for empty protects
    // front(), which must not be called on an empty view.
    std::string placeOfField(int item, std::string_view field) const
    {
        const std::string_view path =
            item < 0 ? placeOf(kChannelPlaces, field) : placeOf(kItemPlaces, field);
        if (!path.empty() && path.front() == '/')
            return std::string(path);
        return itemPrefix(item) + "/" + std::string(path);
    }

    // Finding the rule by its id fails silently: a misspelt id leaves a null pointer, which
    // reportIncomplete and Message() would then follow. The id must therefore stand in one of the
    // rule tables. The field's name is copied, because the finding outlives the check that passed
    // the view.
    void add(const char *ruleId, int item, std::string_view field, std::string where,
             std::vector<std::string> arguments = {})
    {
        FeedFinding finding;
        finding.rule = FindCheckRule(ruleId);
        finding.arguments = std::move(arguments);
        finding.where = std::move(where);
        finding.item = item;
        finding.field = std::string(field);
        m_findings.push_back(std::move(finding));
    }

    // For the usual case, where the place follows from the field. Checks call add directly when it
    // does not, as for one category out of several or an entry as a whole.
    void addAt(const char *ruleId, int item, std::string_view field,
               std::vector<std::string> arguments = {})
    {
        add(ruleId, item, field, placeOfField(item, field), std::move(arguments));
    }

    // --- value rules shared by the channel and the entries

    void checkUrl(int item, std::string_view field, std::string_view url, bool apple = false)
    {
        // An empty address passes here, so that a missing one is reported only by callers that
        // need it, and only once. Callers may thus hand over optional fields untested.
        const UrlVerdict verdict = JudgeUrl(url);
        if (verdict == UrlVerdict::Ok || verdict == UrlVerdict::Empty)
            return;
        // For Apple's fields the kind of fault makes no difference: one rule covers blanks, other
        // schemes and relative addresses alike.
        if (apple) {
            addAt("apple-url-invalid", item, field, {shortened(url)});
            return;
        }
        switch (verdict) {
        case UrlVerdict::Blank:
            addAt("rss-url-blank", item, field, {shortened(url)});
            break;
        case UrlVerdict::OtherScheme:
            addAt("rss-url-scheme", item, field, {shortened(url), std::string(UrlScheme(url))});
            break;
        // Whatever verdict remains is reported as an incomplete address, and so would be one that
        // is added to UrlVerdict later.
        default:
            addAt("rss-url-relative", item, field, {shortened(url)});
            break;
        }
    }

    void checkEmail(int item, std::string_view field, std::string_view text)
    {
        if (!text.empty() && !ContainsEmailAddress(text))
            addAt("rss-email-missing", item, field, {shortened(text)});
    }

    // Counts characters only when the quick test on bytes fails. With a limit of 100, a title of
    // 100 umlauts has 200 bytes, goes on to the count and passes; 101 characters are reported.
    void checkLength091(int item, std::string_view field, std::string_view text, std::size_t limit)
    {
        if (text.size() <= limit) // bytes bound the characters from above
            return;
        const std::size_t length = Utf8Length(text);
        if (length > limit)
            addAt("rss-length-limit", item, field,
                  {std::to_string(length), "RSS 0.91", std::to_string(limit)});
    }

    // The search yields one character, so a field gets at most one finding however many it
    // contains; the next one shows up at the next check.
    void checkControlCharacters(int item, std::string_view field, std::string_view text)
    {
        const ControlCharacter found = FindControlCharacter(text);
        if (found.position == std::string_view::npos)
            return;
        // Splits the characters found into those XML 1.0 forbids, below 0x20 or from 0xFFFE up,
        // and those it merely discourages. So 0x0B is said to be lost on saving, while 0x85 is
        // reported as a probable encoding mistake.
        const bool forbidden = found.code < 0x20 || found.code >= 0xFFFE;
        addAt(forbidden ? "rss-control-character" : "rss-c1-character", item, field,
              {codePoint(found.code)});
    }

    // What counts as HTML here is whatever NeedsCDATA answers yes to, so a change to that function
    // also shifts this rule.
    void checkPlainText(int item, std::string_view field, std::string_view text)
    {
        if (NeedsCDATA(text))
            addAt("apple-plain-text", item, field, {shortened(text)});
    }

    // Measures bytes, unlike the limits of RSS 0.91: 4000 pass and 4001 do not, and 2001 umlauts,
    // being 4002 bytes, are already too long.
    void checkAppleLength(int item, std::string_view field, std::string_view text)
    {
        if (text.size() > 4000)
            addAt("apple-text-length", item, field, {std::to_string(text.size())});
    }

    // Control characters in every text field the type writes.
    template <typename Record, typename Written>
    void checkAllTexts(int item, const Record &record, const std::vector<FeedField<Record>> &fields,
                       Written written)
    {
        // The field list holds pointers to members, so one loop serves the channel and the
        // entries, and a new text field in the list is checked without a change here. Members that
        // are neither a string nor a category list fall through both branches.
        for (const FeedField<Record> &f : fields) {
            // A field that the type's writer leaves out is skipped, since its characters do not
            // reach the file.
            if (!written(f.name))
                continue;
            if (const auto *text = std::get_if<std::string Record::*>(&f.member)) {
                checkControlCharacters(item, f.name, record.**text);
            } else if (const auto *list = std::get_if<CategoryList Record::*>(&f.member)) {
                for (const std::string &entry : record.**list) {
                    // Done here and not through checkControlCharacters, because the place has to
                    // name the category's number and the field table knows only "category".
                    const ControlCharacter found = FindControlCharacter(entry);
                    if (found.position == std::string_view::npos)
                        continue;
                    // The index is the distance from the first element, which holds only because
                    // entry is a reference into contiguous storage. With a copy in the loop the
                    // subtraction would be meaningless.
                    const std::size_t index =
                        static_cast<std::size_t>(&entry - (record.**list).data());
                    // The same split as in checkControlCharacters; both have to change together.
                    // The second of three categories is placed at category[2].
                    add(found.code < 0x20 || found.code >= 0xFFFE ? "rss-control-character"
                                                                  : "rss-c1-character",
                        item, f.name,
                        itemPrefix(item) + "/category[" + std::to_string(index + 1) + "]",
                        {codePoint(found.code)});
                }
            }
        }
    }

    // --- the channel

    void checkChannel(bool rss)
    {
        // The RSS checks come first and the profiles build on them: checkAppleChannel learns
        // through rss which findings it need not repeat. Within the channel this order is also the
        // one the user sees, as the later sort is stable.
        const TFeed &f = m_feed;
        if (rss) {
            if (f.Title.empty())
                addAt("rss-title-missing", -1, "Title");
            if (f.Link.empty())
                addAt("rss-link-missing", -1, "Link");
            // The description is trimmed before the test, so one that consists only of blanks or
            // line breaks counts as missing. Title and Link are taken as they are.
            if (TrimControl(f.Description).empty())
                addAt("rss-description-missing", -1, "Description");
            checkUrl(-1, "Link", f.Link);
            checkLanguage(f.Language);
            checkEmail(-1, "managingEditor", f.managingEditor);
            checkEmail(-1, "webMaster", f.webMaster);
            checkImage();
            // The old formats do not write atom:link, so neither its absence nor its value is
            // judged there.
            if (!rssOld()) {
                if (f.FeedURL.empty())
                    addAt("rss-self-link-missing", -1, "FeedURL");
                checkUrl(-1, "FeedURL", f.FeedURL);
            }
            if (m_type == TFeedType::xtRSS091) {
                // RSS 0.91 allows 100 characters for a title and 500 for a description or a link;
                // checkRssItem applies the same numbers to the entries.
                checkLength091(-1, "Title", f.Title, 100);
                checkLength091(-1, "Description", f.Description, 500);
                checkLength091(-1, "Link", f.Link, 500);
            }
            // The feed is passed along because the type alone does not decide: whether the image
            // fields are written depends on ImageURL.
            checkAllTexts(-1, f, ChannelFields(), [&](std::string_view field) {
                return channelFieldWritten(m_type, field, f);
            });
        }
        if (m_appleApplies)
            checkAppleChannel(rss);
        if (on(P::PodcastIndex) && m_type == TFeedType::xtPodcast)
            checkPodcastIndexChannel();
        // Called for every podcast, whatever profiles are on: it receives the profile set and adds
        // its findings to the same list, which is sorted at the end.
        if (m_type == TFeedType::xtPodcast)
            CheckPodcastIndexChannelFields(f, m_profiles, m_findings);
    }

    void checkPodcastIndexChannel()
    {
        // The three tests on the GUID exclude each other: missing, then malformed, then different
        // from the feed address. The last can only be made when the feed names its own address.
        const TFeed &f = m_feed;
        if (f.PodcastGUID.empty()) {
            addAt("podcastindex-guid-missing", -1, "PodcastGUID");
        } else if (!isUuid(f.PodcastGUID)) {
            addAt("podcastindex-guid-format", -1, "PodcastGUID", {shortened(f.PodcastGUID)});
        } else if (!f.FeedURL.empty()) {
            const std::string own = PodcastGuidForFeedUrl(f.FeedURL);
            // A UUID means the same in capitals and small letters, and isUuid lets both pass, so
            // the comparison must not tell them apart.
            if (!equalsLower(f.PodcastGUID, own))
                addAt("podcastindex-guid-other", -1, "PodcastGUID", {f.PodcastGUID, own});
        }
        // An owner is judged even when the feed is not locked, but its absence matters only when
        // it is.
        if (!f.PodcastLockedOwner.empty()) {
            if (!IsEmailAddress(f.PodcastLockedOwner))
                addAt("podcastindex-locked-owner", -1, "PodcastLockedOwner",
                      {shortened(f.PodcastLockedOwner)});
        } else if (f.PodcastLocked) {
            addAt("podcastindex-locked-owner-missing", -1, "PodcastLockedOwner");
        }
        // The funding links are judged row by row with the other Podcast Index records.
    }

    // In contrast to checkUrl an empty address is a finding here, and every other fault shares one
    // rule. The place comes from the caller, so that records which are not plain model fields can
    // be reported too.
    void checkIndexUrl(int item, std::string_view field, std::string_view url, std::string where)
    {
        if (url.empty())
            add("podcastindex-url-missing", item, field, std::move(where));
        else if (JudgeUrl(url) != UrlVerdict::Ok)
            add("podcastindex-url-invalid", item, field, std::move(where), {shortened(url)});
    }

    void checkPodcastIndexItem(int i, const TFeedItem &item)
    {
        // The transcripts are judged row by row with the other Podcast Index records.
        if (!item.PodcastChaptersURL.empty())
            checkIndexUrl(i, "PodcastChaptersURL", item.PodcastChaptersURL,
                          placeOfField(i, "PodcastChaptersURL"));
    }

    void checkLanguage(std::string_view language)
    {
        // A missing language is an error of RSS only in 0.91, where it is required.
        // checkAppleChannel has its own rule for podcasts, so nothing is reported twice.
        if (language.empty()) {
            if (m_type == TFeedType::xtRSS091)
                addAt("rss-language-missing", -1, "Language");
            return;
        }
        // A three-letter code such as "deu" is a real code that many readers do not expect, hence
        // the milder rule; anything unknown is an error.
        switch (JudgeLanguage(language)) {
        case LanguageVerdict::Ok:
            break;
        case LanguageVerdict::ThreeLetter:
            addAt("rss-language-three-letters", -1, "Language", {shortened(language)});
            break;
        case LanguageVerdict::Invalid:
            addAt("rss-language-invalid", -1, "Language", {shortened(language)});
            break;
        }
    }

    void checkImage()
    {
        const TFeed &f = m_feed;
        // Without an address the paths part: the old types write a logo regardless, so its absence
        // is an error and the remaining fields are still checked; the newer ones write none, so
        // the rest does not matter.
        if (f.ImageURL.empty()) {
            if (rssOld())
                addAt("rss-image-url-missing", -1, "ImageURL", {typeName()});
            else
                return; // no logo: nothing of it is written
        }
        checkUrl(-1, "ImageURL", f.ImageURL);
        // Title and link are asked for only once there is an address. In an old format without
        // one, the finding above already says what to do first.
        if (!f.ImageURL.empty()) {
            if (f.ImageTitle.empty())
                addAt("rss-image-title-missing", -1, "ImageTitle");
            if (f.ImageLink.empty())
                addAt("rss-image-link-missing", -1, "ImageLink");
        }
        checkUrl(-1, "ImageLink", f.ImageLink);
        checkImageSize("ImageWidth", f.ImageWidth, kMaxLogoWidth, "rss-image-width");
        checkImageSize("ImageHeight", f.ImageHeight, kMaxLogoHeight, "rss-image-height");
    }

    // Empty means that no size is given, which is allowed. The limit itself passes; only a larger
    // value is reported, with the rule the caller names for that side.
    void checkImageSize(std::string_view field, const std::string &value, long limit,
                        const char *rule)
    {
        if (value.empty())
            return;
        // Nine digits at most keep std::stol within range even where long has 32 bits: 999999999
        // fits, a ten-digit number might throw. Longer values are reported as no pixel count.
        if (!IsByteCount(value) || value.size() > 9) {
            addAt("rss-image-size-number", -1, field, {shortened(value)});
            return;
        }
        if (std::stol(value) > limit)
            addAt(rule, -1, field, {value});
    }

    void checkAppleChannel(bool rss)
    {
        const TFeed &f = m_feed;
        if (!rss) { // the RSS profile reports these already
            if (f.Title.empty())
                addAt("apple-title-missing", -1, "Title");
            if (TrimControl(f.Description).empty())
                addAt("apple-description-missing", -1, "Description");
        }
        // Reported with or without the RSS profile, which is silent about an empty language in a
        // podcast. Any verdict but Ok is an error here, so with both profiles on "deu" gets a
        // warning from RSS and an error from Apple.
        if (f.Language.empty())
            addAt("apple-language-missing", -1, "Language");
        else if (JudgeLanguage(f.Language) != LanguageVerdict::Ok)
            addAt("apple-language-invalid", -1, "Language", {shortened(f.Language)});
        if (f.PodcastImage.empty())
            addAt("apple-image-missing", -1, "PodcastImage");
        else
            checkAppleImage(-1, f.PodcastImage);
        checkAppleCategory(f.PodcastCategory, f.PodcastSubCategory);
        if (f.PodcastAuthor.empty())
            addAt("apple-author-missing", -1, "PodcastAuthor");
        // The address is where ownership is confirmed, so nothing else may stand in the field: a
        // name in brackets, fine for managingEditor, is an error here.
        if (f.PodcastOwnerEmail.empty())
            addAt("apple-owner-email-missing", -1, "PodcastOwnerEmail");
        else if (!IsEmailAddress(f.PodcastOwnerEmail))
            addAt("apple-owner-email-invalid", -1, "PodcastOwnerEmail",
                  {shortened(f.PodcastOwnerEmail)});
        // Empty is allowed; otherwise the comparison is exact, so "Serial" is reported.
        // checkEpisodeNumbers relies on the same spelling.
        if (!f.PodcastType.empty() && f.PodcastType != "episodic" && f.PodcastType != "serial")
            addAt("apple-type-value", -1, "PodcastType", {shortened(f.PodcastType)});
        checkUrl(-1, "PodcastNewFeedURL", f.PodcastNewFeedURL, true);
        checkPlainText(-1, "PodcastTitle", f.PodcastTitle);
        checkPlainText(-1, "PodcastOwnerName", f.PodcastOwnerName);
        // The description is only measured and not tested for HTML, unlike the plain text fields
        // below; the summary has to pass both tests.
        checkAppleLength(-1, "Description", f.Description);
        checkAppleLength(-1, "PodcastSummary", f.PodcastSummary);
        checkPlainText(-1, "Title", f.Title);
        checkPlainText(-1, "PodcastAuthor", f.PodcastAuthor);
        checkPlainText(-1, "PodcastSubtitle", f.PodcastSubtitle);
        checkPlainText(-1, "PodcastKeywords", f.PodcastKeywords);
        checkPlainText(-1, "PodcastSummary", f.PodcastSummary);
    }

    // Used for the channel's cover and for an episode's own image; item tells them apart and gives
    // the place.
    void checkAppleImage(int item, const std::string &url)
    {
        if (JudgeUrl(url) != UrlVerdict::Ok) {
            addAt("apple-url-invalid", item, "PodcastImage", {shortened(url)});
            return;
        }
        const std::string extension = UrlExtension(url);
        // An address without an extension passes, because the name then says nothing about the
        // format. The rule is a warning for the same reason: it judges the name, not the picture.
        if (!extension.empty() && extension != "jpg" && extension != "jpeg" && extension != "png")
            addAt("apple-image-format", item, "PodcastImage", {shortened(url)});
    }

    // Leaves after the first finding. The subcategory is judged only below a main category that is
    // on the list, since below an unknown one there is nothing to compare it with.
    void checkAppleCategory(const std::string &category, const std::string &subcategory)
    {
        if (category.empty()) {
            addAt("apple-category-missing", -1, "PodcastCategory");
            return;
        }
        if (FindApplePodcastCategory(category)) {
            if (!IsApplePodcastCategory(category, subcategory))
                addAt("apple-subcategory-unknown", -1, "PodcastSubCategory",
                      {shortened(subcategory), shortened(category)});
            return;
        }
        // A former name gets its successor in the message: "Games & Hobbies" leads to "Leisure".
        // Only a name that is on neither list is called unknown.
        const std::string_view replacement = renamedAppleCategory(category);
        if (!replacement.empty())
            addAt("apple-category-renamed", -1, "PodcastCategory",
                  {shortened(category), std::string(replacement)});
        else
            addAt("apple-category-unknown", -1, "PodcastCategory", {shortened(category)});
    }

    // --- the entries

    void checkItem(int i, const TFeedItem &item, bool rss)
    {
        // An address counts only if the type writes it: an entry of an RSS 0.91 feed has no
        // enclosure here, whatever the model holds, and so cannot be reported as a duplicate
        // either.
        const bool hasEnclosure =
            !item.EnclosureURL.empty() && itemFieldWritten(m_type, "EnclosureURL");
        if (rss)
            checkRssItem(i, item, hasEnclosure);
        if (m_appleApplies)
            checkAppleItem(i, item, hasEnclosure, rss);
        if (on(P::PodcastIndex) && m_type == TFeedType::xtPodcast)
            checkPodcastIndexItem(i, item);
        if (m_type == TFeedType::xtPodcast)
            CheckPodcastIndexItemFields(i, item, m_profiles, m_findings);
        // Independent of the single profiles, because the table of addresses is shared; the
        // function itself chooses between Apple's rule and that of RSS.
        if (hasEnclosure)
            checkDuplicateEnclosure(i, item.EnclosureURL, rss);
    }

    void checkRssItem(int i, const TFeedItem &item, bool hasEnclosure)
    {
        const bool rss20 = !rssOld();
        // Either of the two is enough, so only their joint absence is an error. The finding names
        // Title, where the user can start typing, but its place is the whole entry.
        if (TrimControl(item.Title).empty() && TrimControl(item.Description).empty())
            add("rss-item-empty", i, "Title", itemPrefix(i));
        checkUrl(i, "Link", item.Link);
        if (m_type == TFeedType::xtRSS091) {
            checkLength091(i, "Title", item.Title, 100);
            checkLength091(i, "Description", item.Description, 500);
            checkLength091(i, "Link", item.Link, 500);
        }
        // Comments, author and GUID are missing from both old formats, so they are left alone
        // there; a GUID that is not saved need not be unique.
        if (rss20) {
            checkUrl(i, "Comments", item.Comments);
            checkEmail(i, "Author", item.Author);
            checkGuid(i, item);
        }
        // A source exists through its name: an address without a name is not looked at. With a
        // name but no address only the first finding appears, as checkUrl lets the empty value
        // pass.
        if (m_type != TFeedType::xtRSS091 && !item.SourceName.empty()) {
            if (item.SourceURL.empty())
                addAt("rss-source-url-missing", i, "SourceURL", {shortened(item.SourceName)});
            checkUrl(i, "SourceURL", item.SourceURL);
        }
        if (hasEnclosure)
            checkEnclosure(i, item);
        checkAllTexts(i, item, ItemFields(),
                      [&](std::string_view field) { return itemFieldWritten(m_type, field); });
    }

    void checkGuid(int i, const TFeedItem &item)
    {
        // A missing GUID is only a hint, and it must not go into the table, where all entries
        // without one would look like duplicates.
        if (item.GUID.empty()) {
            addAt("rss-guid-missing", i, "GUID");
            return;
        }
        // try_emplace keeps the first entry, so later ones all refer to it: if entries 1, 4 and 6
        // share a GUID, both 4 and 6 name entry 1. The stored index counts from 0, hence the + 1
        // in the message.
        const auto [it, inserted] = m_guids.try_emplace(item.GUID, i);
        if (!inserted)
            addAt("rss-guid-duplicate", i, "GUID",
                  {shortened(item.GUID), std::to_string(it->second + 1)});
        // Tested apart from the duplicate, so one GUID can bring both findings.
        if (item.GUIDIsPermaLink && JudgeUrl(item.GUID) != UrlVerdict::Ok)
            addAt("rss-guid-permalink", i, "GUID", {shortened(item.GUID)});
    }

    void checkEnclosure(int i, const TFeedItem &item)
    {
        checkUrl(i, "EnclosureURL", item.EnclosureURL);
        // Each step rests on the one before it: empty is missing, "12 MB" is no count of bytes,
        // and "0" is a count but not a positive one, which earns only a warning.
        if (item.EnclosureSize.empty())
            addAt("rss-enclosure-length-missing", i, "EnclosureSize");
        else if (!IsByteCount(item.EnclosureSize))
            addAt("rss-enclosure-length-number", i, "EnclosureSize",
                  {shortened(item.EnclosureSize)});
        else if (!IsPositiveInteger(item.EnclosureSize))
            addAt("rss-enclosure-length-zero", i, "EnclosureSize");
        // Both exits end the check of the type, since only a well-formed one can be compared with
        // the file's extension.
        if (item.EnclosureType.empty()) {
            addAt("rss-enclosure-type-missing", i, "EnclosureType");
            return;
        }
        if (!IsMediaType(item.EnclosureType)) {
            addAt("rss-enclosure-type", i, "EnclosureType", {shortened(item.EnclosureType)});
            return;
        }
        const std::string extension = UrlExtension(item.EnclosureURL);
        // The fitting types come as one string separated by spaces, with the one to suggest in
        // front. An extension that is not known there yields nothing, and then nothing is
        // reported.
        const std::string_view fitting = MediaTypesForExtension(extension);
        if (fitting.empty())
            return;
        const std::string type = BareMediaType(item.EnclosureType);
        std::string_view rest = fitting;
        // Walks through the list without splitting it. With "a/x b/y" the first candidate is
        // "a/x", and removing 3+1 characters leaves "b/y"; there find returns npos, so the whole
        // rest is the candidate.
        while (!rest.empty()) {
            const std::string_view candidate = rest.substr(0, rest.find(' '));
            if (candidate == type)
                return;
            // The last candidate has no space behind it, so one character more than the rest holds
            // would be removed; min prevents that and empties the view, which ends the loop.
            rest.remove_prefix(std::min(rest.size(), candidate.size() + 1));
        }
        addAt("rss-enclosure-type-mismatch", i, "EnclosureType",
              {shortened(item.EnclosureType), shortened(item.EnclosureURL), extension,
               std::string(fitting.substr(0, fitting.find(' ')))});
    }

    // Addresses are compared as they stand, so a different spelling of the same address goes
    // unnoticed. The table keeps a view of url: pass the entry's own string, not a temporary.
    void checkDuplicateEnclosure(int i, const std::string &url, bool rss)
    {
        const auto [it, inserted] = m_enclosures.try_emplace(url, i);
        if (inserted)
            return;
        std::vector<std::string> arguments{shortened(url), std::to_string(it->second + 1)};
        // One finding at most for each entry: Apple's error wins over the warning of RSS. With
        // only the Podcast Index profile on, nothing is reported.
        if (m_appleApplies)
            addAt("apple-enclosure-duplicate", i, "EnclosureURL", std::move(arguments));
        else if (rss)
            addAt("rss-enclosure-duplicate", i, "EnclosureURL", std::move(arguments));
    }

    // An empty field the RSS profile reports already gets no second finding of Apple's.
    void checkAppleItem(int i, const TFeedItem &item, bool hasEnclosure, bool rss)
    {
        // Apple needs a title of its own, while RSS is content with a description, so this can
        // apply where rss-item-empty does not.
        if (TrimControl(item.Title).empty())
            addAt("apple-item-title-missing", i, "Title");
        // Without an address there is no attribute to point to, so the place is the enclosure
        // element, and size and type are not judged at all.
        if (!hasEnclosure) {
            add("apple-enclosure-missing", i, "EnclosureURL", itemPrefix(i) + "/enclosure");
        } else {
            // Only the empty size is left to RSS. A size of "0" gets both findings, a warning
            // there and an error here, since Apple does not accept it.
            if (!IsPositiveInteger(item.EnclosureSize) && !(rss && item.EnclosureSize.empty()))
                addAt("apple-enclosure-length", i, "EnclosureSize",
                      {shortened(item.EnclosureSize)});
            // The same division as for the size: an empty type belongs to RSS, if that profile is
            // on, and any other type off the list is Apple's finding.
            if (!isAppleEnclosureType(BareMediaType(item.EnclosureType)) &&
                !(rss && item.EnclosureType.empty()))
                addAt("apple-enclosure-type", i, "EnclosureType", {shortened(item.EnclosureType)});
            if (JudgeUrl(item.EnclosureURL) != UrlVerdict::Ok)
                addAt("apple-url-invalid", i, "EnclosureURL", {shortened(item.EnclosureURL)});
        }
        if (item.GUID.empty())
            addAt("apple-guid-missing", i, "GUID");
        // 0 stands for no date, but also for one that could not be read. In that case
        // checkUnreadDates says what the file contains, and calling it missing would mislead.
        if (item.pubDate == 0 && !unreadDateOf(&item))
            addAt("apple-pubdate-missing", i, "pubDate");
        checkEpisodeNumbers(i, item);
        if (!item.PodcastImage.empty())
            checkAppleImage(i, item.PodcastImage);
        checkPlainText(i, "PodcastTitle", item.PodcastTitle);
        // The duration may be left out; only one that is present must have a form Apple reads.
        if (!item.PodcastDuration.empty() && !IsPodcastDuration(item.PodcastDuration))
            addAt("apple-duration", i, "PodcastDuration", {shortened(item.PodcastDuration)});
        checkAppleLength(i, "Description", item.Description);
        checkAppleLength(i, "PodcastSummary", item.PodcastSummary);
        checkPlainText(i, "Title", item.Title);
        checkPlainText(i, "PodcastAuthor", item.PodcastAuthor);
        checkPlainText(i, "PodcastSubtitle", item.PodcastSubtitle);
        checkPlainText(i, "PodcastKeywords", item.PodcastKeywords);
        checkPlainText(i, "PodcastSummary", item.PodcastSummary);
    }

    void checkEpisodeNumbers(int i, const TFeedItem &item)
    {
        // Episode and season share a rule and differ only in the field that is named. Both may be
        // empty; "0" and "1.5" are reported.
        if (!item.PodcastEpisode.empty() && !IsPositiveInteger(item.PodcastEpisode))
            addAt("apple-episode-number", i, "PodcastEpisode", {shortened(item.PodcastEpisode)});
        if (!item.PodcastSeason.empty() && !IsPositiveInteger(item.PodcastSeason))
            addAt("apple-episode-number", i, "PodcastSeason", {shortened(item.PodcastSeason)});
        // Empty is allowed and counts as a full episode below, where a serial show needs numbers.
        // The comparison is exact, so "Full" is reported here and is not taken for a full episode
        // there.
        const std::string &kind = item.PodcastEpisodeType;
        if (!kind.empty() && kind != "full" && kind != "trailer" && kind != "bonus")
            addAt("apple-episode-type", i, "PodcastEpisodeType", {shortened(kind)});
        // Trailers and bonus material may stand outside the numbering.
        if (m_feed.PodcastType == "serial" && item.PodcastEpisode.empty() &&
            (kind.empty() || kind == "full"))
            addAt("apple-serial-episode-missing", i, "PodcastEpisode");
    }

    // --- dates the reader could not read

    bool unreadDateOf(const TFeedItem *item) const
    {
        // Without the RSS profile checkUnreadDates does not run, so the answer has to be no:
        // Apple's finding would otherwise be held back with nothing in its place.
        if (!m_in.unreadDates || !on(P::Rss))
            return false;
        // A note with an empty text does not count, because there was nothing in the file that
        // could not be read.
        return std::any_of(m_in.unreadDates->begin(), m_in.unreadDates->end(),
                           [&](const UnreadDate &d) { return d.item == item && !d.text.empty(); });
    }

    void checkUnreadDates()
    {
        // Saves building the table of all entries in the usual case, where the reader noted
        // nothing.
        if (m_in.unreadDates->empty())
            return;
        // The notes name entries by their address: entries moved since are found, deleted
        // ones and dates set since are passed over.
        std::unordered_map<const TFeedItem *, int> indexOf;
        indexOf.reserve(static_cast<std::size_t>(m_in.items.Count()));
        for (int i = 0; i < m_in.items.Count(); ++i)
            indexOf.emplace(&m_in.items.Items(i), i);
        for (const UnreadDate &d : *m_in.unreadDates) {
            int index = -1;
            TDateTime now = 0;
            // Anything but lastBuildDate is treated as pubDate, the one date an entry has and the
            // other of the channel.
            std::string_view field = d.element == "lastBuildDate" ? "lastBuildDate" : "pubDate";
            if (d.item) {
                const auto found = indexOf.find(d.item);
                // The pointer in the note may belong to an entry that has been deleted since, so
                // it is only looked up, not followed. The old formats write no date for an entry,
                // so nothing is reported for them.
                if (found == indexOf.end() || !itemFieldWritten(m_type, "pubDate"))
                    continue;
                index = found->second;
                // Following the pointer is allowed only here, after the lookup has shown that the
                // entry still exists.
                now = d.item->pubDate;
            } else {
                now = field == "pubDate" ? m_feed.pubDate : m_feed.lastBuildDate;
            }
            // The note holds the value set at reading. If the model has another one now, the user
            // has changed the date and the old text no longer matters.
            if (now != d.value)
                continue; // set since
            // Three outcomes of reading: an empty text, a text that yielded 0 and so no date, and
            // a text understood outside the standard. Only the last shows the value, so that the
            // user can compare it with what was meant.
            if (d.text.empty())
                addAt("rss-date-empty", index, field);
            else if (now == 0)
                addAt("rss-date-unreadable", index, field, {shortened(d.text)});
            else
                addAt("rss-date-nonstandard", index, field, {shortened(d.text), dateText(now)});
        }
    }

    // Each repair where it lies: with the channel or its entry (found by its address, so
    // that entries moved since are found and deleted ones passed over).
    void reportRepairs()
    {
        // The same lookup by address as for the dates, and with the same caution: the pointer in a
        // repair is compared but not followed.
        std::unordered_map<const TFeedItem *, int> indexOf;
        for (int i = 0; i < m_in.items.Count(); ++i)
            indexOf.emplace(&m_in.items.Items(i), i);
        for (const FeedRepair &r : *m_in.repairs) {
            int index = -1;
            // A repair without an entry belongs to the channel and keeps the index -1.
            if (r.item) {
                const auto found = indexOf.find(r.item);
                if (found == indexOf.end())
                    continue;
                index = found->second;
            }
            // Put together by hand because add knows neither repairs nor places in the source
            // text: where names line and column, and no model field is involved.
            FeedFinding finding;
            finding.rule = FindCheckRule("rss-xml-repaired");
            finding.arguments = {RepairFoundText(r.repair), RepairMadeText(r.repair),
                                 r.repair.Explanation()};
            finding.where = "Zeile " + std::to_string(r.repair.line) + ", Spalte " +
                            std::to_string(r.repair.column);
            finding.item = index;
            finding.repair = r.repair;
            m_findings.push_back(std::move(finding));
        }
    }

    // The channel's findings first, then each entry's, each group in the order its rules ran.
    // What is missing may stand after the error: only what was read is judged.
    void reportIncomplete(const IncompleteReading &incomplete)
    {
        // Goes by the rule's id: one that ends in "-missing" is dropped, for the channel and for
        // each entry, whatever its profile. So rss-link-missing goes and rss-url-blank stays. A
        // new rule about something absent needs this ending, or it will accuse files that were
        // merely cut short.
        std::erase_if(m_findings, [](const FeedFinding &f) {
            return std::string_view(f.rule->id).ends_with("-missing");
        });
        FeedFinding finding;
        finding.rule = FindCheckRule("rss-xml-malformed");
        finding.arguments = {incomplete.stop.Explained(), std::to_string(m_in.items.Count())};
        finding.where = "Zeile " + std::to_string(incomplete.stop.line) + ", Spalte " +
                        std::to_string(incomplete.stop.column);
        finding.readStop = incomplete.stop;
        // Put at the front, and the stable sort keeps it ahead of the other findings with the same
        // item value.
        m_findings.insert(m_findings.begin(), std::move(finding));
    }

    void sortByPlace()
    {
        // Needed because unread dates, the explicit mark and repairs are added after the entries.
        // It has to be stable: within one entry the order in which the rules ran is kept.
        std::stable_sort(
            m_findings.begin(), m_findings.end(), [](const FeedFinding &a, const FeedFinding &b) {
                // Adding 1 turns the channel's -1 into 0 and entry 0 into 1, so the channel comes
                // first. As unsigned numbers, values below -1 become very large and would go to
                // the end.
                return static_cast<unsigned>(a.item + 1) < static_cast<unsigned>(b.item + 1);
            });
    }

    const FeedCheckInput &m_in;
    const TFeed &m_feed;
    TFeedType m_type;
    CheckProfiles m_profiles;
    // Set by run(), not by the constructor: true only if the Apple profile is on and the feed is a
    // podcast. Checks of Apple's rules have to ask this and not on(P::Apple).
    bool m_appleApplies = false;
    // The first entry with each GUID, by index from 0. The keys are views of the entries' strings,
    // so those must not change or move during the run.
    std::unordered_map<std::string_view, int> m_guids;
    // The same for the media addresses, filled through checkDuplicateEnclosure once an entry's
    // other checks are done.
    std::unordered_map<std::string_view, int> m_enclosures;
    std::vector<FeedFinding> m_findings;
};

} // namespace

// The last case leaves the switch and the return stands behind it, so every path returns a name; a
// value outside the enum would come out as "hint".
const char *SeverityName(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error:
        return "error";
    case FindingSeverity::Warning:
        return "warning";
    case FindingSeverity::Hint:
        break;
    }
    return "hint";
}

// These names are also what ProfileFromName accepts, so changing one changes what callers may pass
// in.
const char *ProfileName(CheckProfile profile)
{
    switch (profile) {
    case CheckProfile::Rss:
        return "rss";
    case CheckProfile::Apple:
        return "apple";
    case CheckProfile::PodcastIndex:
        break;
    }
    return "podcastindex";
}

// Compares with ProfileName instead of a list of its own, so the two directions cannot drift
// apart. It relies on the enum running from 0 to kCheckProfileCount - 1 without gaps. Capitals
// matter: "RSS" gives no profile.
std::optional<CheckProfile> ProfileFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kCheckProfileCount; ++i) {
        const auto profile = static_cast<CheckProfile>(i);
        if (name == ProfileName(profile))
            return profile;
    }
    return std::nullopt;
}

// A podcast is checked against all profiles. For other types Apple's would yield just the finding
// that the feed is no podcast, so RSS alone is chosen.
CheckProfiles DefaultProfiles(TFeedType type)
{
    if (type == TFeedType::xtPodcast)
        return CheckProfiles().set();
    return ProfileSet({CheckProfile::Rss});
}

// Joins the table above with the Podcast Index field rules at the first call and leaves it
// unchanged afterwards, so findings may keep plain pointers to its elements. kRules is set up
// during static initialization, so this must not be called from another file's initializers.
const std::vector<CheckRule> &CheckRules()
{
    static const std::vector<CheckRule> rules = [] {
        std::vector<CheckRule> all = kRules;
        const std::vector<CheckRule> &more = PodcastIndexFieldRules();
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return rules;
}

// Lends the file's own shortener to checks elsewhere, so that values in all messages are cut at
// the same length.
std::string ShortenedCheckValue(std::string_view text)
{
    return shortened(text);
}

// A linear search in which the first match wins, so ids have to be unique across both tables. The
// pointer stays valid until the program ends; an unknown id gives null.
const CheckRule *FindCheckRule(std::string_view id)
{
    for (const CheckRule &rule : CheckRules()) {
        if (id == rule.id)
            return &rule;
    }
    return nullptr;
}

// Fills the placeholders %1 to %9 in one pass and does not look at inserted text again, so an
// address with %20 in an argument stays as it is. A placeholder may occur twice, as %2 does in
// rss-online-length. With the arguments 1200 and 900, "%1 × %2" becomes "1200 × 900".
std::string FillCheckMessage(std::string_view message, const std::vector<std::string> &arguments)
{
    std::string text;
    text.reserve(message.size() + 64);
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        // One digit only: "%12" means argument 1 followed by a 2. The test of i + 1 keeps a
        // percent sign at the very end from reading beyond the text.
        if (c == '%' && i + 1 < message.size() && message[i + 1] >= '1' && message[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(message[i + 1] - '1');
            // A placeholder without an argument is copied as it stands, so the gap shows in the
            // message. Otherwise the extra ++i skips the digit, and the loop's own step then moves
            // on.
            if (index < arguments.size()) {
                text += arguments[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// Built anew at each call from the rule's German source text, without translation. A translated
// message can be filled with the same arguments through FillCheckMessage.
std::string FeedFinding::Message() const
{
    return FillCheckMessage(rule->message, arguments);
}

// The checker is a temporary that ends with this statement, so its references to the input are not
// kept. The findings own their texts and point only to the rule table.
std::vector<FeedFinding> CheckFeed(const FeedCheckInput &input, CheckProfiles profiles)
{
    return FeedChecker(input, profiles).run();
}

// The class of the parser, not a stored value, decides the type. A cast also succeeds for derived
// classes, so a class that derives from another one in this chain has to be tested before it.
TFeedType WrittenFeedType(const TParser &parser)
{
    if (dynamic_cast<const TPodcastParser *>(&parser))
        return TFeedType::xtPodcast;
    if (dynamic_cast<const TRSS091Parser *>(&parser))
        return TFeedType::xtRSS091;
    if (dynamic_cast<const TRSS092Parser *>(&parser))
        return TFeedType::xtRSS092;
    // Any other parser counts as RSS 2.0, including one whose class is added later without a line
    // here.
    return TFeedType::xtRSS20;
}

// The notes on unread dates and repairs are handed over by address, so the parser must outlive the
// input and must not read another feed before the check is done.
FeedCheckInput CheckInputOf(const TParser &parser)
{
    FeedCheckInput input{WrittenFeedType(parser), parser.FeedInfos(), parser.FeedItems(),
                         &parser.UnreadDates(), parser.Incomplete()};
    input.repairs = &parser.Repairs();
    return input;
}

// Warnings and hints do not count, and an empty list gives false.
bool HasError(const std::vector<FeedFinding> &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const FeedFinding &f) { return f.Severity() == FindingSeverity::Error; });
}

} // namespace castrel
