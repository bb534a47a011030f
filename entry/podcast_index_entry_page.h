// An entry's Podcast Index fields beyond transcript and chapters of the podcast page: people,
// place, season name, episode display, soundbites, transcripts, alternate files, value,
// licence and free texts. A page of the entry editor.
#pragma once

#include "base/text_bindings.h"
#include "model/feed_model.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PodcastIndexEpisodePage;
}

/// Edits its own copy of an entry's fields, as the entry editor does with the others: Load
/// fills it, Store writes it into an entry ("Übernehmen").
class PodcastIndexEpisodePage : public QWidget
{
    Q_OBJECT

public:
    explicit PodcastIndexEpisodePage(QWidget *parent = nullptr);
    ~PodcastIndexEpisodePage() override;

    void Load(const castrel::TFeedItem &item);
    void Store(castrel::TFeedItem &item) const;
    /// Writes table cells still being edited into the page's copy.
    void CommitEdits();
    /// Whether anything differs from what Load put there.
    bool IsModified() const;
    /// Appends a transcript (an attached file) and shows its row.
    void AddTranscript(const castrel::podcastindex::Transcript &transcript);
    const castrel::TFeedItem &edited() const { return m_item; }

signals:
    void changed();
    /// "Datei anhängen …": the window that knows the episode's files attaches one.
    void attachTranscriptRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupTables();
    void setupBindings();
    void retranslateTables();
    /// The sources and integrity of the alternate file chosen in its table.
    void showEnclosure(int row);
    castrel::podcastindex::AlternateEnclosure *currentEnclosure();
    template <class Part>
    TextMember itemText(Part castrel::TFeedItem::*part, std::string Part::*field);

    std::unique_ptr<Ui::PodcastIndexEpisodePage> m_ui;
    TextBindings *m_bindings = nullptr;
    TextBindings *m_enclosureBindings = nullptr;
    castrel::TFeedItem m_item;
    castrel::TFeedItem m_loaded;
};
