// The Podcast Index namespace (podcast:…, version 1.0) beyond guid, locked and chapters:
// people, places, value for value, soundbites, alternate files, trailers, licences and the
// rest. Every attribute is kept as the text it was read as, so that an entry the user does
// not touch is written back byte for byte; an empty text means the attribute is absent.
#pragma once

#include <string>
#include <vector>

namespace castrel::podcastindex {

/// podcast:person: a host, guest or other contributor; the text is the name.
struct Person
{
    std::string Name;
    std::string Role;  // from the taxonomy's roles ("host", "guest", …); absent means host
    std::string Group; // from the taxonomy's groups ("cast", "writing", …); absent means cast
    std::string Img;
    std::string Href;
    bool operator==(const Person &) const = default;
};

/// podcast:location: where a show or episode is set or about; the text is the name.
struct Location
{
    std::string Name;
    std::string Geo;     // a geo: URI (RFC 5870)
    std::string Osm;     // an OpenStreetMap object: type letter and id ("R113314")
    std::string Country; // ISO 3166-1 alpha-2
    std::string Rel;     // "subject" or "creator"
    bool IsEmpty() const { return Name.empty() && Geo.empty() && Osm.empty() && Country.empty(); }
    bool operator==(const Location &) const = default;
};

/// podcast:trailer of the channel; the text is the title.
struct Trailer
{
    std::string Title;
    std::string Url;
    std::string PubDate; // RFC 2822, kept as typed
    std::string Length;
    std::string Type;
    std::string Season;
    bool operator==(const Trailer &) const = default;
};

/// podcast:license: an SPDX identifier or a name, with the licence text's address.
struct License
{
    std::string Name;
    std::string Url;
    bool IsEmpty() const { return Name.empty() && Url.empty(); }
    bool operator==(const License &) const = default;
};

/// podcast:txt: free text for a purpose ("verify", "applepodcastsverify", …).
struct Txt
{
    std::string Text;
    std::string Purpose;
    bool operator==(const Txt &) const = default;
};

/// podcast:funding: where listeners can support the show.
struct Funding
{
    std::string Url;
    std::string Text;
    bool operator==(const Funding &) const = default;
};

/// podcast:transcript of an episode.
struct Transcript
{
    std::string Url;
    std::string Type;     // MIME type ("text/vtt", "application/x-subrip", …)
    std::string Language; // a language tag, absent for the feed's language
    std::string Rel;      // "captions" when the file carries timed captions
    bool operator==(const Transcript &) const = default;
};

/// podcast:valueRecipient: one receiver of a value split.
struct ValueRecipient
{
    std::string Name;
    std::string Type; // "node", "lnaddress", …
    std::string Address;
    std::string Split; // a share among the recipients, or a percentage with "%"
    std::string Fee;   // "true" when the split is a fee taken first
    std::string CustomKey;
    std::string CustomValue;
    bool operator==(const ValueRecipient &) const = default;
};

/// podcast:value: how listeners' apps send value, and to whom.
struct Value
{
    std::string Type;   // "lightning", "bitcoin", …
    std::string Method; // "keysend", …
    std::string Suggested;
    std::vector<ValueRecipient> Recipients;
    bool IsEmpty() const
    {
        return Type.empty() && Method.empty() && Suggested.empty() && Recipients.empty();
    }
    bool operator==(const Value &) const = default;
};

/// podcast:remoteItem: another feed or item, by its GUID and address.
struct RemoteItem
{
    std::string FeedGuid;
    std::string FeedUrl;
    std::string ItemGuid;
    std::string Medium;
    std::string Title; // the element's text (rarely used)
    bool IsEmpty() const
    {
        return FeedGuid.empty() && FeedUrl.empty() && ItemGuid.empty() && Medium.empty() &&
               Title.empty();
    }
    bool operator==(const RemoteItem &) const = default;
};

/// podcast:updateFrequency: how often new episodes come; the text is for people.
struct UpdateFrequency
{
    std::string Text;
    std::string Complete; // "true" when no more episodes will come
    std::string DtStart;  // ISO 8601
    std::string Rrule;    // RFC 5545 rule
    bool IsEmpty() const
    {
        return Text.empty() && Complete.empty() && DtStart.empty() && Rrule.empty();
    }
    bool operator==(const UpdateFrequency &) const = default;
};

/// podcast:soundbite of an episode: a short part to play as a preview.
struct Soundbite
{
    std::string StartTime; // seconds, fractions allowed
    std::string Duration;  // seconds, fractions allowed
    std::string Title;     // the element's text
    bool operator==(const Soundbite &) const = default;
};

/// podcast:source of an alternate enclosure: one place the file can be had.
struct Source
{
    std::string Uri;
    std::string ContentType;
    bool operator==(const Source &) const = default;
};

/// podcast:integrity of an alternate enclosure: an SRI hash or a PGP signature.
struct Integrity
{
    std::string Type; // "sri" or "pgp-signature"
    std::string Value;
    bool IsEmpty() const { return Type.empty() && Value.empty(); }
    bool operator==(const Integrity &) const = default;
};

/// podcast:alternateEnclosure: the episode in another format, quality or language.
struct AlternateEnclosure
{
    std::string Type;
    std::string Length;
    std::string Bitrate;
    std::string Height;
    std::string Lang;
    std::string Title;
    std::string Rel;
    std::string Codecs;
    std::string Default; // "true" for the one to play first
    std::vector<Source> Sources;
    Integrity Hash; // podcast:integrity
    bool operator==(const AlternateEnclosure &) const = default;
};

} // namespace castrel::podcastindex
