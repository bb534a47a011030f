// Copying between the channel's controls and the feed model.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/app_info.h"
#include "base/model_dates.h"
#include "base/model_text.h"
#include "entry_list_model.h"
#include "model/feed_parser.h"
#include "podcast_category_chooser.h"

#include "base/input_filters.h"
#include "base/message_box.h"
#include "model/podcast_guid.h"

#include <QDateTime>

using castrel::TFeed;
using castrel::TFeedType;

namespace {

QString trimmed(const std::string &text)
{
    return QString::fromStdString(std::string(castrel::TrimControl(text)));
}

std::string trimmedStd(const QString &text)
{
    return std::string(castrel::TrimControl(text.toStdString()));
}

struct LanguageEntry
{
    const char *code;
    const char *name;
};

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

QString TfrmEditor::LanguageName(const QString &code)
{
    for (const LanguageEntry &entry : kLanguages) {
        if (QString::compare(code, QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("TfrmEditor", entry.name);
    }
    return {};
}

void TfrmEditor::cbFeedLanguageChange(const QString &text)
{
    m_ui->lblLanguageInfo->setText(LanguageName(text));
}

void TfrmEditor::ShowFeed()
{
    FillEntryList();
    const TFeed &f = feed();
    m_ui->editFeedTitle->setText(QString::fromStdString(f.Title));
    m_ui->editFeedLink->setText(QString::fromStdString(f.Link));
    m_ui->editFeedURL->setText(QString::fromStdString(f.FeedURL));
    m_ui->memoFeedDescription->setPlainText(trimmed(f.Description));
    const QDateTime date =
        f.pubDate != 0 ? ModelDateToQDateTime(f.pubDate) : QDateTime::currentDateTime();
    m_ui->chbDate->setChecked(f.pubDate != 0);
    ShowUnreadDate(m_ui->chbDate, f.KeptParts, "channel/pubDate");
    m_ui->dtpDate->setDate(date.date());
    m_ui->dtpTime->setTime(date.time());
    const QString language = QString::fromStdString(f.Language);
    if (m_ui->cbFeedLanguage->findText(language, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        m_ui->cbFeedLanguage->addItem(language);
    m_ui->cbFeedLanguage->setCurrentText(language);
    cbFeedLanguageChange(m_ui->cbFeedLanguage->currentText());
    QStringList categories;
    for (const std::string &c : f.Category)
        categories << QString::fromStdString(c);
    m_ui->memoFeedCategories->setPlainText(categories.join(QLatin1Char('\n')));
    m_ui->editFeedCopyright->setText(QString::fromStdString(f.Copyright));
    m_ui->editFeedWebMaster->setText(QString::fromStdString(f.webMaster));
    m_ui->editFeedManagingEditor->setText(QString::fromStdString(f.managingEditor));
    m_ui->editFeedStyleSheet->setText(QString::fromStdString(f.StyleSheet));
    for (int k = 0; k < 7; ++k)
        m_ui->clbFeedSkipDays->item(k)->setCheckState(
            f.SkipDays.test(static_cast<std::size_t>(k)) ? Qt::Checked : Qt::Unchecked);
    for (int k = 0; k < 24; ++k)
        m_ui->clbFeedSkipHours->item(k)->setCheckState(
            f.SkipHours.test(static_cast<std::size_t>(k)) ? Qt::Checked : Qt::Unchecked);
    m_ui->editFeedLogoURL->setText(QString::fromStdString(f.ImageURL));
    m_ui->editFeedLogoLink->setText(QString::fromStdString(f.ImageLink));
    m_ui->editFeedLogoTitle->setText(QString::fromStdString(f.ImageTitle));
    m_ui->editFeedLogoWidth->setText(QString::fromStdString(f.ImageWidth));
    m_ui->editFeedLogoHeight->setText(QString::fromStdString(f.ImageHeight));
    m_ui->memoFeedLogoDescription->setPlainText(trimmed(f.ImageDescription));
    if (f.FeedType == TFeedType::xtPodcast) {
        m_ui->editPodcastAuthor->setText(QString::fromStdString(f.PodcastAuthor));
        m_ui->editPodcastLogo->setText(QString::fromStdString(f.PodcastImage));
        m_ui->editPodcastKeywords->setText(QString::fromStdString(f.PodcastKeywords));
        m_ui->editPodcastSubtitle->setText(QString::fromStdString(f.PodcastSubtitle));
        m_categories->SetCategories(QString::fromStdString(f.PodcastCategory),
                                    QString::fromStdString(f.PodcastSubCategory));
        m_ui->memoPodcastSummary->setPlainText(QString::fromStdString(f.PodcastSummary));
        m_ui->chbPodcastExplicit->setChecked(f.PodcastExplicit);
        m_ui->chbPodcastBlock->setChecked(f.PodcastBlock);
        m_ui->editPodcastOwnerName->setText(QString::fromStdString(f.PodcastOwnerName));
        m_ui->editPodcastOwnerEmail->setText(QString::fromStdString(f.PodcastOwnerEmail));
        m_ui->editPodcastTitle->setText(QString::fromStdString(f.PodcastTitle));
        // A value Apple does not define is shown as written and kept.
        const QString type = QString::fromStdString(f.PodcastType);
        int typeIndex = m_ui->cbPodcastType->findData(type);
        if (typeIndex < 0) {
            m_ui->cbPodcastType->addItem(type, type);
            typeIndex = m_ui->cbPodcastType->count() - 1;
        }
        m_ui->cbPodcastType->setCurrentIndex(typeIndex);
        m_ui->editPodcastNewFeedURL->setText(QString::fromStdString(f.PodcastNewFeedURL));
        m_ui->chbPodcastComplete->setChecked(f.PodcastComplete);
        m_ui->chbPodcastLocked->setChecked(f.PodcastLocked);
        m_ui->editPodcastLockedOwner->setText(QString::fromStdString(f.PodcastLockedOwner));
        // The page edits the first funding link; the others stay as they are.
        const castrel::podcastindex::Funding funding =
            f.PodcastFundings.empty() ? castrel::podcastindex::Funding{} : f.PodcastFundings[0];
        m_ui->editPodcastFundingURL->setText(QString::fromStdString(funding.Url));
        m_ui->editPodcastFundingText->setText(QString::fromStdString(funding.Text));
        m_ui->editPodcastGUID->setText(QString::fromStdString(f.PodcastGUID));
    }
    startTrackingChanges();
}

void TfrmEditor::StoreFeedProperties()
{
    TFeed &f = feed();
    f.StyleSheet = m_ui->editFeedStyleSheet->text().toStdString();
    f.Title = m_ui->editFeedTitle->text().toStdString();
    f.Description = trimmedStd(m_ui->memoFeedDescription->toPlainText());
    f.Language = m_ui->cbFeedLanguage->currentText().toStdString();
    f.Link = m_ui->editFeedLink->text().toStdString();
    f.FeedURL = m_ui->editFeedURL->text().toStdString();
    f.ImageURL = m_ui->editFeedLogoURL->text().toStdString();
    f.ImageTitle = m_ui->editFeedLogoTitle->text().toStdString();
    f.ImageDescription = trimmedStd(m_ui->memoFeedLogoDescription->toPlainText());
    f.ImageLink = m_ui->editFeedLogoLink->text().toStdString();
    f.ImageWidth = m_ui->editFeedLogoWidth->text().toStdString();
    f.ImageHeight = m_ui->editFeedLogoHeight->text().toStdString();
    f.Copyright = m_ui->editFeedCopyright->text().toStdString();
    if (m_ui->chbDate->checkState() == Qt::Checked) {
        f.pubDate = ModelDateFromPickers(m_ui->dtpDate->date(), m_ui->dtpTime->time());
    } else {
        f.pubDate = 0;
    }
    ApplyUnreadDate(m_ui->chbDate, f.KeptParts, "channel/pubDate");
    f.webMaster = m_ui->editFeedWebMaster->text().toStdString();
    f.managingEditor = m_ui->editFeedManagingEditor->text().toStdString();
    f.Category.clear();
    for (const QString &line : memoLines(m_ui->memoFeedCategories->toPlainText()))
        f.Category.push_back(
            (line.contains(QLatin1Char('=')) ? line : line + QLatin1Char('=')).toStdString());
    f.Generator = AppInfo::generator().toStdString();
    f.SkipHours.reset();
    for (int k = 0; k < 24; ++k)
        if (m_ui->clbFeedSkipHours->item(k)->checkState() == Qt::Checked)
            f.SkipHours.set(static_cast<std::size_t>(k));
    f.SkipDays.reset();
    for (int k = 0; k < 7; ++k)
        if (m_ui->clbFeedSkipDays->item(k)->checkState() == Qt::Checked)
            f.SkipDays.set(static_cast<std::size_t>(k));
    if (f.FeedType == TFeedType::xtPodcast) {
        f.PodcastAuthor = m_ui->editPodcastAuthor->text().toStdString();
        f.PodcastImage = m_ui->editPodcastLogo->text().toStdString();
        f.PodcastKeywords = m_ui->editPodcastKeywords->text().toStdString();
        f.PodcastSubtitle = m_ui->editPodcastSubtitle->text().toStdString();
        f.PodcastCategory = m_categories->Category().toStdString();
        f.PodcastSubCategory = m_categories->SubCategory().toStdString();
        f.PodcastSummary = m_ui->memoPodcastSummary->toPlainText().toStdString();
        f.PodcastExplicit = m_ui->chbPodcastExplicit->isChecked();
        f.PodcastBlock = m_ui->chbPodcastBlock->isChecked();
        f.PodcastOwnerName = m_ui->editPodcastOwnerName->text().toStdString();
        f.PodcastOwnerEmail = m_ui->editPodcastOwnerEmail->text().toStdString();
        f.PodcastTitle = m_ui->editPodcastTitle->text().toStdString();
        f.PodcastType = m_ui->cbPodcastType->currentData().toString().toStdString();
        f.PodcastNewFeedURL = m_ui->editPodcastNewFeedURL->text().toStdString();
        f.PodcastComplete = m_ui->chbPodcastComplete->isChecked();
        f.PodcastLocked = m_ui->chbPodcastLocked->isChecked();
        f.PodcastLockedOwner = m_ui->editPodcastLockedOwner->text().toStdString();
        const castrel::podcastindex::Funding funding{
            m_ui->editPodcastFundingURL->text().toStdString(),
            m_ui->editPodcastFundingText->text().toStdString()};
        // Emptied, the first link goes.
        const bool empty = funding == castrel::podcastindex::Funding{};
        if (f.PodcastFundings.empty()) {
            if (!empty)
                f.PodcastFundings.push_back(funding);
        } else if (empty) {
            f.PodcastFundings.erase(f.PodcastFundings.begin());
        } else {
            f.PodcastFundings[0] = funding;
        }
        f.PodcastGUID = m_ui->editPodcastGUID->text().toStdString();
    }
}

void TfrmEditor::btnDateNowClick()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_ui->dtpDate->setDate(now.date());
    m_ui->dtpTime->setTime(now.time());
}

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

QStringList TfrmEditor::InvalidEmailFields()
{
    QStringList captions;
    if (!isPodcast())
        return captions;
    const std::pair<const QLineEdit *, const QLabel *> fields[] = {
        {m_ui->editPodcastOwnerEmail, m_ui->lblPodcastOwnerEmail},
        {m_ui->editPodcastLockedOwner, m_ui->lblPodcastLockedOwner},
    };
    for (const auto &[edit, label] : fields) {
        const QString text = edit->text().trimmed();
        if (!text.isEmpty() && !LooksLikeEmailAddress(text))
            captions << label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    }
    return captions;
}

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
