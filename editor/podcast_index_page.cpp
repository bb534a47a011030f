/*
 * Edits the Podcast Index data of one channel in place. The constructor sets up choices, table
 * columns and text bindings once, without a feed; the bindings look up their target through m_feed
 * each time they need it. ShowFeed sets m_feed, refreshes the bound controls and binds the tables
 * to the feed's own lists. Changes in tables and controls both come out as the page's edited()
 * signal, and CommitEdits has to run before the model is read if a table cell may still be open.
 */
#include "podcast_index_page.h"

#include "ui_editor_podcast_index_page.h"

#include "base/text_bindings.h"
#include "entry/podcast_index_columns.h"
#include "model/check_values.h"

#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>

using namespace castrel::podcastindex;

namespace {

// Builds the list anew at each call, so the captions come in the language of the moment;
// retranslateTables relies on this. The order must stay the same as that of the Trailer members
// passed to bind in ShowFeed, or values would land under the wrong caption.
QList<RecordColumn> trailerColumns()
{
    return {
        {PodcastIndexChannelPage::tr("Titel"), RecordColumnKind::Text, {}, QStringLiteral("Title")},
        {PodcastIndexChannelPage::tr("Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Url")},
        {PodcastIndexChannelPage::tr("Datum"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("PubDate")},
        {PodcastIndexChannelPage::tr("Größe (Bytes)"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("Length")},
        {PodcastIndexChannelPage::tr("MIME-Typ"),
         RecordColumnKind::Choice,
         {QStringLiteral("audio/mpeg"), QStringLiteral("audio/mp4"), QStringLiteral("video/mp4")},
         QStringLiteral("Type")},
        {PodcastIndexChannelPage::tr("Staffel"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("Season")},
    };
}

// Address first, then text, in step with the two Funding members bound in ShowFeed.
QList<RecordColumn> fundingColumns()
{
    return {
        {PodcastIndexChannelPage::tr("Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Url")},
        {PodcastIndexChannelPage::tr("Text"), RecordColumnKind::Text, {}, QStringLiteral("Text")},
    };
}

// The three columns follow the order GUID, address, title in which ShowFeed binds the RemoteItem
// members.
QList<RecordColumn> podrollColumns()
{
    return {
        {PodcastIndexChannelPage::tr("Podcast-GUID"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("FeedGuid")},
        {PodcastIndexChannelPage::tr("Feed-Adresse"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("FeedUrl")},
        {PodcastIndexChannelPage::tr("Titel"), RecordColumnKind::Text, {}, QStringLiteral("Title")},
    };
}

// The empty first entry lets a channel have no medium.
QStringList mediums()
{
    QStringList values{QString()};
    for (std::string_view medium : castrel::PodcastMedia())
        values << QString::fromLatin1(medium.data(), static_cast<qsizetype>(medium.size()));
    return values;
}

} // namespace

// Returns a function instead of a pointer, because the bindings are made before there is a feed
// and stay when another one is shown. For PodcastLocation and Geo it yields the address of
// m_feed->PodcastLocation.Geo at the time of the call, and null while no feed is set.
template <class Part>
TextMember PodcastIndexChannelPage::feedText(Part castrel::TFeed::*part, std::string Part::*field)
{
    return [this, part, field]() -> std::string * {
        return m_feed ? &((m_feed->*part).*field) : nullptr;
    };
}

PodcastIndexChannelPage::PodcastIndexChannelPage(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::PodcastIndexChannelPage>())
{
    // Has to come first: the steps below fill, connect and search the controls it creates.
    m_ui->setupUi(this);
    m_ui->cbPodcastLocationRel->addItems(PodcastIndexColumns::locationRels());
    m_ui->cbPodcastMedium->addItems(mediums());
    m_ui->cbPodcastValueType->addItems(PodcastIndexColumns::valueTypes());
    m_ui->cbPodcastValueMethod->addItems(PodcastIndexColumns::valueMethods());
    setupTables();
    setupBindings();
    PodcastIndexColumns::alignLabels(this);
    // Without a feed the bindings have no target, so the page stays disabled until ShowFeed.
    setEnabled(false);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
PodcastIndexChannelPage::~PodcastIndexChannelPage() = default;

void PodcastIndexChannelPage::setupTables()
{
    m_ui->tblPodcastPersons->setColumns(PodcastIndexColumns::persons());
    m_ui->tblPodcastTrailers->setColumns(trailerColumns());
    m_ui->tblPodcastFundings->setColumns(fundingColumns());
    m_ui->tblPodcastValueRecipients->setColumns(PodcastIndexColumns::recipients());
    m_ui->tblPodcastValueRecipients->setSumColumn(PodcastIndexColumns::RecipientSplit,
                                                  PodcastIndexColumns::RecipientFee);
    m_ui->tblPodcastPodroll->setColumns(podrollColumns());
    m_ui->tblPodcastTxts->setColumns(PodcastIndexColumns::txts());
    // Finds the tables by type, so a RecordTable added to the form reports its edits without a
    // further line here. It still needs its columns above, its binding in ShowFeed and its
    // captions in retranslateTables.
    for (RecordTable *table : findChildren<RecordTable *>())
        connect(table, &RecordTable::edited, this, &PodcastIndexChannelPage::edited);
}

void PodcastIndexChannelPage::setupBindings()
{
    // The page is the parent and deletes the bindings with itself.
    m_bindings = new TextBindings(this);
    TextBindings &b = *m_bindings;
    using castrel::TFeed;
    b.addLine(m_ui->editPodcastLocationName, feedText(&TFeed::PodcastLocation, &Location::Name));
    b.addLine(m_ui->editPodcastLocationGeo, feedText(&TFeed::PodcastLocation, &Location::Geo));
    b.addLine(m_ui->editPodcastLocationOsm, feedText(&TFeed::PodcastLocation, &Location::Osm));
    b.addLine(m_ui->editPodcastLocationCountry,
              feedText(&TFeed::PodcastLocation, &Location::Country));
    b.addCombo(m_ui->cbPodcastLocationRel, feedText(&TFeed::PodcastLocation, &Location::Rel));
    b.addLine(m_ui->editPodcastLicenseName, feedText(&TFeed::PodcastLicense, &License::Name));
    b.addLine(m_ui->editPodcastLicenseURL, feedText(&TFeed::PodcastLicense, &License::Url));
    // The medium is a string directly in the feed and not in one of its parts, so feedText does
    // not fit and the null check is written out.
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
    // The check box is bound to a string like the text lines, since the model keeps this flag as
    // text.
    b.addFlag(m_ui->chbPodcastUpdateFrequencyComplete,
              feedText(&TFeed::PodcastUpdateFrequency, &UpdateFrequency::Complete));
    b.addLine(m_ui->editPodcastPublisherFeedGuid,
              feedText(&TFeed::PodcastPublisher, &RemoteItem::FeedGuid));
    b.addLine(m_ui->editPodcastPublisherFeedURL,
              feedText(&TFeed::PodcastPublisher, &RemoteItem::FeedUrl));
    connect(m_bindings, &TextBindings::edited, this, &PodcastIndexChannelPage::edited);
    // textEdited comes from the user's typing and not from setText, so showing a feed does not
    // touch its publisher. The slot reads the model, not the controls: the bindings must have
    // stored the new text by then, and as Qt calls slots in the order of connection, these
    // connections belong after them.
    for (QLineEdit *edit : {m_ui->editPodcastPublisherFeedGuid, m_ui->editPodcastPublisherFeedURL})
        connect(edit, &QLineEdit::textEdited, this, &PodcastIndexChannelPage::markPublisherMedium);
}

void PodcastIndexChannelPage::markPublisherMedium()
{
    // A publisher is named by a remote item of the medium "publisher"; apps skip any other.
    if (!m_feed)
        return;
    RemoteItem &publisher = m_feed->PodcastPublisher;
    // Either the GUID or the address is enough to name a publisher.
    const bool named = !publisher.FeedGuid.empty() || !publisher.FeedUrl.empty();
    // Fills in a missing medium but leaves a different one from the feed alone. Typing a GUID into
    // an empty publisher sets "publisher", and deleting it again clears the medium, so no leftover
    // remains. If the item still has an item GUID or a title, the medium stays, because the item
    // is not empty.
    if (named && publisher.Medium.empty())
        publisher.Medium = "publisher";
    else if (!named && publisher.Medium == "publisher" && publisher.ItemGuid.empty() &&
             publisher.Title.empty() && publisher.TextTitle.empty())
        publisher.Medium.clear();
}

void PodcastIndexChannelPage::ShowFeed(castrel::TFeed &feed)
{
    // Must be set before m_bindings->show(), which would otherwise get null for its targets.
    m_feed = &feed;
    setEnabled(true);
    m_bindings->show();
    m_ui->tblPodcastPersons->bind(feed.PodcastPersons, PodcastIndexColumns::personMembers());
    // Same order as in trailerColumns().
    m_ui->tblPodcastTrailers->bind(feed.PodcastTrailers,
                                   {&Trailer::Title, &Trailer::Url, &Trailer::PubDate,
                                    &Trailer::Length, &Trailer::Type, &Trailer::Season});
    m_ui->tblPodcastFundings->bind(feed.PodcastFundings, {&Funding::Url, &Funding::Text});
    m_ui->tblPodcastValueRecipients->bind(feed.PodcastValue.Recipients,
                                          PodcastIndexColumns::recipientMembers());
    m_ui->tblPodcastPodroll->bind(
        feed.PodcastPodroll, {&RemoteItem::FeedGuid, &RemoteItem::FeedUrl, &RemoteItem::Title});
    m_ui->tblPodcastTxts->bind(feed.PodcastTxts, PodcastIndexColumns::txtMembers());
}

// Text in an open cell editor has not reached the model yet; call this before saving or otherwise
// reading the feed.
void PodcastIndexChannelPage::CommitEdits()
{
    for (RecordTable *table : findChildren<RecordTable *>())
        table->commitEdit();
}

QList<QWidget *> PodcastIndexChannelPage::helpFields() const
{
    QList<QWidget *> fields;
    // Picks the controls by the prefix of their object name, so one renamed in the form without
    // "edit", "cb" or "chb" drops out. "chb" needs its own test, as it does not begin with "cb".
    // Inner widgets of the controls, which have other names, are passed over.
    for (QWidget *w : m_ui->scrollPodcastIndexContents->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("edit")) || name.startsWith(QLatin1String("cb")) ||
            name.startsWith(QLatin1String("chb")))
            fields << w;
    }
    // Hands out the table inside each RecordTable, not the RecordTable itself.
    for (RecordTable *table : findChildren<RecordTable *>())
        fields << table->table();
    return fields;
}

void PodcastIndexChannelPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Covers the texts from the form. The table captions are set in code and need their own
        // step, and the labels are aligned last, when their new texts are in place.
        m_ui->retranslateUi(this);
        retranslateTables();
        PodcastIndexColumns::alignLabels(this);
    }
    QWidget::changeEvent(event);
}

// Passes on the captions alone, so the tables need not be bound to the feed again.
void PodcastIndexChannelPage::retranslateTables()
{
    m_ui->tblPodcastPersons->setCaptions(
        PodcastIndexColumns::captions(PodcastIndexColumns::persons()));
    m_ui->tblPodcastTrailers->setCaptions(PodcastIndexColumns::captions(trailerColumns()));
    m_ui->tblPodcastFundings->setCaptions(PodcastIndexColumns::captions(fundingColumns()));
    m_ui->tblPodcastValueRecipients->setCaptions(
        PodcastIndexColumns::captions(PodcastIndexColumns::recipients()));
    m_ui->tblPodcastPodroll->setCaptions(PodcastIndexColumns::captions(podrollColumns()));
    m_ui->tblPodcastTxts->setCaptions(PodcastIndexColumns::captions(PodcastIndexColumns::txts()));
}
