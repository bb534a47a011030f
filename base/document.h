// The open feed document as the windows see it: the core's document, the slot the entry
// list shows, and signals when it changes or moves.
#pragma once

#include "model/feed_document.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Owned by the main window and handed to the windows that show it. Every change of where
/// the document lives or whether it changed is told by a signal, so that the caption and
/// the status texts follow it.
class Document : public QObject
{
    Q_OBJECT
public:
    using Origin = castrel::FeedDocument::Origin;
    using ArchiveState = castrel::FeedDocument::ArchiveState;

    explicit Document(QObject *parent = nullptr);

    castrel::FeedDocument &feedDocument() { return m_document; }
    const castrel::FeedDocument &feedDocument() const { return m_document; }
    castrel::TFeedParser &parser() { return m_document.parser(); }
    const castrel::TFeedParser &parser() const { return m_document.parser(); }
    bool isOpen() const { return m_document.isOpen(); }
    /// The feed (slot 0); the document must be open.
    castrel::TParser &feed() { return m_document.feed(); }
    bool hasArchive() const { return m_document.hasArchive(); }
    void setHasArchive(bool hasArchive) { m_document.setHasArchive(hasArchive); }

    /// The slot the entry list shows: 0 the feed, 1 the archive.
    int activeSlot() const { return m_activeSlot; }
    void setActiveSlot(int slot) { m_activeSlot = slot; }

    Origin origin() const { return m_document.origin(); }
    /// The local file (a remote document's working copy); empty for a new document.
    QString filePath() const;
    QString remoteProfile() const { return QString::fromStdString(m_document.remoteProfile()); }
    QString remotePath() const { return QString::fromStdString(m_document.remotePath()); }
    /// The web address a new document was read from, else empty.
    QString address() const { return QString::fromStdString(m_document.address()); }

    bool isModified() const { return m_document.isModified(); }
    void setModified(bool modified);

    /// As castrel::FeedDocument, telling what changed by the signals below.
    int open(const QString &path, ArchiveState *archiveState = nullptr);
    int openDownloaded(std::string_view text, const QString &address);
    int openNew(castrel::TFeedType type);
    void close();
    /// Takes over a document read beside this one, so that this one stayed whole until the
    /// other was there; slot is the one its opening returned. The stream-error handler
    /// stays this document's.
    void adopt(castrel::FeedDocument &&other, int slot);
    void replace(std::string_view feedText, const std::optional<std::string> &archiveText);
    void saveCopy(const QString &path);
    void save();
    void saveAs(const QString &path);
    void setRemoteLocation(const QString &path, const QString &profile, const QString &remotePath);
    /// The feed and archive files of a copy saved at localFeed, as they go to remoteFeed.
    std::vector<castrel::PublishedFile> publishedFiles(const QString &localFeed,
                                                       const QString &remoteFeed) const;

    /// A local path as the core takes it.
    static std::string corePath(const QString &path);
    /// The archive file beside a local feed file.
    static QString archivePathBeside(const QString &feedPath);

signals:
    void modifiedChanged(bool modified);
    /// Where the document lives changed, or what its caption says about it (a file read
    /// only up to its error that is whole again).
    void locationChanged();

private:
    /// What the signals tell about: compared before and after each change.
    struct Facts
    {
        Origin origin;
        std::string path, profile, remotePath, address;
        bool incomplete;
        bool modified;
    };
    Facts facts() const;
    void tellChanges(const Facts &before);

    castrel::FeedDocument m_document;
    int m_activeSlot = 0;
};
