#include "remote_documents.h"

#include "base/document.h"
#include "base/message_box.h"
#include "listener_changes.h"
#include "main_window.h"
#include "model/feed_detection.h"
#include "open_from_ftp_dialog.h"
#include "publish_notifier.h"
#include "save_to_ftp_dialog.h"
#include "settings/profile_transfer.h"
#include "transfer/side_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A feed is far smaller; the bound keeps a server that sends without end off the disk.
constexpr std::uint64_t kMaxFeedBytes = std::uint64_t{1} << 30;
// Enough to reach the root element behind any declaration, comment or stylesheet line.
constexpr qint64 kFeedHeadBytes = 1 << 20;

// Working copies live in a folder of their own, removed when the program ends. Each copy
// gets a subfolder, so that its archive beside it cannot meet another copy's.
QString newWorkingCopyPath(const QString &name)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/castrel-remote-XXXXXX"));
    static int counter = 0;
    const QString sub = folder.path() + QStringLiteral("/%1").arg(++counter);
    QDir().mkpath(sub);
    return sub + u'/' + name;
}

std::string localName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The side files of the document: those its entries (and its archive's) name in the folder
// of its file, which for a feed from a server is its working copy's.
castrel::SideFilePlan sideFilePlan(Document &document, const FtpProfile &profile)
{
    const QString folder =
        document.filePath().isEmpty() ? QString() : QFileInfo(document.filePath()).absolutePath();
    return castrel::SideFilePlan(
        document.feedDocument().entryLists(), localName(folder),
        {profile.MediaFolder.trimmed().toStdString(), profile.MediaURL.trimmed().toStdString()});
}

// Uploads the side files, then the working copy (written first) and its archive; on
// success the document lives at remotePath of the profile.
bool upload(TfrmMain &main, FtpProfile profile, const QString &localPath, const QString &remotePath)
{
    Document &document = main.document();
    // Chapters files and transcripts beside the feed go into the media folder first, and
    // the feed as published names them there.
    castrel::SideFilePlan sideFiles = sideFilePlan(document, profile);
    if (!sideFiles.Empty() && profile.MediaURL.trimmed().isEmpty()) {
        MessageBox::showError(
            &main, QCoreApplication::translate(
                       "RemoteDocuments",
                       "Der Feed nennt Kapitel- oder Transkriptdateien, die neben ihm liegen "
                       "(\"%1\"). Tragen Sie im Profil \"%2\" die Web-Adresse des Ordners für "
                       "Mediendateien ein, damit der Feed sie dort nennen kann.\n\nAuf dem Server "
                       "ist nichts verändert.")
                       .arg(QFileInfo(QString::fromStdString(sideFiles.Files().front().localFile))
                                .fileName(),
                            profile.Name));
        return false;
    }
    sideFiles.Apply();
    // The document is saved only once the upload has gone through.
    if (!main.WriteDocumentTo(localPath)) {
        sideFiles.Revert();
        return false;
    }
    // Apps act on every difference of a polled feed: what changes for listeners is shown
    // before anything goes up.
    if (!ConfirmListenerChanges(main, profile, remotePath)) {
        sideFiles.Revert();
        return false;
    }
    // Feed and archive replace their old files together or not at all: entries moved to
    // the archive are never in neither file.
    std::vector<castrel::UploadItem> files;
    for (const castrel::PublishedFile &file : document.publishedFiles(localPath, remotePath))
        files.push_back({file.local, file.remote});
    const TransferOutcome outcome = RunProfileTransfer(
        &main, profile,
        QCoreApplication::translate("RemoteDocuments", "\"%1\" wird auf %2 gespeichert …")
            .arg(remotePath, profile.Host),
        [&files, &sideFiles](castrel::TransferClient &client) {
            castrel::UploadWithSideFiles(client, sideFiles.Files(), files);
        });
    if (!outcome.ok) {
        sideFiles.Revert();
        return false;
    }
    AnnouncePublishedFeed(main, localPath, profile.NotifyPodcastIndex);
    SetLastFtpProfile(profile.Name);
    document.setRemoteLocation(localPath, profile.Name, remotePath);
    document.setModified(false);
    return true;
}

// A downloaded file that is empty or no feed is told by its name on the server, not by the
// working copy's.
bool canOpen(TfrmMain &main, const QString &localPath, const QString &remotePath,
             const FtpProfile &profile)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return true; // opening tells why
    if (file.size() == 0) {
        MessageBox::showError(&main, QCoreApplication::translate(
                                         "RemoteDocuments",
                                         "Die Datei \"%1\" auf %2 ist leer (0 Bytes): Es gibt "
                                         "nichts zu öffnen.")
                                         .arg(remotePath, profile.Host));
        return false;
    }
    // The root element tells the type; it stands near the top of any feed.
    const QByteArray head = file.read(kFeedHeadBytes);
    const castrel::TFeedType type =
        castrel::DetectFeedType(std::string_view(head.constData(), head.size()));
    if (castrel::IsRssFeedType(type))
        return true;
    MessageBox::showError(&main, QCoreApplication::translate(
                                     "RemoteDocuments",
                                     "Die Datei \"%1\" auf %2 ist kein Feed, den dieses Programm "
                                     "öffnen kann (Unbekannter Feed-Typ).")
                                     .arg(remotePath, profile.Host));
    return false;
}

} // namespace

bool SaveDocumentToFtp(TfrmMain &main)
{
    if (!main.hasDocument())
        return false;
    const Document &document = main.document();
    const bool remote = document.origin() == Document::Origin::Remote;
    QString name = QStringLiteral("feed.xml");
    if (remote)
        name = QString::fromStdString(castrel::RemoteNameOf(document.remotePath().toStdString()));
    else if (!document.filePath().isEmpty())
        name = QFileInfo(document.filePath()).fileName();
    SaveToFtpDialog dialog(name, remote ? document.remoteProfile() : LastFtpProfile(),
                           document.hasArchive(), &main);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const FtpProfile profile = dialog.profile();
    const QString remotePath = QString::fromStdString(castrel::JoinRemotePath(
        profile.FeedFolder.toStdString(), dialog.remoteName().toStdString()));
    return upload(main, profile, newWorkingCopyPath(dialog.remoteName()), remotePath);
}

bool SaveRemoteDocument(TfrmMain &main)
{
    const Document &document = main.document();
    const std::optional<FtpProfile> profile = FindFtpProfile(document.remoteProfile());
    if (!profile) {
        MessageBox::showError(&main, QCoreApplication::translate(
                                         "RemoteDocuments",
                                         "Das Profil \"%1\" gibt es nicht mehr. Speichern Sie den "
                                         "Feed mit \"Auf FTP-Server speichern\".")
                                         .arg(document.remoteProfile()));
        return false;
    }
    return upload(main, *profile, document.filePath(), document.remotePath());
}

bool OpenDocumentFromFtp(TfrmMain &main)
{
    if (!main.AskForSave())
        return false;
    OpenFromFtpDialog dialog(LastFtpProfile(), &main);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FtpProfile profile = dialog.profile();
    const QString remotePath = dialog.remotePath();
    const bool archive = dialog.hasArchive();
    const std::string remote = remotePath.toStdString();
    const QString localPath =
        newWorkingCopyPath(QString::fromStdString(castrel::RemoteNameOf(remote)));
    const std::string local = localName(localPath);
    const std::string localArchive = localName(Document::archivePathBeside(localPath));
    const std::string remoteArchive = castrel::ArchivePathBeside(remote);
    const TransferOutcome outcome = RunProfileTransfer(
        &main, profile,
        QCoreApplication::translate("RemoteDocuments", "\"%1\" wird von %2 geladen …")
            .arg(remotePath, profile.Host),
        [&](castrel::TransferClient &client) {
            client.DownloadFile(remote, local, kMaxFeedBytes);
            if (archive)
                client.DownloadFile(remoteArchive, localArchive, kMaxFeedBytes);
        });
    if (!outcome.ok)
        return false;
    if (!canOpen(main, localPath, remotePath, profile))
        return false;
    if (!main.OpenWorkingCopy(localPath))
        return false;
    SetLastFtpProfile(profile.Name);
    main.document().setRemoteLocation(localPath, profile.Name, remotePath);
    return true;
}
