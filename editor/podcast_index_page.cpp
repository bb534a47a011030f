#include "podcast_index_page.h"

#include "ui_editor_podcast_index_page.h"

#include "base/text_bindings.h"
#include "entry/podcast_index_columns.h"

#include <QEvent>
#include <QTableWidget>

using namespace castrel::podcastindex;

namespace {

QList<TRecordColumn> trailerColumns()
{
    return {
        {TPodcastIndexPage::tr("Titel"), TRecordColumnKind::Text, {}},
        {TPodcastIndexPage::tr("Adresse"), TRecordColumnKind::Text, {}},
        {TPodcastIndexPage::tr("Datum"), TRecordColumnKind::Text, {}},
        {TPodcastIndexPage::tr("Größe (Bytes)"), TRecordColumnKind::Number, {}},
        {TPodcastIndexPage::tr("MIME-Typ"),
         TRecordColumnKind::Choice,
         {QStringLiteral("audio/mpeg"), QStringLiteral("audio/mp4"), QStringLiteral("video/mp4")}},
        {TPodcastIndexPage::tr("Staffel"), TRecordColumnKind::Number, {}},
    };
}

QList<TRecordColumn> fundingColumns()
{
    return {
        {TPodcastIndexPage::tr("Adresse"), TRecordColumnKind::Text, {}},
        {TPodcastIndexPage::tr("Text"), TRecordColumnKind::Text, {}},
    };
}

QList<TRecordColumn> podrollColumns()
{
    return {
        {TPodcastIndexPage::tr("Podcast-GUID"), TRecordColumnKind::Text, {}},
        {TPodcastIndexPage::tr("Feed-Adresse"), TRecordColumnKind::Text, {}},
        {TPodcastIndexPage::tr("Titel"), TRecordColumnKind::Text, {}},
    };
}

QStringList mediums()
{
    QStringList values;
    for (const char *medium : {"podcast", "music", "video", "film", "audiobook", "newsletter",
                               "blog", "publisher", "course"})
        values << QString::fromLatin1(medium);
    // The list forms name feeds that collect items of that medium.
    const QStringList single = values;
    for (const QString &medium : single)
        values << medium + QLatin1Char('L');
    values << QStringLiteral("mixed");
    values.prepend(QString());
    return values;
}

} // namespace

template <class Part>
TTextMember TPodcastIndexPage::feedText(Part castrel::TFeed::*part, std::string Part::*field)
{
    return [this, part, field]() -> std::string * {
        return m_feed ? &((m_feed->*part).*field) : nullptr;
    };
}

TPodcastIndexPage::TPodcastIndexPage(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TPodcastIndexPage>())
{
    m_ui->setupUi(this);
    m_ui->cbPodcastLocationRel->addItems(TPodcastIndexColumns::locationRels());
    m_ui->cbPodcastMedium->addItems(mediums());
    m_ui->cbPodcastValueType->addItems(TPodcastIndexColumns::valueTypes());
    m_ui->cbPodcastValueMethod->addItems(TPodcastIndexColumns::valueMethods());
    setupTables();
    setupBindings();
    TPodcastIndexColumns::alignLabels(this);
    setEnabled(false);
}

TPodcastIndexPage::~TPodcastIndexPage() = default;

void TPodcastIndexPage::setupTables()
{
    m_ui->tblPodcastPersons->setColumns(TPodcastIndexColumns::persons());
    m_ui->tblPodcastTrailers->setColumns(trailerColumns());
    m_ui->tblPodcastFundings->setColumns(fundingColumns());
    m_ui->tblPodcastValueRecipients->setColumns(TPodcastIndexColumns::recipients());
    m_ui->tblPodcastValueRecipients->setSumColumn(TPodcastIndexColumns::RecipientSplit,
                                                  TPodcastIndexColumns::RecipientFee);
    m_ui->tblPodcastPodroll->setColumns(podrollColumns());
    m_ui->tblPodcastTxts->setColumns(TPodcastIndexColumns::txts());
    for (TRecordTable *table : findChildren<TRecordTable *>())
        connect(table, &TRecordTable::edited, this, &TPodcastIndexPage::edited);
}

void TPodcastIndexPage::setupBindings()
{
    m_bindings = new TTextBindings(this);
    TTextBindings &b = *m_bindings;
    using castrel::TFeed;
    b.addLine(m_ui->editPodcastLocationName, feedText(&TFeed::PodcastLocation, &Location::Name));
    b.addLine(m_ui->editPodcastLocationGeo, feedText(&TFeed::PodcastLocation, &Location::Geo));
    b.addLine(m_ui->editPodcastLocationOsm, feedText(&TFeed::PodcastLocation, &Location::Osm));
    b.addLine(m_ui->editPodcastLocationCountry,
              feedText(&TFeed::PodcastLocation, &Location::Country));
    b.addCombo(m_ui->cbPodcastLocationRel, feedText(&TFeed::PodcastLocation, &Location::Rel));
    b.addLine(m_ui->editPodcastLicenseName, feedText(&TFeed::PodcastLicense, &License::Name));
    b.addLine(m_ui->editPodcastLicenseURL, feedText(&TFeed::PodcastLicense, &License::Url));
    b.addCombo(m_ui->cbPodcastMedium,
               [this]() -> std::string * { return m_feed ? &m_feed->PodcastMedium : nullptr; });
    b.addCombo(m_ui->cbPodcastValueType, feedText(&TFeed::PodcastValue, &Value::Type));
    b.addCombo(m_ui->cbPodcastValueMethod, feedText(&TFeed::PodcastValue, &Value::Method));
    b.addLine(m_ui->editPodcastValueSuggested, feedText(&TFeed::PodcastValue, &Value::Suggested));
    b.addLine(m_ui->editPodcastUpdateFrequencyText,
              feedText(&TFeed::PodcastUpdateFrequency, &UpdateFrequency::Text));
    b.addLine(m_ui->editPodcastUpdateFrequencyDtStart,
              feedText(&TFeed::PodcastUpdateFrequency, &UpdateFrequency::DtStart));
    b.addLine(m_ui->editPodcastUpdateFrequencyRrule,
              feedText(&TFeed::PodcastUpdateFrequency, &UpdateFrequency::Rrule));
    b.addFlag(m_ui->chbPodcastUpdateFrequencyComplete,
              feedText(&TFeed::PodcastUpdateFrequency, &UpdateFrequency::Complete));
    b.addLine(m_ui->editPodcastPublisherFeedGuid,
              feedText(&TFeed::PodcastPublisher, &RemoteItem::FeedGuid));
    b.addLine(m_ui->editPodcastPublisherFeedURL,
              feedText(&TFeed::PodcastPublisher, &RemoteItem::FeedUrl));
    connect(m_bindings, &TTextBindings::edited, this, &TPodcastIndexPage::edited);
}

void TPodcastIndexPage::ShowFeed(castrel::TFeed &feed)
{
    m_feed = &feed;
    setEnabled(true);
    m_bindings->show();
    m_ui->tblPodcastPersons->bind(feed.PodcastPersons, TPodcastIndexColumns::personMembers());
    m_ui->tblPodcastTrailers->bind(feed.PodcastTrailers,
                                   {&Trailer::Title, &Trailer::Url, &Trailer::PubDate,
                                    &Trailer::Length, &Trailer::Type, &Trailer::Season});
    m_ui->tblPodcastFundings->bind(feed.PodcastFundings, {&Funding::Url, &Funding::Text});
    m_ui->tblPodcastValueRecipients->bind(feed.PodcastValue.Recipients,
                                          TPodcastIndexColumns::recipientMembers());
    m_ui->tblPodcastPodroll->bind(
        feed.PodcastPodroll, {&RemoteItem::FeedGuid, &RemoteItem::FeedUrl, &RemoteItem::Title});
    m_ui->tblPodcastTxts->bind(feed.PodcastTxts, TPodcastIndexColumns::txtMembers());
}

void TPodcastIndexPage::CommitEdits()
{
    for (TRecordTable *table : findChildren<TRecordTable *>())
        table->commitEdit();
}

QList<QWidget *> TPodcastIndexPage::helpFields() const
{
    QList<QWidget *> fields;
    for (QWidget *w : m_ui->scrollPodcastIndexContents->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("edit")) || name.startsWith(QLatin1String("cb")) ||
            name.startsWith(QLatin1String("chb")))
            fields << w;
    }
    for (TRecordTable *table : findChildren<TRecordTable *>())
        fields << table->table();
    return fields;
}

void TPodcastIndexPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslateTables();
        TPodcastIndexColumns::alignLabels(this);
    }
    QWidget::changeEvent(event);
}

void TPodcastIndexPage::retranslateTables()
{
    m_ui->tblPodcastPersons->setCaptions(
        TPodcastIndexColumns::captions(TPodcastIndexColumns::persons()));
    m_ui->tblPodcastTrailers->setCaptions(TPodcastIndexColumns::captions(trailerColumns()));
    m_ui->tblPodcastFundings->setCaptions(TPodcastIndexColumns::captions(fundingColumns()));
    m_ui->tblPodcastValueRecipients->setCaptions(
        TPodcastIndexColumns::captions(TPodcastIndexColumns::recipients()));
    m_ui->tblPodcastPodroll->setCaptions(TPodcastIndexColumns::captions(podrollColumns()));
    m_ui->tblPodcastTxts->setCaptions(TPodcastIndexColumns::captions(TPodcastIndexColumns::txts()));
}
