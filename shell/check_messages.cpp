// The feed check's messages for the interface. The core gives them in German; they are
// listed here so that the translation tools collect them, and found again at run time by
// their German text.
#include "check_messages.h"

#include <QCoreApplication>

namespace {

[[maybe_unused]] const char *const kMessages[] = {
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Datei ist hier kein wohlgeformtes XML (%1): Gelesen und geprüft "
                      "wurde nur, was davor steht (Einträge: %2), fehlende Angaben werden "
                      "deshalb nicht gemeldet. Berichtigen Sie die Datei an dieser "
                      "Stelle."), // rss-xml-malformed
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Apple Podcasts verlangt im Kanal die Angabe itunes:explicit, die Datei "
        "hat keine: Castrel schreibt sie beim nächsten Speichern („%1“); prüfen "
        "Sie die Angabe „Explizit“ und speichern Sie den Feed."), // apple-explicit-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Feed hat keinen Titel: Geben Sie einen Titel ein."), // rss-title-missing
    QT_TRANSLATE_NOOP("FeedCheck", "Der Feed hat keinen Link: Geben Sie die Adresse der "
                                   "zugehörigen Website ein."), // rss-link-missing
    QT_TRANSLATE_NOOP("FeedCheck", "Der Feed hat keine Beschreibung: Beschreiben Sie in ein, "
                                   "zwei Sätzen, worum es geht."), // rss-description-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine vollständige Adresse: Geben Sie sie mit http:// oder "
                      "https:// und dem Servernamen an."), // rss-url-relative
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Adresse „%1“ enthält Leer- oder Steuerzeichen: Entfernen Sie sie "
                      "oder schreiben Sie Leerzeichen als %20."), // rss-url-blank
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Web-Adresse (%2): Feedleser öffnen nur "
                                   "Adressen mit http:// oder https://."), // rss-url-scheme
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ enthält keine E-Mail-Adresse: Geben Sie die Adresse an, gern mit dem Namen in "
        "Klammern dahinter, etwa „redaktion@example.org (Redaktion)“."), // rss-email-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Sprachcode nach ISO 639: Geben Sie einen "
                                   "Code wie „de“ oder „de-at“ an."), // rss-language-invalid
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist kein zweibuchstabiger Sprachcode: Feedleser erwarten ISO "
                      "639-1, etwa „de“ statt „deu“."), // rss-language-three-letters
    QT_TRANSLATE_NOOP("FeedCheck", "RSS 0.91 verlangt eine Sprache: Geben Sie einen Sprachcode "
                                   "wie „de“ an."), // rss-language-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Datum „%1“ ist nicht lesbar; es bleibt beim Speichern, wie es ist, "
                      "aber Feedleser verstehen es nicht: Geben Sie es neu ein (RFC 822, etwa "
                      "„Tue, 5 Feb 2008 14:30:00 +0100“)."), // rss-date-unreadable
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Das Datum „%1“ folgt nicht RFC 822 und wurde als %2 gelesen; andere Feedleser lesen "
        "es womöglich anders oder gar nicht: Prüfen Sie das Datum, beim Speichern wird es "
        "richtig geschrieben."), // rss-date-nonstandard
    QT_TRANSLATE_NOOP("FeedCheck", "Das Datum war leer und wurde als jetzige Zeit gelesen: "
                                   "Prüfen Sie das Datum."), // rss-date-empty
    QT_TRANSLATE_NOOP("FeedCheck",
                      "%1 schreibt immer ein Logo, aber es fehlt dessen Adresse: Geben Sie die "
                      "Adresse eines Logos an."), // rss-image-url-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Logo hat keinen Titel: Geben Sie den Text ein, der anstelle des "
                      "Bildes erscheint, meist den Titel des Feeds."), // rss-image-title-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Logo hat keinen Link: Geben Sie die Adresse an, zu der ein Klick "
                      "auf das Logo führt, meist die der Website."), // rss-image-link-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Pixelzahl: Geben Sie eine ganze Zahl an "
                                   "oder lassen Sie das Feld leer."), // rss-image-size-number
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Logobreite %1 ist größer als 144 Pixel: Geben Sie höchstens 144 an "
                      "und verkleinern Sie das Logo."), // rss-image-width
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Logohöhe %1 ist größer als 400 Pixel: Geben Sie höchstens 400 an "
                      "und verkleinern Sie das Logo."), // rss-image-height
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Text ist %1 Zeichen lang, %2 erlaubt höchstens %3: Kürzen Sie ihn "
                      "oder speichern Sie den Feed als RSS 2.0."), // rss-length-limit
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Feed hat %1 Einträge, RSS 0.91 erlaubt höchstens 15: Löschen Sie ältere Einträge "
        "oder speichern Sie den Feed als RSS 2.0."), // rss-item-limit
    QT_TRANSLATE_NOOP("FeedCheck", "Der Eintrag hat weder Titel noch Beschreibung: Geben Sie "
                                   "mindestens eines von beiden an."), // rss-item-empty
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die GUID „%1“ hat schon Eintrag %2: Jeder Eintrag braucht eine eigene GUID, sonst "
        "halten Feedleser die Einträge für einen."), // rss-guid-duplicate
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die GUID „%1“ ist als Permalink markiert, ist aber keine http(s)-Adresse: Nehmen Sie "
        "die Markierung weg oder geben Sie die Adresse des Eintrags an."), // rss-guid-permalink
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Eintrag hat keine GUID: Feedleser erkennen ihn sonst nur an Titel oder Link "
        "wieder und zeigen ihn nach einer Änderung doppelt."), // rss-guid-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Quelle „%1“ hat keine Adresse: Geben Sie die Adresse des Feeds an, "
                      "aus dem der Eintrag stammt."), // rss-source-url-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die Dateigröße „%1“ ist keine Zahl von Bytes: Geben Sie die Größe der "
        "Datei in Bytes an, nur mit Ziffern."), // rss-enclosure-length-number, podcastindex-length
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Dateigröße ist 0: Geben Sie die Größe der Datei in Bytes an, damit "
                      "Feedleser den Download einschätzen können."), // rss-enclosure-length-zero
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Medientyp: Geben Sie den Typ der Datei an, "
                                   "etwa „audio/mpeg“ für MP3."), // rss-enclosure-type
    QT_TRANSLATE_NOOP("FeedCheck", "Der Typ „%1“ passt nicht zur Datei „%2“: Für .%3-Dateien "
                                   "ist „%4“ richtig."), // rss-enclosure-type-mismatch
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Mediendatei „%1“ hat schon Eintrag %2: Prüfen Sie, ob der Eintrag "
                      "die richtige Datei nennt."), // rss-enclosure-duplicate
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Text enthält das Steuerzeichen %1, das XML nicht erlaubt; beim "
                      "Speichern fällt es weg: Entfernen Sie es."), // rss-control-character
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Text enthält das Steuerzeichen %1, meist ein Zeichen aus einer falschen "
        "Zeichenkodierung: Ersetzen Sie es durch das gemeinte Zeichen."), // rss-c1-character
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Feed nennt seine eigene Adresse nicht (atom:link rel=\"self\"): Tragen Sie die "
        "Adresse ein, unter der der Feed veröffentlicht wird."), // rss-self-link-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist nicht erreichbar (%2): Prüfen Sie die Adresse und "
                                   "ob der Server läuft."), // rss-online-unreachable
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ antwortet mit dem HTTP-Status %2: Prüfen Sie die Adresse und ob "
                      "die Datei auf dem Server liegt."), // rss-online-status
    QT_TRANSLATE_NOOP("FeedCheck", "Der Feed nennt %1 Bytes, der Server liefert %2: Tragen Sie "
                                   "%2 als Dateigröße ein."), // rss-online-length
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Feed nennt den Typ „%1“, der Server liefert „%2“: Gleichen Sie den "
                      "Typ im Feed oder auf dem Server an."), // rss-online-type
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Online geprüft wurden die ersten %1 Adressen, %2 weitere nicht: Prüfen "
                      "Sie große Feeds in Teilen."), // rss-online-limit
    QT_TRANSLATE_NOOP("FeedCheck", "Apple Podcasts liest nur Podcast-Feeds: Speichern Sie den "
                                   "Feed als Podcast (bisher %1)."), // apple-feed-type
    QT_TRANSLATE_NOOP("FeedCheck", "Apple Podcasts verlangt einen Titel: Geben Sie den Namen "
                                   "der Sendung ein."), // apple-title-missing
    QT_TRANSLATE_NOOP("FeedCheck", "Apple Podcasts verlangt eine Beschreibung: Beschreiben Sie "
                                   "die Sendung."), // apple-description-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Apple Podcasts verlangt eine Sprache: Geben Sie einen Sprachcode nach "
                      "ISO 639 wie „de“ an."), // apple-language-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist kein Sprachcode nach ISO 639-1, wie ihn Apple Podcasts verlangt: Geben Sie "
        "etwa „de“ oder „en-us“ an."), // apple-language-invalid
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Apple Podcasts verlangt ein Cover (itunes:image): Geben Sie die Adresse eines JPEG- "
        "oder PNG-Bildes mit 1400 bis 3000 Pixeln im Quadrat an."), // apple-image-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Cover „%1“ ist dem Namen nach kein JPEG- oder PNG-Bild: Apple "
                      "Podcasts nimmt nur diese beiden Formate."), // apple-image-format
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine vollständige http(s)-Adresse: Apple Podcasts lädt nur "
                      "solche; geben Sie sie mit https:// an."), // apple-url-invalid
    QT_TRANSLATE_NOOP("FeedCheck", "Apple Podcasts verlangt eine Kategorie: Wählen Sie eine "
                                   "aus der Liste."), // apple-category-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ steht nicht in der Kategorienliste von Apple Podcasts: Wählen Sie "
                      "eine Kategorie aus der Liste."), // apple-category-unknown
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist ein alter Kategoriename, den Apple Podcasts nicht "
                                   "mehr annimmt: Wählen Sie „%2“."), // apple-category-renamed
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Es fehlt der Autor (itunes:author): Apple Podcasts zeigt ihn unter dem "
                      "Namen der Sendung; geben Sie ihn ein."), // apple-author-missing
    QT_TRANSLATE_NOOP("FeedCheck", "Der Text ist %1 Bytes lang, Apple Podcasts nimmt höchstens "
                                   "4000: Kürzen Sie ihn."), // apple-text-length
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ enthält HTML, Apple Podcasts zeigt dieses Feld aber als reinen "
                      "Text: Entfernen Sie Tags und Entitäten."), // apple-plain-text
    QT_TRANSLATE_NOOP("FeedCheck", "Die Folge hat keinen Titel: Apple Podcasts verlangt für "
                                   "jede Folge einen."), // apple-item-title-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die Folge hat keine Mediendatei: Apple Podcasts listet nur Folgen mit einer Audio-, "
        "Video- oder PDF-Datei; geben Sie deren Adresse an."), // apple-enclosure-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Dateigröße „%1“ ist keine Zahl von Bytes über 0: Apple Podcasts "
                      "verlangt die Größe der Datei in Bytes."), // apple-enclosure-length
    QT_TRANSLATE_NOOP("FeedCheck", "Den Dateityp „%1“ nimmt Apple Podcasts nicht an: Nehmen "
                                   "Sie audio/mpeg, audio/x-m4a, video/mp4, video/quicktime, "
                                   "video/x-m4v oder application/pdf."), // apple-enclosure-type
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Mediendatei „%1“ hat schon Folge %2: Apple Podcasts verlangt für "
                      "jede Folge eine eigene Datei."), // apple-enclosure-duplicate
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Folge hat keine GUID: Apple Podcasts erkennt Folgen an ihr wieder, "
                      "ohne sie erscheint eine geänderte Folge doppelt."), // apple-guid-missing
    QT_TRANSLATE_NOOP("FeedCheck", "Die Folge hat kein Datum: Apple Podcasts ordnet Folgen "
                                   "danach; geben Sie es ein."), // apple-pubdate-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Dauer „%1“ ist weder eine Zahl von Sekunden noch MM:SS oder "
                      "HH:MM:SS: Geben Sie sie so an, am besten in Sekunden."), // apple-duration
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Es fehlt die E-Mail-Adresse des Inhabers (itunes:owner): Apple Podcasts "
                      "und Spotify schicken die Bestätigung der Inhaberschaft dorthin; geben "
                      "Sie sie ein."), // apple-owner-email-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine E-Mail-Adresse: Geben Sie nur die Adresse des Inhabers "
                      "an, etwa „podcast@example.org“."), // apple-owner-email-invalid
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Art, die Apple Podcasts kennt: Wählen Sie "
                                   "„episodic“ oder „serial“."), // apple-type-value
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist keine Unterkategorie von „%2“ auf der Liste von Apple Podcasts: Wählen Sie "
        "eine aus der Liste oder lassen Sie das Feld leer."), // apple-subcategory-unknown
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine ganze Zahl über 0: Geben Sie die Nummer nur "
                                   "mit Ziffern an, etwa „12“."), // apple-episode-number
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Folgenart, die Apple Podcasts kennt: Wählen "
                                   "Sie „full“, „trailer“ oder „bonus“."), // apple-episode-type
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die Sendung ist als fortlaufend (serial) markiert, aber die Folge hat keine Nummer: "
        "Geben Sie die Folgennummer an."), // apple-serial-episode-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Server von „%1“ liefert keine Teilbereiche (byte ranges): Apple Podcasts verlangt "
        "sie zum Abspielen; schalten Sie sie beim Hoster ein."), // apple-online-ranges
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Cover „%1“ ist weder JPEG noch PNG: Speichern Sie es in einem der "
                      "beiden Formate."), // apple-online-artwork-format
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Cover „%1“ ist nicht im RGB-Farbraum (Graustufen oder CMYK): "
                      "Speichern Sie es als RGB."), // apple-online-artwork-rgb
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Cover ist %1 × %2 Pixel groß und nicht quadratisch: Apple Podcasts "
                      "verlangt ein quadratisches Bild."), // apple-online-artwork-square
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Das Cover ist %1 × %2 Pixel groß: Apple Podcasts verlangt 1400 bis 3000 "
                      "Pixel im Quadrat."), // apple-online-artwork-size
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Feed hat keine podcast:guid: Lassen Sie sie aus der Feed-Adresse berechnen, dann "
        "behält die Sendung ihre Kennung, wenn sie umzieht."), // podcastindex-guid-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine UUID: Lassen Sie die podcast:guid aus der "
                                   "Feed-Adresse berechnen."), // podcastindex-guid-format
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die podcast:guid „%1“ ist nicht die der Feed-Adresse (%2): Das ist richtig, wenn der "
        "Feed umgezogen ist; sonst lassen Sie sie neu berechnen."), // podcastindex-guid-other
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist keine E-Mail-Adresse: podcast:locked erwartet im Attribut owner die Adresse, "
        "die einen Umzug des Feeds bestätigen darf."), // podcastindex-locked-owner
    QT_TRANSLATE_NOOP("FeedCheck", "Der Feed ist gesperrt (podcast:locked), nennt aber keinen "
                                   "Inhaber: Geben Sie die E-Mail-Adresse an, die einen Umzug "
                                   "bestätigen darf."), // podcastindex-locked-owner-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine vollständige http(s)-Adresse: Geben Sie die "
                                   "Adresse mit https:// an."), // podcastindex-url-invalid
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Es fehlt die Adresse: Ohne sie lesen Apps das Element nicht; geben Sie sie an oder "
        "leeren Sie die übrigen Angaben dazu."), // podcastindex-url-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Text der Unterstützung ist %1 Zeichen lang, Apps zeigen höchstens "
                      "128: Kürzen Sie ihn."), // podcastindex-funding-text
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist kein Medientyp: Geben Sie den Typ des Transkripts an, etwa "
                      "„text/vtt“ oder „application/x-subrip“."), // podcastindex-transcript-type
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Den Transkript-Typ „%1“ lesen die meisten Apps nicht: Nehmen Sie "
                      "text/vtt, application/x-subrip, application/json, text/html oder "
                      "text/plain."), // podcastindex-transcript-type-unknown
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die Person hat keinen Namen: Geben Sie den Namen ein, den Apps bei der Sendung zeigen, "
        "oder entfernen Sie die Zeile."), // podcastindex-person-name-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist keine Rolle der Podcast-Taxonomie: Apps verstehen nur deren Rollen, etwa „host“, "
        "„guest“ oder „producer“; ohne Angabe gilt „host“."), // podcastindex-person-role
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine Gruppe der Podcast-Taxonomie: Nehmen Sie eine ihrer Gruppen, "
                      "etwa „cast“, „writing“ oder „audio post-production“; ohne Angabe gilt "
                      "„cast“."), // podcastindex-person-group
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Rolle „%1“ gehört in der Podcast-Taxonomie nicht zur Gruppe „%2“: "
                      "Wählen Sie die Gruppe der Rolle, „%3“."), // podcastindex-person-role-group
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Text ist %1 Zeichen lang, %2 erlaubt höchstens %3: Kürzen Sie ihn, "
                      "sonst schneiden Apps ihn ab."), // podcastindex-text-length
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Ort hat keinen Namen: Geben Sie ihn ein, etwa „Berlin“; Apps zeigen "
                      "einen Ort nur mit seinem Namen."), // podcastindex-location-name-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine geo:-Angabe nach RFC 5870: Geben Sie Breite und "
                                   "Länge in Grad mit Punkt an, etwa „geo:52.52,13.405“ (Breite "
                                   "-90 bis 90, Länge -180 bis 180)."), // podcastindex-location-geo
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist kein OpenStreetMap-Objekt: Geben Sie N, W oder R und die Nummer an, etwa "
        "„R62422“, wahlweise mit „#“ und der Version dahinter."), // podcastindex-location-osm
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist kein Ländercode nach ISO 3166-1: Geben Sie zwei Buchstaben an, "
                      "etwa „DE“ oder „AT“."), // podcastindex-location-country
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist keine Art des Ortes, die Apps kennen: Nehmen Sie „subject“ (der Ort, um den es "
        "geht) oder „creator“ (wo die Sendung entsteht)."), // podcastindex-location-rel
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Angaben zur Zahlung (podcast:value) nennen keine Art: Geben Sie sie an, "
                      "etwa „lightning“."), // podcastindex-value-type-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Angaben zur Zahlung (podcast:value) nennen keine Methode: Geben Sie sie "
                      "an, etwa „keysend“."), // podcastindex-value-method-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die Angaben zur Zahlung (podcast:value) nennen keinen Empfänger: Fügen Sie mindestens "
        "einen hinzu, sonst kommt keine Zahlung an."), // podcastindex-value-recipient-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Empfänger hat keine Art der Adresse: Geben Sie sie an, etwa „node“ oder "
                      "„lnaddress“."), // podcastindex-value-recipient-type-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Empfänger hat keine Adresse: Geben Sie die Adresse an, an die gezahlt wird, etwa den "
        "Schlüssel seines Knotens."), // podcastindex-value-address-missing
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist keine Adresse der Art „%2“: Ein Knoten (node) hat als Adresse seinen Schlüssel "
        "aus 66 Hexadezimalziffern, der mit 02 oder 03 beginnt, eine Lightning-Adresse (lnaddress) "
        "die Form name@example.org."), // podcastindex-value-address-form
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Anteil: Geben Sie den Anteil des Empfängers als "
                                   "ganze Zahl an, etwa „90“."), // podcastindex-value-split
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die Anteile der Empfänger ergeben zusammen %1, nicht 100 (Gebühren nicht mitgezählt): "
        "Apps teilen im Verhältnis der Anteile, als Prozente gelesen stimmen sie aber nicht; "
        "gleichen Sie sie auf 100 an."), // podcastindex-value-split-sum
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist kein Betrag: Geben Sie den vorgeschlagenen Betrag als Zahl mit "
                      "Punkt an, etwa „0.00000005“."), // podcastindex-value-suggested
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist weder „true“ noch „false“: Apps lesen nur diese "
                                   "beiden Werte; geben Sie einen davon an."), // podcastindex-flag
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine Zahl: Geben Sie eine Zahl ohne Einheit an, mit Punkt vor den "
                      "Nachkommastellen, etwa „60.5“."), // podcastindex-number
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine ganze Zahl: Geben Sie die Zahl nur mit Ziffern "
                                   "an."), // podcastindex-integer
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Medientyp: Geben Sie den Typ der Datei an, etwa "
                                   "„audio/mpeg“ oder „video/mp4“."), // podcastindex-type
    QT_TRANSLATE_NOOP("FeedCheck", "Es fehlt der Medientyp der Datei: Geben Sie ihn an, etwa "
                                   "„audio/mpeg“ oder „audio/opus“."), // podcastindex-type-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Sprachcode: Geben Sie einen Code wie „de“ oder "
                                   "„en-US“ an."), // podcastindex-language
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Ausschnitt dauert %1 Sekunden: Apps spielen Ausschnitte von 15 bis 120 Sekunden; "
        "wählen Sie eine Dauer in diesem Bereich."), // podcastindex-soundbite-duration
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Ausschnitt beginnt bei %1 Sekunden, die Folge dauert aber nur %2 Sekunden: "
        "Prüfen Sie den Anfang des Ausschnitts."), // podcastindex-soundbite-start
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Ausschnitt endet bei %1 Sekunden, nach dem Ende der Folge (nach %2 Sekunden): Kürzen "
        "Sie ihn oder prüfen Sie seinen Anfang."), // podcastindex-soundbite-end
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Die andere Fassung der Folge nennt keine Quelle: Geben Sie mindestens eine Adresse an, "
        "unter der die Datei zu haben ist."), // podcastindex-source-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine vollständige Adresse: Geben Sie sie mit ihrem Schema an, "
                      "etwa mit https://, ipfs:// oder magnet:."), // podcastindex-source-uri
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Prüfsumme ist unvollständig: Geben Sie Art („sri“ oder „pgp-signature“) "
                      "und Wert an oder leeren Sie beide."), // podcastindex-integrity-missing
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Art der Prüfsumme: Nehmen Sie „sri“ oder "
                                   "„pgp-signature“."), // podcastindex-integrity-type
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist kein SRI-Wert: Geben Sie „sha256-“, „sha384-“ oder „sha512-“ und "
                      "dahinter den Hash der Datei in Base64 an."), // podcastindex-integrity-sri
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "„%1“ ist keine Art des Transkripts, die Apps kennen: Geben Sie „captions“ für Untertitel "
        "mit Zeiten an oder lassen Sie das Feld leer."), // podcastindex-transcript-rel
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Trailer hat keinen Titel: Geben Sie den Titel ein, den Apps beim "
                      "Trailer zeigen."), // podcastindex-trailer-title-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Trailer hat kein Datum: Geben Sie es an (RFC 2822, etwa „Tue, 5 Feb "
                      "2008 14:30:00 +0100“)."), // podcastindex-trailer-date-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist kein Datum nach RFC 2822: Geben Sie das Datum des Trailers etwa "
                      "als „Tue, 5 Feb 2008 14:30:00 +0100“ an."), // podcastindex-trailer-date
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Die Lizenz hat keinen Namen: Geben Sie ihre SPDX-Kennung an, etwa "
                      "„CC-BY-4.0“, oder ihren Namen."), // podcastindex-license-name-missing
    QT_TRANSLATE_NOOP("FeedCheck", "Der Text (podcast:txt) ist leer: Geben Sie ihn ein oder "
                                   "entfernen Sie die Zeile."), // podcastindex-txt-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "Der Erscheinungsrhythmus hat keinen Text: Beschreiben Sie ihn für die "
                      "Hörer, etwa „Jeden Montag“."), // podcastindex-frequency-text-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine Wiederholungsregel nach RFC 5545: Geben Sie sie etwa als "
                      "„FREQ=WEEKLY;BYDAY=MO“ an."), // podcastindex-frequency-rrule
    QT_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Zeitpunkt nach ISO 8601: Geben Sie ihn etwa als "
                                   "„2024-03-04T09:00:00Z“ an."), // podcastindex-frequency-dtstart
    QT_TRANSLATE_NOOP(
        "FeedCheck",
        "Der Verweis auf einen anderen Feed hat keine feedGuid: Geben Sie die podcast:guid des "
        "Feeds an, sonst finden Apps ihn nicht."), // podcastindex-remote-guid-missing
    QT_TRANSLATE_NOOP("FeedCheck",
                      "„%1“ ist keine Medienart des Podcast-Namensraums: Nehmen Sie podcast, "
                      "music, video, film, audiobook, newsletter, blog, publisher, course oder "
                      "eine Listenform wie „musicL“."), // podcastindex-medium
};

} // namespace

QString FindingMessage(const castrel::FeedFinding &finding)
{
    const QString text = QCoreApplication::translate("FeedCheck", finding.rule->message);
    // One pass, so that a value holding "%2" stays as it is.
    QString filled;
    filled.reserve(text.size() + 64);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1) >= u'1' && text.at(i + 1) <= u'9') {
            const auto index = static_cast<std::size_t>(text.at(i + 1).unicode() - u'1');
            if (index < finding.arguments.size()) {
                filled += QString::fromStdString(finding.arguments[index]);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

QString SeverityText(castrel::FindingSeverity severity)
{
    switch (severity) {
    case castrel::FindingSeverity::Error:
        return QCoreApplication::translate("FeedCheck", "Fehler");
    case castrel::FindingSeverity::Warning:
        return QCoreApplication::translate("FeedCheck", "Warnung");
    case castrel::FindingSeverity::Hint:
        break;
    }
    return QCoreApplication::translate("FeedCheck", "Hinweis");
}
