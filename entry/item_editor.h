// The modal dialog that edits one entry of the open feed.
#pragma once

#include "model/feed_model.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmItemEditor;
}

class QMenu;
class QLineEdit;
class THtmlLexer;

/// Edits entry `index` of the feed in DocumentState().ActiveFeedIndex. It holds no copy of the
/// entry: LoadItem fills the controls, SaveItem writes them back ("Übernehmen"); after
/// "Abbrechen" the caller simply does not call SaveItem. Feed-type decisions use slot 0.
class TfrmItemEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmItemEditor(QWidget *parent = nullptr);
    ~TfrmItemEditor() override;

    /// Copies entry `index` into the controls.
    void LoadItem(int index);
    /// Copies the controls into entry `index`.
    void SaveItem(int index);
    /// Makes "Allgemein" the active page.
    void ShowGeneralPage();

    /// Bold (on) or plain (off) labels of the required entry fields of the feed's type.
    void MarkRequiredFields(bool on);
    /// A new GUID in registry form ("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"), or empty text.
    static QString CreateGUIDString();

    /// Loads the "Code/Text" text into the HTML editor (entering "WYSIWYG").
    void CodeToHtml();
    /// Replaces the "Code/Text" text by the HTML editor's body (entering "Code/Text").
    void HtmlToCode();
    /// The description SaveItem stores, taken from the active description page.
    QString DescriptionForSave();

    /// The feed type of the open feed (slot 0), xtUnknown when no feed is open.
    static castrel::TFeedType FeedType();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    castrel::TFeedItem &item(int index) const;
    void setupCodeEditor();
    void setupToolBars();
    void retranslateCodeTexts();
    void connectHandlers();
    void updateGutterWidth();
    void setTransferring(bool on);

    void EditorPageControlChange(int index);
    void DHTMLEditorDisplayChanged();
    void btnHyperlinkClick();
    void btnCreateGUIDClick();
    void btnDateNowClick();
    void btnCalcClick();
    void btnUploadAssistentClick();
    void btnOpenExtPlayerClick();
    void btnOpenExtRecorderClick();
    void checkUrlOf(QLineEdit *edit);
    void openLinkOf(QLineEdit *edit);
    void pasteInto(QLineEdit *edit);

    std::unique_ptr<Ui::TfrmItemEditor> m_ui;
    THtmlLexer *m_lexer = nullptr;
    QMenu *m_codeMenu = nullptr;
    bool m_transferring = false;
};
