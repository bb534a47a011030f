/*
 * Edits the Podcast Index fields of one entry on a private copy, m_item. Load fills the copy,
 * keeps a second one in m_loaded for comparison and ties the tables and text controls to the
 * members of m_item; Store copies the fields back into an entry. CommitEdits belongs before Store
 * and IsModified, as both look at m_item alone. The sources table and the integrity controls
 * depend on the current row of the files table, and showEnclosure points them at that file
 * whenever the row changes.
 */
#include "podcast_index_entry_page.h"

#include "ui_entry_podcast_index_page.h"

#include "podcast_index_columns.h"

#include <QEvent>
#include <QPushButton>

using castrel::TFeedItem;
using namespace castrel::podcastindex;

namespace {

/// The fields this page edits, copied between entries.
void copyFields(const TFeedItem &from, TFeedItem &to)
{
    // These ten fields must be the same ten that sameFields compares. One copied here but not
    // compared there would be stored, yet a change to it alone would leave IsModified false.
    to.PodcastPersons = from.PodcastPersons;
    to.PodcastLocation = from.PodcastLocation;
    to.PodcastSeasonName = from.PodcastSeasonName;
    to.PodcastEpisodeDisplay = from.PodcastEpisodeDisplay;
    to.PodcastSoundbites = from.PodcastSoundbites;
    to.PodcastTranscripts = from.PodcastTranscripts;
    to.PodcastAlternateEnclosures = from.PodcastAlternateEnclosures;
    to.PodcastValue = from.PodcastValue;
    to.PodcastLicense = from.PodcastLicense;
    to.PodcastTxts = from.PodcastTxts;
}

// Compares the fields of copyFields and ignores the rest of the entry.
bool sameFields(const TFeedItem &a, const TFeedItem &b)
{
    return a.PodcastPersons == b.PodcastPersons && a.PodcastLocation == b.PodcastLocation &&
           a.PodcastSeasonName == b.PodcastSeasonName &&
           a.PodcastEpisodeDisplay == b.PodcastEpisodeDisplay &&
           a.PodcastSoundbites == b.PodcastSoundbites &&
           a.PodcastTranscripts == b.PodcastTranscripts &&
           a.PodcastAlternateEnclosures == b.PodcastAlternateEnclosures &&
           a.PodcastValue == b.PodcastValue && a.PodcastLicense == b.PodcastLicense &&
           a.PodcastTxts == b.PodcastTxts;
}

// The order must match the members bound in Load: StartTime, Duration, Title. The list is built at
// each call, so tr gives the current language both in setupTables and in retranslateTables.
QList<RecordColumn> soundbiteColumns()
{
    return {
        {PodcastIndexEpisodePage::tr("Beginn (Sekunden)"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("StartTime")},
        {PodcastIndexEpisodePage::tr("Dauer (Sekunden)"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("Duration")},
        {PodcastIndexEpisodePage::tr("Titel"), RecordColumnKind::Text, {}, QStringLiteral("Title")},
    };
}

// Matches the Transcript members bound in Load: Url, Type, Language, Rel.
QList<RecordColumn> transcriptColumns()
{
    return {
        {PodcastIndexEpisodePage::tr("Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Url")},
        {PodcastIndexEpisodePage::tr("MIME-Typ"),
         RecordColumnKind::Choice,
         {QStringLiteral("text/vtt"), QStringLiteral("application/x-subrip"),
          QStringLiteral("application/json"), QStringLiteral("text/html"),
          QStringLiteral("text/plain")},
         QStringLiteral("Type")},
        {PodcastIndexEpisodePage::tr("Sprache"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("Language")},
        {PodcastIndexEpisodePage::tr("Bezug"),
         RecordColumnKind::Choice,
         {QString(), QStringLiteral("captions")},
         QStringLiteral("Rel")},
    };
}

// Nine columns for the nine members bound in Load; "Höhe", at index 3, edits Height. A file's
// Sources and Hash are not columns, since they have a table and controls of their own.
QList<RecordColumn> enclosureColumns()
{
    return {
        {PodcastIndexEpisodePage::tr("MIME-Typ"),
         RecordColumnKind::Choice,
         {QStringLiteral("audio/mpeg"), QStringLiteral("audio/opus"), QStringLiteral("audio/aac"),
          QStringLiteral("video/mp4"), QStringLiteral("application/x-mpegURL")},
         QStringLiteral("Type")},
        {PodcastIndexEpisodePage::tr("Größe (Bytes)"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("Length")},
        {PodcastIndexEpisodePage::tr("Bitrate"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("Bitrate")},
        {PodcastIndexEpisodePage::tr("Höhe"),
         RecordColumnKind::Number,
         {},
         QStringLiteral("Height")},
        {PodcastIndexEpisodePage::tr("Sprache"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("Lang")},
        {PodcastIndexEpisodePage::tr("Titel"), RecordColumnKind::Text, {}, QStringLiteral("Title")},
        {PodcastIndexEpisodePage::tr("Bezug"), RecordColumnKind::Text, {}, QStringLiteral("Rel")},
        {PodcastIndexEpisodePage::tr("Codecs"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("Codecs")},
        {PodcastIndexEpisodePage::tr("Standard"),
         RecordColumnKind::Flag,
         {},
         QStringLiteral("Default")},
    };
}

// Matches the pair bound in showEnclosure: Uri, ContentType.
QList<RecordColumn> sourceColumns()
{
    return {
        {PodcastIndexEpisodePage::tr("Adresse"), RecordColumnKind::Text, {}, QStringLiteral("Uri")},
        {PodcastIndexEpisodePage::tr("MIME-Typ"),
         RecordColumnKind::Text,
         {},
         QStringLiteral("ContentType")},
    };
}

} // namespace

// Gives a function that works out the address at each call instead of storing it. For
// PodcastLocation and Location::Geo it returns &m_item.PodcastLocation.Geo. The result is never
// null, unlike that of the functions for the integrity controls.
template <class Part>
TextMember PodcastIndexEpisodePage::itemText(Part TFeedItem::*part, std::string Part::*field)
{
    return [this, part, field]() -> std::string * { return &((m_item.*part).*field); };
}

// The order matters: setupUi creates the controls, the tables and bindings are set up on them, and
// Load needs both.
PodcastIndexEpisodePage::PodcastIndexEpisodePage(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::PodcastIndexEpisodePage>())
{
    m_ui->setupUi(this);
    // The combo boxes are filled before setupBindings ties them to the entry, so filling them
    // cannot pass for an edit.
    m_ui->cbPodcastLocationRel->addItems(PodcastIndexColumns::locationRels());
    m_ui->cbPodcastValueType->addItems(PodcastIndexColumns::valueTypes());
    m_ui->cbPodcastValueMethod->addItems(PodcastIndexColumns::valueMethods());
    m_ui->cbPodcastIntegrityType->addItems(
        {QString(), QStringLiteral("sri"), QStringLiteral("pgp-signature")});
    setupTables();
    setupBindings();
    connect(m_ui->btnAttachTranscript, &QPushButton::clicked, this,
            &PodcastIndexEpisodePage::attachTranscriptRequested);
    PodcastIndexColumns::alignLabels(this);
    // Starts with an empty entry, so that the controls are bound to m_item before a caller loads a
    // real one.
    Load(TFeedItem());
}

// Defaulted here because deleting m_ui needs the complete Ui class, which this file includes.
PodcastIndexEpisodePage::~PodcastIndexEpisodePage() = default;

void PodcastIndexEpisodePage::setupTables()
{
    m_ui->tblPodcastPersons->setColumns(PodcastIndexColumns::persons());
    m_ui->tblPodcastSoundbites->setColumns(soundbiteColumns());
    m_ui->tblPodcastTranscripts->setColumns(transcriptColumns());
    m_ui->tblPodcastAlternateEnclosures->setColumns(enclosureColumns());
    m_ui->tblPodcastAlternateEnclosureSources->setColumns(sourceColumns());
    m_ui->tblPodcastValueRecipients->setColumns(PodcastIndexColumns::recipients());
    // Both arguments are column indexes into recipients(), 3 and 4.
    m_ui->tblPodcastValueRecipients->setSumColumn(PodcastIndexColumns::RecipientSplit,
                                                  PodcastIndexColumns::RecipientFee);
    m_ui->tblPodcastTxts->setColumns(PodcastIndexColumns::txts());
    // Goes over the tables found in the form, so a table added there reports its edits without a
    // further line here.
    for (RecordTable *table : findChildren<RecordTable *>())
        connect(table, &RecordTable::edited, this, &PodcastIndexEpisodePage::changed);
    // Adding, removing or moving files moves them in memory: the sources follow.
    connect(m_ui->tblPodcastAlternateEnclosures, &RecordTable::currentRowChanged, this,
            &PodcastIndexEpisodePage::showEnclosure);
}

// Uses two groups of bindings, because the integrity controls must be shown anew at each change of
// file, while the others follow the entry as a whole. Both groups are children of the page, which
// deletes them.
void PodcastIndexEpisodePage::setupBindings()
{
    m_bindings = new TextBindings(this);
    TextBindings &b = *m_bindings;
    b.addLine(m_ui->editPodcastLocationName,
              itemText(&TFeedItem::PodcastLocation, &Location::Name));
    b.addLine(m_ui->editPodcastLocationGeo, itemText(&TFeedItem::PodcastLocation, &Location::Geo));
    b.addLine(m_ui->editPodcastLocationOsm, itemText(&TFeedItem::PodcastLocation, &Location::Osm));
    b.addLine(m_ui->editPodcastLocationCountry,
              itemText(&TFeedItem::PodcastLocation, &Location::Country));
    b.addCombo(m_ui->cbPodcastLocationRel, itemText(&TFeedItem::PodcastLocation, &Location::Rel));
    b.addLine(m_ui->editPodcastSeasonName, [this] { return &m_item.PodcastSeasonName; });
    b.addLine(m_ui->editPodcastEpisodeDisplay, [this] { return &m_item.PodcastEpisodeDisplay; });
    b.addCombo(m_ui->cbPodcastValueType, itemText(&TFeedItem::PodcastValue, &Value::Type));
    b.addCombo(m_ui->cbPodcastValueMethod, itemText(&TFeedItem::PodcastValue, &Value::Method));
    b.addLine(m_ui->editPodcastValueSuggested,
              itemText(&TFeedItem::PodcastValue, &Value::Suggested));
    b.addLine(m_ui->editPodcastLicenseName, itemText(&TFeedItem::PodcastLicense, &License::Name));
    b.addLine(m_ui->editPodcastLicenseURL, itemText(&TFeedItem::PodcastLicense, &License::Url));
    connect(m_bindings, &TextBindings::edited, this, &PodcastIndexEpisodePage::changed);

    m_enclosureBindings = new TextBindings(this);
    m_enclosureBindings->addCombo(m_ui->cbPodcastIntegrityType, [this]() -> std::string * {
        // The file is looked up at each call: a pointer kept from earlier would dangle once the
        // vector of files moves its elements. Null tells the binding that no file is current.
        AlternateEnclosure *enclosure = currentEnclosure();
        return enclosure ? &enclosure->Hash.Type : nullptr;
    });
    m_enclosureBindings->addLine(m_ui->editPodcastIntegrityValue, [this]() -> std::string * {
        AlternateEnclosure *enclosure = currentEnclosure();
        return enclosure ? &enclosure->Hash.Value : nullptr;
    });
    connect(m_enclosureBindings, &TextBindings::edited, this, &PodcastIndexEpisodePage::changed);
}

void PodcastIndexEpisodePage::Load(const TFeedItem &item)
{
    // Starting from a fresh entry leaves nothing of the previous one behind; fields outside this
    // page keep their defaults.
    m_item = TFeedItem();
    copyFields(item, m_item);
    // Taken before the controls are shown, so that IsModified compares with exactly what came in.
    m_loaded = m_item;
    m_bindings->show();
    // The tables are bound to m_item, not to the entry passed in, which therefore need not outlive
    // this call.
    m_ui->tblPodcastPersons->bind(m_item.PodcastPersons, PodcastIndexColumns::personMembers());
    m_ui->tblPodcastSoundbites->bind(
        m_item.PodcastSoundbites, {&Soundbite::StartTime, &Soundbite::Duration, &Soundbite::Title});
    m_ui->tblPodcastTranscripts->bind(
        m_item.PodcastTranscripts,
        {&Transcript::Url, &Transcript::Type, &Transcript::Language, &Transcript::Rel});
    m_ui->tblPodcastAlternateEnclosures->bind(
        m_item.PodcastAlternateEnclosures,
        {&AlternateEnclosure::Type, &AlternateEnclosure::Length, &AlternateEnclosure::Bitrate,
         &AlternateEnclosure::Height, &AlternateEnclosure::Lang, &AlternateEnclosure::Title,
         &AlternateEnclosure::Rel, &AlternateEnclosure::Codecs, &AlternateEnclosure::Default});
    m_ui->tblPodcastValueRecipients->bind(m_item.PodcastValue.Recipients,
                                          PodcastIndexColumns::recipientMembers());
    m_ui->tblPodcastTxts->bind(m_item.PodcastTxts, PodcastIndexColumns::txtMembers());
    if (!m_item.PodcastAlternateEnclosures.empty())
        m_ui->tblPodcastAlternateEnclosures->setCurrentRow(0);
    // Called outright, because without files no row is set above, and the sources table must still
    // let go of the previous entry's file.
    showEnclosure(m_ui->tblPodcastAlternateEnclosures->currentRow());
}

// Overwrites the ten fields of this page and leaves the entry's others as they are. m_loaded stays
// as it was, so IsModified does not turn false through storing.
void PodcastIndexEpisodePage::Store(TFeedItem &item) const
{
    copyFields(m_item, item);
}

// Has the tables take over what is still being typed in a cell.
void PodcastIndexEpisodePage::CommitEdits()
{
    for (RecordTable *table : findChildren<RecordTable *>())
        table->commitEdit();
}

// Compares contents and not events: a season name changed and then changed back counts as
// unmodified.
bool PodcastIndexEpisodePage::IsModified() const
{
    return !sameFields(m_item, m_loaded);
}

void PodcastIndexEpisodePage::AddTranscript(const Transcript &transcript)
{
    m_item.PodcastTranscripts.push_back(transcript);
    // The record was added behind the table's back, so the table has to read its rows again before
    // the new one can be selected. With three transcripts the new row is 2.
    m_ui->tblPodcastTranscripts->reload();
    m_ui->tblPodcastTranscripts->setCurrentRow(static_cast<int>(m_item.PodcastTranscripts.size()) -
                                               1);
    // The record did not come from an edit in a table, so the page reports the change itself.
    emit changed();
}

// The pointer leads into the vector and holds only until files are added, removed or moved; use it
// at once.
AlternateEnclosure *PodcastIndexEpisodePage::currentEnclosure()
{
    const int row = m_ui->tblPodcastAlternateEnclosures->currentRow();
    // A negative row means that no file is current. The upper bound covers a table row that the
    // vector does not have.
    if (row < 0 || row >= static_cast<int>(m_item.PodcastAlternateEnclosures.size()))
        return nullptr;
    return &m_item.PodcastAlternateEnclosures[static_cast<std::size_t>(row)];
}

// Ignores the row it is handed and asks the files table through currentEnclosure, so Load and the
// signal take the same path.
void PodcastIndexEpisodePage::showEnclosure(int)
{
    AlternateEnclosure *enclosure = currentEnclosure();
    if (enclosure)
        m_ui->tblPodcastAlternateEnclosureSources->bind(enclosure->Sources,
                                                        {&Source::Uri, &Source::ContentType});
    else
        m_ui->tblPodcastAlternateEnclosureSources->setRows(nullptr);
    // Needed without a file too: the functions then return null, and the integrity controls must
    // not go on showing the previous file's values.
    m_enclosureBindings->show();
}

void PodcastIndexEpisodePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi renews the texts of the form, but the column captions are set in code and
        // need retranslateTables. The labels are aligned last, when their new widths are known.
        m_ui->retranslateUi(this);
        retranslateTables();
        PodcastIndexColumns::alignLabels(this);
    }
    QWidget::changeEvent(event);
}

// Builds the same column lists as setupTables and passes on just their captions, so a table has to
// get its list from the same function in both places.
void PodcastIndexEpisodePage::retranslateTables()
{
    using C = PodcastIndexColumns;
    m_ui->tblPodcastPersons->setCaptions(C::captions(C::persons()));
    m_ui->tblPodcastSoundbites->setCaptions(C::captions(soundbiteColumns()));
    m_ui->tblPodcastTranscripts->setCaptions(C::captions(transcriptColumns()));
    m_ui->tblPodcastAlternateEnclosures->setCaptions(C::captions(enclosureColumns()));
    m_ui->tblPodcastAlternateEnclosureSources->setCaptions(C::captions(sourceColumns()));
    m_ui->tblPodcastValueRecipients->setCaptions(C::captions(C::recipients()));
    m_ui->tblPodcastTxts->setCaptions(C::captions(C::txts()));
}
