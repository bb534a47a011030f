// The channel's Podcast Index fields beyond GUID and lock: people, place, trailers,
// licence, medium, value for value, update frequency, podroll, publisher, funding and free
// texts. Part of the document window's podcast page.
#pragma once

#include "base/text_bindings.h"
#include "model/feed_model.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PodcastIndexChannelPage;
}

/// Edits the channel it is shown directly: each edit is in the model at once and reported by
/// edited().
class PodcastIndexChannelPage : public QWidget
{
    Q_OBJECT

public:
    explicit PodcastIndexChannelPage(QWidget *parent = nullptr);
    ~PodcastIndexChannelPage() override;

    /// Model → controls; edits go into feed from now on (it must outlive the page or the
    /// next ShowFeed).
    void ShowFeed(castrel::TFeed &feed);
    /// Writes table cells still being edited into the model.
    void CommitEdits();
    /// The controls that show a help text while they have the focus.
    QList<QWidget *> helpFields() const;

signals:
    void edited();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupTables();
    void setupBindings();
    void markPublisherMedium();
    void retranslateTables();
    /// A text of a part of the channel (its location, licence …), as long as one is shown.
    template <class Part> TextMember feedText(Part castrel::TFeed::*part, std::string Part::*field);

    std::unique_ptr<Ui::PodcastIndexChannelPage> m_ui;
    TextBindings *m_bindings = nullptr;
    castrel::TFeed *m_feed = nullptr;
};
