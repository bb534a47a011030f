#include "remote_documents.h"

#include "base/document_state.h"
#include "base/message_box.h"
#include "editor/editor.h"
#include "main_window.h"
#include "open_from_ftp_dialog.h"
#include "publish_notifier.h"
#include "save_to_ftp_dialog.h"
#include "settings/profile_transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A feed is far smaller; the bound keeps a server that sends without end off the disk.
constexpr std::uint64_t kMaxFeedBytes = std::uint64_t{1} << 30;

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

// Uploads the working copy (written first) and its archive; on success the document
// lives at remotePath of the profile.
bool upload(TfrmMain &main, TFtpProfile profile, const QString &localPath,
            const QString &remotePath)
{
    TDocumentState &state = DocumentState();
    // Writing the working copy clears the changed mark, but the document is saved only
    // once the upload has gone through.
    const bool wasModified = main.editor()->IsModified();
    if (!main.WriteDocumentTo(localPath))
        return false;
    const bool archive = state.HasArchive;
    const std::string remote = remotePath.toStdString();
    const std::string remoteArchive = castrel::JoinRemotePath(
        castrel::RemoteFolderOf(remote), "Archive_" + castrel::RemoteNameOf(remote));
    const std::string local = localName(localPath);
    const std::string localArchive = localName(TfrmEditor::ArchivePathFor(localPath));
    const TransferOutcome outcome = RunProfileTransfer(
        &main, profile,
        QCoreApplication::translate("RemoteDocuments", "\"%1\" wird auf %2 gespeichert …")
            .arg(remotePath, profile.Host),
        [&](castrel::TransferClient &client) {
            client.UploadFile(local, remote);
            if (archive)
                client.UploadFile(localArchive, remoteArchive);
        });
    if (!outcome.ok) {
        main.editor()->SetModified(wasModified);
        return false;
    }
    AnnouncePublishedFeed(main, localPath, profile.NotifyPodcastIndex);
    SetLastFtpProfile(profile.Name);
    state.FeedFileName = localPath;
    state.FeedOrigin = foRemote;
    state.RemoteProfile = profile.Name;
    state.RemotePath = remotePath;
    main.SetDocumentCaption(QString::fromStdString(castrel::RemoteNameOf(remote)));
    return true;
}

} // namespace

bool SaveDocumentToFtp(TfrmMain &main)
{
    if (!main.hasDocument())
        return false;
    const TDocumentState &state = DocumentState();
    QString name = QStringLiteral("feed.xml");
    if (state.FeedOrigin == foRemote)
        name = QString::fromStdString(castrel::RemoteNameOf(state.RemotePath.toStdString()));
    else if (!state.FeedFileName.isEmpty())
        name = QFileInfo(state.FeedFileName).fileName();
    TfrmSaveToFtp dialog(name,
                         state.FeedOrigin == foRemote ? state.RemoteProfile : LastFtpProfile(),
                         state.HasArchive, &main);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const TFtpProfile profile = dialog.profile();
    const QString remotePath = QString::fromStdString(castrel::JoinRemotePath(
        profile.FeedFolder.toStdString(), dialog.remoteName().toStdString()));
    return upload(main, profile, newWorkingCopyPath(dialog.remoteName()), remotePath);
}

bool SaveRemoteDocument(TfrmMain &main)
{
    const TDocumentState &state = DocumentState();
    const std::optional<TFtpProfile> profile = FindFtpProfile(state.RemoteProfile);
    if (!profile) {
        MessageBox::showError(&main, QCoreApplication::translate(
                                         "RemoteDocuments",
                                         "Das Profil \"%1\" gibt es nicht mehr. Speichern Sie den "
                                         "Feed mit \"Auf FTP-Server speichern\".")
                                         .arg(state.RemoteProfile));
        return false;
    }
    return upload(main, *profile, state.FeedFileName, state.RemotePath);
}

bool OpenDocumentFromFtp(TfrmMain &main)
{
    if (!main.AskForSave())
        return false;
    TfrmOpenFromFtp dialog(LastFtpProfile(), &main);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    TFtpProfile profile = dialog.profile();
    const QString remotePath = dialog.remotePath();
    const bool archive = dialog.hasArchive();
    const std::string remote = remotePath.toStdString();
    const QString localPath =
        newWorkingCopyPath(QString::fromStdString(castrel::RemoteNameOf(remote)));
    const std::string local = localName(localPath);
    const std::string localArchive = localName(TfrmEditor::ArchivePathFor(localPath));
    const std::string remoteArchive = castrel::JoinRemotePath(
        castrel::RemoteFolderOf(remote), "Archive_" + castrel::RemoteNameOf(remote));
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
    if (!main.OpenWorkingCopy(localPath))
        return false;
    SetLastFtpProfile(profile.Name);
    TDocumentState &state = DocumentState();
    state.FeedOrigin = foRemote;
    state.RemoteProfile = profile.Name;
    state.RemotePath = remotePath;
    main.SetDocumentCaption(QString::fromStdString(castrel::RemoteNameOf(remote)));
    return true;
}
