#include "podcast_index_columns.h"

#include "base/grid_labels.h"

#include <QGridLayout>
#include <QHash>
#include <QWidget>

#include <algorithm>

using namespace castrel::podcastindex;

QList<RecordColumn> PodcastIndexColumns::persons()
{
    return {
        {tr("Name"), RecordColumnKind::Text, {}, QStringLiteral("Name")},
        {tr("Rolle"), RecordColumnKind::Choice, personRoles(), QStringLiteral("Role")},
        {tr("Gruppe"), RecordColumnKind::Choice, personGroups(), QStringLiteral("Group")},
        {tr("Bild-Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Img")},
        {tr("Link"), RecordColumnKind::Text, {}, QStringLiteral("Href")},
    };
}

std::vector<std::string Person::*> PodcastIndexColumns::personMembers()
{
    return {&Person::Name, &Person::Role, &Person::Group, &Person::Img, &Person::Href};
}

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

std::vector<std::string Txt::*> PodcastIndexColumns::txtMembers()
{
    return {&Txt::Text, &Txt::Purpose};
}

QList<RecordColumn> PodcastIndexColumns::recipients()
{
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

std::vector<std::string ValueRecipient::*> PodcastIndexColumns::recipientMembers()
{
    return {&ValueRecipient::Name,       &ValueRecipient::Type, &ValueRecipient::Address,
            &ValueRecipient::Split,      &ValueRecipient::Fee,  &ValueRecipient::CustomKey,
            &ValueRecipient::CustomValue};
}

void PodcastIndexColumns::alignLabels(QWidget *page)
{
    AlignGridLabels(page->findChildren<QGridLayout *>());
}

QStringList PodcastIndexColumns::captions(const QList<RecordColumn> &columns)
{
    QStringList result;
    for (const RecordColumn &column : columns)
        result << column.caption;
    return result;
}

QStringList PodcastIndexColumns::personRoles()
{
    // The most used roles of the Podcast Index taxonomy.
    return {QStringLiteral("host"),
            QStringLiteral("co-host"),
            QStringLiteral("guest"),
            QStringLiteral("guest host"),
            QStringLiteral("announcer"),
            QStringLiteral("narrator"),
            QStringLiteral("voice actor"),
            QStringLiteral("producer"),
            QStringLiteral("executive producer"),
            QStringLiteral("editor"),
            QStringLiteral("writer"),
            QStringLiteral("director"),
            QStringLiteral("composer"),
            QStringLiteral("audio engineer"),
            QStringLiteral("sound designer"),
            QStringLiteral("cover art designer"),
            QStringLiteral("social media manager")};
}

QStringList PodcastIndexColumns::personGroups()
{
    return {QStringLiteral("cast"),
            QStringLiteral("creative direction"),
            QStringLiteral("writing"),
            QStringLiteral("audio production"),
            QStringLiteral("audio post-production"),
            QStringLiteral("administration"),
            QStringLiteral("visuals"),
            QStringLiteral("community"),
            QStringLiteral("misc."),
            QStringLiteral("video production"),
            QStringLiteral("video post-production")};
}

QStringList PodcastIndexColumns::valueTypes()
{
    return {QString(), QStringLiteral("lightning"), QStringLiteral("hive"),
            QStringLiteral("webmonetization")};
}

QStringList PodcastIndexColumns::valueMethods()
{
    return {QString(), QStringLiteral("keysend"), QStringLiteral("amp")};
}

QStringList PodcastIndexColumns::locationRels()
{
    return {QString(), QStringLiteral("subject"), QStringLiteral("creator")};
}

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
    if (!member.isEmpty()) {
        const QString key = field + QLatin1Char('/');
        if (const auto it = memberControls.constFind(key + member); it != memberControls.cend())
            return it.value();
        // "Recipients.Split": the list's table.
        const QString list = member.section(QLatin1Char('.'), 0, 0);
        if (const auto it = memberControls.constFind(key + list); it != memberControls.cend())
            return it.value();
    }
    return controls.value(field);
}

void PodcastIndexColumns::showRecord(QWidget *window, const FieldPlace &place)
{
    const QString control = controlOf(place.field, place.member);
    if (control.isEmpty())
        return;
    int row = place.row;
    if (place.field == QLatin1String("PodcastAlternateEnclosures")) {
        // The sources and the integrity shown are those of the current file.
        if (auto *files =
                window->findChild<RecordTable *>(QStringLiteral("tblPodcastAlternateEnclosures"))) {
            if (row >= 0)
                files->setCurrentRow(row);
            if (control != files->objectName())
                row = place.subRow;
        }
    }
    auto *table = window->findChild<RecordTable *>(control);
    if (table && row >= 0)
        table->showCell(row, place.member.section(QLatin1Char('.'), -1));
}
