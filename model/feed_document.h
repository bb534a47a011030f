// One open feed document: the feed, its archive, where the two live and whether they changed
// since they were read or written.
#pragma once

#include "feed_model.h"
#include "feed_parser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// The archive that belongs beside a feed: the same folder, "Archive_" before the name.
/// Works for remote paths and for local ones written with "/".
std::string ArchivePathBeside(std::string_view feedPath);

/// A file of a document and where it goes on a server.
struct PublishedFile
{
    std::string local;
    std::string remote;
};

/// The files that publishing a feed saved at localFeed puts at remoteFeed: the feed first,
/// then the archive beside it when withArchive. Feed and archive go up together, so that
/// entries moved to the archive are never in neither file.
std::vector<PublishedFile> PublishedFiles(const std::string &localFeed,
                                          const std::string &remoteFeed, bool withArchive);

/// Whether an archive beside the local feed file is there to go with it (a file that is not
/// empty).
bool HasArchiveFileBeside(const std::string &localFeed);

/// The open feed (slot 0 of its parser) and its archive (slot 1, when one was read), with
/// where they live. Paths are UTF-8 with "/" as the separator.
class FeedDocument
{
public:
    enum class Origin {
        New,   ///< not saved anywhere yet
        Local, ///< read from or saved to path()
        Remote ///< lives at remotePath() of remoteProfile(); path() is its working copy
    };

    /// How the archive beside a file fared when the file was opened.
    enum class ArchiveState {
        None,      ///< there is none (or it is empty)
        Read,      ///< read into slot 1
        Unreadable ///< there, but no feed that can be read whole: it is left alone
    };

    TFeedParser &parser() { return m_parser; }
    const TFeedParser &parser() const { return m_parser; }
    bool isOpen() const { return m_parser.Count() > 0; }
    /// The feed; the document must be open.
    TParser &feed() { return m_parser.Items(0); }
    const TParser &feed() const;
    /// The archive, or null when the document has none.
    TParser *archive() { return hasArchive() ? &m_parser.Items(1) : nullptr; }
    bool hasArchive() const { return m_hasArchive && m_parser.Count() > 1; }
    /// The entries are moved to a new archive (slot 1 made by the caller), or the archive is
    /// given up again.
    void setHasArchive(bool hasArchive) { m_hasArchive = hasArchive; }
    /// The entry lists of feed and archive, the feed's first.
    std::vector<TFeedItemClass *> entryLists();

    Origin origin() const { return m_origin; }
    /// The local file (the working copy for a remote document); empty for a new one.
    const std::string &path() const { return m_path; }
    const std::string &remoteProfile() const { return m_remoteProfile; }
    const std::string &remotePath() const { return m_remotePath; }
    /// The web address a new document was read from, else empty.
    const std::string &address() const { return m_address; }

    /// Whether the feed or the archive changed since they were read or written.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    /// Reads the feed file and the archive beside it. Returns the feed's slot (0), or -1 when
    /// the file is no RSS feed; raises EFeedError when it cannot be read. On success the
    /// document lives at path, unchanged.
    int open(const std::string &path, ArchiveState *archiveState = nullptr);
    /// A feed read from a web address: new, not saved anywhere; -1 when it is no RSS feed.
    int openDownloaded(std::string_view text, const std::string &address);
    /// A new empty feed of the type; -1 for types that are not RSS.
    int openNew(TFeedType type);
    /// Forgets feed and archive; where the document lived stays known.
    void close();
    /// The feed (and archive) read again from text the same document holds in another form,
    /// such as after a type change; where it lives stays, and it is changed.
    void replace(std::string_view feedText, const std::optional<std::string> &archiveText);

    /// Writes feed and archive (beside it) to path without changing where the document
    /// lives. A file read only up to its error and written over on purpose is complete
    /// again. Raises EFeedError; nothing that was there is damaged then.
    void saveCopy(const std::string &path);
    /// saveCopy to where the document lives; it is unchanged then.
    void save();
    /// saveCopy to path; the document lives there from then on, unchanged.
    void saveAs(const std::string &path);
    /// The document lives at remotePath of the server profile, edited in the working copy at
    /// path (opened from there, or put there by a complete upload).
    void setRemoteLocation(const std::string &path, const std::string &profile,
                           const std::string &remotePath);
    /// The files that publishing a copy saved at localFeed puts at remoteFeed.
    std::vector<PublishedFile> publishedFiles(const std::string &localFeed,
                                              const std::string &remoteFeed) const;

private:
    void startAt(Origin origin, const std::string &path);

    TFeedParser m_parser;
    Origin m_origin = Origin::New;
    std::string m_path;
    std::string m_remoteProfile;
    std::string m_remotePath;
    std::string m_address;
    bool m_hasArchive = false;
    bool m_modified = false;
};

} // namespace castrel
