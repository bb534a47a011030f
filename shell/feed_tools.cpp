#include "feed_tools.h"

#include "base/app_info.h"
#include "base/app_paths.h"
#include "base/browser.h"
#include "base/busy_cursor.h"
#include "base/document.h"
#include "base/message_box.h"
#include "editor/editor.h"
#include "preview/code_preview.h"
#include "publish_feed_dialog.h"
#include "settings/settings_store.h"
#include "transfer/web_fetch.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <exception>
#include <string>

FeedTools::FeedTools(QWidget *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {}

FeedTools::~FeedTools() = default;

void FeedTools::setEditor(TfrmEditor *editor)
{
    m_editor = editor;
}

QString FeedTools::linkTag(const QString &title, const QString &fileName)
{
    // toHtmlEscaped covers exactly what may not stand raw in a double-quoted attribute
    // value: & " < >.
    return QStringLiteral("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"") +
           title.toHtmlEscaped() + QStringLiteral("\" href=\"") + fileName.toHtmlEscaped() +
           QStringLiteral("\" />");
}

QString FeedTools::helpFile()
{
    //: The help beside the program; a language module names its own copy of the help.
    const QString file = AppDataDir() + QLatin1Char('/') + tr("help/index.html");
    return QFileInfo::exists(file) ? file : QString();
}

QString FeedTools::homepageUrl()
{
    return AppInfo::homepage();
}

QString FeedTools::tempDir()
{
    if (TempDir().isEmpty())
        TempDir() = GetTempDirectory();
    return TempDir();
}

bool FeedTools::documentOpen() const
{
    return m_editor && m_editor->document().parser().Count() > 0;
}

std::function<void(PublishFeedDialog &)> &FeedTools::publishDialogHook()
{
    static std::function<void(PublishFeedDialog &)> hook;
    return hook;
}

QString FeedTools::feedAddressText() const
{
    // The address as the page shows it now, saved or not; formats without one have the
    // field switched off.
    const auto *edit = m_editor->findChild<QLineEdit *>(QStringLiteral("editFeedURL"));
    const QString address = edit && edit->isEnabled() ? edit->text().trimmed() : QString();
    return castrel::IsWebAddress(address.toStdString()) ? address : QString();
}

void FeedTools::publishFeed()
{
    if (!documentOpen())
        return;
    const QString fileName = m_editor->document().filePath();
    const QString address = feedAddressText();
    if (fileName.isEmpty() && address.isEmpty()) {
        MessageBox::warning(
            m_mainWindow,
            tr("Sie müssen den Feed zuerst speichern, damit dieser einen Dateinamen erhält!"),
            QMessageBox::Cancel);
        return;
    }
    const QString title = m_editor->FeedTitleText();
    if (title.isEmpty()) {
        MessageBox::warning(m_mainWindow, tr("Bitte geben Sie zuerst einen Titel für den Feed an!"),
                            QMessageBox::Cancel);
        return;
    }
    PublishFeedDialog dialog(title, address, fileName, m_mainWindow);
    if (publishDialogHook())
        publishDialogHook()(dialog);
    else
        dialog.exec();
}

void FeedTools::browserPreview()
{
    if (!documentOpen())
        return;
    const QString path = tempDir() + QStringLiteral("tolvo_feedpreview.xml");
    try {
        // Writes the controls' state; the document's file name and origin stay as they are.
        m_editor->SaveFeedToFile(path);
    } catch (const std::exception &error) {
        MessageBox::showError(m_mainWindow, error);
        return;
    }
    OpenInBrowser(path, m_mainWindow);
}

void FeedTools::showCodePreview(bool stylesheetPage)
{
    if (!documentOpen())
        return;
    TfrmCodePreview dialog(m_mainWindow);
    m_editor->StoreFeedProperties();
    const QString path = tempDir() + QStringLiteral("kvt_preview.xml");
    {
        const BusyCursor busy;
        std::string xml;
        try {
            castrel::TParser &parser = m_editor->document().parser().Items(0);
            parser.SaveToStream(xml);
            parser.SaveToFile(path.toStdString());
        } catch (const std::exception &error) {
            MessageBox::showError(m_mainWindow, error);
            return;
        }
        dialog.showFeed(xml, path, stylesheetPage, m_editor->document().filePath());
    }
    dialog.exec();
}

void FeedTools::onlineHelp()
{
    // F1 that does nothing leaves the user guessing; say what is missing instead.
    const QString file = helpFile();
    if (file.isEmpty()) {
        MessageBox::warning(
            m_mainWindow,
            tr("Die Hilfe ist nicht installiert. Erwartet wurde die Datei „%1“.")
                .arg(QDir::toNativeSeparators(AppDataDir() + QStringLiteral("/help/index.html"))));
        return;
    }
    if (!OpenWithDesktop(QUrl::fromLocalFile(file)))
        MessageBox::warning(
            m_mainWindow,
            tr("Die Hilfe „%1“ konnte nicht geöffnet werden. Ist ein Webbrowser eingerichtet?")
                .arg(QDir::toNativeSeparators(file)));
}

void FeedTools::productHomepage()
{
    OpenInBrowser(homepageUrl(), m_mainWindow);
}

void FeedTools::reference()
{
    OpenInBrowser(AppInfo::rssReference(), m_mainWindow);
}

void FeedTools::openExtPlayer()
{
    openExternalProgram(Settings().ExtPlayer);
}

void FeedTools::openExtRecorder()
{
    openExternalProgram(Settings().ExtRecorder);
}

void FeedTools::openExternalProgram(const QString &path)
{
    if (path.isEmpty()) {
        // Ask for a program; it is not started afterwards, the next click does that.
        emit settingsPageRequested(QStringLiteral("tsExtTools"));
        return;
    }
    // The setting is one program path, never a command line: it is started without a
    // shell and without arguments, so spaces or quotes in it need no care.
    const QFileInfo info(path);
    bool started = false;
    if (info.isFile() && info.isExecutable())
        started = StartDetachedProgram(info.absoluteFilePath(), {});
    else if (info.isFile())
        started = OpenWithDesktop(QUrl::fromLocalFile(info.absoluteFilePath()));
    else if (!info.exists()) {
        // A bare program name ("vlc") is looked up on the search path.
        const QString program = QStandardPaths::findExecutable(path);
        started = !program.isEmpty() && StartDetachedProgram(program, {});
    }
    if (!started)
        MessageBox::critical(m_mainWindow, tr("Fehler beim Öffnen der Anwendung!"),
                             QMessageBox::Ok);
}
