/*
 * Checks the Podcast Index records of a channel or an entry, such as persons, places, payments and
 * soundbites, and appends a finding for each breach of a rule. The two Check functions at the end
 * build an IndexFieldChecker and call its methods one after another, and that order of calls is
 * the order of the findings. A method describes where it stands with a Place, tests the values,
 * and reports through the private add(), which looks up the rule, drops it when its profile is not
 * chosen and completes the path. The checker's findings vector belongs to the caller and is only
 * appended to.
 */
#include "podcast_index_check.h"

#include "xmlio/core_error.h"

#include "model/check_values.h"
#include "model/podcast_index.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace castrel {

namespace {

using S = FindingSeverity;
using P = CheckProfile;
namespace pi = podcastindex;

// The messages name the value where there is one and say what to do.
const std::vector<CheckRule> kIndexRules = {
    // people
    {"podcastindex-person-name-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Die Person hat keinen Namen: Geben Sie den Namen ein, "
                                         "den Apps bei der Sendung zeigen, oder "
                                         "entfernen Sie die Zeile.")},
    {"podcastindex-person-role", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine Rolle der Podcast-Taxonomie: Apps "
                                         "verstehen nur deren Rollen, etwa „host“, "
                                         "„guest“ oder „producer“; ohne Angabe gilt „host“.")},
    {"podcastindex-person-group", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Gruppe der Podcast-Taxonomie: Nehmen Sie eine ihrer Gruppen, etwa „cast“, "
         "„writing“ oder „audio post-production“; ohne Angabe gilt „cast“.")},
    {"podcastindex-person-role-group", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Rolle „%1“ gehört in der Podcast-Taxonomie nicht zur Gruppe „%2“: Wählen Sie die "
         "Gruppe der Rolle, „%3“.")},
    {"podcastindex-text-length", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Text ist %1 Zeichen lang, %2 erlaubt höchstens %3: Kürzen Sie ihn, sonst schneiden "
         "Apps ihn ab.")},
    // places
    {"podcastindex-location-name-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Ort hat keinen Namen: Geben Sie ihn ein, etwa "
                                         "„Berlin“; Apps zeigen einen Ort nur mit "
                                         "seinem Namen.")},
    {"podcastindex-location-geo", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck",
                            "„%1“ ist keine geo:-Angabe nach RFC 5870: Geben Sie Breite und Länge "
                            "in Grad mit Punkt an, "
                            "etwa „geo:52.52,13.405“ (Breite -90 bis 90, Länge -180 bis 180).")},
    {"podcastindex-location-osm", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein OpenStreetMap-Objekt: Geben Sie N, W oder R und die Nummer an, etwa "
         "„R62422“, wahlweise mit „#“ und der Version dahinter.")},
    {"podcastindex-location-country", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Ländercode nach ISO 3166-1: Geben Sie zwei Buchstaben an, etwa „DE“ oder "
         "„AT“.")},
    {"podcastindex-location-rel", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Art des Ortes, die Apps kennen: Nehmen Sie „subject“ (der Ort, um den es "
         "geht) oder „creator“ (wo die Sendung entsteht).")},
    // value for value
    {"podcastindex-value-type-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Angaben zur Zahlung (podcast:value) nennen keine Art: Geben Sie sie an, etwa "
         "„lightning“.")},
    {"podcastindex-value-method-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Angaben zur Zahlung (podcast:value) nennen keine Methode: Geben Sie sie an, etwa "
         "„keysend“.")},
    {"podcastindex-value-recipient-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Angaben zur Zahlung (podcast:value) nennen keinen Empfänger: Fügen Sie mindestens "
         "einen hinzu, sonst kommt keine Zahlung an.")},
    {"podcastindex-value-recipient-type-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "Der Empfänger hat keine Art der Adresse: Geben Sie sie an, etwa „node“ oder "
                      "„lnaddress“.")},
    {"podcastindex-value-address-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Empfänger hat keine Adresse: Geben Sie die Adresse an, an die gezahlt wird, etwa den "
         "Schlüssel seines Knotens.")},
    {"podcastindex-value-address-form", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Adresse der Art „%2“: Ein Knoten (node) hat als Adresse seinen Schlüssel "
         "aus 66 Hexadezimalziffern, der mit 02 oder 03 beginnt, eine Lightning-Adresse "
         "(lnaddress) die Form name@example.org.")},
    {"podcastindex-value-split", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Anteil: Geben Sie die Zahl der Anteile als ganze Zahl ohne Einheit an, "
         "etwa „40“; Apps zahlen jedem Empfänger seinen Teil an der Summe aller Anteile.")},
    {"podcastindex-value-split-nobody", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Außer den Gebühren hat kein Empfänger einen Anteil: Apps zahlen dann nur die Gebühren "
         "aus; geben Sie den Empfängern Anteile größer als 0.")},
    {"podcastindex-value-suggested", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Betrag: Geben Sie den vorgeschlagenen Betrag als Zahl mit Punkt an, etwa "
         "„0.00000005“.")},
    {"podcastindex-flag", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist weder „true“ noch „false“: Apps lesen nur diese beiden Werte; geben Sie einen "
         "davon an.")},
    // numbers and files
    {"podcastindex-number", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "„%1“ ist keine Zahl: Geben Sie eine Zahl ohne Einheit an, mit Punkt vor den "
                      "Nachkommastellen, etwa „60.5“.")},
    {"podcastindex-integer", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck",
                            "„%1“ ist keine ganze Zahl: Geben Sie die Zahl nur mit Ziffern an.")},
    {"podcastindex-length", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Dateigröße „%1“ ist keine Zahl von Bytes: Geben Sie die Größe der Datei in Bytes an, "
         "nur mit Ziffern.")},
    {"podcastindex-type", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Medientyp: Geben Sie den Typ der Datei an, etwa „audio/mpeg“ oder "
         "„video/mp4“.")},
    {"podcastindex-type-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Es fehlt der Medientyp der Datei: Geben Sie ihn an, etwa "
                                         "„audio/mpeg“ oder „audio/opus“.")},
    {"podcastindex-language", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "„%1“ ist kein Sprachcode: Geben Sie einen Code wie „de“ oder „en-US“ an.")},
    // soundbites
    {"podcastindex-soundbite-duration", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Ausschnitt dauert %1 Sekunden: Apps spielen Ausschnitte von 15 bis 120 Sekunden; "
         "wählen Sie eine Dauer in diesem Bereich.")},
    {"podcastindex-soundbite-start", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Ausschnitt beginnt bei %1 Sekunden, die Folge dauert "
                                         "aber nur %2 Sekunden: Prüfen Sie "
                                         "den "
                                         "Anfang des Ausschnitts.")},
    {"podcastindex-soundbite-end", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Der Ausschnitt endet bei %1 Sekunden, nach dem Ende der "
                                         "Folge (nach %2 Sekunden): Kürzen Sie "
                                         "ihn oder "
                                         "prüfen Sie seinen Anfang.")},
    // alternate files
    {"podcastindex-source-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die andere Fassung der Folge nennt keine Quelle: Geben Sie mindestens eine Adresse an, "
         "unter der die Datei zu haben ist.")},
    {"podcastindex-source-uri", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ ist keine vollständige Adresse: Geben Sie sie mit "
                                         "ihrem Schema an, etwa mit https://, "
                                         "ipfs:// oder magnet:.")},
    {"podcastindex-integrity-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Die Prüfsumme ist unvollständig: Geben Sie Art („sri“ oder „pgp-signature“) und Wert an "
         "oder leeren Sie beide.")},
    {"podcastindex-integrity-type", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "„%1“ ist keine Art der Prüfsumme: Nehmen Sie „sri“ oder „pgp-signature“.")},
    {"podcastindex-integrity-sri", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein SRI-Wert: Geben Sie „sha256-“, „sha384-“ oder „sha512-“ und dahinter den "
         "Hash der Datei in Base64 an.")},
    // transcripts
    {"podcastindex-transcript-rel", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Art des Transkripts, die Apps kennen: Geben Sie „captions“ für Untertitel "
         "mit Zeiten an oder lassen Sie das Feld leer.")},
    // trailers, licence, texts, update rhythm
    {"podcastindex-trailer-title-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Trailer hat keinen Titel: Geben Sie den Titel ein, den Apps beim Trailer zeigen.")},
    {"podcastindex-trailer-date-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Trailer hat kein Datum: Geben Sie es an (RFC 2822, etwa „Tue, 5 Feb 2008 14:30:00 "
         "+0100“).")},
    {"podcastindex-trailer-date", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist kein Datum nach RFC 2822: Geben Sie das Datum des Trailers etwa als „Tue, 5 Feb "
         "2008 14:30:00 +0100“ an.")},
    {"podcastindex-license-name-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "Die Lizenz hat keinen Namen: Geben Sie ihre SPDX-Kennung "
                                         "an, etwa „CC-BY-4.0“, oder ihren "
                                         "Namen.")},
    {"podcastindex-txt-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Text (podcast:txt) ist leer: Geben Sie ihn ein oder entfernen Sie die Zeile.")},
    {"podcastindex-frequency-text-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Erscheinungsrhythmus hat keinen Text: Beschreiben Sie ihn für die Hörer, etwa „Jeden "
         "Montag“.")},
    {"podcastindex-frequency-rrule", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck", "„%1“ ist keine Wiederholungsregel nach RFC 5545: Geben Sie sie etwa als "
                      "„FREQ=WEEKLY;BYDAY=MO“ an.")},
    {"podcastindex-frequency-dtstart", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP("FeedCheck", "„%1“ ist kein Zeitpunkt nach ISO 8601: Geben Sie ihn "
                                         "etwa als „2024-03-04T09:00:00Z“ an.")},
    // other feeds, medium
    {"podcastindex-remote-guid-missing", S::Error, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Verweis auf einen anderen Feed hat keine feedGuid: Geben Sie die podcast:guid des "
         "Feeds an, sonst finden Apps ihn nicht.")},
    {"podcastindex-publisher-medium", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "Der Verweis auf den Verlag hat nicht die Medienart „publisher“: Apps erkennen den "
         "Verlags-Feed nur mit medium=\"publisher\"; geben Sie sie an.")},
    {"podcastindex-medium", S::Warning, P::PodcastIndex,
     CASTREL_TRANSLATE_NOOP(
         "FeedCheck",
         "„%1“ ist keine Medienart des Podcast-Namensraums: Nehmen Sie podcast, music, video, "
         "film, "
         "audiobook, newsletter, blog, publisher, course oder eine Listenform wie „musicL“.")},
};

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has. The casts are needed since std::tolower is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Accepts any mix of case, so "TRUE" passes. Empty text is not a flag, which is why the callers
// test for an empty value first and treat a flag left out as no breach.
bool isFlag(std::string_view text)
{
    return equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "false");
}

// Seconds as a message gives them: "12", "12.5"; never in the interface's number format.
std::string secondsText(double value)
{
    // std::to_chars writes the shortest text that reads back as the same double and ignores the
    // locale, so 12.5 stays "12.5" and 60 becomes "60". That text has at most 24 characters, which
    // the buffer holds. No terminating zero is written, so the string is built from the range up
    // to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The address forms of the two recipient types the value documentation defines: a node's
// compressed public key and a Lightning address; other types are not judged.
bool addressFitsType(std::string_view type, std::string_view address)
{
    // 66 hexadecimal digits are 33 bytes: a leading 02 or 03 and the 32 bytes of the key's x
    // coordinate. The size is tested before address[0] and address[1] are read, so a short address
    // cannot be read past its end. The type is compared exactly, so "Node" counts as another type
    // and its address is accepted.
    if (type == "node")
        return address.size() == 66 && address[0] == '0' &&
               (address[1] == '2' || address[1] == '3') &&
               std::all_of(address.begin(), address.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (type == "lnaddress")
        return IsEmailAddress(address);
    return true;
}

// Turns the zero-based row into the path's count from 1: indexed("podcast:person", 2) gives
// "podcast:person[3]". The index is written even for a single record, so the first row ends in
// "[1]".
std::string indexed(std::string_view element, int row)
{
    return std::string(element) + "[" + std::to_string(row + 1) + "]";
}

// The transcript formats apps read.
bool isKnownTranscriptType(std::string_view type)
{
    // The comparison is exact, so the caller passes the type through BareMediaType first and does
    // not hand over the value as the feed gives it.
    static constexpr std::string_view kKnown[] = {"text/vtt",         "application/x-subrip",
                                                  "application/srt",  "text/html",
                                                  "application/json", "text/plain"};
    return std::find(std::begin(kKnown), std::end(kKnown), type) != std::end(kKnown);
}

// Where a finding stands: the field, its rows and the element's path below the channel or
// the entry.
struct Place
{
    // A view, not a copy: it has to point at text that outlives the Place. The callers use string
    // literals or hand on the field of another Place.
    std::string_view field;
    // Owned, because paths with an index are put together at run time. It is relative to the
    // channel or entry and has no leading slash; add() puts the slash in front.
    std::string element;
    // Zero-based like subRow and copied unchanged into the finding, while the path in element
    // counts from 1. Both stay -1 for a record that is not part of a list.
    int row = -1;
    int subRow = -1;
};

// Runs the rules over the Podcast Index records of the channel or of one entry.
class IndexFieldChecker
{
public:
    // Item -1 stands for the channel; otherwise the zero-based index is raised by one for the
    // path, so entry 0 becomes item[1]. The findings are held by reference, so the caller's vector
    // has to outlive the checker.
    IndexFieldChecker(int item, CheckProfiles profiles, std::vector<FeedFinding> &findings)
        : m_item(item), m_profiles(profiles), m_findings(findings),
          m_prefix(item < 0 ? std::string("/rss/channel")
                            : "/rss/channel/item[" + std::to_string(item + 1) + "]")
    {}

    void persons(const std::vector<pi::Person> &persons)
    {
        for (int row = 0; row < static_cast<int>(persons.size()); ++row) {
            const pi::Person &p = persons[static_cast<std::size_t>(row)];
            const Place place{"PodcastPersons", indexed("podcast:person", row), row};
            // The empty fourth argument is the attribute: the name is the text of the element
            // itself, so the path ends at the element. Values kept in attributes pass a name such
            // as "@role" instead.
            if (p.Name.empty())
                add("podcastindex-person-name-missing", place, "Name", {});
            freeText(place, "Name", {}, p.Name, 128);
            // A role or group left out counts as known, so omitting it is no breach. The two
            // results are also needed further down, where the pair is compared.
            const bool roleKnown = p.Role.empty() || IsPodcastPersonRole(p.Role);
            const bool groupKnown = p.Group.empty() || IsPodcastPersonGroup(p.Group);
            if (!roleKnown)
                add("podcastindex-person-role", place, "Role", "@role", {shorten(p.Role)});
            if (!groupKnown)
                add("podcastindex-person-group", place, "Group", "@group", {shorten(p.Group)});
            // Without a group "cast" is meant; a role given alone is not held against it,
            // since many feeds name the role only.
            if (!p.Role.empty() && !p.Group.empty() && roleKnown && groupKnown &&
                !IsPodcastPersonRoleOfGroup(p.Role, p.Group))
                add("podcastindex-person-role-group", place, "Group", "@group",
                    {shorten(p.Role), shorten(p.Group), groupsOfRole(p.Role)});
            // The picture and the link may be absent, but when given they have to be full
            // addresses; optionalUrl makes that distinction.
            optionalUrl(place, "Img", "@img", p.Img);
            optionalUrl(place, "Href", "@href", p.Href);
        }
    }

    void location(const pi::Location &l)
    {
        // An empty record means that the feed gives no place. Without this return such a feed
        // would be told that its place has no name. Once another member is filled, the missing
        // name is an error.
        if (l.IsEmpty())
            return;
        const Place place{"PodcastLocation", "podcast:location"};
        if (l.Name.empty())
            add("podcastindex-location-name-missing", place, "Name", {});
        freeText(place, "Name", {}, l.Name, 128);
        // The remaining members are optional, so each is tested only when it holds text. They are
        // independent of one another, and a single place can collect a finding for each.
        if (!l.Geo.empty() && !IsGeoUri(l.Geo))
            add("podcastindex-location-geo", place, "Geo", "@geo", {shorten(l.Geo)});
        if (!l.Osm.empty() && !IsOsmObject(l.Osm))
            add("podcastindex-location-osm", place, "Osm", "@osm", {shorten(l.Osm)});
        if (!l.Country.empty() && !IsCountryCodeForm(l.Country))
            add("podcastindex-location-country", place, "Country", "@country",
                {shorten(l.Country)});
        // Compared exactly, so "Subject" with a capital letter is reported as unknown.
        if (!l.Rel.empty() && l.Rel != "subject" && l.Rel != "creator")
            add("podcastindex-location-rel", place, "Rel", "@rel", {shorten(l.Rel)});
    }

    // Checks the record from the outside in: first the type, the method and the suggested amount,
    // then each recipient, and last the shares of the recipients taken together. The last step
    // needs the complete list, so it stands after the loop.
    void value(const pi::Value &v)
    {
        if (v.IsEmpty())
            return;
        const Place place{"PodcastValue", "podcast:value"};
        if (v.Type.empty())
            add("podcastindex-value-type-missing", place, "Type", "@type");
        if (v.Method.empty())
            add("podcastindex-value-method-missing", place, "Method", "@method");
        if (!v.Suggested.empty() && !UnsignedDecimal(v.Suggested))
            add("podcastindex-value-suggested", place, "Suggested", "@suggested",
                {shorten(v.Suggested)});
        // Without recipients there are no shares to judge, so the one finding about the missing
        // list is enough and the method ends here.
        if (v.Recipients.empty()) {
            add("podcastindex-value-recipient-missing", place, "Recipients", {});
            return;
        }
        std::vector<ShareOfRecipient> shares;
        for (int row = 0; row < static_cast<int>(v.Recipients.size()); ++row) {
            const pi::ValueRecipient &r = v.Recipients[static_cast<std::size_t>(row)];
            // The row goes into the path and into the finding: the second recipient stands at
            // podcast:value/podcast:valueRecipient[2] and has row 1. The members below start with
            // "Recipients." because they are paths from the PodcastValue record.
            const Place at{"PodcastValue",
                           "podcast:value/" + indexed("podcast:valueRecipient", row), row};
            freeText(at, "Recipients.Name", "@name", r.Name);
            if (r.Type.empty())
                add("podcastindex-value-recipient-type-missing", at, "Recipients.Type", "@type");
            // An empty address is reported as missing and its form is not judged as well. A
            // recipient without a type does not get a finding about the form either, because
            // addressFitsType accepts types it does not know.
            if (r.Address.empty())
                add("podcastindex-value-address-missing", at, "Recipients.Address", "@address");
            else if (!addressFitsType(r.Type, r.Address))
                add("podcastindex-value-address-form", at, "Recipients.Address", "@address",
                    {shorten(r.Address), shorten(r.Type)});
            if (!r.Fee.empty() && !isFlag(r.Fee))
                add("podcastindex-flag", at, "Recipients.Fee", "@fee", {shorten(r.Fee)});
            // Unlike the fee flag, the share is not tested for emptiness first, so IsShareCount
            // decides about an empty one too.
            if (!IsShareCount(r.Split))
                add("podcastindex-value-split", at, "Recipients.Split", "@split",
                    {shorten(r.Split)});
            // Added even when the share was just reported, so the list keeps one element per
            // recipient and the count handed to nobodyPaid matches it.
            shares.push_back({r.Split, r.Fee});
        }
        // This concerns the recipients as a whole, so it is reported at podcast:value without a
        // row and not at one recipient.
        if (AddShares(shares).nobodyPaid(v.Recipients.size()))
            add("podcastindex-value-split-nobody", place, "Recipients.Split", {});
    }

    void license(const pi::License &l)
    {
        // The same pattern as for the place: an empty record is a feed without a licence, and a
        // record with an address but no name is an error.
        if (l.IsEmpty())
            return;
        const Place place{"PodcastLicense", "podcast:license"};
        if (l.Name.empty())
            add("podcastindex-license-name-missing", place, "Name", {});
        freeText(place, "Name", {}, l.Name, 128);
        optionalUrl(place, "Url", "@url", l.Url);
    }

    void txts(const std::vector<pi::Txt> &txts)
    {
        for (int row = 0; row < static_cast<int>(txts.size()); ++row) {
            const pi::Txt &t = txts[static_cast<std::size_t>(row)];
            const Place place{"PodcastTxts", indexed("podcast:txt", row), row};
            // A row whose text is empty is reported, since the record exists and would say
            // nothing. An empty purpose passes, because that attribute is optional.
            if (t.Text.empty())
                add("podcastindex-txt-missing", place, "Text", {});
            // The two limits belong to different parts of the element: 4000 characters for its
            // text and 128 for the purpose attribute. Each gets its own finding when exceeded.
            freeText(place, "Text", {}, t.Text, 4000);
            freeText(place, "Purpose", "@purpose", t.Purpose, 128);
        }
    }

    void fundings(const std::vector<pi::Funding> &fundings)
    {
        for (int row = 0; row < static_cast<int>(fundings.size()); ++row) {
            const pi::Funding &f = fundings[static_cast<std::size_t>(row)];
            const Place place{"PodcastFundings", indexed("podcast:funding", row), row};
            requiredUrl(place, "Url", "@url", f.Url);
            // Called without a limit on purpose: the length of a funding text has a rule of its
            // own below, and a limit here would report the same text twice. The call still looks
            // for control characters.
            freeText(place, "Text", {}, f.Text);
            const std::size_t length = Utf8Length(f.Text);
            // Counted in characters, not bytes, so umlauts do not use up the limit twice. A text
            // of 128 characters passes, one of 129 is reported with its length.
            if (length > 128)
                add("podcastindex-funding-text", place, "Text", {}, {std::to_string(length)});
        }
    }

    // Title, address and date are required and each has a finding for being absent; length, type
    // and season are optional and are judged only when given. A date gives one finding at most,
    // either missing or malformed.
    void trailers(const std::vector<pi::Trailer> &trailers)
    {
        for (int row = 0; row < static_cast<int>(trailers.size()); ++row) {
            const pi::Trailer &t = trailers[static_cast<std::size_t>(row)];
            const Place place{"PodcastTrailers", indexed("podcast:trailer", row), row};
            if (t.Title.empty())
                add("podcastindex-trailer-title-missing", place, "Title", {});
            freeText(place, "Title", {}, t.Title, 128);
            requiredUrl(place, "Url", "@url", t.Url);
            if (t.PubDate.empty())
                add("podcastindex-trailer-date-missing", place, "PubDate", "@pubdate");
            else if (!IsRfc822Date(t.PubDate))
                add("podcastindex-trailer-date", place, "PubDate", "@pubdate",
                    {shorten(t.PubDate)});
            if (!t.Length.empty() && !IsByteCount(t.Length))
                add("podcastindex-length", place, "Length", "@length", {shorten(t.Length)});
            if (!t.Type.empty() && !IsMediaType(t.Type))
                add("podcastindex-type", place, "Type", "@type", {shorten(t.Type)});
            // IsByteCount serves as the test for a whole number here. The finding uses
            // podcastindex-integer, whose message speaks of a number and not of a file size.
            if (!t.Season.empty() && !IsByteCount(t.Season))
                add("podcastindex-integer", place, "Season", "@season", {shorten(t.Season)});
        }
    }

    void medium(const std::string &medium)
    {
        // The medium is a single text and not a record, so member and attribute stay empty and the
        // Place has no row. A feed without a medium is not reported.
        if (!medium.empty() && !IsPodcastMedium(medium))
            add("podcastindex-medium", {"PodcastMedium", "podcast:medium"}, {}, {},
                {shorten(medium)});
    }

    void updateFrequency(const pi::UpdateFrequency &u)
    {
        // A feed without an update rhythm ends here. Otherwise the readable text is required, and
        // the machine-readable attributes are judged only when they are given.
        if (u.IsEmpty())
            return;
        const Place place{"PodcastUpdateFrequency", "podcast:updateFrequency"};
        if (u.Text.empty())
            add("podcastindex-frequency-text-missing", place, "Text", {});
        freeText(place, "Text", {}, u.Text, 128);
        if (!u.Complete.empty() && !isFlag(u.Complete))
            add("podcastindex-flag", place, "Complete", "@complete", {shorten(u.Complete)});
        if (!u.DtStart.empty() && !IsIso8601DateTime(u.DtStart))
            add("podcastindex-frequency-dtstart", place, "DtStart", "@dtstart",
                {shorten(u.DtStart)});
        if (!u.Rrule.empty() && !IsRecurrenceRule(u.Rrule))
            add("podcastindex-frequency-rrule", place, "Rrule", "@rrule", {shorten(u.Rrule)});
    }

    void remoteItems(const std::vector<pi::RemoteItem> &items)
    {
        // The entries lie inside podcast:podroll, so the second one stands at
        // podcast:podroll/podcast:remoteItem[2] with row 1. The checks themselves are in
        // remoteItem, which publisher() uses as well.
        for (int row = 0; row < static_cast<int>(items.size()); ++row)
            remoteItem(
                {"PodcastPodroll", "podcast:podroll/" + indexed("podcast:remoteItem", row), row},
                items[static_cast<std::size_t>(row)]);
    }

    void publisher(const pi::RemoteItem &item)
    {
        if (item.IsEmpty())
            return;
        const Place place{"PodcastPublisher", "podcast:publisher/podcast:remoteItem"};
        remoteItem(place, item);
        // remoteItem accepts an empty medium, but here the value has to be exactly "publisher", so
        // leaving it out is a finding too. The empty-record test above keeps feeds without a
        // publisher from being reported.
        if (item.Medium != "publisher")
            add("podcastindex-publisher-medium", place, "Medium", "@medium");
    }

    void transcripts(const std::vector<pi::Transcript> &transcripts)
    {
        for (int row = 0; row < static_cast<int>(transcripts.size()); ++row) {
            const pi::Transcript &t = transcripts[static_cast<std::size_t>(row)];
            const Place place{"PodcastTranscripts", indexed("podcast:transcript", row), row};
            requiredUrl(place, "Url", "@url", t.Url);
            // The type is tested without asking for emptiness first, unlike the optional types
            // elsewhere. The two branches exclude each other: text that is no media type is one
            // finding, a valid type outside the known list is another.
            if (!IsMediaType(t.Type))
                add("podcastindex-transcript-type", place, "Type", "@type", {shorten(t.Type)});
            else if (!isKnownTranscriptType(BareMediaType(t.Type)))
                add("podcastindex-transcript-type-unknown", place, "Type", "@type",
                    {shorten(t.Type)});
            language(place, "Language", "@language", t.Language);
            // An empty value is accepted, and "captions" in exactly this spelling is the one other
            // value that passes.
            if (!t.Rel.empty() && t.Rel != "captions")
                add("podcastindex-transcript-rel", place, "Rel", "@rel", {shorten(t.Rel)});
        }
    }

    void soundbites(const std::vector<pi::Soundbite> &soundbites, std::string_view duration)
    {
        // Read once, since it is the same for each soundbite of the entry. When the duration
        // yields no number the optional stays empty, and the comparisons with the end of the
        // episode are left out.
        const std::optional<double> episode = PodcastDurationSeconds(duration);
        for (int row = 0; row < static_cast<int>(soundbites.size()); ++row) {
            const pi::Soundbite &s = soundbites[static_cast<std::size_t>(row)];
            const Place place{"PodcastSoundbites", indexed("podcast:soundbite", row), row};
            const std::optional<double> start = UnsignedDecimal(s.StartTime);
            const std::optional<double> length = UnsignedDecimal(s.Duration);
            if (!start)
                add("podcastindex-number", place, "StartTime", "@startTime",
                    {shorten(s.StartTime)});
            // The limits are inclusive: 15 and 120 seconds pass, 14.5 is reported as "14.5". A
            // duration that is no number gets only the number finding.
            if (!length)
                add("podcastindex-number", place, "Duration", "@duration", {shorten(s.Duration)});
            else if (*length < 15 || *length > 120)
                add("podcastindex-soundbite-duration", place, "Duration", "@duration",
                    {secondsText(*length)});
            freeText(place, "Title", {}, s.Title, 128);
            // Stands after the title check, so that the title is examined even when the times
            // cannot be compared. A missing length does not stop the comparison of the start.
            if (!start || !episode)
                continue;
            // For an episode of 600 seconds, a start at 600 is already too late. A start at 590
            // with a length of 30 ends at 620 and gives the second finding with "620" and "600",
            // while an end at exactly 600 passes. The else keeps a late start from being reported
            // a second time for its end.
            if (*start >= *episode)
                add("podcastindex-soundbite-start", place, "StartTime", "@startTime",
                    {secondsText(*start), secondsText(*episode)});
            else if (length && *start + *length > *episode)
                add("podcastindex-soundbite-end", place, "Duration", "@duration",
                    {secondsText(*start + *length), secondsText(*episode)});
        }
    }

    void alternateEnclosures(const std::vector<pi::AlternateEnclosure> &enclosures)
    {
        for (int row = 0; row < static_cast<int>(enclosures.size()); ++row) {
            const pi::AlternateEnclosure &e = enclosures[static_cast<std::size_t>(row)];
            const Place place{"PodcastAlternateEnclosures",
                              indexed("podcast:alternateEnclosure", row), row};
            // The type is required here, so its absence has a rule of its own; for the sources
            // below it is optional and judged only when given.
            if (e.Type.empty())
                add("podcastindex-type-missing", place, "Type", "@type");
            else if (!IsMediaType(e.Type))
                add("podcastindex-type", place, "Type", "@type", {shorten(e.Type)});
            if (!e.Length.empty() && !IsByteCount(e.Length))
                add("podcastindex-length", place, "Length", "@length", {shorten(e.Length)});
            // The bitrate may have decimals and is read with UnsignedDecimal. The height has to be
            // a whole number, hence the other test and the other rule.
            if (!e.Bitrate.empty() && !UnsignedDecimal(e.Bitrate))
                add("podcastindex-number", place, "Bitrate", "@bitrate", {shorten(e.Bitrate)});
            if (!e.Height.empty() && !IsByteCount(e.Height))
                add("podcastindex-integer", place, "Height", "@height", {shorten(e.Height)});
            language(place, "Lang", "@lang", e.Lang);
            freeText(place, "Title", "@title", e.Title, 32);
            if (!e.Default.empty() && !isFlag(e.Default))
                add("podcastindex-flag", place, "Default", "@default", {shorten(e.Default)});
            // Both receive this Place and extend its path, so their findings keep the row of the
            // enclosure they belong to.
            sources(place, e.Sources);
            integrity(place, e.Hash);
        }
    }

    void seasonAndEpisode(const TFeedItem &entry)
    {
        // Both values are plain text fields of the entry that are written as attributes, so the
        // member is empty and the attribute is given. The limits differ: 128 characters for the
        // season's name, 32 for the displayed episode.
        freeText({"PodcastSeasonName", "podcast:season"}, {}, "@name", entry.PodcastSeasonName,
                 128);
        freeText({"PodcastEpisodeDisplay", "podcast:episode"}, {}, "@display",
                 entry.PodcastEpisodeDisplay, 32);
    }

private:
    // Values quoted in messages go through this function so that a very long one does not swamp
    // the sentence. The finding's path still leads to the full value.
    std::string shorten(std::string_view text) const { return ShortenedCheckValue(text); }

    // Builds the path from the entry's prefix, the element and, when given, the attribute: for
    // item 2, "podcast:person[1]" and "@role" it is /rss/channel/item[3]/podcast:person[1]/@role.
    // The arguments fill %1, %2 and so on in the rule's message, so their order has to follow that
    // text.
    void add(const char *ruleId, const Place &place, std::string_view member,
             std::string_view attribute, std::vector<std::string> arguments = {})
    {
        // The lookup goes through FindCheckRule and not through the table above, because ids from
        // outside it, such as rss-control-character, are raised here as well. The pointer is used
        // without a test, so an id passed to add() has to belong to a listed rule.
        const CheckRule *rule = FindCheckRule(ruleId);
        // The rule's own profile decides, not the method that raises it. The filter stands here so
        // that the checks need not ask which profiles are chosen.
        if (!m_profiles.test(static_cast<std::size_t>(rule->profile)))
            return;
        FeedFinding finding;
        finding.rule = rule;
        finding.arguments = std::move(arguments);
        finding.where = m_prefix;
        finding.where.append("/").append(place.element);
        if (!attribute.empty())
            finding.where.append("/").append(attribute);
        finding.item = m_item;
        finding.field = std::string(place.field);
        finding.member = std::string(member);
        finding.row = place.row;
        finding.subRow = place.subRow;
        m_findings.push_back(std::move(finding));
    }

    // The group names of a role, for the message.
    static std::string groupsOfRole(std::string_view role)
    {
        std::string groups;
        for (const PersonRole &r : PodcastPersonRoles()) {
            // Case is ignored, so a role written as "Host" still finds its groups.
            if (!equalsIgnoringCase(r.role, role))
                continue;
            // The message already puts quotation marks around %3, so the separator closes one pair
            // and opens the next. Two groups A and B therefore read „A“ oder „B“ in the finished
            // sentence.
            if (!groups.empty())
                groups += "“ oder „";
            groups += r.group;
        }
        return groups;
    }

    // A text people type: the writer drops what XML cannot carry, and the documentation
    // bounds its length (0: no bound).
    void freeText(const Place &place, std::string_view member, std::string_view attribute,
                  std::string_view text, std::size_t limit = 0)
    {
        // The search returns a single character, so a text with several of them gives one finding.
        // A position of npos means that none was found.
        const ControlCharacter found = FindControlCharacter(text);
        if (found.position != std::string_view::npos) {
            // "U+" with up to eight hexadecimal digits and the terminating zero takes 11 bytes, so
            // 16 are enough. A vertical tab is shown as U+000B.
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", found.code);
            // Codes below 0x20 and from 0xFFFE up cannot stand in XML 1.0. The others found, such
            // as U+0085, are permitted there and get a rule of their own.
            add(found.code < 0x20 || found.code >= 0xFFFE ? "rss-control-character"
                                                          : "rss-c1-character",
                place, member, attribute, {code});
        }
        // Independent of the search above, so a text can be reported both for a control character
        // and for its length.
        if (limit > 0)
            textLength(place, member, attribute, text, limit);
    }

    void textLength(const Place &place, std::string_view member, std::string_view attribute,
                    std::string_view text, std::size_t limit)
    {
        // Spares the count for most texts: a UTF-8 character takes at least one byte, so a text of
        // 100 bytes cannot exceed 128 characters.
        if (text.size() <= limit) // bytes bound the characters from above
            return;
        const std::size_t length = Utf8Length(text);
        if (length <= limit)
            return;
        // Reduces the path to the element's name for the message:
        // podcast:value/podcast:valueRecipient[2] becomes podcast:valueRecipient. Without a "["
        // the npos keeps the whole text, and without a "/" the npos plus one wraps to 0, which
        // does the same. An index has to stand at the end of the path for this to work.
        std::string element = place.element.substr(0, place.element.rfind('['));
        element = element.substr(element.rfind('/') + 1);
        if (!attribute.empty())
            element.append("/").append(attribute);
        add("podcastindex-text-length", place, member, attribute,
            {std::to_string(length), element, std::to_string(limit)});
    }

    // Tells a missing address from a wrong one, so that an empty value gets one finding and not
    // both.
    void requiredUrl(const Place &place, std::string_view member, std::string_view attribute,
                     std::string_view url)
    {
        if (url.empty())
            add("podcastindex-url-missing", place, member, attribute);
        else
            optionalUrl(place, member, attribute, url);
    }

    // An empty address is accepted here; where one is needed, requiredUrl is the method to call.
    // Any verdict but Ok gives the same finding.
    void optionalUrl(const Place &place, std::string_view member, std::string_view attribute,
                     std::string_view url)
    {
        if (!url.empty() && JudgeUrl(url) != UrlVerdict::Ok)
            add("podcastindex-url-invalid", place, member, attribute, {shorten(url)});
    }

    // A language tag as BCP 47 writes it: three-letter codes count too.
    void language(const Place &place, std::string_view member, std::string_view attribute,
                  std::string_view code)
    {
        // Only the verdict Invalid counts, so tags that JudgeLanguage places in another category
        // pass without a finding.
        if (!code.empty() && JudgeLanguage(code) == LanguageVerdict::Invalid)
            add("podcastindex-language", place, member, attribute, {shorten(code)});
    }

    // Shared by the podroll and the publisher; the caller supplies the Place, so the findings name
    // the right field and path. The feedGuid is required, the address and the medium are judged
    // only when given, and the title has no limit on its length.
    void remoteItem(const Place &place, const pi::RemoteItem &item)
    {
        if (item.FeedGuid.empty())
            add("podcastindex-remote-guid-missing", place, "FeedGuid", "@feedGuid");
        freeText(place, "Title", {}, item.Title);
        optionalUrl(place, "FeedUrl", "@feedUrl", item.FeedUrl);
        if (!item.Medium.empty() && !IsPodcastMedium(item.Medium))
            add("podcastindex-medium", place, "Medium", "@medium", {shorten(item.Medium)});
    }

    void sources(const Place &enclosure, const std::vector<pi::Source> &sources)
    {
        if (sources.empty()) {
            // Reported at the enclosure itself with an empty subRow, because there is no source to
            // point at.
            add("podcastindex-source-missing", enclosure, "Sources", {});
            return;
        }
        for (int sub = 0; sub < static_cast<int>(sources.size()); ++sub) {
            const pi::Source &s = sources[static_cast<std::size_t>(sub)];
            // Hands on the enclosure's field and row and adds the source's own index: the second
            // source of the first enclosure stands at
            // podcast:alternateEnclosure[1]/podcast:source[2] with row 0 and subRow 1.
            const Place place{enclosure.field,
                              enclosure.element + "/" + indexed("podcast:source", sub),
                              enclosure.row, sub};
            // Any scheme will do: files are also had by ipfs:, magnet: or from onion hosts.
            if (s.Uri.empty())
                add("podcastindex-url-missing", place, "Sources.Uri", "@uri");
            else if (UrlScheme(s.Uri).empty() || JudgeUrl(s.Uri) == UrlVerdict::Blank)
                add("podcastindex-source-uri", place, "Sources.Uri", "@uri", {shorten(s.Uri)});
            if (!s.ContentType.empty() && !IsMediaType(s.ContentType))
                add("podcastindex-type", place, "Sources.ContentType", "@contentType",
                    {shorten(s.ContentType)});
        }
    }

    void integrity(const Place &enclosure, const pi::Integrity &hash)
    {
        // The checksum is optional as a whole, but a record that has been begun needs both a type
        // and a value.
        if (hash.IsEmpty())
            return;
        const Place place{enclosure.field, enclosure.element + "/podcast:integrity", enclosure.row};
        if (hash.Type.empty() || hash.Value.empty()) {
            // Points at the half that is missing, so an interface can lead straight to the empty
            // member. The return keeps an empty type from being reported as an unknown one as
            // well.
            add("podcastindex-integrity-missing", place,
                hash.Type.empty() ? "Hash.Type" : "Hash.Value",
                hash.Type.empty() ? "@type" : "@value");
            return;
        }
        // Only the value of an "sri" checksum has a form that is tested. For "pgp-signature" the
        // value is accepted as it stands, and another type is itself the finding.
        if (hash.Type == "sri") {
            if (!IsSriHash(hash.Value))
                add("podcastindex-integrity-sri", place, "Hash.Value", "@value",
                    {shorten(hash.Value)});
        } else if (hash.Type != "pgp-signature") {
            add("podcastindex-integrity-type", place, "Hash.Type", "@type", {shorten(hash.Type)});
        }
    }

    // Zero-based entry index, or -1 for the channel; it goes into the findings unchanged, while
    // m_prefix holds the same place counted from 1.
    int m_item;
    CheckProfiles m_profiles;
    // Belongs to the caller; findings from earlier checks may already be in it, and the checker
    // only adds at the end.
    std::vector<FeedFinding> &m_findings;
    // Computed once in the constructor and without a trailing slash, which add() puts in before
    // the element.
    std::string m_prefix;
};

} // namespace

// Hands out the table by reference without copying it. It is an object with static storage, so the
// reference stays valid for the run of the program.
const std::vector<CheckRule> &PodcastIndexFieldRules()
{
    return kIndexRules;
}

// The -1 makes the checker write paths below /rss/channel. A field added to the channel needs its
// call here, and the place of the call decides where its findings appear among the others.
void CheckPodcastIndexChannelFields(const TFeed &feed, CheckProfiles profiles,
                                    std::vector<FeedFinding> &findings)
{
    IndexFieldChecker check(-1, profiles, findings);
    check.fundings(feed.PodcastFundings);
    check.persons(feed.PodcastPersons);
    check.location(feed.PodcastLocation);
    check.trailers(feed.PodcastTrailers);
    check.license(feed.PodcastLicense);
    check.medium(feed.PodcastMedium);
    check.txts(feed.PodcastTxts);
    check.value(feed.PodcastValue);
    check.updateFrequency(feed.PodcastUpdateFrequency);
    check.remoteItems(feed.PodcastPodroll);
    check.publisher(feed.PodcastPublisher);
}

// item is the zero-based index of entry, and the two have to match, since the checker builds the
// paths from the index alone. Persons, location, value, license and texts run through the same
// methods as for the channel and differ only in that prefix.
void CheckPodcastIndexItemFields(int item, const TFeedItem &entry, CheckProfiles profiles,
                                 std::vector<FeedFinding> &findings)
{
    IndexFieldChecker check(item, profiles, findings);
    check.transcripts(entry.PodcastTranscripts);
    check.persons(entry.PodcastPersons);
    check.location(entry.PodcastLocation);
    check.seasonAndEpisode(entry);
    // The soundbites are measured against the duration of the same entry, so both are passed
    // together.
    check.soundbites(entry.PodcastSoundbites, entry.PodcastDuration);
    check.alternateEnclosures(entry.PodcastAlternateEnclosures);
    check.value(entry.PodcastValue);
    check.license(entry.PodcastLicense);
    check.txts(entry.PodcastTxts);
}

} // namespace castrel
