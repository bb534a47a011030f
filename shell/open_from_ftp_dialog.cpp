/*
 * Lets the user browse a server folder through a stored FTP profile and pick a file. Refresh
 * fetches a listing into m_entries and records its folder in m_listedFolder; fillList then shows a
 * filtered view of it. Each row carries its index into m_entries, and selectedEntry turns the
 * current row back into an entry for the buttons, the double click and the path handed out.
 * Changing profile or folder leads back to Refresh, while the "all files" box only filters anew
 * what is already loaded.
 */
#include "open_from_ftp_dialog.h"

#include "base/model_dates.h"
#include "model/feed_document.h"

#include "ui_shell_open_from_ftp.h"

#include "base/mnemonics.h"

#include "settings/ftp_profiles_dialog.h"
#include "settings/profile_transfer.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLocale>
#include <QTimer>

#include <algorithm>

using castrel::RemoteEntry;

// Looks at the last suffix only, in any case: "feed.XML" passes, "feed.xml.bak" does not. A dot at
// position 0 does not count, so a file named just ".xml" is refused.
bool IsFeedFileName(const QString &name)
{
    static const QStringList suffixes = {QStringLiteral("xml"), QStringLiteral("rss"),
                                         QStringLiteral("atom"), QStringLiteral("rdf")};
    const int dot = name.lastIndexOf(u'.');
    return dot > 0 && suffixes.contains(name.mid(dot + 1).toLower());
}

OpenFromFtpDialog::OpenFromFtpDialog(const QString &profileName, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::OpenFromFtpDialog>())
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->lvRemoteFiles->header()->setStretchLastSection(false);
    m_ui->lvRemoteFiles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ui->lvRemoteFiles->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_ui->lvRemoteFiles->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Done before the combo box is connected, so choosing the first profile does not start a
    // listing while the dialog is being built. showEvent starts it.
    loadProfiles(profileName);
    connect(m_ui->cbProfile, &QComboBox::currentIndexChanged, this,
            &OpenFromFtpDialog::cbProfileChange);
    connect(m_ui->btnOpenFTPProfiles, &QPushButton::clicked, this,
            &OpenFromFtpDialog::btnOpenFTPProfilesClick);
    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &OpenFromFtpDialog::Refresh);
    connect(m_ui->editRemoteFolder, &QLineEdit::returnPressed, this, &OpenFromFtpDialog::Refresh);
    connect(m_ui->btnFolderUp, &QToolButton::clicked, this, &OpenFromFtpDialog::btnFolderUpClick);
    connect(m_ui->lvRemoteFiles, &QTreeWidget::itemDoubleClicked, this,
            &OpenFromFtpDialog::lvRemoteFilesDblClick);
    connect(m_ui->lvRemoteFiles, &QTreeWidget::currentItemChanged, this,
            &OpenFromFtpDialog::updateButtons);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &OpenFromFtpDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->chkAllFiles, &QCheckBox::toggled, this, &OpenFromFtpDialog::fillList);
    updateButtons();
}

OpenFromFtpDialog::~OpenFromFtpDialog() = default;

void OpenFromFtpDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi covers only the texts of the form. The rows are made in code, so they are
        // built again for the word for folders, the sizes and the dates.
        m_ui->retranslateUi(this);
        fillList();
    }
    QDialog::changeEvent(event);
}

void OpenFromFtpDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The listing is fetched once the window is up, so that its progress has a parent to show on.
    if (!m_listedOnce && m_ui->cbProfile->currentIndex() >= 0) {
        // Set before the timer fires, so hiding and showing the dialog again does not fetch a
        // second time.
        m_listedOnce = true;
        QTimer::singleShot(0, this, [this] { Refresh(); });
    }
}

void OpenFromFtpDialog::loadProfiles(const QString &select)
{
    m_profiles = LoadFtpProfiles();
    FillFtpProfileBox(m_ui->cbProfile, m_profiles, select);
    const int index = m_ui->cbProfile->currentIndex();
    m_ui->editRemoteFolder->setText(index >= 0 ? m_profiles.at(index).FeedFolder : QString());
    // Entries of the former profile must not stay selectable under the new one, so the list is
    // emptied along with them.
    m_entries.clear();
    m_listedFolder.clear();
    fillList();
}

void OpenFromFtpDialog::cbProfileChange()
{
    const int index = m_ui->cbProfile->currentIndex();
    m_ui->editRemoteFolder->setText(index >= 0 ? m_profiles.at(index).FeedFolder : QString());
    // Emptied before the transfer: if Refresh fails, the list stays blank instead of showing the
    // other server's files.
    m_entries.clear();
    fillList();
    if (index >= 0)
        Refresh();
}

void OpenFromFtpDialog::btnOpenFTPProfilesClick()
{
    // A copy is needed, because loadProfiles replaces the profiles that profile() refers to.
    const QString current = profile().Name;
    ShowFtpProfilesDialog(this, current);
    loadProfiles(current);
    if (m_ui->cbProfile->currentIndex() >= 0)
        Refresh();
}

// Returns false without a profile or when the transfer fails. In both cases m_entries and
// m_listedFolder keep the last good listing, because the new one is collected in a local vector
// first.
bool OpenFromFtpDialog::Refresh()
{
    const int index = m_ui->cbProfile->currentIndex();
    if (index < 0)
        return false;
    const QString folder = m_ui->editRemoteFolder->text().trimmed();
    std::vector<RemoteEntry> entries;
    const std::string path = folder.toStdString();
    const TransferOutcome outcome = RunProfileTransfer(
        this, m_profiles[index], tr("Der Ordner wird gelesen …"),
        [&entries, path](castrel::TransferClient &client) { entries = client.List(path); });
    if (!outcome.ok)
        return false;
    // Hidden files (among them unfinished uploads) are not feeds to open.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const RemoteEntry &e) { return e.name.rfind('.', 0) == 0; }),
                  entries.end());
    // Folders come first, then names regardless of case: "b.xml", "A.xml" and a folder "old"
    // become "old", "A.xml", "b.xml".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RemoteEntry &a, const RemoteEntry &b) {
                         if (a.isFolder != b.isFolder)
                             return a.isFolder;
                         return QString::fromStdString(a.name).compare(
                                    QString::fromStdString(b.name), Qt::CaseInsensitive) < 0;
                     });
    m_entries = std::move(entries);
    // Stored together with the entries, since paths are joined from this folder and not from the
    // edit field, whose text may have been changed since.
    m_listedFolder = folder;
    fillList();
    return true;
}

void OpenFromFtpDialog::fillList()
{
    QTreeWidget *list = m_ui->lvRemoteFiles;
    list->clear();
    const QLocale locale;
    const bool allFiles = m_ui->chkAllFiles->isChecked();
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const RemoteEntry &entry = m_entries[index];
        // Media files and the like beside the feeds are no documents to open.
        if (!allFiles && !entry.isFolder && !IsFeedFileName(QString::fromStdString(entry.name)))
            continue;
        auto *item = new QTreeWidgetItem(list);
        // The index into m_entries, not the row number, because filtered entries leave gaps. With
        // a folder, "cover.jpg" and "feed.xml", the feed is shown in row 1 but stores 2.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(index));
        item->setText(0, QString::fromStdString(entry.name));
        item->setIcon(
            0, style()->standardIcon(entry.isFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        item->setText(1, entry.isFolder
                             ? tr("Ordner")
                             : locale.formattedDataSize(static_cast<qint64>(entry.size)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The server may give no time; the column then stays empty.
        if (entry.modified) {
            // With the full year, as the entry list writes dates.
            const QDateTime modified =
                QDateTime::fromSecsSinceEpoch(*entry.modified, Qt::UTC).toLocalTime();
            item->setText(2, locale.toString(modified.date(), PickerDateFormat(locale)) +
                                 QLatin1Char(' ') +
                                 locale.toString(modified.time(), QLocale::ShortFormat));
        }
    }
    // Clearing the list has dropped the selection, so the OK button has to be set anew.
    updateButtons();
}

// The pointer leads into m_entries and is valid only until the entries are replaced, so it must
// not be used after Refresh. It is null when no row is current.
const RemoteEntry *OpenFromFtpDialog::selectedEntry() const
{
    const QTreeWidgetItem *item = m_ui->lvRemoteFiles->currentItem();
    if (!item)
        return nullptr;
    const auto index = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
    // The rows can briefly be older than m_entries, as fillList runs after the entries change. The
    // range check covers an index the new vector no longer has.
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

void OpenFromFtpDialog::SelectEntry(const QString &name)
{
    // Only rows on show are searched, by exact name. Without a match the selection stays as it
    // was.
    for (int i = 0; i < m_ui->lvRemoteFiles->topLevelItemCount(); ++i) {
        if (m_ui->lvRemoteFiles->topLevelItem(i)->text(0) == name)
            m_ui->lvRemoteFiles->setCurrentItem(m_ui->lvRemoteFiles->topLevelItem(i));
    }
}

void OpenFromFtpDialog::updateButtons()
{
    const RemoteEntry *entry = selectedEntry();
    // A folder enables OK as well, because accept then opens it.
    m_ui->btnOK->setEnabled(entry != nullptr);
    m_ui->btnFolderUp->setEnabled(m_ui->cbProfile->currentIndex() >= 0);
    m_ui->btnRefresh->setEnabled(m_ui->cbProfile->currentIndex() >= 0);
}

void OpenFromFtpDialog::btnFolderUpClick()
{
    QString folder = m_ui->editRemoteFolder->text().trimmed();
    // Trailing slashes go first, but a lone "/" is kept. "/feeds/audio/" becomes "/feeds",
    // "/feeds" becomes "/", and "feeds" becomes empty.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    const int slash = folder.lastIndexOf(u'/');
    folder = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : folder.left(slash);
    m_ui->editRemoteFolder->setText(folder);
    Refresh();
}

void OpenFromFtpDialog::lvRemoteFilesDblClick(QTreeWidgetItem *)
{
    const RemoteEntry *entry = selectedEntry();
    if (!entry)
        return;
    if (!entry->isFolder) {
        accept();
        return;
    }
    // The name is read from the entry before Refresh, which replaces the vector it lives in.
    m_ui->editRemoteFolder->setText(
        QString::fromStdString(castrel::JoinRemotePath(m_listedFolder.toStdString(), entry->name)));
    Refresh();
}

const FtpProfile &OpenFromFtpDialog::profile() const
{
    return ChosenFtpProfile(m_ui->cbProfile, m_profiles);
}

QString OpenFromFtpDialog::remotePath() const
{
    const RemoteEntry *entry = selectedEntry();
    if (!entry)
        return {};
    return QString::fromStdString(
        castrel::JoinRemotePath(m_listedFolder.toStdString(), entry->name));
}

bool OpenFromFtpDialog::hasArchive() const
{
    const RemoteEntry *entry = selectedEntry();
    if (!entry)
        return false;
    // Built from the bare name, so the result can be compared with the names in the same listing.
    // The search goes through m_entries, so an archive hidden by the filter is found too; one of
    // size 0 does not count.
    const std::string archive = castrel::ArchivePathBeside(entry->name);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const RemoteEntry &e) {
        return !e.isFolder && e.name == archive && e.size > 0;
    });
}

// The dialog closes only for a file. With nothing selected it stays open, and a folder is entered
// instead; the handler ignores its argument, so null will do.
void OpenFromFtpDialog::accept()
{
    const RemoteEntry *entry = selectedEntry();
    if (!entry)
        return;
    if (entry->isFolder) {
        lvRemoteFilesDblClick(nullptr);
        return;
    }
    QDialog::accept();
}
