#include "open_feed_dialog.h"

#include "transfer/web_fetch.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool isWebAddress(const QString &text)
{
    return castrel::IsWebAddress(text.toStdString()) && !text.contains(u' ');
}

} // namespace

OpenFeedDialog::OpenFeedDialog(QWidget *parent, const QString &caption)
    : QFileDialog(parent, caption)
{
    setFileMode(QFileDialog::ExistingFile);
    // The system's own dialog may hand over a web address as such.
    setSupportedSchemes({QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")});
    // The built-in dialog's Open button waits for an existing file; an address is one too.
    if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        connect(edit, &QLineEdit::textChanged, this, &OpenFeedDialog::enableOpenForAddress);
}

QString OpenFeedDialog::typedAddress() const
{
    const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text().trimmed() : QString();
    return isWebAddress(typed) ? typed : QString();
}

void OpenFeedDialog::enableOpenForAddress()
{
    if (typedAddress().isEmpty())
        return;
    if (auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
        if (QPushButton *open = buttons->button(QDialogButtonBox::Open))
            open->setEnabled(true);
    }
}

void OpenFeedDialog::accept()
{
    const QString address = typedAddress();
    if (address.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    // Not a file to look for: the dialog would only say that it cannot be found.
    m_address = address;
    QDialog::accept();
}

QString OpenFeedDialog::chosen() const
{
    if (!m_address.isEmpty())
        return m_address;
    const QList<QUrl> urls = selectedUrls();
    if (!urls.isEmpty() && !urls.constFirst().isLocalFile() &&
        isWebAddress(urls.constFirst().toString()))
        return urls.constFirst().toString();
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}
