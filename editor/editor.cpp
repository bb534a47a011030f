/*
 * Sets up the editor window for one document and keeps its pages, caption, status texts and
 * translated texts in step with it. The constructor builds the form, wires the buttons and
 * disables or hides what the feed's type does not use; the first show then picks the starting
 * page. Channel data is reached through feed() in slot m_tag, whereas the status texts follow the
 * document's active slot. The document is held by reference and must outlive the window. Fields
 * are written back by StoreFeedProperties, which has to run before the feed is saved.
 */
#include "editor.h"

#include "ui_editor_document.h"

#include "base/app_info.h"
#include "base/browser.h"
#include "base/document.h"
#include "base/grid_labels.h"
#include "base/input_filters.h"
#include "base/model_dates.h"
#include "base/network.h"
#include "base/required_fields.h"
#include "base/retranslate.h"
#include "base/status_hints.h"
#include "entry_list_model.h"
#include "model/feed_parser.h"
#include "podcast_category_chooser.h"
#include "podcast_index_page.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include <algorithm>

using castrel::TFeed;
using castrel::TFeedType;

// setupUi comes before the other set-up steps because it creates the widgets they use.
// WA_DeleteOnClose makes Qt delete the window when it is closed, so nobody may keep using a
// pointer to it after that.
TfrmEditor::TfrmEditor(Document &document, int tag, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TfrmEditor>()), m_document(document), m_tag(tag)
{
    InitBaseResources();
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setupEntryPage();
    setupPropertyPages();
    bindFields();
    installFieldHelp();
    InstallStatusHints(this);
    setupKeyboard();

    m_firstShow = true;
    connect(m_ui->dxTabContainerDockSite1, &QTabWidget::currentChanged, this,
            &TfrmEditor::updateCaption);
    // Called once by hand, as the page already current at this point sends no currentChanged
    // signal.
    updateCaption();

    // The categories of RSS 0.91 and 0.92 are not written: nothing to edit there.
    Document &state = m_document;
    // Without a slot there is no type to ask for, and all fields and tabs stay as the form defines
    // them.
    if (state.parser().Count() > 0) {
        const TFeedType type = state.parser().Items(0).FeedInfos().FeedType;
        if (type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092) {
            m_ui->lblFeedCategories->setEnabled(false);
            m_ui->memoFeedCategories->setEnabled(false);
            m_ui->lblFeedCategoryInfos->setEnabled(false);
            // Neither is the feed's own address.
            m_ui->lblFeedURL->setEnabled(false);
            m_ui->editFeedURL->setEnabled(false);
            m_ui->btnCheckFeedURL->setEnabled(false);
            m_ui->btnOpenFeedURL->setEnabled(false);
        }
        // The tab is looked up by its page instead of a fixed number. Every type except xtPodcast
        // hides it, and ShowPage refuses to open it for them too.
        m_ui->dxTabContainerDockSite1->setTabVisible(
            m_ui->dxTabContainerDockSite1->indexOf(m_ui->dpPodcastProperties),
            type == TFeedType::xtPodcast);
    }
}

// The help text is shown outside this window's own lifetime, so it is taken down here.
TfrmEditor::~TfrmEditor()
{
    HideHelpText();
}

void TfrmEditor::setupPropertyPages()
{
    InstallDigitKeyOnly(m_ui->editFeedLogoWidth);
    InstallDigitKeyOnly(m_ui->editFeedLogoHeight);
    SetUpDatePickers(m_ui->dtpDate, m_ui->dtpTime);
    m_ui->clbFeedSkipHours->setWrapping(true);
    // The type shows in words; the file keeps the values Apple defines.
    m_ui->cbPodcastType->setItemData(0, QString());
    // Tied to the item order in the form: index 1 must stay the episodic entry and index 2 the
    // serial one. A new language changes the visible words but not this data.
    m_ui->cbPodcastType->setItemData(1, QStringLiteral("episodic"));
    m_ui->cbPodcastType->setItemData(2, QStringLiteral("serial"));
    m_ui->layPreview->setAlignment(m_ui->imgFeedLogo, Qt::AlignTop);
    // setFlags replaces the whole set, so enabled and selectable have to be given again along with
    // the check box flag.
    for (QListWidget *list : {m_ui->clbFeedSkipDays, m_ui->clbFeedSkipHours})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled |
                                    Qt::ItemIsSelectable);

    // Parented to this window, which therefore deletes it; the pointer needs no clean-up of its
    // own.
    m_categories =
        new PodcastCategoryChooser(m_ui->cbPodcastCategory, m_ui->cbPodcastSubCategory, this);
    alignPodcastLabels();
    connect(m_ui->cbFeedLanguage, &QComboBox::currentTextChanged, this,
            &TfrmEditor::cbFeedLanguageChange);
    // This and the following lambdas read the field when the button is clicked, so they act on
    // what is typed there now, saved or not.
    connect(m_ui->BitBtn8, &QToolButton::clicked, this,
            [this] { CheckUrl(m_ui->editFeedLink->text(), this); });
    connect(m_ui->BitBtn6, &QToolButton::clicked, this,
            [this] { CheckUrl(m_ui->editFeedLogoURL->text(), this); });
    connect(m_ui->BitBtn7, &QToolButton::clicked, this,
            [this] { CheckUrl(m_ui->editFeedLogoLink->text(), this); });
    connect(m_ui->BitBtn1, &QToolButton::clicked, this,
            [this] { CheckUrl(m_ui->editPodcastLogo->text(), this); });
    connect(m_ui->btnOpenLink1, &QToolButton::clicked, this,
            [this] { OpenInBrowser(m_ui->editFeedLink->text(), this); });
    connect(m_ui->btnOpenLink2, &QToolButton::clicked, this,
            [this] { OpenInBrowser(m_ui->editFeedLogoURL->text(), this); });
    connect(m_ui->btnOpenLink3, &QToolButton::clicked, this,
            [this] { OpenInBrowser(m_ui->editFeedLogoLink->text(), this); });
    connect(m_ui->BitBtn2, &QToolButton::clicked, this,
            [this] { OpenInBrowser(m_ui->editPodcastLogo->text(), this); });
    connect(m_ui->btnCheckFeedURL, &QToolButton::clicked, this,
            [this] { CheckUrl(m_ui->editFeedURL->text(), this); });
    connect(m_ui->btnOpenFeedURL, &QToolButton::clicked, this,
            [this] { OpenInBrowser(m_ui->editFeedURL->text(), this); });
    connect(m_ui->btnCreatePodcastGUID, &QPushButton::clicked, this,
            &TfrmEditor::btnCreatePodcastGUIDClick);
    connect(m_ui->btnGetFeedLogo, &QPushButton::clicked, this, &TfrmEditor::btnGetFeedLogoClick);
    connect(m_ui->btnGetFeedLogoSize, &QPushButton::clicked, this,
            &TfrmEditor::btnGetFeedLogoSizeClick);
    connect(m_ui->btnDateNow, &QPushButton::clicked, this, &TfrmEditor::btnDateNowClick);
    connect(m_ui->PodcastIndexPage, &PodcastIndexChannelPage::edited, this,
            &TfrmEditor::markModified);
    // The Podcast Index page's fields have no row in the field table: their help goes by
    // their object names.
    for (QWidget *w : m_ui->PodcastIndexPage->helpFields()) {
        w->installEventFilter(this);
        // In an editable combo box the inner line edit takes the focus, so it needs the filter as
        // well. lineEdit() is null for the other combo boxes.
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

void TfrmEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The caption is the file name (or the main window's "untitled" text), not a form text.
        m_retranslating = true;
        RetranslateKeepingCaption(*m_ui, this);
        retranslateCodeTexts();
        m_retranslating = false;
        // The Podcast Index page retranslates its captions after this window: mark the
        // mnemonics once every caption has its new text.
        QTimer::singleShot(0, this, &TfrmEditor::UpdateMnemonics);
    }
    QWidget::changeEvent(event);
}

// Covers the texts that are set in code and so are not renewed with the form. Each of them has to
// be added here, or it keeps the old language after a switch.
void TfrmEditor::retranslateCodeTexts()
{
    const QList<QAction *> views = m_viewsMenu->actions();
    // The actions are matched by object name, because their visible text is the very thing that
    // changes with the language.
    for (QAction *action : views) {
        if (action->objectName() == QLatin1String("miShowDetails"))
            action->setText(tr("Details"));
        else if (action->objectName() == QLatin1String("mitShowList"))
            action->setText(tr("Liste"));
        else if (action->objectName() == QLatin1String("miShowGridLines"))
            action->setText(tr("Gitternetzlinien anzeigen"));
    }
    m_model->retranslateHeaders();
    retranslateArchiveTexts();
    updateCaption();
    // Run again with the unchanged language, so that whatever the handler derives from it is
    // worded anew.
    cbFeedLanguageChange(m_ui->cbFeedLanguage->currentText());
    // Captions differ in width from one language to another, so the common left edge has to be
    // worked out again.
    alignPodcastLabels();
    // A hidden editor must not send its texts, or they would replace those of the window the user
    // is looking at.
    if (isVisible()) {
        UpdateStatusTexts();
        // A help text on show belongs to the field with the focus: show it in the new language.
        QWidget *focus = QApplication::focusWidget();
        // The focus may lie in another window or in none; only a field inside this one has its
        // help looked up here.
        if (focus && isAncestorOf(focus)) {
            const QString text = helpTextForField(focus);
            if (!text.isEmpty())
                ShowHelpText(text);
        }
    }
}

void TfrmEditor::alignPodcastLabels()
{
    // The podcast page's two groups of fields start at one left edge.
    AlignGridLabels({m_ui->layPodcastGrid, m_ui->layPodcastDirectoriesGrid});
}

// Gives the document's own object, not a copy, so changes through it take effect at once. Slot
// m_tag must exist, as nothing is checked here.
castrel::TFeed &TfrmEditor::feed()
{
    return m_document.parser().Items(m_tag).FeedInfos();
}

bool TfrmEditor::isPodcast()
{
    return feed().FeedType == TFeedType::xtPodcast;
}

void TfrmEditor::updateCaption()
{
    // The index is -1 when the tab widget has no current page, which gives an empty caption.
    const int index = m_ui->dxTabContainerDockSite1->currentIndex();
    m_ui->InfoCaption->setText(index >= 0 ? m_ui->dxTabContainerDockSite1->tabText(index)
                                          : QString());
}

QString TfrmEditor::InfoCaptionText() const
{
    return m_ui->InfoCaption->text();
}

// The cast works only while the TEditorPage values follow the order of the tabs in the form.
// ShowPage relies on the same order in the other direction.
TEditorPage TfrmEditor::currentPage() const
{
    return static_cast<TEditorPage>(m_ui->dxTabContainerDockSite1->currentIndex());
}

QString TfrmEditor::FeedTitleText() const
{
    return m_ui->editFeedTitle->text();
}

QLineEdit *TfrmEditor::editFeedTitle() const
{
    return m_ui->editFeedTitle;
}

void TfrmEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window appears again. Without this test the user would
    // be thrown back to the starting page every time.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    // The logo page is reached through the navigation panel only.
    tabs->setTabVisible(tabs->indexOf(m_ui->dpFeedLogo), false);
    // A new document opens on its feed properties, since it has yet to be described; one that was
    // loaded opens on its entries.
    tabs->setCurrentWidget(m_document.origin() == Document::Origin::New ? m_ui->dpFeedProperties
                                                                        : m_ui->dpCurrentNews);
    updateCaption();
    UpdateMnemonics();
}

void TfrmEditor::ShowPage(TEditorPage page)
{
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    const int index = static_cast<int>(page);
    // Returns before m_firstShow is cleared, so a refused request leaves the choice of the
    // starting page to the first show.
    if (page == TEditorPage::dpPodcastProperties && !isPodcast())
        return;
    // A page requested before the window is first shown has to win; otherwise showEvent would
    // switch away from it.
    m_firstShow = false;
    // The logo page's tab is normally hidden, and Qt does not make a hidden tab current, so it is
    // made visible first.
    tabs->setTabVisible(index, true);
    tabs->setCurrentIndex(index);
    updateCaption();
}

void TfrmEditor::ShowCurrentEntries()
{
    showEntrySlot(0);
}

void TfrmEditor::FillEntryList()
{
    // The model is reloaded before the status texts are sent, so that list and count change
    // together.
    m_model->reload();
    UpdateStatusTexts();
}

void TfrmEditor::UpdateStatusTexts()
{
    Document &state = m_document;
    // The active slot can lie beyond the slots present: with one slot and active slot 1, the
    // archive being absent, there is nothing to report.
    if (state.parser().Count() == 0 || state.activeSlot() >= state.parser().Count())
        return;
    castrel::TParser &parser = state.parser().Items(state.activeSlot());
    // A remote document shows its profile and path, as in "profile: /feed.xml"; the other two
    // origins show one fixed word.
    const QString origin = state.origin() == Document::Origin::Remote
                               ? tr("%1: %2").arg(state.remoteProfile(), state.remotePath())
                           : state.origin() == Document::Origin::Local ? tr("Lokal")
                                                                       : tr("Neu");
    emit statusTextsChanged(origin,
                            tr("Feed Typ:") + QLatin1Char(' ') +
                                QString::fromStdString(parser.FeedInfos().StrFeedType()),
                            tr("Einträge:") + QLatin1Char(' ') +
                                QString::number(parser.FeedItems().Count()));
}

void TfrmEditor::SaveFeedToFile(const QString &fileName)
{
    // Must come first: SaveToFile writes the document's data, and values still held only in the
    // fields would be missing from the file.
    StoreFeedProperties();
    // Only slot m_tag is written, so an archive in another slot is not part of this file.
    // encodeName turns the name into the bytes the file system expects.
    m_document.parser().Items(m_tag).SaveToFile(QFile::encodeName(fileName).toStdString());
}

void TfrmEditor::MarkRequiredFields(bool on)
{
    Document &state = m_document;
    if (state.parser().Count() == 0)
        return;
    // Which labels count as required depends on the type of the feed in slot 0, so the marks must
    // be applied again if that type changes.
    ApplyRequiredFields(this, RequiredChannelLabels(state.parser().Items(0).FeedInfos().FeedType),
                        on);
}
