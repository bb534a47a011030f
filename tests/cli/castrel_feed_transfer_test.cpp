// castrel-feed publish and fetch against real servers on 127.0.0.1.

#include "../support/transfer_servers.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace castrel_test;
using castrel::test::Result;
using castrel::test::runToolBare;

namespace {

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
        runToolBare({"publish", m_feed.string(), ftpUrl + "/feeds/"}, m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(ftp.root() / "feeds" / "feed.xml"), m_content);

    const fs::path back = m_folder.path() / "back.xml";
    r = runToolBare({"fetch", ftpUrl + "/feeds/feed.xml", back.string()}, m_folder.path(),
                    m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(back), m_content);

    r = runToolBare({"fetch", ftpUrl + "/feeds/feed.xml", back.string()}, m_folder.path(),
                    {{"CASTREL_PASSWORD", "falsch"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("hat die Anmeldung als \"anonymous\" abgelehnt"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("falsch"), std::string::npos) << r.err;

    // A certificate nobody vouches for is named, never taken silently.
    const std::string ftpsUrl =
        "ftps://anonymous@127.0.0.1:" + std::to_string(ftps.port()) + "/feed.xml";
    r = runToolBare({"publish", m_feed.string(), ftpsUrl}, m_folder.path(), m_password);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(ftps.fingerprint()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--cacert"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(ftps.root() / "feed.xml"));

    r = runToolBare({"publish", m_feed.string(), ftpsUrl, "--cacert", ftps.certificate().string()},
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
    Result r = runToolBare({"publish", m_feed.string(), url, "--key", sftp.userKey().string()},
                           m_folder.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(sftp.fingerprint()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--known-hosts"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(sftp.root() / "feed.xml"));

    r = runToolBare({"publish", m_feed.string(), url, "--key", sftp.userKey().string(),
                     "--known-hosts", knownHosts.string()},
                    m_folder.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(sftp.root() / "feed.xml"), m_content);

    const fs::path back = m_folder.path() / "back.xml";
    r = runToolBare({"fetch", url, back.string(), "--key", sftp.userKey().string(), "--known-hosts",
                     knownHosts.string()},
                    m_folder.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(back), m_content);

    // A changed key is refused even where the user once trusted the host.
    writeText(knownHosts, sftp.knownHostsLine(true));
    r = runToolBare({"fetch", url, back.string(), "--key", sftp.userKey().string(), "--known-hosts",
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

    Result r = runToolBare({"publish", m_feed.string(), url}, m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(feeds / "news.xml"), m_content);
    EXPECT_EQ(readText(feeds / "Archive_news.xml"), "Archiv");

    // The archive's name is taken by a folder: nothing is replaced, and the message says so.
    writeText(feeds / "news.xml", "alt");
    fs::remove(feeds / "Archive_news.xml");
    fs::create_directories(feeds / "Archive_news.xml");
    r = runToolBare({"publish", m_feed.string(), url}, m_folder.path(), m_password);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"feeds/Archive_news.xml\" ein Ordner"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Auf dem Server ist \"feeds/news.xml\" unverändert."), std::string::npos)
        << r.err;
    EXPECT_EQ(readText(feeds / "news.xml"), "alt");
    EXPECT_TRUE(fs::is_directory(feeds / "Archive_news.xml"));
}

// A podcast whose episodes name a chapters file and a transcript beside it (by bare name and
// by an address whose last part names the file), one episode whose chapters live elsewhere,
// and an archive entry with a transcript beside the feed as well.
const char *const kPodcastWithSideFiles = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:podcast="https://podcastindex.org/namespace/1.0">
  <channel>
    <title>Werkstattfunk</title>
    <item>
      <title>Folge 1</title>
      <enclosure url="https://media.example/podcast/folge1.mp3" length="1000" type="audio/mpeg"/>
      <podcast:transcript url="https://alt.example/folge%201.de.vtt" type="text/vtt"/>
      <podcast:chapters url="folge1-kapitel.json" type="application/json+chapters"/>
    </item>
    <item>
      <title>Folge 2</title>
      <podcast:chapters url="https://cdn.example/anderswo.json" type="application/json+chapters"/>
    </item>
  </channel>
</rss>
)";

const char *const kArchiveWithSideFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:podcast="https://podcastindex.org/namespace/1.0">
  <channel>
    <title>Werkstattfunk</title>
    <item>
      <title>Folge 0</title>
      <podcast:transcript url="folge0.srt" type="application/x-subrip"/>
    </item>
  </channel>
</rss>
)";

TEST_F(ToolTransfer, PublishPutsChaptersAndTranscriptsUpFirstAndNamesTheirPublicAddress)
{
    if (!fs::exists(kVsftpd))
        GTEST_SKIP() << kVsftpd << " is not installed";
    FtpServer ftp(m_folder.path() / "ftp", {});
    ASSERT_EQ(ftp.error(), "");
    const fs::path local = m_folder.path() / "podcast";
    fs::create_directories(local);
    const fs::path feed = local / "podcast.xml";
    const std::string chapters = "{\n  \"version\": \"1.2.0\",\n  \"chapters\": []\n}\n";
    writeText(feed, kPodcastWithSideFiles);
    writeText(local / "Archive_podcast.xml", kArchiveWithSideFile);
    writeText(local / "folge1-kapitel.json", chapters);
    writeText(local / "folge 1.de.vtt", "WEBVTT\n");
    writeText(local / "folge0.srt", "1\n00:00:00,000 --> 00:00:01,000\nHallo\n");
    fs::create_directories(ftp.root() / "feeds");
    fs::create_directories(ftp.root() / "media");
    const std::string server = "ftp://anonymous@127.0.0.1:" + std::to_string(ftp.port());
    const std::string mediaUrl = "https://media.example/podcast/";

    // Without the web address of the media folder nothing goes up.
    Result r =
        runToolBare({"publish", feed.string(), server + "/feeds/", "--media-folder", "media"},
                    m_folder.path(), m_password);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--media-url"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(ftp.root() / "feeds" / "podcast.xml"));
    EXPECT_FALSE(fs::exists(ftp.root() / "media" / "folge1-kapitel.json"));

    r = runToolBare({"publish", feed.string(), server + "/feeds/", "--media-folder", "media",
                     "--media-url", mediaUrl},
                    m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "Erste Veröffentlichung: 2 Folgen, nichts riskant.\n");
    EXPECT_EQ(readText(ftp.root() / "media" / "folge1-kapitel.json"), chapters);
    EXPECT_EQ(readText(ftp.root() / "media" / "folge 1.de.vtt"), "WEBVTT\n");
    EXPECT_TRUE(fs::exists(ftp.root() / "media" / "folge0.srt"));
    const std::string published = readText(ftp.root() / "feeds" / "podcast.xml");
    EXPECT_NE(published.find("url=\"" + mediaUrl + "folge1-kapitel.json\""), std::string::npos)
        << published;
    EXPECT_NE(published.find("url=\"" + mediaUrl + "folge%201.de.vtt\""), std::string::npos)
        << published;
    EXPECT_NE(published.find("url=\"https://cdn.example/anderswo.json\""), std::string::npos)
        << published;
    EXPECT_EQ(published.find("alt.example"), std::string::npos) << published;
    const std::string archive = readText(ftp.root() / "feeds" / "Archive_podcast.xml");
    EXPECT_NE(archive.find("url=\"" + mediaUrl + "folge0.srt\""), std::string::npos) << archive;
    // The local feed keeps the addresses it had.
    EXPECT_EQ(readText(feed), kPodcastWithSideFiles);

    // A side file that cannot go up stops the feed: it stays as it was on the server.
    writeText(ftp.root() / "feeds" / "podcast.xml", "alt");
    fs::remove(ftp.root() / "media" / "folge 1.de.vtt");
    fs::create_directories(ftp.root() / "media" / "folge 1.de.vtt");
    r = runToolBare({"publish", feed.string(), server + "/feeds/", "--media-folder", "media",
                     "--media-url", mediaUrl},
                    m_folder.path(), m_password);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"media/folge 1.de.vtt\" ein Ordner"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Auf dem Server ist \"feeds/podcast.xml\" unverändert."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readText(ftp.root() / "feeds" / "podcast.xml"), "alt");

    // A feed cut short is not rewritten from what could be read: it goes up as it is.
    const std::string cut = std::string(kPodcastWithSideFiles).substr(0, 600);
    writeText(feed, cut);
    r = runToolBare({"publish", feed.string(), server + "/feeds/", "--media-folder", "media",
                     "--media-url", mediaUrl},
                    m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("nicht vollständig lesbar"), std::string::npos) << r.err;
    EXPECT_EQ(readText(ftp.root() / "feeds" / "podcast.xml"), cut);
}

TEST_F(ToolTransfer, PublishComparesWithTheServersCopyFirst)
{
    if (!fs::exists(kVsftpd))
        GTEST_SKIP() << kVsftpd << " is not installed";
    FtpServer ftp(m_folder.path() / "ftp", {});
    ASSERT_EQ(ftp.error(), "");
    fs::create_directories(ftp.root() / "feeds");
    const std::string url =
        "ftp://anonymous@127.0.0.1:" + std::to_string(ftp.port()) + "/feeds/feed.xml";
    const fs::path onServer = ftp.root() / "feeds" / "feed.xml";
    const std::string published = readText(castrel::test::data("feed-comparison/published.xml"));
    const std::string changed = readText(castrel::test::data("feed-comparison/changed.xml"));
    const auto serverFiles = [&] {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(ftp.root() / "feeds"))
            names.push_back(entry.path().filename().string());
        return names;
    };
    const std::vector<std::string> before = {"feed.xml"};

    // A preview reads the server's copy, prints what changes and leaves the server as it was.
    writeText(onServer, published);
    writeText(m_feed, changed);
    Result r =
        runToolBare({"publish", m_feed.string(), url, "--preview"}, m_folder.path(), m_password);
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.out.find("Was sich für Hörer ändert: 18 Änderungen, davon 9 riskant"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  ! \"Folge 6\" – Die Folge verschwindet"), std::string::npos) << r.out;
    EXPECT_EQ(readText(onServer), published);
    EXPECT_EQ(serverFiles(), before);

    // Refusing what is risky uploads nothing and says why.
    r = runToolBare({"publish", m_feed.string(), url, "--refuse-risky"}, m_folder.path(),
                    m_password);
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.err.find("Nichts hochgeladen"), std::string::npos) << r.err;
    EXPECT_EQ(readText(onServer), published);
    EXPECT_EQ(serverFiles(), before);

    // A new episode alone is no risk: it goes up.
    std::string oneMore = published;
    oneMore.insert(oneMore.find("<item>"), "<item><title>Folge 7</title><guid>wf-7</guid></item>");
    writeText(m_feed, oneMore);
    r = runToolBare({"publish", m_feed.string(), url, "--refuse-risky"}, m_folder.path(),
                    m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(onServer), oneMore);

    // Without a flag the summary is told and the feed goes up, risky or not.
    writeText(m_feed, changed);
    r = runToolBare({"publish", m_feed.string(), url}, m_folder.path(), m_password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "Für Hörer ändert sich: Sendung 11, GUID geändert 1, Entfernte Folgen 2, "
              "Mediendatei geändert 3, Datum geändert 1, Neue Folgen 1; davon riskant: 10.");
    EXPECT_EQ(readText(onServer), changed);

    // Nothing on the server yet: a first publish, in which nothing is risky.
    fs::remove(onServer);
    r = runToolBare({"publish", m_feed.string(), url, "--preview"}, m_folder.path(), m_password);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("(erste Veröffentlichung)"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(onServer));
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
        {{"publish", feed, "ftp://127.0.0.1/x.xml", "--media-url", "ftp://127.0.0.1/media/"},
         2,
         "--media-url braucht eine http- oder https-Adresse"},
        {{"publish", feed, "ftp://anna:geheim@127.0.0.1/x.xml"}, 1, "CASTREL_PASSWORD"},
        {{"publish", feed, "http://127.0.0.1/x.xml"}, 1, "wird nicht unterstützt"},
        {{"publish", (m_folder.path() / "none.xml").string(), "ftp://127.0.0.1:1/x.xml"},
         1,
         "kann nicht geöffnet werden"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = runToolBare(c.args, m_folder.path());
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("geheim"), std::string::npos) << r.err;
    }
}

} // namespace
