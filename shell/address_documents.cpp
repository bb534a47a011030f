/*
 * Gets a feed address from the user or the caller, downloads the feed and hands its body to the
 * main window. OpenDocumentFromAddress first settles whether the open document may go, then loops
 * between askForAddress and openFeedAddress until a feed opens or the user cancels.
 * OpenFeedAddress makes a single attempt with an address it is given.
 */
#include "address_documents.h"

#include "base/feed_download.h"
#include "base/message_box.h"
#include "main_window.h"
#include "transfer/web_fetch.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

// The texts of this file, in their own translation context.
class AddressDocumentTexts
{
    Q_DECLARE_TR_FUNCTIONS(AddressDocumentTexts)
};

bool isWebAddress(const QString &address)
{
    return castrel::IsWebAddress(address.trimmed().toStdString());
}

// Asked again until it is a web address or cancelled. The box starts with proposed, or
// else a web address on the clipboard.
QString askForAddress(TfrmMain &main, const QString &proposed)
{
    if (AddressPromptHook())
        return AddressPromptHook()(proposed);
    // Trimming first lets a single address copied with its line end still be offered; a line break
    // left inside means several lines, and the box then starts empty.
    const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
    QString address = !proposed.isEmpty()                                     ? proposed
                      : isWebAddress(clipboard) && !clipboard.contains(u'\n') ? clipboard
                                                                              : QString();
    for (;;) {
        QInputDialog dialog(&main);
        dialog.setObjectName(QStringLiteral("dlgOpenFromAddress"));
        dialog.setWindowTitle(AddressDocumentTexts::tr("Von Adresse öffnen"));
        dialog.setLabelText(
            AddressDocumentTexts::tr("&Adresse des Feeds (http:// oder https://):"));
        dialog.setTextValue(address);
        dialog.setOkButtonText(AddressDocumentTexts::tr("Öffnen"));
        dialog.setCancelButtonText(AddressDocumentTexts::tr("Abbrechen"));
        dialog.resize(520, dialog.sizeHint().height());
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // Kept across the loop, so a rejected entry is back in the box for correction.
        address = dialog.textValue().trimmed();
        if (isWebAddress(address))
            return address;
        MessageBox::warning(
            &main,
            AddressDocumentTexts::tr("Bitte geben Sie die Adresse des Feeds an; sie beginnt mit "
                                     "http:// oder https://."),
            QMessageBox::Ok);
    }
}

// Cancelled and Failed are kept apart because the asking loop goes on after a failure but ends on
// a cancel.
enum class FeedOpening { Opened, Cancelled, Failed };

FeedOpening openFeedAddress(TfrmMain &main, const QString &address)
{
    const FeedDownload download = DownloadFeed(address, &main);
    if (download.cancelled)
        return FeedOpening::Cancelled;
    if (!download.ok) {
        MessageBox::showError(&main, download.message);
        return FeedOpening::Failed;
    }
    // A body that arrives but does not open counts as Failed, just like a failed download, so the
    // address is asked for again.
    return main.OpenDownloadedFeed(download.body, address.trimmed()) ? FeedOpening::Opened
                                                                     : FeedOpening::Failed;
}

} // namespace

std::function<QString(const QString &)> &AddressPromptHook()
{
    // One object for the whole program, returned by reference so that a test can assign to it.
    // While it is empty it converts to false and the real box is shown. A hook's answer skips the
    // web address check.
    static std::function<QString(const QString &)> hook;
    return hook;
}

bool OpenDocumentFromAddress(TfrmMain &main)
{
    // The open document stays until another one is open.
    if (!main.MayReplaceDocument())
        return false;
    // An address that failed is offered again, to be corrected rather than typed anew.
    QString address;
    for (;;) {
        address = askForAddress(main, address);
        if (address.isEmpty())
            return false;
        const FeedOpening opening = openFeedAddress(main, address);
        if (opening != FeedOpening::Failed)
            return opening == FeedOpening::Opened;
    }
}

bool OpenFeedAddress(TfrmMain &main, const QString &address)
{
    return openFeedAddress(main, address) == FeedOpening::Opened;
}
