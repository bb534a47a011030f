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
        {tr("Name"), RecordColumnKind::Text, {}},
        {tr("Rolle"), RecordColumnKind::Choice, personRoles()},
        {tr("Gruppe"), RecordColumnKind::Choice, personGroups()},
        {tr("Bild-Adresse"), RecordColumnKind::Text, {}},
        {tr("Link"), RecordColumnKind::Text, {}},
    };
}

std::vector<std::string Person::*> PodcastIndexColumns::personMembers()
{
    return {&Person::Name, &Person::Role, &Person::Group, &Person::Img, &Person::Href};
}

QList<RecordColumn> PodcastIndexColumns::txts()
{
    return {
        {tr("Text"), RecordColumnKind::Text, {}},
        {tr("Zweck"),
         RecordColumnKind::Choice,
         {QString(), QStringLiteral("verify"), QStringLiteral("applepodcastsverify"),
          QStringLiteral("release")}},
    };
}

std::vector<std::string Txt::*> PodcastIndexColumns::txtMembers()
{
    return {&Txt::Text, &Txt::Purpose};
}

QList<RecordColumn> PodcastIndexColumns::recipients()
{
    return {
        {tr("Name"), RecordColumnKind::Text, {}},
        {tr("Typ"),
         RecordColumnKind::Choice,
         {QStringLiteral("node"), QStringLiteral("lnaddress")}},
        {tr("Adresse"), RecordColumnKind::Text, {}},
        {tr("Anteil"), RecordColumnKind::Percent, {}},
        {tr("Gebühr"), RecordColumnKind::Flag, {}},
        {tr("Eigener Schlüssel"), RecordColumnKind::Text, {}},
        {tr("Eigener Wert"), RecordColumnKind::Text, {}},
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

QString PodcastIndexColumns::controlOf(const QString &field)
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
    return controls.value(field);
}
