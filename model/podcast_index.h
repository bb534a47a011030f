// The Podcast Index namespace (podcast:…, version 1.0) beyond guid, locked and chapters:
// people, places, value for value, soundbites, alternate files, trailers, licences and the
// rest. Every attribute is kept as the text it was read as, so that an entry the user does
// not touch is written back byte for byte; an empty text means the attribute is absent.
#pragma once

#include <string>
#include <string_view>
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
    bool IsEmpty() const
    {
        return Name.empty() && Geo.empty() && Osm.empty() && Country.empty() && Rel.empty();
    }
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
    std::string Split; // a number of shares, relative to the sum of all splits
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
    std::string Title;
    /// A title some feeds give as the element's text instead of the attribute: written back
    /// so; while Title says the same, no attribute is added.
    std::string TextTitle;
    bool IsEmpty() const
    {
        return FeedGuid.empty() && FeedUrl.empty() && ItemGuid.empty() && Medium.empty() &&
               Title.empty() && TextTitle.empty();
    }
    /// The title as apps should see it: a title given only as text shows as the title.
    void TakeTextTitle()
    {
        if (Title.empty())
            Title = TextTitle;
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

/// One attribute of a tag: its name in the file (and in the command-line tool's JSON) and
/// the member that holds it. An attribute marked always is read and written even when empty
/// (the addresses of funding and transcripts, as the editor has always written them); the
/// others are written only with a value, and an empty one the file stated stays as read.
template <typename Tag> struct TagAttribute
{
    std::string_view name;
    std::string Tag::*member;
    bool always = false;
};

/// How a tag stands in the file: its element, where the element's text goes (textName is
/// its name in JSON; none for tags without text) and its attributes in the order written.
template <typename Tag> struct TagForm;

template <> struct TagForm<Person>
{
    static constexpr std::string_view element = "podcast:person";
    static constexpr std::string_view textName = "name";
    static constexpr std::string Person::*text = &Person::Name;
    static constexpr TagAttribute<Person> attributes[] = {{"role", &Person::Role},
                                                          {"group", &Person::Group},
                                                          {"img", &Person::Img},
                                                          {"href", &Person::Href}};
};

template <> struct TagForm<Location>
{
    static constexpr std::string_view element = "podcast:location";
    static constexpr std::string_view textName = "name";
    static constexpr std::string Location::*text = &Location::Name;
    static constexpr TagAttribute<Location> attributes[] = {{"rel", &Location::Rel},
                                                            {"geo", &Location::Geo},
                                                            {"osm", &Location::Osm},
                                                            {"country", &Location::Country}};
};

template <> struct TagForm<Trailer>
{
    static constexpr std::string_view element = "podcast:trailer";
    static constexpr std::string_view textName = "title";
    static constexpr std::string Trailer::*text = &Trailer::Title;
    static constexpr TagAttribute<Trailer> attributes[] = {{"url", &Trailer::Url},
                                                           {"pubdate", &Trailer::PubDate},
                                                           {"length", &Trailer::Length},
                                                           {"type", &Trailer::Type},
                                                           {"season", &Trailer::Season}};
};

template <> struct TagForm<License>
{
    static constexpr std::string_view element = "podcast:license";
    static constexpr std::string_view textName = "name";
    static constexpr std::string License::*text = &License::Name;
    static constexpr TagAttribute<License> attributes[] = {{"url", &License::Url}};
};

template <> struct TagForm<Txt>
{
    static constexpr std::string_view element = "podcast:txt";
    static constexpr std::string_view textName = "text";
    static constexpr std::string Txt::*text = &Txt::Text;
    static constexpr TagAttribute<Txt> attributes[] = {{"purpose", &Txt::Purpose}};
};

template <> struct TagForm<Funding>
{
    static constexpr std::string_view element = "podcast:funding";
    static constexpr std::string_view textName = "text";
    static constexpr std::string Funding::*text = &Funding::Text;
    static constexpr TagAttribute<Funding> attributes[] = {{"url", &Funding::Url, true}};
};

template <> struct TagForm<Transcript>
{
    static constexpr std::string_view element = "podcast:transcript";
    static constexpr std::string_view textName = {};
    static constexpr std::string Transcript::*text = nullptr;
    static constexpr TagAttribute<Transcript> attributes[] = {{"url", &Transcript::Url, true},
                                                              {"type", &Transcript::Type, true},
                                                              {"language", &Transcript::Language},
                                                              {"rel", &Transcript::Rel}};
};

template <> struct TagForm<ValueRecipient>
{
    static constexpr std::string_view element = "podcast:valueRecipient";
    static constexpr std::string_view textName = {};
    static constexpr std::string ValueRecipient::*text = nullptr;
    static constexpr TagAttribute<ValueRecipient> attributes[] = {
        {"name", &ValueRecipient::Name},
        {"customKey", &ValueRecipient::CustomKey},
        {"customValue", &ValueRecipient::CustomValue},
        {"type", &ValueRecipient::Type},
        {"address", &ValueRecipient::Address},
        {"split", &ValueRecipient::Split},
        {"fee", &ValueRecipient::Fee}};
};

template <> struct TagForm<Value>
{
    static constexpr std::string_view element = "podcast:value";
    static constexpr std::string_view textName = {};
    static constexpr std::string Value::*text = nullptr;
    static constexpr TagAttribute<Value> attributes[] = {
        {"type", &Value::Type}, {"method", &Value::Method}, {"suggested", &Value::Suggested}};
};

template <> struct TagForm<RemoteItem>
{
    static constexpr std::string_view element = "podcast:remoteItem";
    static constexpr std::string_view textName = "text";
    static constexpr std::string RemoteItem::*text = &RemoteItem::TextTitle;
    static constexpr TagAttribute<RemoteItem> attributes[] = {{"feedGuid", &RemoteItem::FeedGuid},
                                                              {"feedUrl", &RemoteItem::FeedUrl},
                                                              {"itemGuid", &RemoteItem::ItemGuid},
                                                              {"medium", &RemoteItem::Medium},
                                                              {"title", &RemoteItem::Title}};
    /// A title the element's text already gives is not repeated as the attribute.
    static bool repeats(const RemoteItem &item, std::string RemoteItem::*member)
    {
        return member == &RemoteItem::Title && !item.Title.empty() && item.Title == item.TextTitle;
    }
};

template <> struct TagForm<UpdateFrequency>
{
    static constexpr std::string_view element = "podcast:updateFrequency";
    static constexpr std::string_view textName = "text";
    static constexpr std::string UpdateFrequency::*text = &UpdateFrequency::Text;
    static constexpr TagAttribute<UpdateFrequency> attributes[] = {
        {"complete", &UpdateFrequency::Complete},
        {"dtstart", &UpdateFrequency::DtStart},
        {"rrule", &UpdateFrequency::Rrule}};
};

template <> struct TagForm<Soundbite>
{
    static constexpr std::string_view element = "podcast:soundbite";
    static constexpr std::string_view textName = "title";
    static constexpr std::string Soundbite::*text = &Soundbite::Title;
    static constexpr TagAttribute<Soundbite> attributes[] = {{"startTime", &Soundbite::StartTime},
                                                             {"duration", &Soundbite::Duration}};
};

template <> struct TagForm<Source>
{
    static constexpr std::string_view element = "podcast:source";
    static constexpr std::string_view textName = {};
    static constexpr std::string Source::*text = nullptr;
    static constexpr TagAttribute<Source> attributes[] = {{"uri", &Source::Uri},
                                                          {"contentType", &Source::ContentType}};
};

template <> struct TagForm<Integrity>
{
    static constexpr std::string_view element = "podcast:integrity";
    static constexpr std::string_view textName = {};
    static constexpr std::string Integrity::*text = nullptr;
    static constexpr TagAttribute<Integrity> attributes[] = {{"type", &Integrity::Type},
                                                             {"value", &Integrity::Value}};
};

template <> struct TagForm<AlternateEnclosure>
{
    static constexpr std::string_view element = "podcast:alternateEnclosure";
    static constexpr std::string_view textName = {};
    static constexpr std::string AlternateEnclosure::*text = nullptr;
    static constexpr TagAttribute<AlternateEnclosure> attributes[] = {
        {"type", &AlternateEnclosure::Type},       {"length", &AlternateEnclosure::Length},
        {"bitrate", &AlternateEnclosure::Bitrate}, {"height", &AlternateEnclosure::Height},
        {"lang", &AlternateEnclosure::Lang},       {"title", &AlternateEnclosure::Title},
        {"rel", &AlternateEnclosure::Rel},         {"codecs", &AlternateEnclosure::Codecs},
        {"default", &AlternateEnclosure::Default}};
};

/// Calls f with a value of every TagForm.
template <typename F> void ForEachTagForm(F &&f)
{
    f(TagForm<Person>{});
    f(TagForm<Location>{});
    f(TagForm<Trailer>{});
    f(TagForm<License>{});
    f(TagForm<Txt>{});
    f(TagForm<Funding>{});
    f(TagForm<Transcript>{});
    f(TagForm<ValueRecipient>{});
    f(TagForm<Value>{});
    f(TagForm<RemoteItem>{});
    f(TagForm<UpdateFrequency>{});
    f(TagForm<Soundbite>{});
    f(TagForm<Source>{});
    f(TagForm<Integrity>{});
    f(TagForm<AlternateEnclosure>{});
}

} // namespace castrel::podcastindex
