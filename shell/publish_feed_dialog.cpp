/*
 * Builds a link tag for the feed once, in the constructor, and offers it for copying; three
 * further buttons put the feed's address on the clipboard and open a directory's page. What the
 * user sees follows from two members, m_feedAddress, fixed at construction, and m_clipboardState,
 * set by each copy. showState() turns both into widget state, so it runs after setup, after every
 * copy and after a language change.
 */
#include "publish_feed_dialog.h"

#include "ui_shell_publish_feed.h"

#include "base/mnemonics.h"

#include "base/browser.h"
#include "feed_tools.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

// The address is trimmed first, so one made only of blanks counts as none and the tag falls back
// to the bare file name: "/home/x/feed.xml" gives "feed.xml".
PublishFeedDialog::PublishFeedDialog(const QString &title, const QString &feedAddress,
                                     const QString &fileName, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::PublishFeedDialog>()),
      m_feedAddress(feedAddress.trimmed()), m_directories(LoadDirectoryAddresses())
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The feed's address works from any page; the bare file name only beside it.
    m_linkTag = FeedTools::linkTag(title, m_feedAddress.isEmpty() ? QFileInfo(fileName).fileName()
                                                                  : m_feedAddress);
    m_ui->editLinkTag->setText(m_linkTag);
    // setText() leaves the cursor at the end, which would scroll a long tag out of view at its
    // start.
    m_ui->editLinkTag->setCursorPosition(0);
    m_ui->editFeedAddress->setText(m_feedAddress);
    connect(m_ui->btnCopyLinkTag, &QPushButton::clicked, this,
            &PublishFeedDialog::btnCopyLinkTagClick);
    connect(m_ui->btnAppleConnect, &QPushButton::clicked, this,
            [this] { openDirectoryPage(m_directories.AppleSubmit); });
    connect(m_ui->btnSpotifyForCreators, &QPushButton::clicked, this,
            [this] { openDirectoryPage(m_directories.SpotifySubmit); });
    connect(m_ui->btnPodcastIndex, &QPushButton::clicked, this,
            [this] { openDirectoryPage(m_directories.PodcastIndexSubmit); });
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    showState();
}

PublishFeedDialog::~PublishFeedDialog() = default;

void PublishFeedDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The clipboard line is set by code and not by the form, so it has to be translated again
        // here.
        showState();
    }
    QDialog::changeEvent(event);
}

void PublishFeedDialog::showState()
{
    const bool address = !m_feedAddress.isEmpty();
    m_ui->lblRelativeHint->setVisible(!address);
    m_ui->editFeedAddress->setVisible(address);
    m_ui->lblNoFeedAddress->setVisible(!address);
    for (QPushButton *button :
         {m_ui->btnAppleConnect, m_ui->btnSpotifyForCreators, m_ui->btnPodcastIndex})
        button->setEnabled(address);
    // The state is kept as a key and not as the shown sentence, so that a language change can word
    // it anew. It tells of the last copy made in this dialog.
    m_ui->lblClipboardState->setText(m_clipboardState == QLatin1String("tag")
                                         ? tr("Der Tag liegt in der Zwischenablage.")
                                     : m_clipboardState == QLatin1String("address")
                                         ? tr("Die Feed-Adresse liegt in der Zwischenablage.")
                                         : QString());
}

void PublishFeedDialog::btnCopyLinkTagClick()
{
    QGuiApplication::clipboard()->setText(m_linkTag);
    m_clipboardState = QStringLiteral("tag");
    showState();
}

void PublishFeedDialog::openDirectoryPage(const QString &page)
{
    // Matches the disabled buttons in showState(): without an address the clipboard keeps what it
    // held.
    if (m_feedAddress.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_feedAddress);
    m_clipboardState = QStringLiteral("address");
    showState();
    OpenInBrowser(page, this);
}
