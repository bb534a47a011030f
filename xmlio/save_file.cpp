#include "save_file.h"

#include "feed_error.h"
#include "memory_advice.h"
#include "progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace castrel {

namespace fs = std::filesystem;

namespace {
[[noreturn]] void fail(const std::string &fileName, const std::string &reason)
{
    throw EFeedError(FeedErrorCode::FileSave, {fileName, reason});
}

#ifdef _WIN32
[[noreturn]] void writeFailure(const std::string &fileName)
{
    throw EFeedError(FeedErrorCode::FileWrite, {fileName});
}
#endif

[[noreturn]] void readFailure(const std::string &fileName, FeedErrorCode code, int error)
{
    throw EFeedError(code, {fileName, std::strerror(error)});
}

std::string randomSuffix()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix.push_back(digits[generator() % 36]);
    return suffix;
}

// A symbolic link is replaced by way of its target, so that the link itself survives.
fs::path resolvedTarget(const std::string &fileName)
{
    std::error_code ec;
    fs::path target(fileName);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    return target;
}

fs::path tempPathBeside(const fs::path &target)
{
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tempName = ".";
    tempName.append(target.filename().string()).append(".castrel-").append(randomSuffix());
    return directory / tempName;
}

#ifndef _WIN32
// The new content beside the target until it takes the target's place. Where the file
// system offers it (Linux, O_TMPFILE) the file has no name until it is complete: however
// saving ends before that, even by a kill or a power cut, nothing is left in the folder.
// Elsewhere it is a hidden file beside the target, removed again when saving fails.
class TempFile
{
public:
    TempFile(const std::string &fileName, const fs::path &target)
        : m_fileName(fileName), m_directory(directoryOf(target))
    {
#ifdef O_TMPFILE
        m_fd = ::open(m_directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            return;
            // Not offered here (EOPNOTSUPP, EISDIR on old kernels) or not possible at all: the
            // named file then gives the reason, if there is one.
#endif
        m_path = tempPathBeside(target);
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0)
            fail(m_fileName, std::strerror(errno));
    }
    ~TempFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.empty() && !m_renamed)
            ::unlink(m_path.c_str());
    }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    void Write(std::string_view bytes)
    {
        const char *data = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(m_fd, data, left);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                fail(m_fileName, std::strerror(errno));
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
#ifdef SYNC_FILE_RANGE_WRITE
        // The disk starts on each piece while the next one is made, so that the fsync at the
        // end has little left to wait for. Only advice: a failure changes nothing.
        ::sync_file_range(m_fd, static_cast<off_t>(m_written), static_cast<off_t>(bytes.size()),
                          SYNC_FILE_RANGE_WRITE);
#endif
        m_written += bytes.size();
    }

    // Only a file that is complete on the disk may replace the old one.
    void ReplaceTarget(const fs::path &target)
    {
        takeOverOwnerAndPermissions(target);
        if (::fsync(m_fd) != 0)
            fail(m_fileName, std::strerror(errno));
        if (m_path.empty() && linkUnnamed(target))
            m_renamed = true;
        const int closed = ::close(m_fd);
        m_fd = -1;
        if (closed != 0)
            fail(m_fileName, std::strerror(errno));
        if (!m_renamed) {
            if (::rename(m_path.c_str(), target.c_str()) != 0)
                fail(m_fileName, std::strerror(errno));
            m_renamed = true;
        }
        syncDirectory();
    }

private:
    static fs::path directoryOf(const fs::path &target)
    {
        return target.has_parent_path() ? target.parent_path() : fs::path(".");
    }

    // Gives the unnamed file a name: the target's when there is no target yet (done), else
    // a hidden one beside it (false), which ReplaceTarget renames over the target. The
    // hidden name exists only for that moment.
    bool linkUnnamed(const fs::path &target)
    {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        auto link = [&](const fs::path &name) {
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return true;
            // Without /proc: the descriptor itself, which needs CAP_DAC_READ_SEARCH.
            return errno == ENOENT &&
                   ::linkat(m_fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
        };
        if (link(target))
            return true;
        if (errno != EEXIST)
            fail(m_fileName, std::strerror(errno));
        for (int attempt = 0;; ++attempt) {
            m_path = tempPathBeside(target);
            if (link(m_path))
                return false;
            if (errno != EEXIST || attempt == 10) {
                const int error = errno;
                m_path.clear();
                fail(m_fileName, std::strerror(error));
            }
        }
    }

    // The new name on the disk as well, not only the content: a power cut right after
    // saving then finds the new file under the name.
    void syncDirectory()
    {
        const int directory = ::open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directory >= 0) {
            ::fsync(directory);
            ::close(directory);
        }
    }

    void takeOverOwnerAndPermissions(const fs::path &target)
    {
        struct stat old
        {
        };
        if (::stat(target.c_str(), &old) != 0)
            return;
        // The new file takes the old one's place: same owner (where we may set it, as
        // root may for another user's file) and same permissions.
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // Not permitted for an ordinary user; the file then belongs to them.
        }
        ::fchmod(m_fd, old.st_mode & 07777);
    }

    const std::string &m_fileName;
    fs::path m_directory;
    fs::path m_path; // empty while the file has no name
    int m_fd = -1;
    std::size_t m_written = 0;
    bool m_renamed = false;
};
#endif
} // namespace

void WriteFileAtomically(const std::string &fileName, std::string_view bytes)
{
    WriteFileAtomically(fileName, [bytes](const FileSink &sink) { sink(bytes); });
}

void WriteFileAtomically(const std::string &fileName,
                         const std::function<void(const FileSink &sink)> &produce)
{
    const fs::path target = resolvedTarget(fileName);
#ifndef _WIN32
    // Replacing by rename needs only a writable folder; a file the user may not write
    // stays protected as it would be if it were overwritten in place.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        fail(fileName, std::strerror(errno));
    TempFile file(fileName, target);
    std::uint64_t written = 0;
    produce([&file, &written](std::string_view piece) {
        file.Write(piece);
        written += piece.size();
        ReportProgress(written, 0);
    });
    file.ReplaceTarget(target);
#else
    const fs::path temp = tempPathBeside(target);
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        try {
            produce([&](std::string_view piece) {
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                if (!out)
                    writeFailure(fileName);
            });
        } catch (...) {
            out.close();
            fs::remove(temp, ec);
            throw;
        }
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            writeFailure(fileName);
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        fail(fileName, ec.message());
    }
#endif
}

std::string ReadWholeFile(const std::string &fileName)
{
    std::FILE *file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        readFailure(fileName, FeedErrorCode::FileOpen, errno);
    std::string data;
    std::error_code ec;
    const auto size = fs::file_size(fileName, ec);
    std::size_t got = 0;
    if (!ec && size > 0) {
        // Straight into the string: a large feed is not copied once more on the way.
        data.reserve(static_cast<std::size_t>(size));
        AdviseHugePages(data.data(), data.capacity());
        data.resize(static_cast<std::size_t>(size));
        got = std::fread(data.data(), 1, data.size(), file);
        data.resize(got);
    }
    char buffer[1 << 16];
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, got);
    // A folder opens like a file on Linux and fails only on reading (EISDIR).
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0)
        readFailure(fileName, FeedErrorCode::FileRead, error);
    return data;
}

} // namespace castrel
