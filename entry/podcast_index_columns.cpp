/*
 * Supplies the columns, suggested values and control names of the Podcast Index tables. A table
 * takes a column list and a list of member pointers from here, and the two belong together by
 * position: column i edits member i. The role and group lists come from two constant tables of
 * slug and German name. For a finding, controlOf turns field and member into an object name, and
 * showRecord uses that name to select the record in its table. Texts are translated at the time of
 * the call, so a caller asks again after a change of language.
 */
#include "podcast_index_columns.h"

#include "base/grid_labels.h"

#include <QGridLayout>
#include <QHash>
#include <QWidget>

#include <QCoreApplication>

#include <algorithm>
#include <utility>

using namespace castrel::podcastindex;

namespace {

// The roles and groups of the Podcast Index person taxonomy: the slug written into the
// feed, and the name the namespace's German taxonomy gives it (English: its English one).
const std::pair<const char *, const char *> kPersonRoles[] = {
    {"director", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Direktor")},
    {"assistant director", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Regieassistent")},
    {"executive producer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Produktionsleiter")},
    {"senior producer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Senior Produzent")},
    {"producer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Produzent")},
    {"associate producer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Associate Producer")},
    {"development producer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Development Producer")},
    {"creative director", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Creative Director")},
    {"host", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Moderator")},
    {"co-host", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Co-Moderator")},
    {"guest host", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Gastmoderator")},
    {"guest", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Gast")},
    {"voice actor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Synchronsprecher")},
    {"narrator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Erzähler")},
    {"announcer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Ansager")},
    {"reporter", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Reporter")},
    {"author", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Autor")},
    {"editorial director", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Redaktionsleiter")},
    {"co-writer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Co-Autor")},
    {"writer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Autor (Schreiben)")},
    {"songwriter", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Songschreiber")},
    {"guest writer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Gastautor")},
    {"story editor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Story Editor")},
    {"managing editor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Leitender Redakteur")},
    {"script editor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Script Editor")},
    {"script coordinator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Drehbuchkoordinator")},
    {"researcher", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Rechercheur")},
    {"editor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Redakteur")},
    {"fact checker", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Faktenprüfer")},
    {"translator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Übersetzer")},
    {"transcriber", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Transkriptor")},
    {"logger", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Logger")},
    {"studio coordinator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Studiokoordinator")},
    {"technical director", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Technischer Direktor")},
    {"technical manager", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Technischer Leiter")},
    {"audio engineer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Tontechniker")},
    {"remote recording engineer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Remote Tontechniker")},
    {"post production engineer",
     QT_TRANSLATE_NOOP("PodcastIndexColumns", "Nachbearbeitungstechniker")},
    {"audio editor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Audio Editor")},
    {"sound designer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Sound Designer")},
    {"foley artist", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Geräuschemacher")},
    {"composer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Komponist")},
    {"theme music", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Themenmusik")},
    {"music production", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Musikproduktion")},
    {"music contributor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Music Contributor")},
    {"production coordinator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Produktionskoordinator")},
    {"booking coordinator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Buchungskoordinator")},
    {"production assistant", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Produktionsassistent")},
    {"content manager", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Content Manager")},
    {"marketing manager", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Marketing Manager")},
    {"sales representative", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Vertriebsmitarbeiter")},
    {"sales manager", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Sales Manager")},
    {"graphic designer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Grafikdesigner")},
    {"cover art designer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Cover Art Designer")},
    {"social media manager", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Social Media Manager")},
    {"consultant", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Berater")},
    {"intern", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Praktikant")},
    {"camera operator", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Kameramann")},
    {"lighting designer", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Lichtdesigner")},
    {"camera grip", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Kameraführer")},
    {"assistant camera", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Kameraassistent")},
    {"assistant editor", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Redakteurassistent")},
};
// Same layout as the roles: the slug goes into the record, the name is what the user sees. The two
// need not resemble each other, as "visuals", shown as "Design", tells. A pair added here reaches
// personGroups and personGroupNames alike.
const std::pair<const char *, const char *> kPersonGroups[] = {
    {"creative direction", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Kreative Leitung")},
    {"cast", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Besetzung")},
    {"writing", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Schreiben")},
    {"audio production", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Audioproduktion")},
    {"audio post-production", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Audio Nachbearbeitung")},
    {"administration", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Administration")},
    {"visuals", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Design")},
    {"community", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Community")},
    {"misc.", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Sonstiges")},
    {"video production", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Videoproduktion")},
    {"video post-production", QT_TRANSLATE_NOOP("PodcastIndexColumns", "Videonachbearbeitung")},
};

} // namespace

// The two Choice columns carry a second list, the names to show, whose entry i belongs to slug i
// of the first. Both lists must keep the same length and order, or a role would appear under
// another role's name.
QList<RecordColumn> PodcastIndexColumns::persons()
{
    // The last string of a text column, here "Name", is the key by which showRecord finds the cell
    // of a member. It is not translated and has to match the member's name in a finding, whatever
    // the caption says.
    return {
        {tr("Name"), RecordColumnKind::Text, {}, QStringLiteral("Name")},
        {tr("Rolle"), RecordColumnKind::Choice, personRoles(), QStringLiteral("Role"),
         personRoleNames()},
        {tr("Gruppe"), RecordColumnKind::Choice, personGroups(), QStringLiteral("Group"),
         personGroupNames()},
        {tr("Bild-Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Img")},
        {tr("Link"), RecordColumnKind::Text, {}, QStringLiteral("Href")},
    };
}

// The counterpart of persons(): the Person members its five columns edit.
std::vector<std::string Person::*> PodcastIndexColumns::personMembers()
{
    // Must follow the order of the columns in persons(). With Img and Href swapped, for example,
    // the link would be edited under the caption "Bild-Adresse", and the compiler would not
    // object, as both are strings.
    return {&Person::Name, &Person::Role, &Person::Group, &Person::Img, &Person::Href};
}

// Free texts with a purpose. The purposes offered start with an empty one, for a text that states
// none.
QList<RecordColumn> PodcastIndexColumns::txts()
{
    return {
        {tr("Text"), RecordColumnKind::Text, {}, QStringLiteral("Text")},
        {tr("Zweck"),
         RecordColumnKind::Choice,
         {QString(), QStringLiteral("verify"), QStringLiteral("applepodcastsverify"),
          QStringLiteral("release")},
         QStringLiteral("Purpose")},
    };
}

// The Txt members in the column order of txts(): Text, then Purpose.
std::vector<std::string Txt::*> PodcastIndexColumns::txtMembers()
{
    return {&Txt::Text, &Txt::Purpose};
}

// The order here is fixed by more than recipientMembers(): RecipientSplit (3) and RecipientFee (4)
// are column indexes that the entry page hands to setSumColumn. Counting from 0, Name, Typ and
// Adresse are 0 to 2, so "Anteil" is 3 and "Gebühr" 4. A column inserted before them calls for a
// change of both constants.
QList<RecordColumn> PodcastIndexColumns::recipients()
{
    // The type offers no empty choice, unlike the purpose in txts().
    return {
        {tr("Name"), RecordColumnKind::Text, {}, QStringLiteral("Name")},
        {tr("Typ"),
         RecordColumnKind::Choice,
         {QStringLiteral("node"), QStringLiteral("lnaddress")},
         QStringLiteral("Type")},
        {tr("Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Address")},
        {tr("Anteil"), RecordColumnKind::Shares, {}, QStringLiteral("Split")},
        {tr("Gebühr"), RecordColumnKind::Flag, {}, QStringLiteral("Fee")},
        {tr("Eigener Schlüssel"), RecordColumnKind::Text, {}, QStringLiteral("CustomKey")},
        {tr("Eigener Wert"), RecordColumnKind::Text, {}, QStringLiteral("CustomValue")},
    };
}

// The ValueRecipient members in the column order of recipients().
std::vector<std::string ValueRecipient::*> PodcastIndexColumns::recipientMembers()
{
    // All seven are std::string members, the share and the fee flag included, which is why one
    // vector type can hold them. The kind of a column is told by recipients() alone.
    return {&ValueRecipient::Name,       &ValueRecipient::Type, &ValueRecipient::Address,
            &ValueRecipient::Split,      &ValueRecipient::Fee,  &ValueRecipient::CustomKey,
            &ValueRecipient::CustomValue};
}

// To be called once the labels have their texts, and again after a change of language, since the
// longest label may then be another one.
void PodcastIndexColumns::alignLabels(QWidget *page)
{
    // findChildren searches the whole tree below the page, so the grids of nested sections are
    // lined up together with those at the top.
    AlignGridLabels(page->findChildren<QGridLayout *>());
}

// Takes the captions out of a freshly built column list. Called as captions(persons()) after a
// change of language, it gives the new texts, because persons() runs tr again.
QStringList PodcastIndexColumns::captions(const QList<RecordColumn> &columns)
{
    QStringList result;
    for (const RecordColumn &column : columns)
        result << column.caption;
    return result;
}

// The values for the record, in the order of kPersonRoles. They do not go through tr: the feed
// must hold the same slug whatever the interface language is.
QStringList PodcastIndexColumns::personRoles()
{
    QStringList slugs;
    // The slugs are plain ASCII, so QLatin1String reads them correctly. The names hold umlauts and
    // need tr, which takes its source text as UTF-8.
    for (const auto &[slug, name] : kPersonRoles)
        slugs << QLatin1String(slug);
    return slugs;
}

// Parallel to personRoles(), since both walk the same table: index 8 is "host" there and
// "Moderator" here, before translation.
QStringList PodcastIndexColumns::personRoleNames()
{
    QStringList names;
    // QT_TRANSLATE_NOOP in the table merely marks the name for the translation tools; the lookup
    // happens here. It succeeds only if the context given there, "PodcastIndexColumns", is the one
    // Q_DECLARE_TR_FUNCTIONS gives this class. Without a translation tr returns the German name.
    for (const auto &[slug, name] : kPersonRoles)
        names << tr(name);
    return names;
}

// The group slugs in table order, untranslated like the role slugs.
QStringList PodcastIndexColumns::personGroups()
{
    QStringList slugs;
    for (const auto &[slug, name] : kPersonGroups)
        slugs << QLatin1String(slug);
    return slugs;
}

// Parallel to personGroups(): index 6 is "visuals" there and "Design" here, before translation.
QStringList PodcastIndexColumns::personGroupNames()
{
    QStringList names;
    for (const auto &[slug, name] : kPersonGroups)
        names << tr(name);
    return names;
}

// Values for the record itself, so they are not translated. The empty first entry is the choice
// for naming no type.
QStringList PodcastIndexColumns::valueTypes()
{
    return {QString(), QStringLiteral("lightning"), QStringLiteral("hive"),
            QStringLiteral("webmonetization")};
}

// As with the types, an empty entry comes first and the values stay untranslated.
QStringList PodcastIndexColumns::valueMethods()
{
    return {QString(), QStringLiteral("keysend"), QStringLiteral("amp")};
}

// An empty entry comes first here too, for a location that does not say what it relates to.
QStringList PodcastIndexColumns::locationRels()
{
    return {QString(), QStringLiteral("subject"), QStringLiteral("creator")};
}

// Looks for the most exact control first: the whole member, then the part of it before the first
// dot, then the field alone. The names must equal the object names in the forms; the compiler
// cannot check that, and a wrong one shows only when findChild comes back with null.
QString PodcastIndexColumns::controlOf(const QString &field, const QString &member)
{
    // Both pages name their controls alike; each has only the fields of its record.
    static const QHash<QString, QString> controls = {
        {QStringLiteral("PodcastFundings"), QStringLiteral("tblPodcastFundings")},
        {QStringLiteral("PodcastPersons"), QStringLiteral("tblPodcastPersons")},
        {QStringLiteral("PodcastLocation"), QStringLiteral("editPodcastLocationName")},
        {QStringLiteral("PodcastTrailers"), QStringLiteral("tblPodcastTrailers")},
        {QStringLiteral("PodcastLicense"), QStringLiteral("editPodcastLicenseName")},
        {QStringLiteral("PodcastMedium"), QStringLiteral("cbPodcastMedium")},
        {QStringLiteral("PodcastTxts"), QStringLiteral("tblPodcastTxts")},
        {QStringLiteral("PodcastValue"), QStringLiteral("cbPodcastValueType")},
        {QStringLiteral("PodcastUpdateFrequency"),
         QStringLiteral("editPodcastUpdateFrequencyText")},
        {QStringLiteral("PodcastPodroll"), QStringLiteral("tblPodcastPodroll")},
        {QStringLiteral("PodcastPublisher"), QStringLiteral("editPodcastPublisherFeedGuid")},
        {QStringLiteral("PodcastTranscripts"), QStringLiteral("tblPodcastTranscripts")},
        {QStringLiteral("PodcastSeasonName"), QStringLiteral("editPodcastSeasonName")},
        {QStringLiteral("PodcastEpisodeDisplay"), QStringLiteral("editPodcastEpisodeDisplay")},
        {QStringLiteral("PodcastSoundbites"), QStringLiteral("tblPodcastSoundbites")},
        {QStringLiteral("PodcastAlternateEnclosures"),
         QStringLiteral("tblPodcastAlternateEnclosures")},
    };
    // The members of single records, and the lists inside records, have controls of their own.
    static const QHash<QString, QString> memberControls = {
        {QStringLiteral("PodcastLocation/Name"), QStringLiteral("editPodcastLocationName")},
        {QStringLiteral("PodcastLocation/Geo"), QStringLiteral("editPodcastLocationGeo")},
        {QStringLiteral("PodcastLocation/Osm"), QStringLiteral("editPodcastLocationOsm")},
        {QStringLiteral("PodcastLocation/Country"), QStringLiteral("editPodcastLocationCountry")},
        {QStringLiteral("PodcastLocation/Rel"), QStringLiteral("cbPodcastLocationRel")},
        {QStringLiteral("PodcastLicense/Name"), QStringLiteral("editPodcastLicenseName")},
        {QStringLiteral("PodcastLicense/Url"), QStringLiteral("editPodcastLicenseURL")},
        {QStringLiteral("PodcastValue/Type"), QStringLiteral("cbPodcastValueType")},
        {QStringLiteral("PodcastValue/Method"), QStringLiteral("cbPodcastValueMethod")},
        {QStringLiteral("PodcastValue/Suggested"), QStringLiteral("editPodcastValueSuggested")},
        {QStringLiteral("PodcastValue/Recipients"), QStringLiteral("tblPodcastValueRecipients")},
        {QStringLiteral("PodcastUpdateFrequency/Text"),
         QStringLiteral("editPodcastUpdateFrequencyText")},
        {QStringLiteral("PodcastUpdateFrequency/DtStart"),
         QStringLiteral("editPodcastUpdateFrequencyDtStart")},
        {QStringLiteral("PodcastUpdateFrequency/Rrule"),
         QStringLiteral("editPodcastUpdateFrequencyRrule")},
        {QStringLiteral("PodcastUpdateFrequency/Complete"),
         QStringLiteral("chbPodcastUpdateFrequencyComplete")},
        {QStringLiteral("PodcastPublisher/FeedGuid"),
         QStringLiteral("editPodcastPublisherFeedGuid")},
        {QStringLiteral("PodcastPublisher/FeedUrl"), QStringLiteral("editPodcastPublisherFeedURL")},
        {QStringLiteral("PodcastAlternateEnclosures/Sources"),
         QStringLiteral("tblPodcastAlternateEnclosureSources")},
        {QStringLiteral("PodcastAlternateEnclosures/Hash.Type"),
         QStringLiteral("cbPodcastIntegrityType")},
        {QStringLiteral("PodcastAlternateEnclosures/Hash.Value"),
         QStringLiteral("editPodcastIntegrityValue")},
    };
    // Without a member there is nothing to narrow down, and the control of the field itself is the
    // answer.
    if (!member.isEmpty()) {
        const QString key = field + QLatin1Char('/');
        // The whole member has to be tried before it is cut at the dot. "Hash.Type" of
        // PodcastAlternateEnclosures has an entry of its own, while "Hash" has none, so cutting
        // first would lead to the table of files instead of the integrity type.
        if (const auto it = memberControls.constFind(key + member); it != memberControls.cend())
            return it.value();
        // "Recipients.Split": the list's table.
        const QString list = member.section(QLatin1Char('.'), 0, 0);
        // With "Recipients.Split" of PodcastValue the first lookup fails, the cut leaves
        // "Recipients", and "PodcastValue/Recipients" gives tblPodcastValueRecipients.
        if (const auto it = memberControls.constFind(key + list); it != memberControls.cend())
            return it.value();
    }
    // Also reached by members without an entry, such as "Name" of PodcastPersons, which ends at
    // tblPodcastPersons. An unknown field gives a null string, which callers test with isEmpty.
    return controls.value(field);
}

// Does nothing for a field without a control or a control that is not a table, apart from choosing
// the file for an integrity member. ShowField calls it after switching to the page.
void PodcastIndexColumns::showRecord(QWidget *window, const FieldPlace &place)
{
    const QString control = controlOf(place.field, place.member);
    // findChild with a null name would settle on whichever RecordTable comes first.
    if (control.isEmpty())
        return;
    int row = place.row;
    // Alternate files are the one field here with two levels: place.row is the file and
    // place.subRow the record inside it. For the recipients of a PodcastValue, place.row is
    // already the recipient.
    if (place.field == QLatin1String("PodcastAlternateEnclosures")) {
        // The sources and the integrity shown are those of the current file.
        if (auto *files =
                window->findChild<RecordTable *>(QStringLiteral("tblPodcastAlternateEnclosures"))) {
            // Has to come before the cell is shown: the change of row makes the entry page bind
            // the sources table to this file. A negative row names no file and leaves the current
            // one.
            if (row >= 0)
                files->setCurrentRow(row);
            // For "Sources.Uri" with row 1 and subRow 0, file 1 is selected above and row becomes
            // 0, the source to show. For "Length" the control is the table of files itself, and
            // row stays 1.
            if (control != files->objectName())
                row = place.subRow;
        }
    }
    // Typed as RecordTable, so an edit line or combo box of that name gives null, and nothing
    // further is selected.
    auto *table = window->findChild<RecordTable *>(control);
    // The column key is the part after the last dot: "Recipients.Split" asks for the column
    // "Split", and "Role" without a dot is taken whole.
    if (table && row >= 0)
        table->showCell(row, place.member.section(QLatin1Char('.'), -1));
}
