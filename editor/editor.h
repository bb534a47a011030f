// The feed document window: the open feed's five pages (entries, properties, logo,
// podcast, options), their controls bound to the model, and saving. It works on the
// document it is handed and reports status and help texts up by signals.
#pragma once

#include "archive_moves.h"
#include "model/feed_model.h"

#include "base/document.h"
#include "base/field_place.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class TfrmEditor;
}

class QLabel;
class QLineEdit;
class EntryListModel;
class QItemSelection;
class QMenu;
class PodcastCategoryChooser;
class FieldBinder;

/// The pages of the document window, in tab order.
enum class TEditorPage {
    dpCurrentNews,
    dpFeedProperties,
    dpFeedLogo,
    dpPodcastProperties,
    dpFeedOptions
};

/// The largest logo size RSS allows with the picture's side ratio: the picture's own size
/// when it fits.
QSize LargestLogoSize(QSize picture);

class TfrmEditor : public QWidget
{
    Q_OBJECT
public:
    /// document: the open feed (its feeds, where it lives and the active slot), which must
    /// outlive the window; tag: the FeedParser slot of the feed this window shows (0).
    TfrmEditor(Document &document, int tag, QWidget *parent = nullptr);
    ~TfrmEditor() override;

    int tag() const { return m_tag; }
    Document &document() const { return m_document; }

    /// Model → controls: the entry list, then every property control. From then on the
    /// controls write each edit into the model themselves.
    void ShowFeed();
    /// Stores the value still in the control being edited (trimmed, split into lines) and
    /// stamps the generator: the moment before the model is written or checked.
    void StoreFeedProperties();
    /// StoreFeedProperties, then writes the whole feed; throws castrel::EFeedError.
    void SaveFeedToFile(const QString &fileName);
    /// Refreshes the archive's header (slot 1) from the feed.
    void PrepareArchive();
    /// Reports origin, feed type and entry count by statusTextsChanged.
    void UpdateStatusTexts();
    void FillEntryList();
    void ShowPage(TEditorPage page);
    /// The next (step 1) or previous (-1) page of those on show, its first field focused.
    void ShowNeighbourPage(int step);
    /// Gives the first field of the page in view the focus (the entry list its current row).
    void FocusCurrentPage();
    /// Marks the mnemonics of every page's captions anew (after the menus got theirs).
    void UpdateMnemonics();
    void ShowCurrentEntries();
    /// Bold (on) or plain required-field labels for the feed type of slot 0.
    void MarkRequiredFields(bool on);
    /// The entry editor on entry index; refreshes its row on OK. With a place's model field
    /// ("EnclosureSize") the editor opens on the page of that field, focused, with the
    /// record the place names selected. The entry list has the focus afterwards, on the
    /// entry. True when the user closed the editor with "Übernehmen".
    bool EditEntry(int index, const FieldPlace &place = FieldPlace());
    /// Takes the user to a model field: the channel's (item -1) on its page, focused, with
    /// the record and member the place names selected in its table; an entry's by selecting
    /// the entry and opening the entry editor there.
    void ShowField(const FieldPlace &place);
    void ShowField(int item, const QString &field);
    /// The object name of the control that edits a channel field, or empty.
    static QString ControlOfChannelField(const QString &field);
    /// The help text shown while a channel field's control has the focus, or empty.
    static QString HelpTextOfField(const QString &field);

    /// Whether the document changed since it was opened or last saved: a property edited,
    /// an entry added, edited, deleted or moved.
    bool IsModified() const { return m_document.isModified(); }
    /// Kept by the document; cleared once it is written.
    void SetModified(bool modified);

    /// The title field as it reads now (saved or not).
    QString FeedTitleText() const;
    QLineEdit *editFeedTitle() const;

    /// The caption bar's text (the caption of the page in view).
    QString InfoCaptionText() const;
    TEditorPage currentPage() const;

    // Entry list commands (the tool bar above the list).
    void AddEntry();
    void EditSelectedEntry();
    /// Asks first; deletes every selected entry.
    void DeleteSelectedEntries();
    void MoveSelectedUp();
    void MoveSelectedDown();
    void SelectAllEntries();
    void ClearEntrySelection();
    /// 3 details (report) view, 2 list view.
    void SetViewStyle(int style);
    void SetGridLines(bool on);
    /// Selected rows, ascending.
    QList<int> selectedRows() const;
    void selectRows(const QList<int> &rows);
    EntryListModel *entryModel() const { return m_model; }

    /// Asks for a field's help text to be shown (helpTextRequested); Hide asks with none.
    void ShowHelpText(const QString &text);
    void HideHelpText();

    /// The name shown for a language code, or empty.
    static QString LanguageName(const QString &code);

    /// The captions of the e-mail fields whose text is not an e-mail address.
    QStringList InvalidEmailFields();
    /// Before saving: a warning (not a refusal) naming those fields.
    void WarnAboutInvalidEmailFields();
    // The archive and spreadsheets (editor_sheets.cpp).
    /// The archive's entries in the entry list; offers to start an archive when there is none.
    void ShowArchivedEntries();
    bool ArchiveShown() const;
    void MoveSelectedToArchive();
    void MoveSelectedFromArchive();
    /// Takes the last move between feed and archive back; false when there is none.
    bool UndoLastMove();
    /// Asks for a spreadsheet, shows the mapping dialog, appends what it converts.
    void ImportFromSheet();
    /// Writes the selected entries, or all when none is selected, as .csv or .xlsx.
    void ExportToSheet();
    /// Test hooks standing in for the file dialogs: the chosen path, empty for cancel.
    static std::function<QString()> &importFileHook();
    static std::function<QString()> &exportFileHook();
    /// Test hook called with the mapping dialog before it is shown; returns its result.
    static std::function<int(class SheetImportDialog &)> &importDialogHook();

signals:
    /// The status bar texts of the document: origin ("Lokal"/"Neu"), feed type, entry count.
    void statusTextsChanged(const QString &origin, const QString &feedType,
                            const QString &entryCount);
    /// A field's help text to show; empty when the help panel is to close.
    void helpTextRequested(const QString &text);
    /// The entry editor's buttons for the external media player and recorder.
    void externalPlayerRequested();
    void externalRecorderRequested();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// The keyboard focus into the entry list shown (details or list).
    void focusEntryList();
    /// Enables the entry commands that have something to act on.
    void updateEntryCommands();
    void changeEvent(QEvent *event) override;

private:
    void setupEntryPage();
    void setupPropertyPages();
    void setupKeyboard();
    QList<QWidget *> mnemonicScopes() const;
    /// Return in the entry list opens the current entry; true when the key was used.
    bool openCurrentEntryOnReturn(QObject *watched, QEvent *event);
    void retranslateCodeTexts();
    void alignPodcastLabels();
    QString helpTextForField(QObject *field) const;
    /// Binds every property control to its field of the model (editor_binding.cpp).
    void bindFields();
    /// The help panel follows the focus through the bound controls.
    void installFieldHelp();
    void updateCaption();
    void cbFeedLanguageChange(const QString &text);
    void btnGetFeedLogoClick();
    void btnGetFeedLogoSizeClick();
    void btnDateNowClick();
    void btnCreatePodcastGUIDClick();
    void lvFeedItemsDblClick();
    void refreshRow(int row);
    /// The entry list's context menu: the commands of the tool bar above it.
    void showEntryMenu(QWidget *view, const QPoint &position);
    void setupSheetAndArchiveCommands();
    void showEntrySlot(int slot);
    void retranslateArchiveTexts();
    /// From now on, any edit of a property control marks the document changed.
    void startTrackingChanges();
    void markModified()
    {
        if (!m_retranslating)
            SetModified(true);
    }
    castrel::TFeed &feed();
    bool isPodcast();

    std::unique_ptr<Ui::TfrmEditor> m_ui;
    Document &m_document;
    int m_tag = 0;
    bool m_firstShow = true;
    EntryListModel *m_model = nullptr;
    QMenu *m_viewsMenu = nullptr;
    QWidget *m_hiddenLogoPage = nullptr;
    PodcastCategoryChooser *m_categories = nullptr;
    FieldBinder *m_binder = nullptr;
    std::vector<EntryMove> m_moves;
    bool m_trackingChanges = false;
    // A new language gives list items and choices new texts: no change of the document.
    bool m_retranslating = false;
};
