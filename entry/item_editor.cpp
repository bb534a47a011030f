/*
 * Edits one entry of a feed on a private copy and writes it back only when SaveItem is called.
 * LoadItem fills the copy, the controls and a snapshot for later comparison; editedWith builds the
 * entry from them again, for saving as well as for IsModified. The description and the show notes
 * take turns in one pair of editors, source and formatted, and changing the page carries the text
 * across. That transfer waits for the web engine while events keep running, so a flag blocks
 * closing and the controls that could start another one.
 */
#include "item_editor.h"

#include "base/model_dates.h"

#include "ui_entry_item_editor.h"

#include "base/browser.h"
#include "base/field_binder.h"
#include "base/input_filters.h"
#include "base/message_box.h"
#include "base/model_text.h"
#include "base/network.h"
#include "base/required_fields.h"
#include "base/retranslate.h"
#include "calc.h"
#include "chapters_dialog.h"
#include "description_transfers.h"
#include "dhtml_editor.h"
#include "dialog_keys.h"
#include "entry_resources.h"
#include "html_lexer.h"
#include "hyperlink_dialog.h"
#include "model/feed_fields.h"
#include "settings/settings_store.h"
#include "transcript_dialog.h"
#include "upload_assistant.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QUuid>

#include <algorithm>
#include <initializer_list>

using castrel::TFeedType;
using namespace castrel::entry;

namespace {

/// A duration in whole seconds ("2712") as the field asks for it ("00:45:12"); other
/// texts, and numbers too large to be a duration, as they are.
QString durationShown(const QString &stored)
{
    // Nine digits at most, so the conversion can't overflow; an empty text does not match and
    // comes back unchanged.
    static const QRegularExpression seconds(QStringLiteral("^[0-9]{1,9}$"));
    if (!seconds.match(stored).hasMatch())
        return stored;
    // For 2712: 2712 / 3600 = 0 hours, 2712 / 60 % 60 = 45 minutes, 2712 % 60 = 12 seconds. Two
    // digits are the least, not the most: 360000 gives "100:00:00".
    const qlonglong total = stored.toLongLong();
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600, 2, 10, QLatin1Char('0'))
        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

/// How a stored category is shown: a name with an empty domain loses its "=".
QString categoryLine(const QString &entry)
{
    // Only an "=" that is both the first and the last character of its kind is cut: "News="
    // becomes "News", while "News=domain" and "a=b=" stay. bindFields puts it back on storing.
    const qsizetype eq = entry.indexOf(u'=');
    if (eq >= 0 && eq == entry.size() - 1)
        return entry.left(eq);
    return entry;
}

} // namespace

// Keeps a reference to the list, which must therefore outlive the dialog. The resources are
// registered in the initializer, ahead of setupUi, which builds the controls that use them. No
// entry is shown until LoadItem is called.
TfrmItemEditor::TfrmItemEditor(castrel::TFeedItemClass &items, TFeedType feedType, QWidget *parent)
    : QDialog(parent), m_ui((InitEntryResources(), std::make_unique<Ui::TfrmItemEditor>())),
      m_items(items), m_feedType(feedType)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The formatted-text page is drawn by a scene-graph view. A window that learns of one
    // only when the page first shows is made anew by the system, and window managers
    // place the new one lower by their title bar: the dialog jumped. A hidden view of
    // the same kind tells it from the start.
    auto *composition = new QQuickWidget(this);
    composition->setObjectName(QStringLiteral("sceneComposition"));
    composition->hide();

    setupCodeEditor();
    setupToolBars();

    // Links look like links.
    for (QLineEdit *edit : {m_ui->editFeedItemLink, m_ui->editComments, m_ui->editSourceURL,
                            m_ui->editEnclosureURL}) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, QColor(0, 0, 255));
        edit->setPalette(palette);
        QFont font = edit->font();
        font.setUnderline(true);
        edit->setFont(font);
    }
    InstallDigitKeyOnly(m_ui->editEnclosureSize);
    InstallDigitsOnly(m_ui->editPodcastSeason);
    InstallDigitsOnly(m_ui->editPodcastEpisode);
    SetUpDatePickers(m_ui->dtpDate, m_ui->dtpTime);

    MarkRequiredFields(Settings().ShowReqFields);

    const TFeedType type = FeedType();
    const bool categories = type != TFeedType::xtRSS091;
    m_ui->lblCategories->setEnabled(categories);
    m_ui->memoCategories->setEnabled(categories);
    m_ui->lblCategoryInfo->setEnabled(categories);

    // RSS 0.91 and 0.92 write no author, comments, GUID or date of an entry, and 0.91 no
    // source or enclosure either: what a file of theirs holds there is kept as it stands,
    // and typing there would change nothing in the file.
    const bool oldFormat = type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->lblAuthor, m_ui->editAuthor, m_ui->lblComments, m_ui->editComments,
             m_ui->lblGUID, m_ui->editGUID, m_ui->chbGUIDIsPermaLink, m_ui->btnCreateGUID,
             m_ui->lblDate, m_ui->chbDate, m_ui->dtpDate, m_ui->dtpTime, m_ui->btnDateNow})
        w->setEnabled(!oldFormat);
    const bool rss091 = type == TFeedType::xtRSS091;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->lblSourceName, m_ui->editSourceName,
                                                       m_ui->lblSourceURL, m_ui->editSourceURL,
                                                       m_ui->tsFeedItemEnclosure})
        w->setEnabled(!rss091);

    const bool podcast = type == TFeedType::xtPodcast;
    // Only RSS 2.0 and podcast feeds carry show notes.
    const bool showNotes = podcast || type == TFeedType::xtRSS20;
    m_ui->rbDescriptionShort->setVisible(showNotes);
    m_ui->rbDescriptionFull->setVisible(showNotes);
    // Needs the context menu made by setupCodeEditor, whose actions get their texts here.
    retranslateCodeTexts();
    m_ui->PageControl->setTabVisible(m_ui->PageControl->indexOf(m_ui->tsPodcast), podcast);
    m_ui->PageControl->setTabVisible(m_ui->PageControl->indexOf(m_ui->tsPodcastIndex), podcast);
    m_ui->lblPodcastDuration->setVisible(podcast);
    m_ui->lblPodcastDurationFormat->setVisible(podcast);
    m_ui->editPodcastDuration->setVisible(podcast);

    m_ui->PageControl->setCurrentWidget(m_ui->tsGeneral);
    // Chosen before connectHandlers, so that setting the first page does not count as a page
    // change and start a transfer between the editors.
    m_ui->EditorPageControl->setCurrentWidget(m_ui->tsCode);
    connectHandlers();
    bindFields();

    // A tab character in a description only looks like a few blanks in a reader.
    auto *keys = new DialogKeys(this, m_ui->PageControl);
    keys->leaveOnTab(m_ui->CodeEditor);
    keys->leaveOnTab(m_ui->DHTMLEditor);
    // Return in the formatting bar, for example after choosing a font, goes on in the text instead
    // of pressing the dialog's default button.
    keys->returnMovesTo(m_ui->ToolBar1, m_ui->DHTMLEditor);

    // As small as the layout allows, as large as the user wants: the tables and the
    // description grow with the window. The size the user left it at is kept.
    setMinimumSize(minimumSizeHint());
    // The first time there is no stored size, and the size hint counts, with at least 532 by 400.
    // A stored size below the present minimum is enlarged to it.
    const QSize remembered = RememberedSize();
    resize(remembered.isValid() && !remembered.isEmpty() ? remembered.expandedTo(minimumSize())
                                                         : sizeHint().expandedTo(QSize(532, 400)));
}

TfrmItemEditor::~TfrmItemEditor() = default;

// Gives a reference into the list, so assigning to it changes the feed. The index must be a valid
// one.
castrel::TFeedItem &TfrmItemEditor::item(int index) const
{
    return m_items.Items(index);
}

void TfrmItemEditor::setupCodeEditor()
{
    auto *editor = m_ui->CodeEditor;
    // The lexer's token positions are byte offsets into UTF-8; in another encoding the colours
    // would shift after the first non-ASCII character.
    editor->setUtf8(true);
    m_lexer = new HtmlLexer(editor);
    editor->setLexer(m_lexer);
    editor->setFont(HtmlLexer::editorFont());
    editor->setWrapMode(QsciScintilla::WrapWord);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setCaretWidth(1);
    editor->setEolMode(QsciScintilla::EolUnix);
    editor->setFrameShape(QFrame::NoFrame);

    // The gutter numbers paragraphs: wrapped lines keep the number of their paragraph.
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    editor->setMarginLineNumbers(0, true);
    editor->setMarginsBackgroundColor(palette().color(QPalette::Midlight));
    editor->setMarginsForegroundColor(palette().color(QPalette::WindowText));
    editor->setMarginsFont(HtmlLexer::editorFont());
    // Margin 0 holds the numbers; the four others would only take room.
    for (int margin = 1; margin < 5; ++margin)
        editor->setMarginWidth(margin, 0);
    updateGutterWidth();
    connect(editor, &QsciScintilla::linesChanged, this, &TfrmItemEditor::updateGutterWidth);

    m_codeMenu = new QMenu(this);
    m_codeMenu->setObjectName(QStringLiteral("CodeEditorContextMenu"));
    // The actions start without text. retranslateCodeTexts finds them by the object name given
    // here, so both lists of names must agree.
    auto add = [this](const char *name, auto slot) {
        QAction *action = m_codeMenu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, m_ui->CodeEditor, slot);
    };
    add("miUndo", &QsciScintilla::undo);
    m_codeMenu->addSeparator();
    add("miCut", &QsciScintilla::cut);
    add("miCopy", &QsciScintilla::copy);
    add("miPaste", &QsciScintilla::paste);
    add("miDelete", &QsciScintilla::removeSelectedText);
    m_codeMenu->addSeparator();
    // Wrapped because triggered passes its checked value, false here, and selectAll(false) would
    // clear the selection instead.
    add("miSelectAll", [this] { m_ui->CodeEditor->selectAll(true); });
    editor->setContextMenu(m_codeMenu);
}

// Sets the texts that depend on the feed type or belong to actions made in code. It runs once at
// construction and again with each change of language.
void TfrmItemEditor::retranslateCodeTexts()
{
    const bool podcast = FeedType() == TFeedType::xtPodcast;
    m_ui->PageControl->setTabText(m_ui->PageControl->indexOf(m_ui->tsFeedItemEnclosure),
                                  podcast ? tr("Audio/Video") : tr("Anhang"));
    const std::pair<const char *, QString> menuTexts[] = {
        {"miUndo", tr("Rückgängig")}, {"miCut", tr("Ausschneiden")},
        {"miCopy", tr("Kopieren")},   {"miPaste", tr("Einfügen")},
        {"miDelete", tr("Löschen")},  {"miSelectAll", tr("Alles markieren")},
    };
    for (const auto &[name, text] : menuTexts)
        if (QAction *action = m_codeMenu->findChild<QAction *>(QLatin1String(name)))
            action->setText(text);
}

void TfrmItemEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The caption is the entry's title.
        RetranslateKeepingCaption(*m_ui, this);
        retranslateCodeTexts();
    }
    QDialog::changeEvent(event);
}

void TfrmItemEditor::updateGutterWidth()
{
    // 22 pixels, wider only when the paragraph numbers would not fit.
    const QString digits =
        QString(QString::number(std::max(1, m_ui->CodeEditor->lines())).size(), u'9');
    // Measures as many nines as the line count has digits: 250 lines measure "999". The width so
    // changes with the number of digits, not with every line, and 6 pixels are left as a margin.
    const int needed = QFontMetrics(HtmlLexer::editorFont()).horizontalAdvance(digits) + 6;
    m_ui->CodeEditor->setMarginWidth(0, std::max(22, needed));
}

// Pairs each editing command with its control. The same list tells the editor which commands to
// report and later enables the controls from the answer, so a control added here is covered in
// both places. What a click does is set in connectHandlers.
QList<std::pair<QString, QWidget *>> TfrmItemEditor::formattingControls() const
{
    return {
        {QStringLiteral("bold"), m_ui->btnBold},
        {QStringLiteral("italic"), m_ui->btnItalic},
        {QStringLiteral("underline"), m_ui->btnUnderline},
        {QStringLiteral("strikeThrough"), m_ui->btnStrikeOut},
        {QStringLiteral("justifyLeft"), m_ui->btnAlignLeft},
        {QStringLiteral("justifyCenter"), m_ui->btnAlignCenter},
        {QStringLiteral("justifyRight"), m_ui->btnAlignRight},
        {QStringLiteral("justifyFull"), m_ui->btnAlignFull},
        {QStringLiteral("insertOrderedList"), m_ui->btnNumbering},
        {QStringLiteral("insertUnorderedList"), m_ui->btnBullets},
        {QStringLiteral("outdent"), m_ui->btnIndentDecrease},
        {QStringLiteral("indent"), m_ui->btnIndentIncrease},
        {QStringLiteral("subscript"), m_ui->btnSubscript},
        {QStringLiteral("superscript"), m_ui->btnSuperscript},
        {QStringLiteral("fontName"), m_ui->cbFonts},
        {QStringLiteral("fontSize"), m_ui->cbFontSize},
        {QStringLiteral("foreColor"), m_ui->cbFontColor},
        {QStringLiteral("createLink"), m_ui->btnHyperlink},
    };
}

void TfrmItemEditor::setupToolBars()
{
    // Must happen before the first document is loaded, since the reported commands apply only to
    // documents loaded afterwards.
    QStringList commands;
    for (const auto &[command, control] : formattingControls())
        commands.append(command);
    m_ui->DHTMLEditor->SetReportedCommands(commands);

    QStringList families;
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    std::sort(families.begin(), families.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    families.removeDuplicates();
    const QSignalBlocker blockFonts(m_ui->cbFonts);
    m_ui->cbFonts->addItems(families);
    // No font or size is shown until the editor reports what stands at the caret.
    m_ui->cbFonts->setCurrentIndex(-1);
    m_ui->cbFonts->setEditText(QString());
    const QSignalBlocker blockSize(m_ui->cbFontSize);
    m_ui->cbFontSize->setCurrentIndex(-1);
    m_ui->cbFontColor->SetCurrentColor(QColor());
}

void TfrmItemEditor::connectHandlers()
{
    connect(m_ui->btnApply, &QPushButton::clicked, this, &QDialog::accept);
    // "Abbrechen" is the user's choice to drop the changes: no question.
    connect(m_ui->btnCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    connect(m_ui->BitBtn8, &QToolButton::clicked, this,
            [this] { checkUrlOf(m_ui->editFeedItemLink); });
    connect(m_ui->btnOpenLink1, &QToolButton::clicked, this,
            [this] { openLinkOf(m_ui->editFeedItemLink); });
    connect(m_ui->BitBtn6, &QToolButton::clicked, this,
            [this] { pasteInto(m_ui->editFeedItemLink); });
    connect(m_ui->BitBtn3, &QToolButton::clicked, this, [this] { checkUrlOf(m_ui->editComments); });
    connect(m_ui->BitBtn2, &QToolButton::clicked, this, [this] { openLinkOf(m_ui->editComments); });
    connect(m_ui->BitBtn4, &QToolButton::clicked, this,
            [this] { checkUrlOf(m_ui->editSourceURL); });
    connect(m_ui->BitBtn5, &QToolButton::clicked, this,
            [this] { openLinkOf(m_ui->editSourceURL); });
    connect(m_ui->BitBtn7, &QToolButton::clicked, this,
            [this] { pasteInto(m_ui->editEnclosureURL); });
    connect(m_ui->btnCheckPodcastImage, &QToolButton::clicked, this,
            [this] { checkUrlOf(m_ui->editPodcastImage); });
    connect(m_ui->btnOpenPodcastImage, &QToolButton::clicked, this,
            [this] { openLinkOf(m_ui->editPodcastImage); });
    // toggled comes for switching on as well as off, so one of the two buttons is enough to notice
    // both directions.
    connect(m_ui->rbDescriptionFull, &QRadioButton::toggled, this,
            &TfrmItemEditor::descriptionKindChanged);

    connect(m_ui->btnCreateGUID, &QToolButton::clicked, this, &TfrmItemEditor::btnCreateGUIDClick);
    connect(m_ui->btnDateNow, &QPushButton::clicked, this, &TfrmItemEditor::btnDateNowClick);
    connect(m_ui->btnCalc, &QToolButton::clicked, this, &TfrmItemEditor::btnCalcClick);
    connect(m_ui->btnUploadAssistent, &QToolButton::clicked, this,
            &TfrmItemEditor::btnUploadAssistentClick);
    connect(m_ui->btnOpenExtPlayer, &QToolButton::clicked, this,
            &TfrmItemEditor::btnOpenExtPlayerClick);
    connect(m_ui->btnOpenExtRecorder, &QToolButton::clicked, this,
            &TfrmItemEditor::btnOpenExtRecorderClick);
    connect(m_ui->btnEditChapters, &QPushButton::clicked, this,
            &TfrmItemEditor::btnEditChaptersClick);
    connect(m_ui->PodcastIndexEntryPage, &PodcastIndexEpisodePage::attachTranscriptRequested, this,
            &TfrmItemEditor::btnAttachTranscriptClick);

    // This is what moves the text between the source and the formatted page.
    connect(m_ui->EditorPageControl, &QTabWidget::currentChanged, this,
            &TfrmItemEditor::EditorPageControlChange);
    connect(m_ui->DHTMLEditor, &DhtmlEditor::stateChanged, this,
            &TfrmItemEditor::DHTMLEditorDisplayChanged);

    // Commands without a value, which one shared handler can run. Font, size, colour and link need
    // a value or a dialog and are connected separately below.
    const struct
    {
        QToolButton *button;
        const char *command;
    } commands[] = {
        {m_ui->btnBold, "bold"},
        {m_ui->btnItalic, "italic"},
        {m_ui->btnUnderline, "underline"},
        {m_ui->btnStrikeOut, "strikeThrough"},
        {m_ui->btnAlignLeft, "justifyLeft"},
        {m_ui->btnAlignCenter, "justifyCenter"},
        {m_ui->btnAlignRight, "justifyRight"},
        {m_ui->btnAlignFull, "justifyFull"},
        {m_ui->btnNumbering, "insertOrderedList"},
        {m_ui->btnBullets, "insertUnorderedList"},
        {m_ui->btnIndentDecrease, "outdent"},
        {m_ui->btnIndentIncrease, "indent"},
        {m_ui->btnSubscript, "subscript"},
        {m_ui->btnSuperscript, "superscript"},
    };
    for (const auto &entry : commands) {
        // A copy for the lambda to capture, which runs long after this loop has ended.
        const QString command = QLatin1String(entry.command);
        connect(entry.button, &QToolButton::clicked, this, [this, command] {
            m_ui->DHTMLEditor->ExecCommand(command);
            // The click has taken the focus; giving it back lets typing go on in the text.
            m_ui->DHTMLEditor->setFocus();
        });
    }
    connect(m_ui->btnHyperlink, &QToolButton::clicked, this, &TfrmItemEditor::btnHyperlinkClick);

    // Comes for each typed character and for a choice from the list. An empty name is skipped, as
    // clearing the box is no wish for a font. Code that only displays a font must block this
    // signal, or it would format the text.
    connect(m_ui->cbFonts, &QComboBox::editTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            m_ui->DHTMLEditor->ExecCommand(QStringLiteral("fontName"), name);
    });
    // Index -1 means no size and sends nothing. Only the first character of the item is sent, so
    // each item must begin with its size digit.
    connect(m_ui->cbFontSize, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_ui->DHTMLEditor->ExecCommand(QStringLiteral("fontSize"),
                                           m_ui->cbFontSize->itemText(index).left(1));
    });
    // name() writes the colour as "#rrggbb", red as "#ff0000".
    connect(m_ui->cbFontColor, &ColorBox::colorChosen, this, [this](const QColor &color) {
        m_ui->DHTMLEditor->ExecCommand(QStringLiteral("foreColor"), color.name());
    });
    // activated comes only from the user's choice, not from indexes set in code, so showing the
    // state at the caret does not pull the focus into the text.
    for (QComboBox *combo : {static_cast<QComboBox *>(m_ui->cbFonts), m_ui->cbFontSize,
                             static_cast<QComboBox *>(m_ui->cbFontColor)})
        connect(combo, &QComboBox::activated, m_ui->DHTMLEditor,
                [this] { m_ui->DHTMLEditor->setFocus(); });
}

// Escape and the window's close button arrive here, while "Abbrechen" calls done() directly and so
// passes by the question.
void TfrmItemEditor::reject()
{
    // Tested first, because IsModified would itself ask the engine for the text in the middle of a
    // transfer.
    if (m_transferring)
        return;
    // Escape must not throw away an edited entry unasked.
    if (IsModified()) {
        const MessageBox::Button answer = MessageBox::question(
            this, tr("Möchten Sie die Änderungen an diesem Eintrag übernehmen?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            accept();
            return;
        }
        // Cancel, or closing the box, keeps the dialog open with everything as it was.
        if (answer != QMessageBox::No)
            return;
    }
    QDialog::reject();
}

namespace {
// QSettings can't be copied; returning it works because the object is built directly in the
// caller.
QSettings windowSizes()
{
    return QSettings(QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

QString sizeKey()
{
    return QString::fromLatin1(kSettingsGroup) + QStringLiteral("/EntryEditor/Size");
}
} // namespace

QSize TfrmItemEditor::RememberedSize()
{
    // Without a stored value this is an invalid QSize, which the constructor checks for.
    return windowSizes().value(sizeKey()).toSize();
}

// Accepting, rejecting and "Abbrechen" all end here, so the size is kept whichever way the dialog
// is closed.
void TfrmItemEditor::done(int result)
{
    windowSizes().setValue(sizeKey(), size());
    QDialog::done(result);
}

void TfrmItemEditor::closeEvent(QCloseEvent *event)
{
    // Not while the description is on its way between the pages.
    if (m_transferring) {
        event->ignore();
        return;
    }
    // The base class calls reject(), which asks about changes and may leave the dialog open.
    QDialog::closeEvent(event);
}

void TfrmItemEditor::ShowGeneralPage()
{
    m_ui->PageControl->setCurrentWidget(m_ui->tsGeneral);
}

// Which labels are marked depends on the feed type.
void TfrmItemEditor::MarkRequiredFields(bool on)
{
    ApplyRequiredFields(this, RequiredEntryLabels(FeedType()), on);
}

QString TfrmItemEditor::CreateGUIDString()
{
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        return {};
    // The plain form of 36 characters, without the braces toString would add by default.
    return uuid.toString(QUuid::WithoutBraces);
}

// Ties controls to fields of m_edited. Each entry names its controls and has one function that
// shows the field and one that stores it. Date, categories and episode type need a conversion and
// are written out; the remaining fields come from the ItemFields table.
void TfrmItemEditor::bindFields()
{
    m_binder = new FieldBinder(this);
    // Returns the working copy by reference, so storing a field never reaches the feed's list
    // before SaveItem.
    const auto record = [this]() -> castrel::TFeedItem & { return m_edited; };
    m_binder->add({QStringLiteral("pubDate"),
                   {m_ui->dtpDate, m_ui->dtpTime, m_ui->chbDate},
                   [this] {
                       // A date of 0 means the entry has none. The pickers then offer the present
                       // time, while the box stays unticked so that it is not stored.
                       const QDateTime shown = m_edited.pubDate != 0
                                                   ? ModelDateToQDateTime(m_edited.pubDate)
                                                   : QDateTime::currentDateTime();
                       m_ui->dtpDate->setDate(shown.date());
                       m_ui->dtpTime->setTime(shown.time());
                       m_ui->chbDate->setChecked(m_edited.pubDate != 0);
                       ShowUnreadDate(m_ui->chbDate, m_edited.KeptParts, "item/pubDate");
                   },
                   [this] {
                       // Only a full tick stores the pickers' date; a partly ticked box gives 0
                       // just like an empty one.
                       m_edited.pubDate =
                           m_ui->chbDate->checkState() == Qt::Checked
                               ? ModelDateFromPickers(m_ui->dtpDate->date(), m_ui->dtpTime->time())
                               : 0;
                       ApplyUnreadDate(m_ui->chbDate, m_edited.KeptParts, "item/pubDate");
                   },
                   false});
    m_binder->add({QStringLiteral("Category"),
                   {m_ui->memoCategories},
                   [this] {
                       QStringList categories;
                       for (const std::string &category : m_edited.Category)
                           categories.append(categoryLine(fromModel(category)));
                       m_ui->memoCategories->setPlainText(categories.join(u'\n'));
                   },
                   [this] {
                       // Rebuilds the list from the lines: "News" is stored as "News=", a line
                       // that already has an "=" as it is. This is the reverse of categoryLine, so
                       // an unchanged list comes out the same.
                       m_edited.Category.clear();
                       for (const QString &line : memoLines(m_ui->memoCategories->toPlainText()))
                           m_edited.Category.push_back(
                               toModel(line.contains(u'=') ? line : line + u'='));
                   },
                   false});
    const bool podcast = FeedType() == TFeedType::xtPodcast;
    if (podcast) {
        // Shown in the interface language, written as Apple's words; a value the file
        // brought that is none of them is shown and kept as it is.
        QComboBox *episodeType = m_ui->cbPodcastEpisodeType;
        const char *const types[] = {"", "full", "trailer", "bonus"};
        // The data is assigned by position, so the form's first four items must stand in the order
        // of types.
        for (int i = 0; i < 4; ++i)
            episodeType->setItemData(i, QString::fromLatin1(types[i]));
        m_binder->add({QStringLiteral("PodcastEpisodeType"),
                       {episodeType},
                       [this, episodeType] {
                           const QString type = fromModel(m_edited.PodcastEpisodeType);
                           // The search is exact and respects case, so a stored "Full" is not
                           // taken for "full" but gets an item of its own and survives saving.
                           int index = episodeType->findData(type);
                           if (index < 0) {
                               episodeType->addItem(type, type);
                               index = episodeType->count() - 1;
                           }
                           episodeType->setCurrentIndex(index);
                       },
                       [this, episodeType] {
                           m_edited.PodcastEpisodeType =
                               toModel(episodeType->currentData().toString());
                       }});
    }
    // The description and the show notes share the code and formatted-text editors, which
    // keep them apart themselves (m_descriptionTexts).
    m_binder->addTable<castrel::TFeedItem>(
        this, castrel::ItemFields(), record,
        [podcast](const castrel::FeedField<castrel::TFeedItem> &row) {
            // Leaves out the HTML fields, which the shared editors handle, and, for feeds that are
            // no podcasts, the fields whose names begin with "Podcast".
            return row.kind != castrel::FieldKind::Html &&
                   (podcast || !std::string_view(row.name).starts_with("Podcast"));
        });
}

// Order matters here: the copy first, then the texts and controls that are filled from it, and
// last the snapshot that is read back from those controls. index must name an existing entry.
void TfrmItemEditor::LoadItem(int index)
{
    // A copy, so that dropping the dialog leaves the feed's entry untouched.
    m_edited = item(index);
    setWindowTitle(fromModel(m_edited.Title));
    m_descriptionTexts[0] = TrimControls(fromModel(m_edited.Description));
    m_descriptionTexts[1] = TrimControls(fromModel(m_edited.ContentEncoded));
    // The radio button may still stand on the show notes from before, so the editor gets the text
    // that fits it.
    m_ui->CodeEditor->setText(m_descriptionTexts[m_showNotesShown ? 1 : 0]);
    m_ui->CodeEditor->setModified(false);
    m_binder->show();
    // The field asks for HH:MM:SS; a duration in seconds is shown so and stays as it was
    // read unless it is changed.
    m_durationAsRead = fromModel(m_edited.PodcastDuration);
    m_durationShown = durationShown(m_durationAsRead);
    // Runs after the binder has shown the raw value, which would otherwise overwrite this one.
    // Only the field changes here; editedWith puts the stored form back.
    if (FeedType() == TFeedType::xtPodcast && m_durationShown != m_durationAsRead)
        m_ui->editPodcastDuration->setText(m_durationShown);
    if (FeedType() == TFeedType::xtPodcast)
        m_ui->PodcastIndexEntryPage->Load(m_edited);
    // Taken through editedWith rather than copied from the list: whatever the controls alter by
    // merely showing a value is then in both sides of the comparison and does not look like an
    // edit.
    m_asLoaded = editedWith(m_descriptionTexts);
}

void TfrmItemEditor::SaveItem(int index)
{
    // The description first: taking it from the formatted-text page may wait for the
    // engine, and the entry must not be half written while it does.
    const QString description = DescriptionForSave();
    m_ui->PodcastIndexEntryPage->CommitEdits();

    m_descriptionTexts[m_showNotesShown ? 1 : 0] = description;
    // One assignment replaces the whole entry, after everything that could wait is done.
    item(index) = editedWith(m_descriptionTexts);
}

// Compares the entry as it would be saved with the snapshot of LoadItem. It is not a mere query:
// it commits open edits in the controls and may wait for the engine.
bool TfrmItemEditor::IsModified()
{
    // Works on copies, so that asking does not replace the kept texts.
    QString descriptions[2] = {m_descriptionTexts[0], m_descriptionTexts[1]};
    descriptions[m_showNotesShown ? 1 : 0] = descriptionAsEdited();
    m_ui->PodcastIndexEntryPage->CommitEdits();
    // The page answers for its own data, which the field table below need not cover.
    if (FeedType() == TFeedType::xtPodcast && m_ui->PodcastIndexEntryPage->IsModified())
        return true;
    const castrel::TFeedItem now = editedWith(descriptions);
    for (const castrel::FeedField<castrel::TFeedItem> &field : castrel::ItemFields()) {
        // field.member holds a pointer to a member of one of several types; the visit compares
        // that member in both entries, whatever its type.
        const bool same = std::visit([&](auto member) { return now.*member == m_asLoaded.*member; },
                                     field.member);
        if (!same)
            return true;
    }
    return false;
}

// Builds the complete entry from the working copy, the two given texts and, for podcasts, the
// Podcasting 2.0 page. SaveItem, IsModified and the snapshot all use it, so they agree on what an
// entry looks like.
castrel::TFeedItem TfrmItemEditor::editedWith(const QString (&descriptions)[2])
{
    // What is still in the control being edited counts.
    m_binder->flush();
    castrel::TFeedItem entry = m_edited;
    // Restores the original spelling of an untouched duration: read as "2712" and shown as
    // "00:45:12", it is stored as "2712" again. If the user types "00:45:13", the texts differ and
    // the new one is kept.
    if (m_durationShown != m_durationAsRead && fromModel(entry.PodcastDuration) == m_durationShown)
        entry.PodcastDuration = toModel(m_durationAsRead);
    entry.Description = toModel(descriptions[0]);
    entry.ContentEncoded = toModel(descriptions[1]);
    if (FeedType() == TFeedType::xtPodcast)
        m_ui->PodcastIndexEntryPage->Store(entry);
    return entry;
}

void TfrmItemEditor::descriptionKindChanged()
{
    const bool full = m_ui->rbDescriptionFull->isChecked();
    // Leaves early when the text wanted is already in the editors; it would otherwise be reloaded
    // for nothing.
    if (full == m_showNotesShown)
        return;
    // What the editors hold now is kept, taken from the page in view as "Übernehmen" would.
    m_descriptionTexts[m_showNotesShown ? 1 : 0] = descriptionAsEdited();
    // Only changed once the old text is stored, because the flag picks the slot that text goes to.
    m_showNotesShown = full;
    m_ui->CodeEditor->setText(m_descriptionTexts[full ? 1 : 0]);
    m_ui->CodeEditor->setModified(false);
    // The formatted page still holds the other text and must be loaded anew from the source
    // editor.
    if (m_ui->EditorPageControl->currentWidget() == m_ui->tsWYSIWYG)
        CodeToHtml();
}

// Takes the text from the page in view, since only that one is up to date. If the formatted page
// can't be read, the source editor's older text is returned with a warning, not an empty
// description.
QString TfrmItemEditor::DescriptionForSave()
{
    if (m_ui->EditorPageControl->currentWidget() != m_ui->tsWYSIWYG)
        return TrimControls(m_ui->CodeEditor->text());
    // A document still loading has no body yet; waiting (bounded) keeps its text.
    m_ui->DHTMLEditor->WaitWhileBusy();
    // A document that failed to load is not asked for its body, which would not be the user's
    // text.
    bool ok = m_ui->DHTMLEditor->Loaded();
    const QString body = ok ? m_ui->DHTMLEditor->BodyHtml(&ok) : QString();
    if (!ok) {
        MessageBox::warning(
            this, tr("Der formatierte Text konnte nicht gelesen werden. Es wird die Beschreibung "
                     "gespeichert, wie sie zuletzt auf der Seite \"Code/Text\" stand."));
        return TrimControls(m_ui->CodeEditor->text());
    }
    // BodyHtml includes the body tags, which don't belong in a description.
    return StripBodyTags(body);
}

// Prevents a mere look at the formatted page from counting as a change. The engine writes HTML in
// its own way, so its output can differ from the source though nobody typed; as long as it equals
// the output noted after loading, the source itself is returned.
QString TfrmItemEditor::descriptionAsEdited()
{
    // A null m_bodyAsLoaded means there is nothing to compare with. A document still loading is
    // left to DescriptionForSave, which waits for it.
    if (m_ui->EditorPageControl->currentWidget() == m_ui->tsWYSIWYG && !m_bodyAsLoaded.isNull() &&
        m_ui->DHTMLEditor->Loaded() && !m_ui->DHTMLEditor->Busy()) {
        bool ok = false;
        const QString body = m_ui->DHTMLEditor->BodyHtml(&ok);
        if (ok && body == m_bodyAsLoaded)
            return TrimControls(m_sourceOfBody);
    }
    return DescriptionForSave();
}

// Switches the dialog in and out of the transfer state. Each call with true needs one with false
// on every path, or the dialog could not be closed any more. reject() and closeEvent() read the
// flag, because Escape and the close button are not covered by disabled controls.
void TfrmItemEditor::setTransferring(bool on)
{
    m_transferring = on;
    // While the engine is waited for, neither another page change nor closing may start.
    m_ui->EditorPageControl->tabBar()->setEnabled(!on);
    m_ui->rbDescriptionShort->setEnabled(!on);
    m_ui->rbDescriptionFull->setEnabled(!on);
    m_ui->btnApply->setEnabled(!on);
    m_ui->btnCancel->setEnabled(!on);
}

// Loads the source into the formatted editor and notes how the engine writes it back, for
// descriptionAsEdited to compare with. The source editor is not changed, so its text survives a
// failed load.
void TfrmItemEditor::CodeToHtml()
{
    setTransferring(true);
    // Lets an earlier load finish before a new one is started.
    bool loaded = m_ui->DHTMLEditor->WaitWhileBusy();
    m_ui->DHTMLEditor->LoadSource(m_ui->CodeEditor->text());
    loaded = m_ui->DHTMLEditor->WaitWhileBusy() && m_ui->DHTMLEditor->WaitWhileBusy();
    // Dropped before the outcome is known, so that after a failure the new text is never compared
    // with the previous document.
    m_bodyAsLoaded = QString();
    if (loaded && m_ui->DHTMLEditor->Loaded()) {
        bool ok = false;
        const QString body = m_ui->DHTMLEditor->BodyHtml(&ok);
        if (ok) {
            // Both are set together: the body tells whether anything was edited, the source is
            // what is returned if not.
            m_bodyAsLoaded = body;
            m_sourceOfBody = m_ui->CodeEditor->text();
        }
    }
    setTransferring(false);
    // Tells two failures apart: the load did not end in time, or it ended without success.
    if (!loaded)
        MessageBox::warning(
            this, tr("Der HTML-Editor hat den Text nicht innerhalb von 30 Sekunden geladen."));
    else if (!m_ui->DHTMLEditor->Loaded())
        MessageBox::warning(
            this, tr("Der HTML-Editor konnte den Text nicht laden. Die Seite \"Code/Text\" "
                     "behält ihn unverändert."));
}

// Replaces the source by what the formatted page holds, without the body tags and the indentation.
// If the page can't be read, the source stays.
void TfrmItemEditor::HtmlToCode()
{
    setTransferring(true);
    m_ui->DHTMLEditor->WaitWhileBusy();
    bool ok = m_ui->DHTMLEditor->Loaded();
    const QString body = ok ? m_ui->DHTMLEditor->BodyHtml(&ok) : QString();
    // Released before the early return below, so that a failure also gives the controls back.
    setTransferring(false);
    if (!ok) {
        // Keep the source as it was rather than replace it by nothing.
        MessageBox::warning(
            this, tr("Der formatierte Text konnte nicht gelesen werden. Die Seite \"Code/Text\" "
                     "zeigt den Text, wie er vor dem Wechsel war."));
        return;
    }
    m_ui->CodeEditor->setText(RemoveIndent(StripBodyTags(body)));
    QString error;
    // Works on the text just set, so if decoding reports an error the editor already holds the new
    // text, only with its character references undecoded.
    const QString decoded = DecodeCharRefs(m_ui->CodeEditor->text(), &error);
    if (!error.isEmpty()) {
        MessageBox::critical(this, error);
        return;
    }
    m_ui->CodeEditor->setText(decoded);
}

void TfrmItemEditor::EditorPageControlChange(int)
{
    // The signal comes after the change, so the current page is the destination and the text is
    // fetched from the other one.
    if (m_ui->EditorPageControl->currentWidget() == m_ui->tsCode) {
        // HtmlToCode may set the text twice; without this the undecoded version could flash up in
        // between.
        m_ui->CodeEditor->setUpdatesEnabled(false);
        HtmlToCode();
        m_ui->CodeEditor->setUpdatesEnabled(true);
        m_ui->CodeEditor->setFocus();
    } else {
        CodeToHtml();
        // Comes after the loading, so that the caret is put into the new document.
        m_ui->DHTMLEditor->FocusText();
    }
}

// Brings the tool bars in line with the caret. Nothing here may run an editing command, or showing
// a format would apply it to the text.
void TfrmItemEditor::DHTMLEditorDisplayChanged()
{
    const DhtmlState &state = m_ui->DHTMLEditor->State();
    // A command missing from the report gives false, so its control is disabled.
    for (const auto &[command, control] : formattingControls())
        control->setEnabled(state.enabled.value(command));

    // setChecked does not emit clicked, the signal the buttons are connected to, so no blocker is
    // needed for them.
    m_ui->btnBold->setChecked(state.bold);
    m_ui->btnItalic->setChecked(state.italic);
    m_ui->btnUnderline->setChecked(state.underline);
    m_ui->btnStrikeOut->setChecked(state.strikeThrough);
    m_ui->btnAlignLeft->setChecked(state.alignment == DhtmlState::AlignLeft);
    m_ui->btnAlignCenter->setChecked(state.alignment == DhtmlState::AlignCenter);
    m_ui->btnAlignRight->setChecked(state.alignment == DhtmlState::AlignRight);
    m_ui->btnAlignFull->setChecked(state.alignment == DhtmlState::AlignFull);
    m_ui->btnNumbering->setChecked(state.orderedList);
    m_ui->btnBullets->setChecked(state.unorderedList);
    m_ui->btnSubscript->setChecked(state.subscript);
    m_ui->btnSuperscript->setChecked(state.superscript);

    // While the user types a font name, the name is applied with every key; the answer
    // must not replace what is being typed.
    const bool typingFont = m_ui->cbFonts->hasFocus() ||
                            (m_ui->cbFonts->lineEdit() && m_ui->cbFonts->lineEdit()->hasFocus());
    if (!typingFont) {
        const QSignalBlocker blocker(m_ui->cbFonts);
        // The match ignores case, so a font reported as "arial" finds "Arial". A font that is not
        // installed gives -1 and leaves the box empty.
        const int font = m_ui->cbFonts->findText(state.fontName, Qt::MatchFixedString);
        m_ui->cbFonts->setCurrentIndex(state.fontName.isEmpty() ? -1 : font);
        if (m_ui->cbFonts->currentIndex() < 0)
            m_ui->cbFonts->setEditText(QString());
    }
    {
        const QSignalBlocker blocker(m_ui->cbFontSize);
        // Sizes count from 1 and items from 0: size 3 selects index 2. Size 0, for text without
        // its own size, selects nothing.
        m_ui->cbFontSize->setCurrentIndex(
            state.fontSize >= 1 && state.fontSize <= 7 ? state.fontSize - 1 : -1);
    }
    m_ui->cbFontColor->SetCurrentColor(state.foreColor);
}

void TfrmItemEditor::btnHyperlinkClick()
{
    // Null means the caret is in no link, which is different from a link whose address is empty.
    // Only a link gets the button for removing it.
    const QString current = m_ui->DHTMLEditor->CurrentLink();
    HyperlinkDialog dialog(this);
    dialog.SetAddress(current, !current.isNull());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Both choices close the dialog as accepted, so Choice() has to tell them apart.
    if (dialog.Choice() == HyperlinkDialog::SetLink)
        m_ui->DHTMLEditor->SetLink(dialog.Address());
    else if (dialog.Choice() == HyperlinkDialog::RemoveLink)
        m_ui->DHTMLEditor->RemoveLink();
    m_ui->DHTMLEditor->setFocus();
}

void TfrmItemEditor::btnCreateGUIDClick()
{
    // Readers and directories know an entry by its GUID: a new one makes it a new entry.
    if (!m_ui->editGUID->text().trimmed().isEmpty() &&
        MessageBox::question(this,
                             tr("Dieser Eintrag hat schon eine GUID. Feedreader und Verzeichnisse "
                                "halten ihn mit einer neuen GUID für einen neuen Eintrag.\n\n"
                                "Möchten Sie die GUID ersetzen?"),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    // An empty field gets its GUID without a question; only replacing one is asked about.
    m_ui->editGUID->setText(CreateGUIDString());
}

void TfrmItemEditor::btnDateNowClick()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_ui->dtpDate->setDate(now.date());
    m_ui->dtpTime->setTime(now.time());
}

void TfrmItemEditor::btnCalcClick()
{
    TfrmCalc calc(this);
    if (calc.exec() == QDialog::Accepted)
        m_ui->editEnclosureSize->setText(GetSizeInBytes(calc));
}

// Copies what the assistant found out about the media file into the enclosure fields. The fields
// are only filled here; the entry gets the values when the controls are stored.
void TfrmItemEditor::btnUploadAssistentClick()
{
    UploadAssistant assistant(FeedType() == TFeedType::xtPodcast, this);
    if (assistant.exec() != QDialog::Accepted)
        return;
    // A reference to the assistant's result, valid as long as assistant exists in this method.
    const MediaFileInfo &info = assistant.Result();
    m_ui->editEnclosureSize->setText(QString::number(info.size));
    // Type, address and duration replace the old values only when the assistant has them; the size
    // is taken in any case.
    if (!info.mimeType.isEmpty())
        m_ui->editEnclosureMIMEType->setText(info.mimeType);
    if (!assistant.Url().isEmpty())
        m_ui->editEnclosureURL->setText(assistant.Url());
    if (FeedType() == TFeedType::xtPodcast && !info.duration.isEmpty())
        m_ui->editPodcastDuration->setText(info.duration);
}

void TfrmItemEditor::btnOpenExtPlayerClick()
{
    // The dialog starts no player itself and leaves that to whoever receives the signal.
    emit externalPlayerRequested();
}

void TfrmItemEditor::btnOpenExtRecorderClick()
{
    emit externalRecorderRequested();
}

void TfrmItemEditor::btnEditChaptersClick()
{
    // Filled from the controls instead of m_edited, so that what has been typed but not yet stored
    // is used.
    ChaptersEpisode episode;
    episode.chaptersUrl = m_ui->editPodcastChaptersURL->text();
    episode.enclosureUrl = m_ui->editEnclosureURL->text();
    episode.title = m_ui->editFeedItemTitle->text();
    episode.guid = m_ui->editGUID->text();
    episode.feedFileName = m_feedFileName;
    ChaptersDialog dialog(episode, this);
    // Loaded before the dialog is shown, from the episode handed to it above.
    dialog.LoadEpisodeChapters();
    if (dialog.exec() == QDialog::Accepted)
        m_ui->editPodcastChaptersURL->setText(dialog.ChaptersUrl());
}

void TfrmItemEditor::btnAttachTranscriptClick()
{
    // An episode often has transcripts in several languages or forms: each attached file
    // is one more row of the transcripts on the "Podcasting 2.0" page.
    TranscriptEpisode episode;
    episode.enclosureUrl = m_ui->editEnclosureURL->text();
    episode.feedFileName = m_feedFileName;
    TranscriptDialog dialog(episode, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    castrel::podcastindex::Transcript transcript;
    transcript.Url = toModel(dialog.Url());
    transcript.Type = toModel(dialog.Type());
    transcript.Language = toModel(dialog.Language());
    m_ui->PodcastIndexEntryPage->AddTranscript(transcript);
    // Turns to the page with the new row, so that the user sees where the transcript went.
    m_ui->PageControl->setCurrentWidget(m_ui->tsPodcastIndex);
}

void TfrmItemEditor::checkUrlOf(QLineEdit *edit)
{
    CheckUrl(edit->text(), this);
}

void TfrmItemEditor::openLinkOf(QLineEdit *edit)
{
    OpenInBrowser(edit->text(), this);
}

void TfrmItemEditor::pasteInto(QLineEdit *edit)
{
    // Replaces the whole content of the field, not just the selection.
    edit->setText(QGuiApplication::clipboard()->text());
}
