#include "open_feed_dialog.h"

#include "transfer/web_fetch.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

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
}

void OpenFeedDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    // The built-in dialog makes its fields only when it is shown instead of the system's.
    auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit || edit == m_hookedEdit)
        return;
    m_hookedEdit = edit;
    // The built-in dialog's Open button waits for an existing file; an address is one too.
    connect(edit, &QLineEdit::textChanged, this, &OpenFeedDialog::enableOpenForAddress);
    // Return in the list of completions would take a completion and empty the field
    // instead of opening the file whose whole path was typed.
    edit->installEventFilter(this);
    if (QCompleter *completer = edit->completer())
        completer->popup()->installEventFilter(this);
}

QString OpenFeedDialog::typedFile() const
{
    const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QString typed = edit ? edit->text().trimmed() : QString();
    if (typed.startsWith(QLatin1String("file:")))
        typed = QUrl(typed).toLocalFile();
    else if (typed == u'~' || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    // A bare name is the dialog's own business: it looks for it in the folder shown.
    if (typed.isEmpty() || !QDir::isAbsolutePath(typed))
        return {};
    const QFileInfo file(typed);
    return file.isFile() ? file.absoluteFilePath() : QString();
}

bool OpenFeedDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (!typedFile().isEmpty() || !typedAddress().isEmpty())) {
            if (auto *popup = qobject_cast<QWidget *>(watched); popup && popup != m_hookedEdit)
                popup->hide();
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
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
        m_file = typedFile();
        if (m_file.isEmpty())
            QFileDialog::accept();
        else
            QDialog::accept();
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
    if (!m_file.isEmpty())
        return m_file;
    const QList<QUrl> urls = selectedUrls();
    if (!urls.isEmpty() && !urls.constFirst().isLocalFile() &&
        isWebAddress(urls.constFirst().toString()))
        return urls.constFirst().toString();
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}
