#include "editor.h"

#include "base/model_dates.h"

#include "ui_shell_editor.h"

#include "base/app_info.h"
#include "base/browser.h"
#include "base/document_state.h"
#include "base/input_filters.h"
#include "base/message_box.h"
#include "base/network.h"
#include "base/required_fields.h"
#include "entry_list_model.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"
#include "shell/main_window.h"

#include "entry/item_editor.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>

using castrel::TFeed;
using castrel::TFeedType;

namespace {

// Grid lines and the shaded title column of the report view.
class EntryRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool gridLines = true;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.column() == TEntryListModel::ColTitle &&
            !(option.state & QStyle::State_Selected)) {
            painter->fillRect(option.rect, option.palette.color(QPalette::AlternateBase));
        }
        QStyledItemDelegate::paint(painter, option, index);
        if (gridLines) {
            painter->save();
            painter->setPen(option.palette.color(QPalette::Midlight));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->restore();
        }
    }
};

QString trimmed(const std::string &text)
{
    return QString::fromStdString(std::string(castrel::TrimControl(text)));
}

std::string trimmedStd(const QString &text)
{
    return std::string(castrel::TrimControl(text.toStdString()));
}

// The lines of a multi-line field as the user sees them: an empty field has none, and a
// final line break does not start another line.
QStringList memoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct LanguageEntry
{
    const char *code;
    const char *name;
};

const LanguageEntry kLanguages[] = {
    {"de-de", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Deutschland")},
    {"de-ch", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Schweiz")},
    {"de-at", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Österreich")},
    {"de", QT_TRANSLATE_NOOP("TfrmEditor", "Deutsch - Allgemein")},
    {"en", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Weltweit")},
    {"en-us", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - USA")},
    {"en-ca", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Kanada")},
    {"en-gb", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Großbritanien")},
    {"en-au", QT_TRANSLATE_NOOP("TfrmEditor", "Englisch - Australien")},
    {"es-es", QT_TRANSLATE_NOOP("TfrmEditor", "Spanisch - Spanien")},
    {"fr-fr", QT_TRANSLATE_NOOP("TfrmEditor", "Französisch - Frankreich")},
    {"fr-ca", QT_TRANSLATE_NOOP("TfrmEditor", "Französisch - Kanada")},
    {"fr-be", QT_TRANSLATE_NOOP("TfrmEditor", "Französisch - Belgien")},
};

/// The temporary file's extension comes only from the last segment of the URL's path,
/// letters and digits only, so that no address can name a file outside the folder.
QString logoExtension(const QString &urlText)
{
    const QUrl url(urlText);
    const QString path = url.path();
    const QString segment = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = static_cast<int>(segment.lastIndexOf(QLatin1Char('.')));
    if (dot < 0)
        return {};
    const QString ext = segment.mid(dot + 1);
    static const QRegularExpression alnum(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    return alnum.match(ext).hasMatch() ? QLatin1Char('.') + ext : QString();
}

} // namespace

TfrmEditor::TfrmEditor(int tag, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TfrmEditor>()), m_tag(tag)
{
    InitBaseResources();
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setupEntryPage();
    setupPropertyPages();

    m_firstShow = true;
    connect(m_ui->dxTabContainerDockSite1, &QTabWidget::currentChanged, this,
            &TfrmEditor::updateCaption);
    updateCaption();

    // The categories of RSS 0.91 and 0.92 are not written: nothing to edit there.
    TDocumentState &state = DocumentState();
    if (state.FeedParser.Count() > 0) {
        const TFeedType type = state.FeedParser.Items(0).FeedInfos().FeedType;
        if (type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092) {
            m_ui->lblFeedCategories->setEnabled(false);
            m_ui->memoFeedCategories->setEnabled(false);
            m_ui->lblFeedCategoryInfos->setEnabled(false);
        }
        m_ui->dxTabContainerDockSite1->setTabVisible(
            m_ui->dxTabContainerDockSite1->indexOf(m_ui->dpPodcastProperties),
            type == TFeedType::xtPodcast);
    }
}

TfrmEditor::~TfrmEditor()
{
    HideHelpText();
}

void TfrmEditor::setupEntryPage()
{
    m_model = new TEntryListModel(this);
    QTreeView *view = m_ui->lvFeedItems;
    view->setModel(m_model);
    auto *delegate = new EntryRowDelegate(view);
    view->setItemDelegate(delegate);
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(TEntryListModel::ColIcon, QHeaderView::Fixed);
    header->setSectionResizeMode(TEntryListModel::ColNumber, QHeaderView::Interactive);
    header->setSectionResizeMode(TEntryListModel::ColTitle, QHeaderView::Stretch);
    header->setSectionResizeMode(TEntryListModel::ColDate, QHeaderView::Interactive);
    header->resizeSection(TEntryListModel::ColIcon, 24);
    header->resizeSection(TEntryListModel::ColNumber, 48);
    header->resizeSection(TEntryListModel::ColDate, 150);
    view->setIconSize(QSize(20, 20));

    QListView *list = m_ui->lvFeedItemsList;
    list->setModel(m_model);
    list->setModelColumn(TEntryListModel::ColTitle);
    list->setSelectionModel(view->selectionModel());
    list->setIconSize(QSize(20, 20));
    list->setWrapping(true);
    list->hide();

    m_viewsMenu = new QMenu(this);
    m_viewsMenu->setObjectName(QStringLiteral("pmViews"));
    QAction *details = m_viewsMenu->addAction(QString());
    details->setObjectName(QStringLiteral("miShowDetails"));
    QFont bold = details->font();
    bold.setBold(true);
    details->setFont(bold); // the menu's default item
    QAction *listAction = m_viewsMenu->addAction(QString());
    listAction->setObjectName(QStringLiteral("mitShowList"));
    m_viewsMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *grid = m_viewsMenu->addAction(QString());
    grid->setObjectName(QStringLiteral("miShowGridLines"));
    grid->setCheckable(true);
    m_ui->tbViews->setMenu(m_viewsMenu);
    retranslateCodeTexts();
    connect(details, &QAction::triggered, this, [this] { SetViewStyle(3); });
    connect(listAction, &QAction::triggered, this, [this] { SetViewStyle(2); });
    connect(m_ui->tbViews, &QToolButton::clicked, this, [this] { SetViewStyle(3); });
    connect(grid, &QAction::toggled, this, &TfrmEditor::SetGridLines);

    connect(m_ui->ToolButton1, &QToolButton::clicked, this, &TfrmEditor::AddEntry);
    connect(m_ui->ToolButton2, &QToolButton::clicked, this, &TfrmEditor::EditSelectedEntry);
    connect(m_ui->ToolButton4, &QToolButton::clicked, this, &TfrmEditor::DeleteSelectedEntries);
    connect(m_ui->ToolButton5, &QToolButton::clicked, this, &TfrmEditor::MoveSelectedUp);
    connect(m_ui->ToolButton6, &QToolButton::clicked, this, &TfrmEditor::MoveSelectedDown);
    connect(m_ui->ToolButton8, &QToolButton::clicked, this, &TfrmEditor::ClearEntrySelection);
    connect(m_ui->ToolButton9, &QToolButton::clicked, this, &TfrmEditor::SelectAllEntries);
    connect(view, &QAbstractItemView::doubleClicked, this, &TfrmEditor::lvFeedItemsDblClick);
    connect(list, &QAbstractItemView::doubleClicked, this, &TfrmEditor::lvFeedItemsDblClick);
    // Import and the archive moves are not part of this program: shown, but inert.
    m_ui->tbImportFromExcel->setEnabled(false);
    m_ui->tbToArchive->setEnabled(false);
    m_ui->tbFromArchive->hide();

    const TSettings &s = Settings();
    SetGridLines(s.ShowGridLines);
    grid->setChecked(s.ShowGridLines);
    SetViewStyle(s.LVViewStyle);
    view->installEventFilter(this);
    list->installEventFilter(this);
}

void TfrmEditor::setupPropertyPages()
{
    InstallDigitKeyOnly(m_ui->editFeedLogoWidth);
    InstallDigitKeyOnly(m_ui->editFeedLogoHeight);
    SetUpDatePickers(m_ui->dtpDate, m_ui->dtpTime);
    m_ui->clbFeedSkipHours->setWrapping(true);
    m_ui->layPreview->setAlignment(m_ui->imgFeedLogo, Qt::AlignTop);
    for (QListWidget *list : {m_ui->clbFeedSkipDays, m_ui->clbFeedSkipHours})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled |
                                    Qt::ItemIsSelectable);

    connect(m_ui->cbFeedLanguage, &QComboBox::currentTextChanged, this,
            &TfrmEditor::cbFeedLanguageChange);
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
    connect(m_ui->btnGetFeedLogo, &QPushButton::clicked, this, &TfrmEditor::btnGetFeedLogoClick);
    connect(m_ui->btnGetFeedLogoSize, &QPushButton::clicked, this,
            &TfrmEditor::btnGetFeedLogoSizeClick);
    connect(m_ui->btnDateNow, &QPushButton::clicked, this, &TfrmEditor::btnDateNowClick);

    const QList<QWidget *> helpFields = {m_ui->editFeedTitle,
                                         m_ui->editFeedLink,
                                         m_ui->memoFeedDescription,
                                         m_ui->cbFeedLanguage,
                                         m_ui->memoFeedCategories,
                                         m_ui->editFeedCopyright,
                                         m_ui->dtpDate,
                                         m_ui->dtpTime,
                                         m_ui->editFeedStyleSheet,
                                         m_ui->editFeedLogoURL,
                                         m_ui->editFeedLogoLink,
                                         m_ui->editFeedLogoTitle,
                                         m_ui->memoFeedLogoDescription,
                                         m_ui->editFeedLogoWidth,
                                         m_ui->editFeedLogoHeight,
                                         m_ui->clbFeedSkipDays,
                                         m_ui->clbFeedSkipHours,
                                         m_ui->editFeedWebMaster,
                                         m_ui->editFeedManagingEditor,
                                         m_ui->editPodcastAuthor,
                                         m_ui->editPodcastLogo,
                                         m_ui->editPodcastSubtitle,
                                         m_ui->memoPodcastSummary,
                                         m_ui->editPodcastKeywords,
                                         m_ui->cbPodcastCategory};
    for (QWidget *w : helpFields) {
        w->installEventFilter(this);
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

namespace {

QString helpTextFor(const QString &name)
{
    static const QHash<QString, const char *> texts = {
        {QStringLiteral("editFeedTitle"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier einen aussagekräftigen Namen für Ihren Feed ein. "
                           "Beispiel: \"Neuigkeiten aus dem Tierpark Birkenau\".")},
        {QStringLiteral("editFeedLink"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Geben Sie bitte die Adresse Ihrer Website an, auf der auch der Feed "
             "veröffentlicht werden soll. Geben Sie NICHT die Adresse des Feeds ein!")},
        {QStringLiteral("memoFeedDescription"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Beschreiben Sie mit wenigen Worten, worüber Ihr Feed handelt.")},
        {QStringLiteral("cbFeedLanguage"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Bitte geben Sie die Sprache an, in der Ihre Einträge verfasst werden. "
                           "Beispiel: \"de-de\" für Deutsch (Deutschland)")},
        {QStringLiteral("memoFeedCategories"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Damit Feed-Reader Ihren Feed einer oder mehreren Kategorien zuordnen "
             "kann, sollten Sie eine oder mehrere Kategorien angeben. Z.B.: \"Business\"")},
        {QStringLiteral("editFeedCopyright"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "In diesem Feld können Sie urheberrechtliche Informationen angeben. "
                           "Beispiel: \"Copyright 2024 Muster Medien GmbH\"")},
        {QStringLiteral("dtpDate"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier das Veröffentlichungsdatum Ihres Feeds an.")},
        {QStringLiteral("editFeedStyleSheet"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Falls Sie ein Stylesheet verwenden, geben Sie hier die URL zum "
                           "Stylesheet an.")},
        {QStringLiteral("editFeedLogoURL"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie bitte die komplette URL zu Ihrem Logo an. z.B.: "
                           "https://www.example.com/bilder/logo.png")},
        {QStringLiteral("editFeedLogoTitle"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier eine kurze Beschreibung des Logos an, falls das Logo "
                           "nicht angezeigt werden kann")},
        {QStringLiteral("memoFeedLogoDescription"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Sofern der Feed als HTML angezeigt wird, würde dieser Text um das Bild "
                           "herum angezeigt werden")},
        {QStringLiteral("editFeedLogoWidth"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Breite des Bildes in Pixel. z.B.: 144. Sollten Sie nicht wissen, "
                           "wie breit Ihr Bild ist, nutzen Sie die Funktion \"Größe auslesen\"")},
        {QStringLiteral("editFeedLogoHeight"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Höhe des Bildes in Pixel. z.B.: 200. Sollten Sie nicht wissen, "
                           "wie hoch Ihr Bild ist, nutzen Sie die Funktion \"Größe auslesen\"")},
        {QStringLiteral("clbFeedSkipDays"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Wenn Sie nicht möchten, dass Ihr Feed an bestimmten Tagen abgerufen "
             "werden kann, dann geben Sie hier bitte die entsprechenden Wochentage an")},
        {QStringLiteral("clbFeedSkipHours"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Wenn Sie nicht möchten, dass Ihr Feed zu bestimmten Uhrzeiten "
                           "abgerufen werden kann, dann geben Sie hier bitte die entsprechenden "
                           "Uhrzeiten an")},
        {QStringLiteral("editFeedWebMaster"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Email-Adresse des Webmasters ermöglicht Ihren Lesern Kontakt mit "
                           "diesem aufzunehmen. Beispiel: \"webmaster@example.com (Erika "
                           "Mustermann)\"")},
        {QStringLiteral("editFeedManagingEditor"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Damit Ihre Leser Kontakt mit der Redaktion aufnehmen können, sollten "
                           "Sie hier eine dafür bestimmte Email-Adresse angeben")},
        {QStringLiteral("editPodcastAuthor"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Bitte geben Sie hier den Autor des Podcasts ein")},
        {QStringLiteral("editPodcastSubtitle"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Ein kurzer Untertitel für Ihren Podcast")},
        {QStringLiteral("memoPodcastSummary"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Hier können Sie eine kurze Beschreibung Ihres Podcast angeben")},
        {QStringLiteral("editPodcastKeywords"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier Suchwörter für iTunes an, damit man Einträge in "
                           "abonierten Podcasts leichter finden kann")},
        {QStringLiteral("cbPodcastCategory"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier bitte eine Kategorie an, die thematisch zu Ihrem "
                           "Podcast passt")},
    };
    QString key = name;
    if (key == QLatin1String("dtpTime"))
        key = QStringLiteral("dtpDate");
    else if (key == QLatin1String("editFeedLogoLink"))
        key = QStringLiteral("editFeedLink");
    else if (key == QLatin1String("editPodcastLogo"))
        key = QStringLiteral("editFeedLogoURL");
    const auto it = texts.constFind(key);
    return it == texts.constEnd() ? QString()
                                  : QCoreApplication::translate("TfrmEditor", it.value());
}

} // namespace

bool TfrmEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        QObject *field = watched;
        if (auto *edit = qobject_cast<QLineEdit *>(watched);
            edit && qobject_cast<QComboBox *>(edit->parent()))
            field = edit->parent();
        if (field == m_ui->lvFeedItems || field == m_ui->lvFeedItemsList) {
            if (event->type() == QEvent::FocusIn)
                HideHelpText();
        } else if (event->type() == QEvent::FocusIn) {
            const QString text = helpTextFor(field->objectName());
            if (!text.isEmpty())
                ShowHelpText(text);
        } else {
            HideHelpText();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TfrmEditor::helpTextForField(QObject *field) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(field);
        edit && qobject_cast<QComboBox *>(edit->parent()))
        field = edit->parent();
    return field ? helpTextFor(field->objectName()) : QString();
}

void TfrmEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The caption is the file name (or the main window's "untitled" text), not a form text.
        const QString caption = windowTitle();
        m_ui->retranslateUi(this);
        setWindowTitle(caption);
        retranslateCodeTexts();
    }
    QWidget::changeEvent(event);
}

void TfrmEditor::retranslateCodeTexts()
{
    const QList<QAction *> views = m_viewsMenu->actions();
    for (QAction *action : views) {
        if (action->objectName() == QLatin1String("miShowDetails"))
            action->setText(tr("Details"));
        else if (action->objectName() == QLatin1String("mitShowList"))
            action->setText(tr("Liste"));
        else if (action->objectName() == QLatin1String("miShowGridLines"))
            action->setText(tr("Gitternetzlinien anzeigen"));
    }
    m_model->retranslateHeaders();
    updateCaption();
    cbFeedLanguageChange(m_ui->cbFeedLanguage->currentText());
    if (isVisible()) {
        UpdateStatusTexts();
        // A help text on show belongs to the field with the focus: show it in the new language.
        QWidget *focus = QApplication::focusWidget();
        if (focus && isAncestorOf(focus)) {
            const QString text = helpTextForField(focus);
            if (!text.isEmpty())
                ShowHelpText(text);
        }
    }
}

void TfrmEditor::ShowHelpText(const QString &text)
{
    if (TfrmMain *main = TfrmMain::instance())
        main->ShowHelpText(text);
}

void TfrmEditor::HideHelpText()
{
    if (TfrmMain *main = TfrmMain::instance())
        main->HideHelpText();
}

QString TfrmEditor::LanguageName(const QString &code)
{
    for (const LanguageEntry &entry : kLanguages) {
        if (QString::compare(code, QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("TfrmEditor", entry.name);
    }
    return {};
}

void TfrmEditor::cbFeedLanguageChange(const QString &text)
{
    m_ui->lblLanguageInfo->setText(LanguageName(text));
}

castrel::TFeed &TfrmEditor::feed()
{
    return DocumentState().FeedParser.Items(m_tag).FeedInfos();
}

castrel::TFeedItemClass &TfrmEditor::activeItems()
{
    TDocumentState &state = DocumentState();
    return state.FeedParser.Items(state.ActiveFeedIndex).FeedItems();
}

bool TfrmEditor::isPodcast()
{
    return feed().FeedType == TFeedType::xtPodcast;
}

void TfrmEditor::updateCaption()
{
    const int index = m_ui->dxTabContainerDockSite1->currentIndex();
    m_ui->InfoCaption->setText(index >= 0 ? m_ui->dxTabContainerDockSite1->tabText(index)
                                          : QString());
}

QString TfrmEditor::InfoCaptionText() const
{
    return m_ui->InfoCaption->text();
}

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
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    // The logo page is reached through the navigation panel only.
    tabs->setTabVisible(tabs->indexOf(m_ui->dpFeedLogo), false);
    tabs->setCurrentWidget(DocumentState().FeedOrigin == foNew ? m_ui->dpFeedProperties
                                                               : m_ui->dpCurrentNews);
    updateCaption();
}

void TfrmEditor::ShowPage(TEditorPage page)
{
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    const int index = static_cast<int>(page);
    if (page == TEditorPage::dpPodcastProperties && !isPodcast())
        return;
    m_firstShow = false;
    tabs->setTabVisible(index, true);
    tabs->setCurrentIndex(index);
    updateCaption();
}

void TfrmEditor::ShowCurrentEntries()
{
    DocumentState().ActiveFeedIndex = 0;
    FillEntryList();
    m_ui->tbImportFromExcel->setEnabled(false);
    m_ui->tbToArchive->setEnabled(false);
    m_ui->tbToArchive->show();
    m_ui->tbFromArchive->hide();
    ShowPage(TEditorPage::dpCurrentNews);
}

void TfrmEditor::FillEntryList()
{
    m_model->reload();
    UpdateStatusTexts();
}

void TfrmEditor::UpdateStatusTexts()
{
    TDocumentState &state = DocumentState();
    TfrmMain *main = TfrmMain::instance();
    if (!main || state.FeedParser.Count() == 0 || state.ActiveFeedIndex >= state.FeedParser.Count())
        return;
    castrel::TParser &parser = state.FeedParser.Items(state.ActiveFeedIndex);
    if (state.FeedOrigin == foRemote)
        main->SetStatusText(0, tr("%1: %2").arg(state.RemoteProfile, state.RemotePath));
    else
        main->SetStatusText(0, state.FeedOrigin == foLocal ? tr("Lokal") : tr("Neu"));
    main->SetStatusText(1, tr("Feed Typ:") + QLatin1Char(' ') +
                               QString::fromStdString(parser.FeedInfos().StrFeedType()));
    main->SetStatusText(2, tr("Einträge:") + QLatin1Char(' ') +
                               QString::number(parser.FeedItems().Count()));
}

void TfrmEditor::ShowFeed()
{
    FillEntryList();
    const TFeed &f = feed();
    m_ui->editFeedTitle->setText(QString::fromStdString(f.Title));
    m_ui->editFeedLink->setText(QString::fromStdString(f.Link));
    m_ui->memoFeedDescription->setPlainText(trimmed(f.Description));
    const QDateTime date =
        f.pubDate != 0 ? ModelDateToQDateTime(f.pubDate) : QDateTime::currentDateTime();
    m_ui->chbDate->setChecked(f.pubDate != 0);
    m_ui->dtpDate->setDate(date.date());
    m_ui->dtpTime->setTime(date.time());
    const QString language = QString::fromStdString(f.Language);
    if (m_ui->cbFeedLanguage->findText(language, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        m_ui->cbFeedLanguage->addItem(language);
    m_ui->cbFeedLanguage->setCurrentText(language);
    cbFeedLanguageChange(m_ui->cbFeedLanguage->currentText());
    QStringList categories;
    for (const std::string &c : f.Category)
        categories << QString::fromStdString(c);
    m_ui->memoFeedCategories->setPlainText(categories.join(QLatin1Char('\n')));
    m_ui->editFeedCopyright->setText(QString::fromStdString(f.Copyright));
    m_ui->editFeedWebMaster->setText(QString::fromStdString(f.webMaster));
    m_ui->editFeedManagingEditor->setText(QString::fromStdString(f.managingEditor));
    m_ui->editFeedStyleSheet->setText(QString::fromStdString(f.StyleSheet));
    for (int k = 0; k < 7; ++k)
        m_ui->clbFeedSkipDays->item(k)->setCheckState(
            f.SkipDays.test(static_cast<std::size_t>(k)) ? Qt::Checked : Qt::Unchecked);
    for (int k = 0; k < 24; ++k)
        m_ui->clbFeedSkipHours->item(k)->setCheckState(
            f.SkipHours.test(static_cast<std::size_t>(k)) ? Qt::Checked : Qt::Unchecked);
    m_ui->editFeedLogoURL->setText(QString::fromStdString(f.ImageURL));
    m_ui->editFeedLogoLink->setText(QString::fromStdString(f.ImageLink));
    m_ui->editFeedLogoTitle->setText(QString::fromStdString(f.ImageTitle));
    m_ui->editFeedLogoWidth->setText(QString::fromStdString(f.ImageWidth));
    m_ui->editFeedLogoHeight->setText(QString::fromStdString(f.ImageHeight));
    m_ui->memoFeedLogoDescription->setPlainText(trimmed(f.ImageDescription));
    if (f.FeedType == TFeedType::xtPodcast) {
        m_ui->editPodcastAuthor->setText(QString::fromStdString(f.PodcastAuthor));
        m_ui->editPodcastLogo->setText(QString::fromStdString(f.PodcastImage));
        m_ui->editPodcastKeywords->setText(QString::fromStdString(f.PodcastKeywords));
        m_ui->editPodcastSubtitle->setText(QString::fromStdString(f.PodcastSubtitle));
        const QString category = QString::fromStdString(f.PodcastCategory);
        if (m_ui->cbPodcastCategory->findText(category,
                                              Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            m_ui->cbPodcastCategory->addItem(category);
        m_ui->cbPodcastCategory->setCurrentText(category);
        m_ui->memoPodcastSummary->setPlainText(QString::fromStdString(f.PodcastSummary));
        m_ui->chbPodcastExplicit->setChecked(f.PodcastExplicit);
        m_ui->chbPodcastBlock->setChecked(f.PodcastBlock);
    }
}

void TfrmEditor::StoreFeedProperties()
{
    TFeed &f = feed();
    f.StyleSheet = m_ui->editFeedStyleSheet->text().toStdString();
    f.Title = m_ui->editFeedTitle->text().toStdString();
    f.Description = trimmedStd(m_ui->memoFeedDescription->toPlainText());
    f.Language = m_ui->cbFeedLanguage->currentText().toStdString();
    f.Link = m_ui->editFeedLink->text().toStdString();
    f.ImageURL = m_ui->editFeedLogoURL->text().toStdString();
    f.ImageTitle = m_ui->editFeedLogoTitle->text().toStdString();
    f.ImageDescription = trimmedStd(m_ui->memoFeedLogoDescription->toPlainText());
    f.ImageLink = m_ui->editFeedLogoLink->text().toStdString();
    f.ImageWidth = m_ui->editFeedLogoWidth->text().toStdString();
    f.ImageHeight = m_ui->editFeedLogoHeight->text().toStdString();
    f.Copyright = m_ui->editFeedCopyright->text().toStdString();
    if (m_ui->chbDate->isChecked()) {
        f.pubDate = ModelDateFromPickers(m_ui->dtpDate->date(), m_ui->dtpTime->time());
    } else {
        f.pubDate = 0;
    }
    f.webMaster = m_ui->editFeedWebMaster->text().toStdString();
    f.managingEditor = m_ui->editFeedManagingEditor->text().toStdString();
    f.Category.clear();
    for (const QString &line : memoLines(m_ui->memoFeedCategories->toPlainText()))
        f.Category.push_back(
            (line.contains(QLatin1Char('=')) ? line : line + QLatin1Char('=')).toStdString());
    f.Generator = AppInfo::generator().toStdString();
    f.SkipHours.reset();
    for (int k = 0; k < 24; ++k)
        if (m_ui->clbFeedSkipHours->item(k)->checkState() == Qt::Checked)
            f.SkipHours.set(static_cast<std::size_t>(k));
    f.SkipDays.reset();
    for (int k = 0; k < 7; ++k)
        if (m_ui->clbFeedSkipDays->item(k)->checkState() == Qt::Checked)
            f.SkipDays.set(static_cast<std::size_t>(k));
    if (f.FeedType == TFeedType::xtPodcast) {
        f.PodcastAuthor = m_ui->editPodcastAuthor->text().toStdString();
        f.PodcastImage = m_ui->editPodcastLogo->text().toStdString();
        f.PodcastKeywords = m_ui->editPodcastKeywords->text().toStdString();
        f.PodcastSubtitle = m_ui->editPodcastSubtitle->text().toStdString();
        f.PodcastCategory = m_ui->cbPodcastCategory->currentText().toStdString();
        f.PodcastSummary = m_ui->memoPodcastSummary->toPlainText().toStdString();
        f.PodcastExplicit = m_ui->chbPodcastExplicit->isChecked();
        f.PodcastBlock = m_ui->chbPodcastBlock->isChecked();
    }
}

void TfrmEditor::SaveFeedToFile(const QString &fileName)
{
    StoreFeedProperties();
    DocumentState().FeedParser.Items(m_tag).SaveToFile(QFile::encodeName(fileName).toStdString());
}

void TfrmEditor::PrepareArchive()
{
    TDocumentState &state = DocumentState();
    if (state.FeedParser.Count() < 2)
        return;
    const TFeed &f = state.FeedParser.Items(0).FeedInfos();
    TFeed &archive = state.FeedParser.Items(1).FeedInfos();
    const std::string suffix = tr("Archiv").toStdString();
    if (f.Title.empty())
        archive.Title = suffix;
    else if (archive.Title.empty())
        archive.Title = f.Title + " - " + suffix;
    archive.Language = f.Language;
    archive.Link = f.Link;
    archive.Copyright = f.Copyright;
    archive.Generator = AppInfo::generator().toStdString();
}

void TfrmEditor::SaveArchiveToFile(const QString &fileName)
{
    TDocumentState &state = DocumentState();
    // An archive file that could not be read as a feed has no slot: leave that file alone.
    if (state.FeedParser.Count() < 2)
        return;
    PrepareArchive();
    state.FeedParser.Items(1).SaveToFile(QFile::encodeName(fileName).toStdString());
}

QString TfrmEditor::ArchivePathFor(const QString &feedFileName)
{
    const QFileInfo info(feedFileName);
    return info.absoluteDir().filePath(QStringLiteral("Archive_") + info.fileName());
}

void TfrmEditor::MarkRequiredFields(bool on)
{
    TDocumentState &state = DocumentState();
    if (state.FeedParser.Count() == 0)
        return;
    ApplyRequiredFields(this, RequiredChannelLabels(state.FeedParser.Items(0).FeedInfos().FeedType),
                        on);
}

// --- entry list

QList<int> TfrmEditor::selectedRows() const
{
    QList<int> rows;
    const QItemSelection selection = m_ui->lvFeedItems->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection)
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows << r;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TfrmEditor::selectRows(const QList<int> &rows)
{
    QItemSelection selection;
    const int lastColumn = TEntryListModel::ColumnCount - 1;
    int start = -1;
    int previous = -2;
    auto flush = [&] {
        if (start >= 0)
            selection.select(m_model->index(start, 0), m_model->index(previous, lastColumn));
    };
    for (int r : rows) {
        if (r != previous + 1) {
            flush();
            start = r;
        }
        previous = r;
    }
    flush();
    QItemSelectionModel *sm = m_ui->lvFeedItems->selectionModel();
    sm->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty()) {
        sm->setCurrentIndex(m_model->index(rows.first(), TEntryListModel::ColTitle),
                            QItemSelectionModel::NoUpdate);
        m_ui->lvFeedItems->scrollTo(m_model->index(rows.first(), TEntryListModel::ColTitle));
    }
}

void TfrmEditor::AddEntry()
{
    ClearEntrySelection();
    m_model->addOnTop();
    UpdateStatusTexts();
    selectRows({0});
    EditEntry(0);
    m_ui->lvFeedItems->viewport()->update();
}

void TfrmEditor::EditSelectedEntry()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        EditEntry(rows.first());
}

void TfrmEditor::lvFeedItemsDblClick()
{
    EditSelectedEntry();
}

void TfrmEditor::EditEntry(int index)
{
    auto *dialog = new TfrmItemEditor(this);
    dialog->setProperty("tag", index);
    dialog->LoadItem(index);
    dialog->ShowGeneralPage();
    dialog->MarkRequiredFields(Settings().ShowReqFields);
    const int result = dialog->exec();
    if (result == QDialog::Accepted) {
        dialog->SaveItem(index);
        refreshRow(index);
    }
    delete dialog;
}

void TfrmEditor::refreshRow(int row)
{
    m_model->refreshRow(row);
}

void TfrmEditor::DeleteSelectedEntries()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    if (MessageBox::warning(this, tr("Möchten Sie die makierte(n) Nachricht(en) wirklich löschen?"),
                            QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    const int scroll = m_ui->lvFeedItems->verticalScrollBar()->value();
    m_model->deleteRows(rows);
    m_ui->lvFeedItems->verticalScrollBar()->setValue(scroll);
    UpdateStatusTexts();
    m_ui->lvFeedItems->viewport()->update();
}

void TfrmEditor::MoveSelectedUp()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        selectRows(m_model->moveRows(rows, true));
}

void TfrmEditor::MoveSelectedDown()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        selectRows(m_model->moveRows(rows, false));
}

void TfrmEditor::SelectAllEntries()
{
    m_ui->lvFeedItems->selectAll();
}

void TfrmEditor::ClearEntrySelection()
{
    m_ui->lvFeedItems->selectionModel()->clearSelection();
}

void TfrmEditor::SetViewStyle(int style)
{
    Settings().LVViewStyle = style;
    const bool report = style == 3;
    m_model->setListMode(!report);
    m_ui->lvFeedItems->setVisible(report);
    m_ui->lvFeedItemsList->setVisible(!report);
    m_ui->lvFeedItemsList->setViewMode(style == 0 ? QListView::IconMode : QListView::ListMode);
}

void TfrmEditor::SetGridLines(bool on)
{
    Settings().ShowGridLines = on;
    if (auto *delegate = dynamic_cast<EntryRowDelegate *>(m_ui->lvFeedItems->itemDelegate()))
        delegate->gridLines = on;
    m_ui->lvFeedItems->viewport()->update();
    if (QAction *grid = findChild<QAction *>(QStringLiteral("miShowGridLines"))) {
        const QSignalBlocker block(grid);
        grid->setChecked(on);
    }
}

// --- logo

void TfrmEditor::btnGetFeedLogoClick()
{
    const QString urlText = m_ui->editFeedLogoURL->text();
    if (urlText.isEmpty())
        return;
    const QString dir = GetTempDirectory();
    const QString fileName = dir + QStringLiteral("tmplogo") + logoExtension(urlText);
    const QUrl url = QUrl::fromUserInput(urlText);
    QNetworkReply *reply = SharedNetwork().get(MakeNetworkRequest(url));
    const NetworkResult result = WaitForReply(reply, this);
    if (!result.finished || result.error != QNetworkReply::NoError) {
        MessageBox::showError(this, result.errorString);
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MessageBox::showError(this, tr("Die Datei \"%1\" kann nicht angelegt werden: %2")
                                        .arg(fileName, file.errorString()));
        return;
    }
    file.write(result.body);
    file.close();
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    QFile::remove(fileName);
    if (image.isNull()) {
        MessageBox::showError(
            this, tr("Das Logo kann nicht angezeigt werden: %1").arg(reader.errorString()));
        return;
    }
    m_ui->imgFeedLogo->setPixmap(QPixmap::fromImage(image));
}

void TfrmEditor::btnGetFeedLogoSizeClick()
{
    const QPixmap logo = m_ui->imgFeedLogo->pixmap();
    if (logo.isNull()) {
        MessageBox::information(this,
                                tr("Sie müssen erst das Logo herunterladen, damit die Größe "
                                   "ausgelesen werden kann!"),
                                QMessageBox::Ok);
        return;
    }
    m_ui->editFeedLogoWidth->setText(QString::number(logo.width()));
    m_ui->editFeedLogoHeight->setText(QString::number(logo.height()));
}

void TfrmEditor::btnDateNowClick()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_ui->dtpDate->setDate(now.date());
    m_ui->dtpTime->setTime(now.time());
}
