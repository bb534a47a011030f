/*
 * Reads a feed file as the starting channel for new feeds. LoadFeedTemplate does the reading and
 * is the base of the other two functions, which take the path from the settings and treat an empty
 * one as "no template". Each call reads the file anew, so a changed template takes effect at once.
 */
#include "feed_template.h"

#include "base/core_messages.h"
#include "base/message_box.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

std::unique_ptr<castrel::TFeed> LoadFeedTemplate(const QString &fileName, QString &error)
{
    if (!QFileInfo(fileName).isFile()) {
        error = QCoreApplication::translate("FeedTemplate", "Die Feed-Vorlage „%1“ gibt es nicht.")
                    .arg(fileName);
        return nullptr;
    }
    castrel::TFeedParser parser;
    // Stays negative unless a feed was opened; an exception and a negative result give different
    // messages.
    int slot = -1;
    try {
        slot = parser.OpenFile(QFile::encodeName(fileName).toStdString());
    } catch (const std::exception &e) {
        error = QCoreApplication::translate("FeedTemplate",
                                            "Die Feed-Vorlage „%1“ kann nicht gelesen werden: %2")
                    .arg(fileName, TranslatedCoreError(e));
        return nullptr;
    }
    if (slot < 0) {
        error =
            QCoreApplication::translate("FeedTemplate", "Die Feed-Vorlage „%1“ ist kein RSS-Feed.")
                .arg(fileName);
        return nullptr;
    }
    // The model's own copy carries every part of the channel the reader kept.
    auto channel = std::make_unique<castrel::TFeed>(parser.Items(slot).FeedInfos());
    // A new feed is not yet published.
    channel->pubDate = 0;
    // Zero stands for "no date" here, as with pubDate above.
    channel->lastBuildDate = 0;
    // Nor is it the template's show: directories tell feeds apart by these, and two shows
    // sharing them would be taken for one.
    channel->PodcastGUID.clear();
    channel->FeedURL.clear();
    channel->PodcastNewFeedURL.clear();
    return channel;
}

std::optional<castrel::TFeedType> FeedTemplateType()
{
    const QString path = Settings().FeedTemplate;
    if (path.isEmpty())
        return std::nullopt;
    QString error;
    // The error text is dropped here: a template that cannot be read counts as none, and only
    // ApplyFeedTemplate tells the user.
    const auto channel = LoadFeedTemplate(path, error);
    if (!channel)
        return std::nullopt;
    return channel->FeedType;
}

void ApplyFeedTemplate(castrel::TParser &feed, QWidget *parent)
{
    const QString path = Settings().FeedTemplate;
    if (path.isEmpty())
        return;
    QString error;
    std::unique_ptr<castrel::TFeed> channel = LoadFeedTemplate(path, error);
    if (!channel) {
        MessageBox::warning(parent, error + QLatin1Char('\n') +
                                        QCoreApplication::translate(
                                            "FeedTemplate", "Es wird ein leerer Feed angelegt."));
        return;
    }
    // Must come before SetFeedInfos, which replaces the channel this type is read from. With an
    // xtRSS20 template, a new xtPodcast feed stays xtPodcast.
    channel->FeedType = feed.FeedInfos().FeedType;
    feed.SetFeedInfos(std::move(channel));
}
