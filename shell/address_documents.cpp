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

// Asked again until it is a web address or cancelled.
QString askForAddress(TfrmMain &main)
{
    if (AddressPromptHook())
        return AddressPromptHook()();
    const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
    QString address = isWebAddress(clipboard) && !clipboard.contains(u'\n') ? clipboard : QString();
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

} // namespace

std::function<QString()> &AddressPromptHook()
{
    static std::function<QString()> hook;
    return hook;
}

bool OpenDocumentFromAddress(TfrmMain &main)
{
    if (!main.AskForSave())
        return false;
    const QString address = askForAddress(main);
    if (address.isEmpty())
        return false;
    return OpenFeedAddress(main, address);
}

bool OpenFeedAddress(TfrmMain &main, const QString &address)
{
    const FeedDownload download = DownloadFeed(address, &main);
    if (download.cancelled)
        return false;
    if (!download.ok) {
        MessageBox::showError(&main, download.message);
        return false;
    }
    return main.OpenDownloadedFeed(download.body, address.trimmed());
}
