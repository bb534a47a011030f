/*
 * Decides whether an upload may go on by fetching the server's copy and comparing it with the open
 * document's feed. The download leaves one of three results: a failed transfer, which stops the
 * upload, no file, which counts as a first publish, or text to parse. The comparison then meets
 * the PublishPreview setting, which picks between silence, a status line and a dialog.
 */
#include "listener_changes.h"

#include "base/document.h"
#include "editor/editor.h"
#include "main_window.h"
#include "model/feed_comparison.h"
#include "model/feed_parser.h"
#include "publish_preview_dialog.h"
#include "settings/profile_transfer.h"
#include "settings/settings_store.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The server's copy is read only to compare it; a feed is far smaller.
constexpr std::uint64_t kMaxPublishedBytes = std::uint64_t{1} << 30;

} // namespace

bool ConfirmListenerChanges(TfrmMain &main, FtpProfile &profile, const QString &remotePath)
{
    const PublishPreviewMode mode = Settings().PublishPreview;
    // Leaves before any connection is made, so this setting costs no transfer.
    if (mode == PublishPreviewMode::Never)
        return true;
    const std::string remote = remotePath.toStdString();
    // Unset means that the server has no such file. An empty file is a set, empty string and goes
    // to the parser like any other text.
    std::optional<std::string> published;
    const TransferOutcome outcome =
        RunProfileTransfer(&main, profile,
                           QCoreApplication::translate(
                               "ListenerChanges", "Die Fassung von \"%1\" auf %2 wird gelesen …")
                               .arg(remotePath, profile.Host),
                           [&](castrel::TransferClient &client) {
                               try {
                                   published = client.DownloadToString(remote, kMaxPublishedBytes);
                               } catch (const castrel::ETransferError &e) {
                                   // Just the missing file is an expected answer. Every other
                                   // transfer error goes on to RunProfileTransfer, so a lost
                                   // connection is not mistaken for a first publish.
                                   if (e.code() != castrel::TransferErrorCode::FileMissing)
                                       throw;
                                   published.reset(); // nothing there yet: a first publish
                               }
                           });
    if (!outcome.ok)
        return false;

    const castrel::TParser &next = main.document().feed();
    castrel::FeedComparison comparison;
    if (!published) {
        comparison = castrel::FirstPublish(next.FeedItems());
    } else {
        castrel::TFeedParser parser;
        int slot = -1;
        try {
            slot = parser.OpenData(*published);
        } catch (const std::exception &) {
            slot = -1;
        }
        // The slot is tested first, so Items() is not called with -1 after a failed reading.
        if (slot < 0 || parser.Items(slot).Incomplete()) {
            // No app could read all of that file either: replacing it moves nobody.
            main.SetStatusText(
                3, QCoreApplication::translate("ListenerChanges",
                                               "Die Datei \"%1\" auf %2 ist kein vollständig "
                                               "lesbarer Feed: Es gibt nichts zu vergleichen.")
                       .arg(remotePath, profile.Host));
            return true;
        }
        // Refers into the parser, which ends with this block, so the comparison is made in here
        // and only its result is carried out.
        const castrel::TParser &old = parser.Items(slot);
        comparison = castrel::CompareFeeds(old.FeedInfos(), old.FeedItems(), next.FeedInfos(),
                                           next.FeedItems());
    }

    if (mode == PublishPreviewMode::Risky && !comparison.Risky()) {
        main.SetStatusText(3, PublishPreviewDialog::summaryText(comparison));
        return true;
    }
    // The comparison is moved into the dialog and must not be read below.
    PublishPreviewDialog dialog(std::move(comparison),
                                QCoreApplication::translate("ListenerChanges", "\"%1\" auf %2")
                                    .arg(remotePath, profile.Host),
                                &main);
    if (dialog.exec() == QDialog::Accepted)
        return true;
    // An entry picked in the dialog also ends the upload: the editor goes to it and the caller
    // gets false.
    if (dialog.chosenEntry() >= 0) {
        if (TfrmEditor *editor = main.editor())
            editor->ShowField(dialog.chosenEntry(), QString());
    }
    return false;
}
