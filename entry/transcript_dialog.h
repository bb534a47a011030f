// Attaches a transcript file (WebVTT, SRT …) to an episode: tells its type and language,
// copies it beside the feed and proposes the address for podcast:transcript.
#pragma once

#include "model/feed_model.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TranscriptDialog;
}

/// What the transcript dialog knows of the episode and its feed.
struct TranscriptEpisode
{
    QString transcriptUrl; ///< podcast:transcript's address as it stands in the entry editor
    QString type;
    QString language;
    QString enclosureUrl;
    QString feedFileName; ///< the feed's file, empty while it was never saved
};

/// On "Übernehmen" the chosen file lies beside the feed and Url(), Type() and Language() are
/// what the entry's transcript gets.
class TranscriptDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TranscriptDialog(const TranscriptEpisode &episode, QWidget *parent = nullptr);
    ~TranscriptDialog() override;

    /// Takes a transcript file: its type and language as detected, its address in the folder
    /// of the media file's address.
    void SetFile(const QString &fileName);

    QString Url() const;
    QString Type() const;
    QString Language() const;
    /// Where the file lies beside the feed once accepted.
    QString FileBesideFeed() const;

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool copyBesideFeed();
    void btnChooseTranscriptFileClick();

    std::unique_ptr<Ui::TranscriptDialog> m_ui;
    TranscriptEpisode m_episode;
};
