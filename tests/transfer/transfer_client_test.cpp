// Transfers against real servers on 127.0.0.1: vsftpd (FTP and FTP with TLS) and sshd (SFTP).

#include "../support/transfer_servers.h"
#include "model/feed_parser.h"
#include "transfer/transfer_client.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace castrel;
using namespace castrel_test;

namespace {

// The servers of the whole file, each started when a test first needs it (ctest runs
// every test in a process of its own).
struct Servers
{
    ScratchFolder folder{"transfer"};
    std::unique_ptr<FtpServer> ftpServer;
    std::unique_ptr<FtpServer> ftpsServer;
    std::unique_ptr<SftpServer> sftpServer;

    FtpServer &ftp()
    {
        if (!ftpServer)
            ftpServer = std::make_unique<FtpServer>(folder.path() / "ftp", FtpServer::Options{});
        return *ftpServer;
    }
    FtpServer &ftps()
    {
        if (!ftpsServer)
            ftpsServer = std::make_unique<FtpServer>(folder.path() / "ftps",
                                                     FtpServer::Options{true, false});
        return *ftpsServer;
    }
    SftpServer &sftp()
    {
        if (!sftpServer)
            sftpServer =
                std::make_unique<SftpServer>(folder.path() / "sftp", SftpServer::Options{});
        return *sftpServer;
    }
};
Servers *servers = nullptr;

// Short bounds: every server here answers at once, and a test that hangs must end.
TransferTimeouts quick()
{
    return {5, 5, 5};
}

TransferServer ftpServer(const FtpServer &server, TransferProtocol protocol)
{
    TransferServer s;
    s.protocol = protocol;
    s.host = "127.0.0.1";
    s.port = server.port();
    s.user = kFtpUser;
    s.password = kFtpPassword;
    if (protocol == TransferProtocol::Ftps)
        s.caFile = server.certificate().string();
    return s;
}

TransferServer sftpServer(const SftpServer &server, const fs::path &knownHosts)
{
    TransferServer s;
    s.protocol = TransferProtocol::Sftp;
    s.host = "127.0.0.1";
    s.port = server.port();
    s.user = server.user();
    s.keyFile = server.userKey().string();
    s.knownHostsFile = knownHosts.string();
    return s;
}

std::string bigContent(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return bytes;
}

std::vector<std::string> filesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body and hands back the ETransferError it raised (the test fails when none came).
template <typename Body> ETransferError failureOf(Body body)
{
    try {
        body();
    } catch (const ETransferError &e) {
        return e;
    }
    ADD_FAILURE() << "no ETransferError";
    return ETransferError(TransferErrorCode::Failed, {"", "nothing raised"});
}

class TransferTest : public ::testing::TestWithParam<TransferProtocol>
{
public:
    static void SetUpTestSuite()
    {
        if (!servers)
            servers = new Servers;
    }
    static void TearDownTestSuite()
    {
        delete servers;
        servers = nullptr;
    }

protected:
    void SetUp() override
    {
        const bool sftp = GetParam() == TransferProtocol::Sftp;
        if (!fs::exists(sftp ? kSshd : kVsftpd))
            GTEST_SKIP() << (sftp ? kSshd : kVsftpd) << " is not installed";
        const std::string error = sftp                                   ? servers->sftp().error()
                                  : GetParam() == TransferProtocol::Ftps ? servers->ftps().error()
                                                                         : servers->ftp().error();
        ASSERT_EQ(error, "");
        // A folder of this test's own on the server.
        m_folderName = "t" + std::to_string(++s_counter);
        m_local = root() / m_folderName;
        fs::create_directories(m_local);
        if (sftp)
            writeText(servers->folder.path() / "known_hosts", servers->sftp().knownHostsLine());
    }

    fs::path root() const
    {
        switch (GetParam()) {
        case TransferProtocol::Ftp:
            return servers->ftp().root();
        case TransferProtocol::Ftps:
            return servers->ftps().root();
        case TransferProtocol::Sftp:
            break;
        }
        return servers->sftp().root();
    }
    TransferServer server() const
    {
        switch (GetParam()) {
        case TransferProtocol::Ftp:
            return ftpServer(servers->ftp(), TransferProtocol::Ftp);
        case TransferProtocol::Ftps:
            return ftpServer(servers->ftps(), TransferProtocol::Ftps);
        case TransferProtocol::Sftp:
            break;
        }
        return sftpServer(servers->sftp(), servers->folder.path() / "known_hosts");
    }
    // The test's folder as the server names it: below the login folder on FTP, absolute
    // on SFTP.
    std::string folder() const
    {
        return GetParam() == TransferProtocol::Sftp ? m_local.string() : m_folderName;
    }
    std::string remote(const std::string &name) const { return folder() + "/" + name; }

    static inline int s_counter = 0;
    std::string m_folderName;
    fs::path m_local;
};

TEST_P(TransferTest, UploadsListsAndDownloadsBack)
{
    const std::string feed = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>\n";
    TransferClient client(server(), quick());
    client.Upload(feed, remote("news feed.xml"));
    EXPECT_EQ(readText(m_local / "news feed.xml"), feed);

    const std::vector<RemoteEntry> entries = client.List(folder());
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [](const RemoteEntry &e) { return e.name == "news feed.xml"; });
    ASSERT_NE(found, entries.end());
    EXPECT_FALSE(found->isFolder);
    EXPECT_EQ(found->size, feed.size());
    ASSERT_TRUE(found->modified.has_value());
    EXPECT_LT(std::abs(*found->modified - static_cast<std::int64_t>(std::time(nullptr))),
              2 * 86400);

    EXPECT_EQ(client.DownloadToString(remote("news feed.xml"), 0), feed);
    const fs::path local = m_local.parent_path().parent_path() / (m_folderName + "-copy.xml");
    client.DownloadFile(remote("news feed.xml"), local.string(), 0);
    EXPECT_EQ(readText(local), feed);
    EXPECT_TRUE(client.Exists(remote("news feed.xml")));
    EXPECT_FALSE(client.Exists(remote("other.xml")));
}

TEST_P(TransferTest, ReplacesTheOldFileAndLeavesNothingBeside)
{
    writeText(m_local / "feed.xml", "old");
    TransferClient client(server(), quick());
    client.Upload("new content", remote("feed.xml"));
    EXPECT_EQ(readText(m_local / "feed.xml"), "new content");
    client.Upload("newer", remote("feed.xml"));
    EXPECT_EQ(readText(m_local / "feed.xml"), "newer");
    EXPECT_EQ(filesIn(m_local), std::vector<std::string>{"feed.xml"});
}

TEST_P(TransferTest, UploadCancelledHalfWayLeavesTheOldFile)
{
    writeText(m_local / "media.mp3", "old");
    const std::string bytes = bigContent(24u << 20);
    TransferClient client(server(), quick());
    std::uint64_t seenTotal = 0;
    client.SetProgressHandler([&](std::uint64_t done, std::uint64_t total) {
        seenTotal = total;
        if (done > 0)
            client.Cancel();
    });
    const ETransferError error = failureOf([&] { client.Upload(bytes, remote("media.mp3")); });
    EXPECT_EQ(error.code(), TransferErrorCode::Cancelled);
    EXPECT_EQ(seenTotal, bytes.size());
    EXPECT_EQ(readText(m_local / "media.mp3"), "old");
    EXPECT_EQ(filesIn(m_local), std::vector<std::string>{"media.mp3"});
}

TEST_P(TransferTest, MissingFoldersAndFilesAreNamed)
{
    TransferClient client(server(), quick());
    ETransferError error = failureOf([&] { client.List(remote("nowhere")); });
    EXPECT_EQ(error.code(), TransferErrorCode::FolderMissing);
    EXPECT_EQ(error.argument(1), remote("nowhere"));

    error = failureOf([&] { client.Upload("x", remote("nowhere/feed.xml")); });
    EXPECT_EQ(error.code(), TransferErrorCode::FolderMissing);
    EXPECT_NE(std::string(error.what()).find(remote("nowhere")), std::string::npos);

    error = failureOf([&] { client.DownloadToString(remote("none.xml"), 0); });
    EXPECT_EQ(error.code(), TransferErrorCode::FileMissing);
    EXPECT_EQ(error.argument(1), remote("none.xml"));
}

TEST_P(TransferTest, WrongPasswordIsRefusedWithoutShowingIt)
{
    TransferServer s = server();
    s.keyFile.clear();
    s.password = "falsch-geheim";
    TransferClient client(s, quick());
    const ETransferError error = failureOf([&] { client.List(folder()); });
    EXPECT_EQ(error.code(), TransferErrorCode::LoginRefused);
    EXPECT_NE(std::string(error.what()).find(s.user), std::string::npos);
    EXPECT_EQ(std::string(error.what()).find("falsch-geheim"), std::string::npos);
}

TEST_P(TransferTest, DownloadBeyondTheBoundKeepsTheLocalFile)
{
    writeText(m_local / "big.xml", bigContent(100000));
    const fs::path local = m_local.parent_path().parent_path() / (m_folderName + "-local.xml");
    writeText(local, "mine");
    TransferClient client(server(), quick());
    const ETransferError error =
        failureOf([&] { client.DownloadFile(remote("big.xml"), local.string(), 1000); });
    EXPECT_EQ(error.code(), TransferErrorCode::TooLarge);
    EXPECT_EQ(readText(local), "mine");
}

TEST_P(TransferTest, FeedAndArchiveReplaceTheirOldFilesTogether)
{
    const fs::path local = m_local.parent_path().parent_path() / (m_folderName + "-publish");
    fs::create_directories(local);
    writeText(local / "feed.xml", "neuer Feed");
    writeText(local / "Archive_feed.xml", "neues Archiv");
    const std::vector<UploadItem> files = {
        {(local / "feed.xml").string(), remote("feed.xml")},
        {(local / "Archive_feed.xml").string(), remote("Archive_feed.xml")}};
    TransferClient client(server(), quick());

    // First publication, then a second over the first.
    client.UploadTogether(files);
    EXPECT_EQ(readText(m_local / "feed.xml"), "neuer Feed");
    EXPECT_EQ(readText(m_local / "Archive_feed.xml"), "neues Archiv");
    writeText(local / "feed.xml", "noch neuer");
    client.UploadTogether(files);
    EXPECT_EQ(readText(m_local / "feed.xml"), "noch neuer");
    EXPECT_EQ(filesIn(m_local), (std::vector<std::string>{"Archive_feed.xml", "feed.xml"}));

    // The archive cannot take its place (its old file cannot be moved aside, a folder
    // holds that name): the feed, already in place, is put back, and both old files stay.
    writeText(m_local / "feed.xml", "alter Feed");
    writeText(m_local / "Archive_feed.xml", "altes Archiv");
    fs::create_directories(m_local / ".Archive_feed.xml.castrel-old" / "inside");
    ETransferError error = failureOf([&] { client.UploadTogether(files); });
    EXPECT_EQ(error.code(), TransferErrorCode::RenameRefused);
    EXPECT_EQ(readText(m_local / "feed.xml"), "alter Feed");
    EXPECT_EQ(readText(m_local / "Archive_feed.xml"), "altes Archiv");
    EXPECT_EQ(filesIn(m_local), (std::vector<std::string>{".Archive_feed.xml.castrel-old",
                                                          "Archive_feed.xml", "feed.xml"}));
    ASSERT_EQ(error.serverFiles().size(), 2u);
    for (const RemoteFileOutcome &file : error.serverFiles())
        EXPECT_EQ(file.state, RemoteFileState::Unchanged) << file.path;
    const std::string message = error.what();
    EXPECT_NE(message.find("Auf dem Server ist \"" + remote("feed.xml") + "\" unverändert."),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(remote("Archive_feed.xml") + "\" unverändert."), std::string::npos)
        << message;

    // A local archive that cannot be read stops the step before anything is replaced.
    fs::remove_all(m_local / ".Archive_feed.xml.castrel-old");
    fs::remove(local / "Archive_feed.xml");
    EXPECT_THROW(client.UploadTogether(files), EFeedError);
    EXPECT_EQ(readText(m_local / "feed.xml"), "alter Feed");
    EXPECT_EQ(filesIn(m_local), (std::vector<std::string>{"Archive_feed.xml", "feed.xml"}));
}

TEST_P(TransferTest, FolderUnderTheTargetNameIsNeverReplaced)
{
    fs::create_directories(m_local / "feed.xml" / "inside");
    writeText(m_local / "feed.xml" / "inside" / "kept.txt", "bleibt");
    const fs::path local = m_local.parent_path().parent_path() / (m_folderName + "-feed.xml");
    writeText(local, "Feed");
    TransferClient client(server(), quick());

    ETransferError error = failureOf([&] { client.Upload("Feed", remote("feed.xml")); });
    EXPECT_EQ(error.code(), TransferErrorCode::TargetIsFolder);
    EXPECT_EQ(error.argument(1), remote("feed.xml"));
    error = failureOf([&] {
        client.UploadTogether(
            {{local.string(), remote("feed.xml")}, {local.string(), remote("Archive_feed.xml")}});
    });
    EXPECT_EQ(error.code(), TransferErrorCode::TargetIsFolder);
    EXPECT_NE(std::string(error.what()).find("ist \"" + remote("feed.xml") + "\" ein Ordner"),
              std::string::npos)
        << error.what();
    EXPECT_TRUE(fs::is_directory(m_local / "feed.xml"));
    EXPECT_EQ(readText(m_local / "feed.xml" / "inside" / "kept.txt"), "bleibt");
    EXPECT_EQ(filesIn(m_local), std::vector<std::string>{"feed.xml"});
}

std::string protocolName(const ::testing::TestParamInfo<TransferProtocol> &info)
{
    return ProtocolScheme(info.param);
}

INSTANTIATE_TEST_SUITE_P(Servers, TransferTest,
                         ::testing::Values(TransferProtocol::Ftp, TransferProtocol::Ftps,
                                           TransferProtocol::Sftp),
                         protocolName);

// ---------------------------------------------------------------------------------------
// Trust

class FtpsTrustTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(kVsftpd))
            GTEST_SKIP() << kVsftpd << " is not installed";
        m_server = std::make_unique<FtpServer>(m_folder.path(), FtpServer::Options{true, false});
        ASSERT_EQ(m_server->error(), "");
    }
    TransferServer server() const
    {
        TransferServer s = ftpServer(*m_server, TransferProtocol::Ftps);
        s.caFile.clear(); // the system's trust, which knows nothing of this certificate
        return s;
    }
    ScratchFolder m_folder{"ftps-trust"};
    std::unique_ptr<FtpServer> m_server;
};

TEST_F(FtpsTrustTest, UntrustedCertificateNamesItsFingerprintUntilAccepted)
{
    TransferServer s = server();
    ETransferError error = failureOf([&] { TransferClient(s, quick()).List(""); });
    EXPECT_EQ(error.code(), TransferErrorCode::CertificateUntrusted);
    EXPECT_EQ(error.certificateProblem(), CertificateProblem::SelfSigned);
    EXPECT_EQ(error.fingerprint(), m_server->fingerprint());

    s.acceptedFingerprint = "00:" + m_server->fingerprint().substr(3);
    error = failureOf([&] { TransferClient(s, quick()).List(""); });
    EXPECT_EQ(error.code(), TransferErrorCode::CertificateUntrusted);

    s.acceptedFingerprint = m_server->fingerprint();
    TransferClient(s, quick()).Upload("accepted", "feed.xml");
    EXPECT_EQ(readText(m_server->root() / "feed.xml"), "accepted");
}

TEST_F(FtpsTrustTest, PlainServerRefusesTls)
{
    FtpServer plain(m_folder.path() / "plain", {});
    ASSERT_EQ(plain.error(), "");
    TransferServer s = server();
    s.port = plain.port();
    const ETransferError error = failureOf([&] { TransferClient(s, quick()).List(""); });
    EXPECT_EQ(error.code(), TransferErrorCode::TlsUnavailable);
}

class SftpTrustTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(kSshd))
            GTEST_SKIP() << kSshd << " is not installed";
        m_server = std::make_unique<SftpServer>(m_folder.path() / "server", SftpServer::Options{});
        ASSERT_EQ(m_server->error(), "");
    }
    ScratchFolder m_folder{"sftp-trust"};
    std::unique_ptr<SftpServer> m_server;
};

TEST_F(SftpTrustTest, HostKeysAreCheckedAgainstKnownHostsAndTheAcceptedKey)
{
    enum Key { None, Own, Other };
    struct Case
    {
        Key knownHosts;
        Key accepted;
        std::optional<TransferErrorCode> failure;
    };
    const Case cases[] = {
        {None, None, TransferErrorCode::HostKeyUnknown},
        {None, Own, std::nullopt},
        {None, Other, TransferErrorCode::HostKeyChanged},
        {Own, None, std::nullopt},
        {Other, None, TransferErrorCode::HostKeyChanged},
        {Other, Own, TransferErrorCode::HostKeyChanged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "known hosts " << c.knownHosts << ", accepted " << c.accepted);
        const fs::path knownHosts = m_folder.path() / "known_hosts";
        writeText(knownHosts, c.knownHosts == None
                                  ? std::string()
                                  : m_server->knownHostsLine(c.knownHosts == Other));
        TransferServer s = sftpServer(*m_server, knownHosts);
        if (c.accepted != None)
            s.acceptedFingerprint = m_server->fingerprint(c.accepted == Other);
        TransferClient client(s, quick());
        if (!c.failure) {
            EXPECT_NO_THROW(client.List(m_server->root().string()));
            continue;
        }
        const ETransferError error = failureOf([&] { client.List(m_server->root().string()); });
        EXPECT_EQ(error.code(), *c.failure);
        EXPECT_EQ(error.fingerprint(), m_server->fingerprint());
        EXPECT_EQ(error.argument(2), "ED25519");
    }
}

TEST_F(SftpTrustTest, MissingKeyFileIsNamed)
{
    TransferServer s = sftpServer(*m_server, "");
    s.keyFile = (m_folder.path() / "no-such-key").string();
    const ETransferError error = failureOf([&] { TransferClient(s, quick()).List("/"); });
    EXPECT_EQ(error.code(), TransferErrorCode::KeyFileUnreadable);
    EXPECT_EQ(error.argument(0), s.keyFile);
}

// ---------------------------------------------------------------------------------------
// Servers that refuse, hang or are not there

TEST(TransferRefusals, RefusedRenameLeavesTheOldFileOnEachProtocol)
{
    ScratchFolder folder("refused-rename");
    const bool haveFtp = fs::exists(kVsftpd);
    const bool haveSftp = fs::exists(kSshd);
    if (!haveFtp && !haveSftp)
        GTEST_SKIP() << "neither vsftpd nor sshd is installed";
    if (haveFtp) {
        SCOPED_TRACE("FTP");
        FtpServer ftp(folder.path() / "ftp", {false, true});
        ASSERT_EQ(ftp.error(), "");
        writeText(ftp.root() / "feed.xml", "old");
        const ETransferError error = failureOf([&] {
            TransferClient(ftpServer(ftp, TransferProtocol::Ftp), quick())
                .Upload("new", "feed.xml");
        });
        EXPECT_EQ(error.code(), TransferErrorCode::RenameRefused);
        EXPECT_EQ(readText(ftp.root() / "feed.xml"), "old");
        EXPECT_EQ(filesIn(ftp.root()), std::vector<std::string>{"feed.xml"});
    }
    if (haveSftp) {
        SCOPED_TRACE("SFTP");
        SftpServer sftp(folder.path() / "sftp", {true});
        ASSERT_EQ(sftp.error(), "");
        writeText(folder.path() / "known_hosts", sftp.knownHostsLine());
        writeText(sftp.root() / "feed.xml", "old");
        const ETransferError error = failureOf([&] {
            TransferClient(sftpServer(sftp, folder.path() / "known_hosts"), quick())
                .Upload("new", (sftp.root() / "feed.xml").string());
        });
        EXPECT_EQ(error.code(), TransferErrorCode::RenameRefused);
        EXPECT_EQ(readText(sftp.root() / "feed.xml"), "old");
        EXPECT_EQ(filesIn(sftp.root()), std::vector<std::string>{"feed.xml"});
    }
}

// A small tmpfs mounted over a folder, for as long as the object lives; only root may.
class SmallDisk
{
public:
    SmallDisk(const fs::path &folder, const char *size) : m_folder(folder)
    {
        fs::create_directories(folder);
        const std::string options = std::string("size=") + size;
        m_mounted =
            ::geteuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }

private:
    fs::path m_folder;
    bool m_mounted = false;
};

TEST(TransferRefusals, FullDiskIsToldInGermanAndKeepsTheOldFiles)
{
    ScratchFolder folder("full-disk");
    {
        SmallDisk probe(folder.path() / "probe", "64k");
        if (!probe.mounted())
            GTEST_SKIP() << "a full disk needs a small tmpfs, which only root may mount";
    }
    const bool haveFtp = fs::exists(kVsftpd);
    const bool haveSftp = fs::exists(kSshd);
    if (!haveFtp && !haveSftp)
        GTEST_SKIP() << "neither vsftpd nor sshd is installed";
    const std::string big = bigContent(2u << 20);
    const fs::path local = folder.path() / "local";
    fs::create_directories(local);
    writeText(local / "feed.xml", "neuer Feed");
    writeText(local / "Archive_feed.xml", big);

    // Runs the cases against a server whose folder "full" holds 256 KiB.
    // FTP names a full disk (451, 452, 552) when the server gets to say it before the data
    // connection breaks; SFTP never does. Either way the message is German and names it.
    const auto told = [](const ETransferError &error, bool ftp) {
        return error.code() == TransferErrorCode::WriteAborted ||
               (ftp && error.code() == TransferErrorCode::DiskFull);
    };
    const auto check = [&](const TransferServer &s, const fs::path &disk,
                           const std::string &remoteFolder, bool ftp) {
        SmallDisk small(disk, "256k");
        ASSERT_TRUE(small.mounted());
        writeText(disk / "feed.xml", "alter Feed");
        writeText(disk / "Archive_feed.xml", "altes Archiv");
        TransferClient client(s, quick());
        ETransferError error = failureOf([&] { client.Upload(big, remoteFolder + "/media.mp3"); });
        EXPECT_TRUE(told(error, ftp)) << error.what();
        const std::string message = error.what();
        EXPECT_EQ(message.find("got 451"), std::string::npos) << message;
        EXPECT_EQ(message.rfind("Error", 0), std::string::npos) << message;
        EXPECT_NE(message.find("kein Speicherplatz mehr frei"), std::string::npos) << message;

        // The feed fits, its archive does not: neither old file is replaced.
        error = failureOf([&] {
            client.UploadTogether(
                {{(local / "feed.xml").string(), remoteFolder + "/feed.xml"},
                 {(local / "Archive_feed.xml").string(), remoteFolder + "/Archive_feed.xml"}});
        });
        EXPECT_TRUE(told(error, ftp)) << error.what();
        EXPECT_EQ(readText(disk / "feed.xml"), "alter Feed");
        EXPECT_EQ(readText(disk / "Archive_feed.xml"), "altes Archiv");
        EXPECT_EQ(filesIn(disk), (std::vector<std::string>{"Archive_feed.xml", "feed.xml"}));
        EXPECT_NE(std::string(error.what()).find("\"" + remoteFolder + "/feed.xml\" unverändert"),
                  std::string::npos)
            << error.what();
    };
    if (haveFtp) {
        SCOPED_TRACE("FTP");
        FtpServer ftp(folder.path() / "ftp", {});
        ASSERT_EQ(ftp.error(), "");
        check(ftpServer(ftp, TransferProtocol::Ftp), ftp.root() / "full", "full", true);
    }
    if (haveSftp) {
        SCOPED_TRACE("SFTP");
        SftpServer sftp(folder.path() / "sftp", {});
        ASSERT_EQ(sftp.error(), "");
        writeText(folder.path() / "known_hosts", sftp.knownHostsLine());
        check(sftpServer(sftp, folder.path() / "known_hosts"), sftp.root() / "full",
              (sftp.root() / "full").string(), false);
    }
}

TEST(TransferRefusals, KeyFileInTheHomeFolder)
{
    if (!fs::exists(kSshd))
        GTEST_SKIP() << kSshd << " is not installed";
    ScratchFolder folder("home-key");
    SftpServer sftp(folder.path() / "sftp", {});
    ASSERT_EQ(sftp.error(), "");
    const fs::path home = folder.path() / "home";
    fs::create_directories(home / ".ssh");
    fs::copy_file(sftp.userKey(), home / ".ssh" / "id_test");
    writeText(home / ".ssh" / "known_hosts", sftp.knownHostsLine());
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    TransferServer s = sftpServer(sftp, "~/.ssh/known_hosts");
    s.keyFile = "~/.ssh/id_test";
    EXPECT_NO_THROW(TransferClient(s, quick()).Upload("Feed", (sftp.root() / "feed.xml").string()));
    s.keyFile = "~/.ssh/missing";
    const ETransferError error = failureOf([&] { TransferClient(s, quick()).List("/"); });
    EXPECT_EQ(error.code(), TransferErrorCode::KeyFileUnreadable);
    EXPECT_EQ(error.argument(0), (home / ".ssh" / "missing").string());
    ::setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(readText(sftp.root() / "feed.xml"), "Feed");
}

TEST(TransferRefusals, ActiveFtpTransfers)
{
    if (!fs::exists(kVsftpd))
        GTEST_SKIP() << kVsftpd << " is not installed";
    ScratchFolder folder("active-ftp");
    FtpServer ftp(folder.path(), {});
    ASSERT_EQ(ftp.error(), "");
    TransferServer s = ftpServer(ftp, TransferProtocol::Ftp);
    s.passive = false;
    TransferClient client(s, quick());
    client.Upload("active", "feed.xml");
    EXPECT_EQ(client.List("").size(), 1u);
    EXPECT_EQ(client.DownloadToString("feed.xml", 0), "active");
}

TEST(TransferRefusals, UnreachableAndSilentServers)
{
    TransferServer s;
    s.host = "127.0.0.1";
    s.port = freePort();
    ETransferError error = failureOf([&] { TransferClient(s, quick()).List(""); });
    EXPECT_EQ(error.code(), TransferErrorCode::Unreachable);
    EXPECT_EQ(error.argument(0), "127.0.0.1:" + std::to_string(s.port));

    SilentServer silent;
    s.port = silent.port();
    const auto started = std::chrono::steady_clock::now();
    error = failureOf([&] { TransferClient(s, {1, 1, 1}).List(""); });
    EXPECT_EQ(error.code(), TransferErrorCode::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(TransferRefusals, CancelBeforeTheStartConnectsNowhere)
{
    SilentServer silent;
    TransferServer s;
    s.host = "127.0.0.1";
    s.port = silent.port();
    TransferClient client(s, {30, 30, 30});
    client.Cancel();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf([&] { client.Upload("x", "feed.xml"); }).code(),
              TransferErrorCode::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

} // namespace
