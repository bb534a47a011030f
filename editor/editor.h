// The feed document window: the open feed's five pages (entries, properties, logo,
// podcast, options), the copying between controls and model, and saving.
#pragma once

#include "model/feed_model.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmEditor;
}

class QLabel;
class QLineEdit;
class TEntryListModel;
class QItemSelection;
class QMenu;

/// The pages of the document window, in tab order.
enum class TEditorPage {
    dpCurrentNews,
    dpFeedProperties,
    dpFeedLogo,
    dpPodcastProperties,
    dpFeedOptions
};

class TfrmEditor : public QWidget
{
    Q_OBJECT
public:
    /// tag: the FeedParser slot of the feed this window shows (0).
    explicit TfrmEditor(int tag, QWidget *parent = nullptr);
    ~TfrmEditor() override;

    int tag() const { return m_tag; }

    /// Model → controls: the entry list, then every property control.
    void ShowFeed();
    /// Controls → the TFeed of this window's slot, with the generator stamp.
    void StoreFeedProperties();
    /// StoreFeedProperties, then writes the whole feed; throws castrel::EFeedError.
    void SaveFeedToFile(const QString &fileName);
    /// Refreshes the archive's header (slot 1) from the feed.
    void PrepareArchive();
    /// PrepareArchive, then writes slot 1; throws castrel::EFeedError.
    void SaveArchiveToFile(const QString &fileName);
    /// Origin, feed type and entry count into the main window's status bar.
    void UpdateStatusTexts();
    void FillEntryList();
    void ShowPage(TEditorPage page);
    void ShowCurrentEntries();
    /// Bold (on) or plain required-field labels for the feed type of slot 0.
    void MarkRequiredFields(bool on);
    /// The entry editor on entry index; refreshes its row on OK.
    void EditEntry(int index);

    /// Whether the document changed since it was opened or last saved: a property edited,
    /// an entry added, edited, deleted or moved.
    bool IsModified() const { return m_modified; }
    /// Cleared by the main window once the document is written.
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
    TEntryListModel *entryModel() const { return m_model; }

    /// Shows a field's help text in the main window's help panel.
    static void ShowHelpText(const QString &text);
    static void HideHelpText();

    /// The folder + "Archive_" + name path of a feed file.
    static QString ArchivePathFor(const QString &feedFileName);

    /// The name shown for a language code, or empty.
    static QString LanguageName(const QString &code);

signals:
    void modifiedChanged(bool modified);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupEntryPage();
    void setupPropertyPages();
    void retranslateCodeTexts();
    QString helpTextForField(QObject *field) const;
    void updateCaption();
    void cbFeedLanguageChange(const QString &text);
    void btnGetFeedLogoClick();
    void btnGetFeedLogoSizeClick();
    void btnDateNowClick();
    void lvFeedItemsDblClick();
    void refreshRow(int row);
    /// From now on, any edit of a property control marks the document changed.
    void startTrackingChanges();
    void markModified() { SetModified(true); }
    castrel::TFeed &feed();
    castrel::TFeedItemClass &activeItems();
    bool isPodcast();

    std::unique_ptr<Ui::TfrmEditor> m_ui;
    int m_tag = 0;
    bool m_firstShow = true;
    TEntryListModel *m_model = nullptr;
    QMenu *m_viewsMenu = nullptr;
    QWidget *m_hiddenLogoPage = nullptr;
    bool m_modified = false;
    bool m_trackingChanges = false;
};
