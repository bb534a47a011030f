/*
 * Keeps a feed and its optional archive together in one parser: the feed in slot 0, the archive in
 * slot 1. The open functions fill the slots and then call startAt, which resets where the document
 * lives; the archive and modified flags are settled around it. Saving runs through saveCopy, which
 * writes the feed and then the archive under a name derived from the feed's path.
 */
#include "feed_document.h"

#include "xmlio/memory_source.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace castrel {

// "a//b.xml" becomes "a/Archive_b.xml", "/b.xml" becomes "/Archive_b.xml" and "b.xml" becomes
// "Archive_b.xml".
std::string ArchivePathBeside(std::string_view feedPath)
{
    const std::size_t slash = feedPath.rfind('/');
    const std::string name =
        "Archive_" +
        std::string(slash == std::string_view::npos ? feedPath : feedPath.substr(slash + 1));
    if (slash == std::string_view::npos)
        return name;
    // A folder written with several "/" at its end takes one before the name.
    std::string folder(slash == 0 ? feedPath.substr(0, 1) : feedPath.substr(0, slash));
    // The size test keeps the root: a folder of just "/" stays as it is. The folder is not empty
    // here, so back() is valid.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.back() != '/')
        folder.push_back('/');
    return folder + name;
}

std::vector<PublishedFile> PublishedFiles(const std::string &localFeed,
                                          const std::string &remoteFeed, bool withArchive)
{
    std::vector<PublishedFile> files = {{localFeed, remoteFeed}};
    if (withArchive)
        files.push_back({ArchivePathBeside(localFeed), ArchivePathBeside(remoteFeed)});
    return files;
}

bool HasArchiveFileBeside(const std::string &localFeed)
{
    // u8path, because the path is UTF-8 whatever the platform's own narrow encoding is.
    const std::filesystem::path archive = std::filesystem::u8path(ArchivePathBeside(localFeed));
    std::error_code error;
    // On failure file_size returns the largest value, which would pass as "not empty"; the test of
    // error at the end rules that out.
    return std::filesystem::is_regular_file(archive, error) &&
           std::filesystem::file_size(archive, error) > 0 && !error;
}

const TParser &FeedDocument::feed() const
{
    // The parser list hands out its slots only for changing.
    return const_cast<TFeedParser &>(m_parser).Items(0);
}

std::vector<TFeedItemClass *> FeedDocument::entryLists()
{
    std::vector<TFeedItemClass *> lists;
    // Slot 1 can hold an archive that was only partly read. hasArchive() is false then, and the
    // limit of 1 keeps its entries out.
    for (int slot = 0; slot < m_parser.Count() && slot < (hasArchive() ? 2 : 1); ++slot)
        lists.push_back(&m_parser.Items(slot).FeedItems());
    return lists;
}

// Leaves m_hasArchive alone, so the callers settle it themselves. It also clears the modified
// flag, so a caller that found repairs sets the flag afterwards.
void FeedDocument::startAt(Origin origin, const std::string &path)
{
    m_origin = origin;
    m_path = path;
    m_remoteProfile.clear();
    m_remotePath.clear();
    m_address.clear();
    m_modified = false;
}

// feed() reads slot 0 and the archive is expected in slot 1, so the parser has to be empty when
// this starts.
int FeedDocument::open(const std::string &path, ArchiveState *archiveState)
{
    const int index = m_parser.OpenFile(path);
    if (index < 0)
        return index;
    startAt(Origin::Local, path);
    m_hasArchive = false;
    ArchiveState state = ArchiveState::None;
    if (HasArchiveFileBeside(path)) {
        int archiveIndex = -1;
        try {
            archiveIndex = m_parser.OpenFile(ArchivePathBeside(path));
        } catch (const std::exception &) {
            // A broken archive must not stop the feed from opening; -1 fails the test for slot 1
            // below and gives Unreadable.
            archiveIndex = -1;
        }
        // An archive that cannot be read, or only up to an error, is left alone: it is
        // neither shown nor rewritten.
        m_hasArchive = archiveIndex == 1 && !m_parser.Items(1).Incomplete();
        state = m_hasArchive ? ArchiveState::Read : ArchiveState::Unreadable;
    }
    if (archiveState)
        *archiveState = state;
    // A mended file is not what the file says: saving it changes the file.
    m_modified = !feed().Repairs().empty() || (hasArchive() && !archive()->Repairs().empty());
    return index;
}

int FeedDocument::openDownloaded(std::string_view text, const std::string &address)
{
    const int index = m_parser.OpenData(text);
    if (index < 0)
        return index;
    startAt(Origin::New, {});
    // Has to follow startAt, which empties the address.
    m_address = address;
    m_hasArchive = false;
    m_modified = !feed().Repairs().empty();
    return index;
}

int FeedDocument::openNew(TFeedType type)
{
    const int index = m_parser.NewFeed(type);
    if (index < 0)
        return index;
    startAt(Origin::New, {});
    m_hasArchive = false;
    return index;
}

void FeedDocument::close()
{
    m_parser.Clear();
    m_modified = false;
}

void FeedDocument::replace(std::string_view feedText, const std::optional<std::string> &archiveText)
{
    m_parser.Clear();
    // Read as the file they stand for, so that their line ends stay the file's.
    MemorySource feed(feedText);
    // The feed goes first, so that it takes slot 0 and the archive slot 1.
    m_parser.OpenSource(feed);
    if (archiveText) {
        MemorySource archive(*archiveText);
        m_parser.OpenSource(archive);
    }
    m_hasArchive = archiveText.has_value();
    m_modified = true;
}

void FeedDocument::saveCopy(const std::string &path)
{
    feed().SaveToFile(path);
    if (hasArchive())
        m_parser.Items(1).SaveToFile(ArchivePathBeside(path));
    // What the file holds now is all there is: it was written on purpose.
    if (path == m_path) {
        feed().ForgetIncompleteReading();
        feed().ForgetRepairs();
    }
}

void FeedDocument::save()
{
    saveCopy(m_path);
    // Reached only when saveCopy did not raise, so a failed save leaves the document marked as
    // changed.
    m_modified = false;
}

void FeedDocument::saveAs(const std::string &path)
{
    saveCopy(path);
    const bool hadArchive = m_hasArchive;
    // Only after the copy is written: if that raises, the document still lives at its old place.
    startAt(Origin::Local, path);
    m_hasArchive = hadArchive;
    feed().ForgetIncompleteReading();
    feed().ForgetRepairs();
}

// Unlike startAt, this keeps the modified flag as it is.
void FeedDocument::setRemoteLocation(const std::string &path, const std::string &profile,
                                     const std::string &remotePath)
{
    m_origin = Origin::Remote;
    m_path = path;
    m_remoteProfile = profile;
    m_remotePath = remotePath;
    m_address.clear();
}

std::vector<PublishedFile> FeedDocument::publishedFiles(const std::string &localFeed,
                                                        const std::string &remoteFeed) const
{
    return PublishedFiles(localFeed, remoteFeed, hasArchive());
}

} // namespace castrel
