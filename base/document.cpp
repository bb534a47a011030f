/*
 * Wraps the core's feed document and turns its state changes into Qt signals. Each changing method
 * here takes a snapshot with facts(), lets the core do the work, and hands the snapshot to
 * tellChanges(), which compares and emits. Changes made directly through feedDocument() bypass
 * this and emit nothing by themselves. Paths cross the border as file name bytes, other texts as
 * UTF-8.
 */
#include "document.h"

#include <QFile>

Document::Document(QObject *parent) : QObject(parent) {}

std::string Document::corePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

QString Document::archivePathBeside(const QString &feedPath)
{
    return QFile::decodeName(
        QByteArray::fromStdString(castrel::ArchivePathBeside(corePath(feedPath))));
}

QString Document::filePath() const
{
    return QFile::decodeName(QByteArray::fromStdString(m_document.path()));
}

Document::Facts Document::facts() const
{
    // The order must match the fields of Facts: the four strings stand side by side, so swapping
    // two would still compile. isOpen() comes before feed(), which needs an open document.
    return {m_document.origin(),
            m_document.path(),
            m_document.remoteProfile(),
            m_document.remotePath(),
            m_document.address(),
            m_document.isOpen() && m_document.feed().Incomplete() != nullptr,
            m_document.isModified()};
}

// Emits at most one signal of each kind, however many facts changed, and none when the state is as
// before. Saving a modified document under its old path, for instance, can only lead to
// modifiedChanged.
void Document::tellChanges(const Facts &before)
{
    const Facts now = facts();
    if (now.origin != before.origin || now.path != before.path || now.profile != before.profile ||
        now.remotePath != before.remotePath || now.address != before.address ||
        now.incomplete != before.incomplete)
        emit locationChanged();
    if (now.modified != before.modified)
        emit modifiedChanged(now.modified);
}

void Document::setModified(bool modified)
{
    const Facts before = facts();
    m_document.setModified(modified);
    tellChanges(before);
}

int Document::open(const QString &path, ArchiveState *archiveState)
{
    const Facts before = facts();
    const int index = m_document.open(corePath(path), archiveState);
    // A negative index means nothing was opened, so the list keeps its slot. The slot is set
    // before tellChanges(), so that receivers of the signals already read the new one.
    if (index >= 0)
        m_activeSlot = index;
    tellChanges(before);
    return index;
}

int Document::openDownloaded(std::string_view text, const QString &address)
{
    const Facts before = facts();
    const int index = m_document.openDownloaded(text, address.toStdString());
    if (index >= 0)
        m_activeSlot = index;
    tellChanges(before);
    return index;
}

int Document::openNew(castrel::TFeedType type)
{
    const Facts before = facts();
    const int index = m_document.openNew(type);
    if (index >= 0)
        m_activeSlot = index;
    tellChanges(before);
    return index;
}

void Document::adopt(castrel::FeedDocument &&other, int slot)
{
    const Facts before = facts();
    // The assignment replaces the parser along with its handler, so the handler is moved out first
    // and put back afterwards; otherwise stream errors would go to the other document's handler.
    auto onStreamError = std::move(m_document.parser().OnStreamError);
    m_document = std::move(other);
    m_document.parser().OnStreamError = std::move(onStreamError);
    m_activeSlot = slot;
    tellChanges(before);
}

void Document::close()
{
    const Facts before = facts();
    m_document.close();
    tellChanges(before);
}

void Document::replace(std::string_view feedText, const std::optional<std::string> &archiveText)
{
    const Facts before = facts();
    m_document.replace(feedText, archiveText);
    // The list returns to the feed, since the new content may come without an archive.
    m_activeSlot = 0;
    tellChanges(before);
}

void Document::saveCopy(const QString &path)
{
    const Facts before = facts();
    m_document.saveCopy(corePath(path));
    tellChanges(before);
}

void Document::save()
{
    const Facts before = facts();
    m_document.save();
    tellChanges(before);
}

void Document::saveAs(const QString &path)
{
    const Facts before = facts();
    m_document.saveAs(corePath(path));
    tellChanges(before);
}

void Document::setRemoteLocation(const QString &path, const QString &profile,
                                 const QString &remotePath)
{
    const Facts before = facts();
    m_document.setRemoteLocation(corePath(path), profile.toStdString(), remotePath.toStdString());
    tellChanges(before);
}

std::vector<castrel::PublishedFile> Document::publishedFiles(const QString &localFeed,
                                                             const QString &remoteFeed) const
{
    return m_document.publishedFiles(corePath(localFeed), remoteFeed.toStdString());
}
