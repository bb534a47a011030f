// The chapters editor of an episode: loads its chapters from the chapters file (beside the
// feed or at its address) or from the ID3 chapter frames of an MP3, edits them in a table and
// saves the JSON chapters file beside the feed.
#pragma once

#include "model/chapters.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class ChaptersDialog;
}

/// What the chapters editor knows of the episode and its feed.
struct ChaptersEpisode
{
    QString chaptersUrl;  ///< podcast:chapters as it stands in the entry editor
    QString enclosureUrl; ///< the episode's media file
    QString title;
    QString guid;
    QString feedFileName; ///< the feed's file, empty while it was never saved
};

/// Edits the chapters of one episode; "Speichern und übernehmen" writes the chapters file
/// and closes with OK, after which ChaptersUrl() is the address for podcast:chapters.
class ChaptersDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChaptersDialog(const ChaptersEpisode &episode, QWidget *parent = nullptr);
    ~ChaptersDialog() override;

    /// Where the chapters file of an episode lies beside its feed: the file name of its
    /// chapters address, or one made from its media file, title or GUID ("folge12-kapitel.json").
    /// Empty when the feed has no file yet.
    static QString ChaptersFileFor(const ChaptersEpisode &episode);
    /// The address proposed for podcast:chapters: the one the episode has, or the chapters
    /// file's name in the folder of the media file's address.
    static QString ChaptersUrlFor(const ChaptersEpisode &episode);

    /// Loads the chapters file the episode names: the file beside the feed when there is one,
    /// else the file at its address. Does nothing for an episode without chapters. False on
    /// failure (after telling the user).
    bool LoadEpisodeChapters();
    /// Loads a chapters file or the ID3 chapters of a media file; false on failure (told).
    bool LoadFile(const QString &fileName);
    /// Loads a chapters file over HTTP through the program's network client.
    bool LoadAddress(const QString &url);
    /// The episode's media file on this computer, or empty: the enclosure as a local file or
    /// a file of the same name beside the feed.
    QString LocalMediaFile() const;

    /// Puts chapters into the table (replacing what it held).
    void SetChapters(const castrel::ChaptersDocument &document);
    /// The table as a chapters document. On an unreadable start time: nullopt, and `badRow`
    /// names the row.
    std::optional<castrel::ChaptersDocument> Chapters(int *badRow = nullptr) const;

    QString ChaptersFile() const;
    QString ChaptersUrl() const;

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// The window a message box stands over.
    QWidget *boxParent();
    void connectHandlers();
    void addRow(int row, const castrel::Chapter &chapter, int loadedIndex);
    void moveRow(int from, int to);
    void updateButtons();
    /// Asks before the table's chapters are replaced; true to go on.
    bool mayReplace();
    bool save();
    QString mediaFolder() const;

    void btnLoadChaptersClick();
    void btnOpenChaptersFileClick();
    void btnLoadFromMediaClick();
    void btnOpenMediaFileClick();
    void btnAddChapterClick();
    void btnRemoveChapterClick();

    std::unique_ptr<Ui::ChaptersDialog> m_ui;
    ChaptersEpisode m_episode;
    castrel::ChaptersDocument m_document; // what was loaded: the file's own members
    std::vector<castrel::Chapter> m_loaded;
    QString m_loadedFile; // the file the table came from, empty for an address or none
};
