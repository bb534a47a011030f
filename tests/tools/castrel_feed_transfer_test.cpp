// castrel-feed publish and fetch against real servers on 127.0.0.1.

#include "../support/transfer_servers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace castrel_test;

namespace {

struct Result
{
    int status = -1;
    std::string err;
};

// Runs castrel-feed with the given environment on top of a bare one (HOME set to folder).
Result runTool(const std::vector<std::string> &args, const fs::path &folder,
               const std::map<std::string, std::string> &extraEnvironment = {})
{
    std::vector<std::string> environment = {"HOME=" + folder.string(), "PATH=/usr/bin:/bin"};
    for (const auto &[name, value] : extraEnvironment)
        environment.push_back(name + "=" + value);
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> all = {CASTREL_FEED_BIN};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const fs::path errFile = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = -1;
    Result result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.err = readText(errFile);
    return result;
}

class ToolTransfer : public ::testing::Test
{
protected:
    ScratchFolder m_folder{"feed-transfer"};
    fs::path m_feed = m_folder.path() / "feed.xml";
    std::string m_content = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel/></rss>\n";
    std::map<std::string, std::string> m_password = {{"CASTREL_PASSWORD", kFtpPassword}};

    void SetUp() override { writeText(m_feed, m_content); }
};

TEST_F(ToolTransfer, PublishesAndFetchesOverFtpAndFtps)
{
    if (!fs::exists(kVsftpd))
        GTEST_SKIP() << kVsftpd << " is not installed";
    FtpServer ftp(m_folder.path() / "ftp", {});
    FtpServer ftps(m_folder.path() / "ftps", {true, false});
    ASSERT_EQ(ftp.error(), "");
    ASSERT_EQ(ftps.error(), "");
    fs::create_directories(ftp.root() / "feeds");

    const std::string ftpUrl = "ftp://anonymous@127.0.0.1:" + std::to_string(ftp.port());
    Result r =
        runTool({"publish", m_feed.string(), ftpUrl + "/feeds/"}, m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(ftp.root() / "feeds" / "feed.xml"), m_content);

    const fs::path back = m_folder.path() / "back.xml";
    r = runTool({"fetch", ftpUrl + "/feeds/feed.xml", back.string()}, m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(back), m_content);

    r = runTool({"fetch", ftpUrl + "/feeds/feed.xml", back.string()}, m_folder.path(),
                {{"CASTREL_PASSWORD", "falsch"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("hat die Anmeldung als \"anonymous\" abgelehnt"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("falsch"), std::string::npos) << r.err;

    // A certificate nobody vouches for is named, never taken silently.
    const std::string ftpsUrl =
        "ftps://anonymous@127.0.0.1:" + std::to_string(ftps.port()) + "/feed.xml";
    r = runTool({"publish", m_feed.string(), ftpsUrl}, m_folder.path(), m_password);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(ftps.fingerprint()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--cacert"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(ftps.root() / "feed.xml"));

    r = runTool({"publish", m_feed.string(), ftpsUrl, "--cacert", ftps.certificate().string()},
                m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(ftps.root() / "feed.xml"), m_content);
}

TEST_F(ToolTransfer, PublishesAndFetchesOverSftpWithCheckedHostKey)
{
    if (!fs::exists(kSshd))
        GTEST_SKIP() << kSshd << " is not installed";
    SftpServer sftp(m_folder.path() / "sftp", {});
    ASSERT_EQ(sftp.error(), "");
    const fs::path knownHosts = m_folder.path() / "known_hosts";
    writeText(knownHosts, sftp.knownHostsLine());
    const std::string url = "sftp://" + sftp.user() + "@127.0.0.1:" + std::to_string(sftp.port()) +
                            sftp.root().string() + "/feed.xml";

    // HOME has no known_hosts: the key is unknown and named.
    Result r = runTool({"publish", m_feed.string(), url, "--key", sftp.userKey().string()},
                       m_folder.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(sftp.fingerprint()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--known-hosts"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(sftp.root() / "feed.xml"));

    r = runTool({"publish", m_feed.string(), url, "--key", sftp.userKey().string(), "--known-hosts",
                 knownHosts.string()},
                m_folder.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(sftp.root() / "feed.xml"), m_content);

    const fs::path back = m_folder.path() / "back.xml";
    r = runTool({"fetch", url, back.string(), "--key", sftp.userKey().string(), "--known-hosts",
                 knownHosts.string()},
                m_folder.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(back), m_content);

    // A changed key is refused even where the user once trusted the host.
    writeText(knownHosts, sftp.knownHostsLine(true));
    r = runTool({"fetch", url, back.string(), "--key", sftp.userKey().string(), "--known-hosts",
                 knownHosts.string()},
                m_folder.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("hat sich geändert"), std::string::npos) << r.err;
}

TEST_F(ToolTransfer, PublishTakesTheArchiveAlongAllOrNothing)
{
    if (!fs::exists(kVsftpd))
        GTEST_SKIP() << kVsftpd << " is not installed";
    FtpServer ftp(m_folder.path() / "ftp", {});
    ASSERT_EQ(ftp.error(), "");
    const fs::path feeds = ftp.root() / "feeds";
    fs::create_directories(feeds);
    writeText(m_folder.path() / "Archive_feed.xml", "Archiv");
    const std::string url =
        "ftp://anonymous@127.0.0.1:" + std::to_string(ftp.port()) + "/feeds/news.xml";

    Result r = runTool({"publish", m_feed.string(), url}, m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(feeds / "news.xml"), m_content);
    EXPECT_EQ(readText(feeds / "Archive_news.xml"), "Archiv");

    // The archive's name is taken by a folder: nothing is replaced, and the message says so.
    writeText(feeds / "news.xml", "alt");
    fs::remove(feeds / "Archive_news.xml");
    fs::create_directories(feeds / "Archive_news.xml");
    r = runTool({"publish", m_feed.string(), url}, m_folder.path(), m_password);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"feeds/Archive_news.xml\" ein Ordner"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Auf dem Server ist \"feeds/news.xml\" unverändert."), std::string::npos)
        << r.err;
    EXPECT_EQ(readText(feeds / "news.xml"), "alt");
    EXPECT_TRUE(fs::is_directory(feeds / "Archive_news.xml"));
}

TEST_F(ToolTransfer, WrongCallsAndUnsafeAddresses)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char *message;
    };
    const std::string feed = m_feed.string();
    const Case cases[] = {
        {{"publish", feed}, 2, "Aufruf: castrel-feed publish"},
        {{"fetch", "ftp://127.0.0.1/x.xml", "out.xml", "--bogus"}, 2, "Unbekannte Option --bogus"},
        {{"publish", feed, "ftp://127.0.0.1/x.xml", "--key", "k"}, 2, "--key gilt nur für sftp://"},
        {{"publish", feed, "ftp://anna:geheim@127.0.0.1/x.xml"}, 1, "CASTREL_PASSWORD"},
        {{"publish", feed, "http://127.0.0.1/x.xml"}, 1, "wird nicht unterstützt"},
        {{"publish", (m_folder.path() / "none.xml").string(), "ftp://127.0.0.1:1/x.xml"},
         1,
         "kann nicht geöffnet werden"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = runTool(c.args, m_folder.path());
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("geheim"), std::string::npos) << r.err;
    }
}

} // namespace
