// The modal dialog that edits one entry of the open feed.
#pragma once

#include "base/field_place.h"
#include "model/feed_model.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ui {
class TfrmItemEditor;
}

class QMenu;
class QLineEdit;
class HtmlLexer;
class FieldBinder;

/// Edits entry `index` of the entries it is handed. It holds no copy of the entry: LoadItem
/// fills the controls, SaveItem writes them back ("Übernehmen"); after "Abbrechen" the caller
/// simply does not call SaveItem. Feed-type decisions use the type it is handed (the open
/// feed's).
class TfrmItemEditor : public QDialog
{
    Q_OBJECT

public:
    /// items: the entries to edit, which must outlive the dialog; type: the open feed's type.
    TfrmItemEditor(castrel::TFeedItemClass &items, castrel::TFeedType type,
                   QWidget *parent = nullptr);
    ~TfrmItemEditor() override;

    /// Copies entry `index` into the controls.
    void LoadItem(int index);
    /// Copies the controls into entry `index`.
    void SaveItem(int index);
    /// Whether the controls hold anything else than the entry LoadItem put there: only
    /// then has "Übernehmen" something to store.
    bool IsModified();
    /// Makes "Allgemein" the active page.
    void ShowGeneralPage();
    /// Shows the page that holds the control of an entry's model field ("EnclosureSize")
    /// and puts the focus into it, to take the user to what a feed check found, with the
    /// record and member the place names selected in its table. False when no control edits
    /// that field.
    bool ShowField(const FieldPlace &place);
    /// The object name of the control that edits an entry's model field, or empty.
    static QString ControlOfField(const QString &field);

    /// Bold (on) or plain (off) labels of the required entry fields of the feed's type.
    void MarkRequiredFields(bool on);
    /// A new GUID as a new entry gets it ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower
    /// case), or empty text.
    static QString CreateGUIDString();

    /// Loads the "Code/Text" text into the HTML editor (entering "WYSIWYG").
    void CodeToHtml();
    /// Replaces the "Code/Text" text by the HTML editor's body (entering "Code/Text").
    void HtmlToCode();
    /// The text in the description editors (short description or show notes) as SaveItem
    /// stores it, taken from the active description page.
    QString DescriptionForSave();
    /// True while the editors show the full show notes instead of the short description.
    bool ShowNotesShown() const { return m_showNotesShown; }

    /// The feed type of the open feed, as handed in.
    castrel::TFeedType FeedType() const { return m_feedType; }
    /// The open feed's file, beside which the chapters editor saves chapters files; empty
    /// while the feed was never saved.
    void SetFeedFileName(const QString &fileName) { m_feedFileName = fileName; }

signals:
    /// The buttons for the external media player and recorder ("Medienplayer",
    /// "Aufnahmeprogramm"): the main window's commands run them.
    void externalPlayerRequested();
    void externalRecorderRequested();

public slots:
    /// Escape and the window's close box: closes, asking first when something changed.
    void reject() override;
    /// Closes and remembers the size the user gave the window.
    void done(int result) override;
    /// The size the window had when it was last closed; invalid before the first time.
    static QSize RememberedSize();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    castrel::TFeedItem &item(int index) const;
    /// Binds the controls to the entry being edited through the field table.
    void bindFields();
    /// The entry as edited, with the description texts given (short, full).
    castrel::TFeedItem editedWith(const QString (&descriptions)[2]);
    /// The transcript controls into the entry's first transcript; emptied, it goes.
    /// The description shown, as DescriptionForSave takes it, except that the formatted
    /// page untouched since it was loaded gives the source it was loaded from.
    QString descriptionAsEdited();
    void setupCodeEditor();
    void setupToolBars();
    /// The formatting bar's controls by the editing command whose enabled state they follow.
    QList<std::pair<QString, QWidget *>> formattingControls() const;
    void retranslateCodeTexts();
    void connectHandlers();
    void updateGutterWidth();
    void setTransferring(bool on);
    /// Puts the other text (short description or show notes) into the same editors.
    void descriptionKindChanged();

    void EditorPageControlChange(int index);
    void DHTMLEditorDisplayChanged();
    void btnHyperlinkClick();
    void btnCreateGUIDClick();
    void btnDateNowClick();
    void btnCalcClick();
    void btnUploadAssistentClick();
    void btnOpenExtPlayerClick();
    void btnOpenExtRecorderClick();
    void btnEditChaptersClick();
    void btnAttachTranscriptClick();
    void checkUrlOf(QLineEdit *edit);
    void openLinkOf(QLineEdit *edit);
    void pasteInto(QLineEdit *edit);

    std::unique_ptr<Ui::TfrmItemEditor> m_ui;
    castrel::TFeedItemClass &m_items;
    castrel::TFeedType m_feedType;
    HtmlLexer *m_lexer = nullptr;
    QMenu *m_codeMenu = nullptr;
    bool m_transferring = false;
    // The short description and the show notes share the editors; the one not shown waits
    // here, as last taken from them.
    QString m_descriptionTexts[2];
    bool m_showNotesShown = false;
    // The copy of the entry the controls edit until "Übernehmen" writes it back.
    castrel::TFeedItem m_edited;
    FieldBinder *m_binder = nullptr;
    // The entry as LoadItem showed it, to tell whether anything was changed.
    castrel::TFeedItem m_asLoaded;
    // The formatted page's body right after it was loaded, and the source it came from.
    QString m_bodyAsLoaded;
    QString m_sourceOfBody;
    QString m_feedFileName;
    // The duration as the entry holds it, and as the field shows it (HH:MM:SS).
    QString m_durationAsRead;
    QString m_durationShown;
    // The first transcript's controls were edited: they win over the page's row for it.
};
