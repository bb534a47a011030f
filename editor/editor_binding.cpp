// The channel's controls bound to the feed model, and the commands that fill them.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/app_info.h"
#include "base/field_binder.h"
#include "base/model_dates.h"
#include "base/model_text.h"
#include "entry_list_model.h"
#include "model/feed_fields.h"
#include "model/feed_parser.h"
#include "podcast_category_chooser.h"

#include "base/input_filters.h"
#include "base/message_box.h"
#include "model/podcast_guid.h"

#include <QDateTime>

using castrel::TFeed;
using castrel::TFeedType;

namespace {

// A language code with its German name. The name is the untranslated source text; LanguageName
// translates it at each lookup, so the result follows the translation installed at that moment.
struct LanguageEntry
{
    const char *code;
    const char *name;
};

// QT_TRANSLATE_NOOP merely marks a name for the translation tools and leaves it as written. Its
// context, "TfrmEditor", has to match the one LanguageName passes to translate, or the lookup
// finds no translation and gives back the German text.
const LanguageEntry kLanguages[] = {
    {"de-de", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Deutschland")},
    {"de-ch", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Schweiz")},
    {"de-at", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Österreich")},
    {"de", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Allgemein")},
    {"en", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Weltweit")},
    {"en-us", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - USA")},
    {"en-ca", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Kanada")},
    {"en-gb", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Großbritanien")},
    {"en-au", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Australien")},
    {"es-es", QT_TRANSLATE_NOOP("TfrmEditor", "Spanisch - Spanien")},
    {"fr-fr", QT_TRANSLATE_NOOP("TfrmEditor", "Französisch - Frankreich")},
    {"fr-ca", QT_TRANSLATE_NOOP("TfrmEditor", "Französisch - Kanada")},
    {"fr-be", QT_TRANSLATE_NOOP("TfrmEditor", "Französisch - Belgien")},
};

} // namespace

// Compares the whole code without regard to case and does not fall back to the part before the
// hyphen: "DE-AT" finds the Austrian entry, while "fr" gives an empty string because the table
// lists French by country only.
QString TfrmEditor::LanguageName(const QString &code)
{
    for (const LanguageEntry &entry : kLanguages) {
        if (QString::compare(code, QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("TfrmEditor", entry.name);
    }
    return {};
}

// A code that is not in the table empties the label, so no name of an earlier language stays
// beside it.
void TfrmEditor::cbFeedLanguageChange(const QString &text)
{
    m_ui->lblLanguageInfo->setText(LanguageName(text));
}

// Most of the hand-written bindings pass a field name, its controls, a function that fills the
// controls from the model and one that writes them back. They cover fields that need more than a
// plain copy; the rest come from the ChannelFields table at the end. It has to run before
// ShowFeed, which uses m_binder without a check.
void TfrmEditor::bindFields()
{
    m_binder = new FieldBinder(this);
    // Asks feed() anew on each call instead of keeping a reference from the time of binding.
    const auto record = [this]() -> TFeed & { return feed(); };

    m_binder->add({QStringLiteral("pubDate"),
                   {m_ui->dtpDate, m_ui->dtpTime, m_ui->chbDate},
                   [this] {
                       const TFeed &f = feed();
                       // A pubDate of 0 means the feed has no date. The box is then unticked and
                       // the pickers start at the current time, which is not stored as long as the
                       // box stays unticked.
                       const QDateTime date = f.pubDate != 0 ? ModelDateToQDateTime(f.pubDate)
                                                             : QDateTime::currentDateTime();
                       m_ui->chbDate->setChecked(f.pubDate != 0);
                       ShowUnreadDate(m_ui->chbDate, f.KeptParts, "channel/pubDate");
                       m_ui->dtpDate->setDate(date.date());
                       m_ui->dtpTime->setTime(date.time());
                   },
                   [this] {
                       // Only a full tick takes the date from the pickers. An unticked box and a
                       // partly ticked one both store 0, whatever the pickers show.
                       TFeed &f = feed();
                       f.pubDate =
                           m_ui->chbDate->checkState() == Qt::Checked
                               ? ModelDateFromPickers(m_ui->dtpDate->date(), m_ui->dtpTime->time())
                               : 0;
                       ApplyUnreadDate(m_ui->chbDate, f.KeptParts, "channel/pubDate");
                   },
                   false});
    m_binder->add(
        {QStringLiteral("Language"),
         {m_ui->cbFeedLanguage},
         [this] {
             const QString language = QString::fromStdString(feed().Language);
             // The search respects case, so a file's "de-DE" does not match a listed "de-de" and
             // gets an item of its own. Without that item, a combo box that is not editable would
             // ignore setCurrentText and go on showing another language.
             if (m_ui->cbFeedLanguage->findText(language,
                                                Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                 m_ui->cbFeedLanguage->addItem(language);
             m_ui->cbFeedLanguage->setCurrentText(language);
             // Called directly because the combo box signals no change when the new text equals
             // the old one.
             cbFeedLanguageChange(m_ui->cbFeedLanguage->currentText());
         },
         [this] { feed().Language = m_ui->cbFeedLanguage->currentText().toStdString(); }});
    // One category per line. Writing rebuilds the whole list and gives a line without an equals
    // sign one at its end: "News" is stored as "News=", while "News=x" stays as it is.
    m_binder->add({QStringLiteral("Category"),
                   {m_ui->memoFeedCategories},
                   [this] {
                       QStringList categories;
                       for (const std::string &c : feed().Category)
                           categories << QString::fromStdString(c);
                       m_ui->memoFeedCategories->setPlainText(categories.join(QLatin1Char('\n')));
                   },
                   [this] {
                       TFeed &f = feed();
                       f.Category.clear();
                       for (const QString &line :
                            memoLines(m_ui->memoFeedCategories->toPlainText()))
                           f.Category.push_back(
                               (line.contains(QLatin1Char('=')) ? line : line + QLatin1Char('='))
                                   .toStdString());
                   },
                   false});
    // Row k of the list stands for bit k of SkipDays, so the list needs its seven rows, in the
    // order of the bits, before the binding is used. Writing clears all bits first, so that an
    // unticked day is dropped.
    m_binder->add({QStringLiteral("SkipDays"),
                   {m_ui->clbFeedSkipDays},
                   [this] {
                       for (int k = 0; k < 7; ++k)
                           m_ui->clbFeedSkipDays->item(k)->setCheckState(
                               feed().SkipDays.test(static_cast<std::size_t>(k)) ? Qt::Checked
                                                                                 : Qt::Unchecked);
                   },
                   [this] {
                       TFeed &f = feed();
                       f.SkipDays.reset();
                       for (int k = 0; k < 7; ++k)
                           if (m_ui->clbFeedSkipDays->item(k)->checkState() == Qt::Checked)
                               f.SkipDays.set(static_cast<std::size_t>(k));
                   }});
    // Works like SkipDays with 24 rows: row 0 is bit 0 and row 23 is bit 23.
    m_binder->add({QStringLiteral("SkipHours"),
                   {m_ui->clbFeedSkipHours},
                   [this] {
                       for (int k = 0; k < 24; ++k)
                           m_ui->clbFeedSkipHours->item(k)->setCheckState(
                               feed().SkipHours.test(static_cast<std::size_t>(k)) ? Qt::Checked
                                                                                  : Qt::Unchecked);
                   },
                   [this] {
                       TFeed &f = feed();
                       f.SkipHours.reset();
                       for (int k = 0; k < 24; ++k)
                           if (m_ui->clbFeedSkipHours->item(k)->checkState() == Qt::Checked)
                               f.SkipHours.set(static_cast<std::size_t>(k));
                   }});
    // The podcast's fields are the form's only in a podcast; a feed of another type keeps
    // whatever the file brought.
    const bool podcast = m_document.parser().Count() > m_tag && isPodcast();
    // The type is read once, during this call, and only if the parser holds the slot: tag 0 needs
    // a count of at least 1. A feed that turns into a podcast later gets no podcast bindings from
    // this run.
    if (podcast) {
        m_binder->add({QStringLiteral("PodcastCategory"),
                       {m_ui->cbPodcastCategory},
                       [this] {
                           m_categories->SetCategories(
                               QString::fromStdString(feed().PodcastCategory),
                               QString::fromStdString(feed().PodcastSubCategory));
                       },
                       [this] {
                           // Stores both values, since choosing another category also changes the
                           // list of subcategories. Writing the category alone could leave the old
                           // subcategory beside the new category.
                           feed().PodcastCategory = m_categories->Category().toStdString();
                           feed().PodcastSubCategory = m_categories->SubCategory().toStdString();
                       }});
        // Shown together with the category, whose choice fills its list.
        m_binder->add(
            {QStringLiteral("PodcastSubCategory"),
             {m_ui->cbPodcastSubCategory},
             [] {},
             [this] { feed().PodcastSubCategory = m_categories->SubCategory().toStdString(); }});
        m_binder->add({QStringLiteral("PodcastType"),
                       {m_ui->cbPodcastType},
                       [this] {
                           // A value Apple does not define is shown as written and kept.
                           const QString type = QString::fromStdString(feed().PodcastType);
                           // Looks for the item's data, not its caption, so the stored value does
                           // not depend on the language of the captions. With two items and an
                           // unknown value, findData gives -1, the value is appended as the third
                           // item and index 2 is selected.
                           int typeIndex = m_ui->cbPodcastType->findData(type);
                           if (typeIndex < 0) {
                               m_ui->cbPodcastType->addItem(type, type);
                               typeIndex = m_ui->cbPodcastType->count() - 1;
                           }
                           m_ui->cbPodcastType->setCurrentIndex(typeIndex);
                       },
                       [this] {
                           feed().PodcastType =
                               m_ui->cbPodcastType->currentData().toString().toStdString();
                       }});
    }
    // The filter goes by the start of the name, case included. A podcast field added to the table
    // under a name without "Podcast" in front would therefore pass for other feed types too.
    m_binder->addTable<TFeed>(
        this, castrel::ChannelFields(), record, [podcast](const castrel::FeedField<TFeed> &row) {
            return podcast || !std::string_view(row.name).starts_with("Podcast");
        });
    // startTrackingChanges leaves out the bound controls, so their edits reach the modified flag
    // through this connection. markModified ignores them while the texts are being retranslated.
    connect(m_binder, &FieldBinder::edited, this, &TfrmEditor::markModified);
}

// Tracking starts last, once every control is filled; connected earlier, the filling itself would
// count as an edit.
void TfrmEditor::ShowFeed()
{
    FillEntryList();
    m_binder->show();
    if (feed().FeedType == TFeedType::xtPodcast)
        m_ui->PodcastIndexPage->ShowFeed(feed());
    startTrackingChanges();
}

// The order matters: open cells and pending edits go into the model before anyone reads it. The
// generator is overwritten every time, even if the file named another program.
void TfrmEditor::StoreFeedProperties()
{
    // An open cell of a record table holds its value until it is committed.
    m_ui->PodcastIndexPage->CommitEdits();
    if (m_binder)
        m_binder->flush();
    feed().Generator = AppInfo::generator().toStdString();
}

// Reads the clock once for both pickers. Two readings around midnight could pair the old date with
// a time of the new day.
void TfrmEditor::btnDateNowClick()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_ui->dtpDate->setDate(now.date());
    m_ui->dtpTime->setTime(now.time());
}

// The GUID is computed from the address in the field as it reads now, stored or not. With no
// result the user is told to enter the address, and the GUID field stays untouched.
void TfrmEditor::btnCreatePodcastGUIDClick()
{
    const QString feedUrl = m_ui->editFeedURL->text();
    const QString guid =
        QString::fromStdString(castrel::PodcastGuidForFeedUrl(feedUrl.toStdString()));
    if (guid.isEmpty()) {
        MessageBox::information(this, tr("Die Podcast-GUID wird aus der Adresse des Feeds "
                                         "berechnet. Geben Sie diese bitte zuerst unter "
                                         "\"Feed-Eigenschaften\" als Feed-Adresse an."));
        return;
    }
    // Asks only if a different GUID would be lost; an empty field or the same GUID goes through
    // without a question. The comparison respects case, so the same GUID in capitals counts as
    // different. Any answer but Yes keeps the old one.
    const QString current = m_ui->editPodcastGUID->text().trimmed();
    // Apps know a show by its GUID: replacing a published one splits the show in two.
    if (!current.isEmpty() && current != guid &&
        MessageBox::question(this,
                             tr("Die Podcast-GUID \"%1\" ersetzen? Eine veröffentlichte GUID "
                                "sollte sich nie ändern, auch nicht bei einem Umzug des Feeds.")
                                 .arg(current),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes)
        return;
    m_ui->editPodcastGUID->setText(guid);
}

// Checks the text in the controls, not the model, so an edit not yet stored counts as well. Feeds
// that are not podcasts give an empty list, and an empty field is no error.
QStringList TfrmEditor::InvalidEmailFields()
{
    QStringList captions;
    if (!isPodcast())
        return captions;
    // Each field is paired with its label, which supplies the caption for the warning in the
    // current language. A further address field needs just one more row here.
    const std::pair<const QLineEdit *, const QLabel *> fields[] = {
        {m_ui->editPodcastOwnerEmail, m_ui->lblPodcastOwnerEmail},
        {m_ui->editPodcastLockedOwner, m_ui->lblPodcastLockedOwner},
    };
    for (const auto &[edit, label] : fields) {
        const QString text = edit->text().trimmed();
        // Removes the mnemonic mark and the colon from a copy of the label's text: "&E-Mail:" is
        // reported as "E-Mail".
        if (!text.isEmpty() && !LooksLikeEmailAddress(text))
            captions << label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    }
    return captions;
}

// Names all the fields in one message, separated by commas, and shows nothing if the list is
// empty. It returns no result, so a caller cannot take the warning for a refusal.
void TfrmEditor::WarnAboutInvalidEmailFields()
{
    const QStringList fields = InvalidEmailFields();
    if (fields.isEmpty())
        return;
    MessageBox::warning(this, tr("Diese Felder enthalten keine gültige E-Mail-Adresse: %1. Apple "
                                 "und Spotify schicken die Bestätigung, dass Ihnen der Podcast "
                                 "gehört, an diese Adresse. Der Feed wird trotzdem gespeichert.")
                                  .arg(fields.join(QStringLiteral(", "))));
}
