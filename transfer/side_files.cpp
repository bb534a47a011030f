/*
 * Finds the chapter and transcript files that lie beside a feed, plans where they go on the
 * server, and uploads them ahead of the feed. SideFileBeside maps an address in the feed to a
 * local file by its last name part, and PublicFileUrl builds the new public address. SideFilePlan
 * combines both into a list of files and a list of address changes, which Apply writes into the
 * feed items and Revert takes back. UploadWithSideFiles does the transfer and, on failure, adds to
 * the exception what the server now holds.
 */
#include "side_files.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace castrel {

namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "%20" and the like become their bytes; a "%" without two hex digits stays as it is.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must still be inside the text, so "a%2" stays unchanged while "a%20" becomes
        // "a" and a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The scheme of an address in lower case ("https"), empty when it has none.
std::string schemeOf(std::string_view address)
{
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    // A scheme starts with a letter; digits, "+", "-" and "." count only after it. Any other
    // character before the colon means there is no scheme.
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return {};
        scheme.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return scheme;
}

// Gives the path only for an existing regular file directly in the folder, otherwise an empty
// text. Names are checked after decoding, so a "%2F" that turned into "/" is refused as well.
std::string fileIn(const std::string &folder, const std::string &name)
{
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return {};
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // With the error code, a failed lookup counts as "no such file" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

} // namespace

// The folder address is used as given apart from outer blanks, and only the file name is escaped,
// byte by byte: "Folge 1.vtt" becomes "Folge%201.vtt", and "ä" in UTF-8 becomes "%C3%A4". Without
// a folder or a name the result is empty.
std::string PublicFileUrl(std::string_view folderUrl, std::string_view fileName)
{
    const std::string_view folder = trimmed(folderUrl);
    if (folder.empty() || fileName.empty())
        return {};
    static const char digits[] = "0123456789ABCDEF";
    std::string url(folder);
    if (url.back() != '/')
        url.push_back('/');
    for (const char c : fileName) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            url.push_back(c);
        } else {
            url.push_back('%');
            url.push_back(digits[byte >> 4]);
            url.push_back(digits[byte & 0x0F]);
        }
    }
    return url;
}

std::string SideFileBeside(std::string_view address, const std::string &feedFolder)
{
    std::string_view text = trimmed(address);
    if (feedFolder.empty() || text.empty())
        return {};
    const std::string scheme = schemeOf(text);
    if (scheme.empty()) {
        // A name relative to the feed; one with a folder in it does not lie beside it.
        if (text.find('/') != std::string_view::npos)
            return {};
        // The name as written comes first, so a file really called "a%20b.vtt" is found before "a
        // b.vtt" is tried.
        const std::string local = fileIn(feedFolder, std::string(text));
        return local.empty() ? fileIn(feedFolder, percentDecoded(text)) : local;
    }
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return {};
    text = text.substr(0, text.find_first_of("?#"));
    const std::size_t slash = text.find_last_of('/');
    if (slash == std::string_view::npos)
        return {};
    return fileIn(feedFolder, percentDecoded(text.substr(slash + 1)));
}

// Only plans: the feed items stay unchanged until Apply. The changes hold pointers into the items,
// so the items and their transcript lists must not move or be destroyed before the last Apply or
// Revert.
SideFilePlan::SideFilePlan(const std::vector<TFeedItemClass *> &lists,
                           const std::string &feedFolder, const MediaTarget &target)
{
    if (feedFolder.empty())
        return;
    // Several entries may name the same file; it is then uploaded once, and they all get the same
    // address.
    std::map<std::string, std::size_t> known; // local file → index in m_files
    for (TFeedItemClass *list : lists) {
        for (int i = 0; list && i < list->Count(); ++i) {
            TFeedItem &item = list->Items(i);
            // The chapters first, then every transcript in the entry's order.
            std::vector<std::string *> fields = {&item.PodcastChaptersURL};
            for (podcastindex::Transcript &transcript : item.PodcastTranscripts)
                fields.push_back(&transcript.Url);
            for (std::string *field : fields) {
                const std::string local = SideFileBeside(*field, feedFolder);
                if (local.empty())
                    continue;
                auto found = known.find(local);
                if (found == known.end()) {
                    const std::string name = std::filesystem::path(local).filename().string();
                    m_files.push_back({local, JoinRemotePath(target.folder, name),
                                       PublicFileUrl(target.publicUrl, name)});
                    found = known.emplace(local, m_files.size() - 1).first;
                }
                const std::string &url = m_files[found->second].publicUrl;
                // Without a public address the file is still uploaded but the feed keeps its text.
                // An address that is already right needs no change.
                if (!url.empty() && *field != url)
                    m_changes.push_back({field, *field, url});
            }
        }
    }
}

void SideFilePlan::Apply()
{
    for (const Change &change : m_changes)
        *change.field = change.after;
}

// Restores the exact earlier text, blanks and escapes included, because each change keeps it.
void SideFilePlan::Revert()
{
    for (const Change &change : m_changes)
        *change.field = change.before;
}

// Side files go first so that a new feed does not point to files the server lacks. The first
// failure ends the whole upload.
void UploadWithSideFiles(TransferClient &client, const std::vector<SideFile> &sideFiles,
                         const std::vector<UploadItem> &feedFiles)
{
    // What the server holds of the side files sent so far: each has its new content.
    std::vector<RemoteFileOutcome> sent;
    // Adds the side files already sent to the report, after the files the caller passes in.
    const auto tell = [&sent](ETransferError &error, std::vector<RemoteFileOutcome> files) {
        files.insert(files.end(), sent.begin(), sent.end());
        error.setServerFiles(std::move(files));
    };
    // No feed file is touched until UploadTogether runs, so this is their state whenever a side
    // file fails.
    std::vector<RemoteFileOutcome> feedUnchanged;
    for (const UploadItem &item : feedFiles)
        feedUnchanged.push_back({item.remotePath, RemoteFileState::Unchanged, {}});

    for (const SideFile &file : sideFiles) {
        try {
            client.UploadFile(file.localFile, file.remotePath);
        } catch (ETransferError &e) {
            std::vector<RemoteFileOutcome> files = feedUnchanged;
            // An exception that lists no files is taken to mean that the file being sent was left
            // as it was.
            if (e.serverFiles().empty())
                files.push_back({file.remotePath, RemoteFileState::Unchanged, {}});
            else
                files.insert(files.end(), e.serverFiles().begin(), e.serverFiles().end());
            tell(e, std::move(files));
            // Passes on the same exception object, now with the extended list, because it was
            // caught by reference.
            throw;
        }
        sent.push_back({file.remotePath, RemoteFileState::New, {}});
    }
    try {
        client.UploadTogether(feedFiles);
    } catch (ETransferError &e) {
        // The client's own report takes precedence; only when it is empty do the feed files count
        // as unchanged.
        tell(e, e.serverFiles().empty() ? feedUnchanged : e.serverFiles());
        throw;
    }
}

} // namespace castrel
