// castrel-feed with web addresses: fetch and check read a published feed over http(s),
// publish tells the feed's hubs and Podcast Index. Against servers on 127.0.0.1.

#include "../support/files_server.h"
#include "../support/transfer_servers.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <map>

using namespace castrel_test;
using castrel::test::Result;
using castrel::test::runToolBare;

namespace {

// A small podcast that names its own address and, when given, a hub.
std::string feedText(const std::string &self, const std::string &hub = {})
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\">\n"
                       "<channel><title>Werkstatt</title><link>https://example.org/</link>"
                       "<description>Neues aus der Werkstatt</description>";
    if (!self.empty())
        text += "<atom:link href=\"" + self + "\" rel=\"self\" type=\"application/rss+xml\"/>";
    if (!hub.empty())
        text += "<atom:link rel=\"hub\" href=\"" + hub + "\"/>";
    text += "<item><title>Folge 1</title><guid isPermaLink=\"false\">f1</guid></item>"
            "</channel></rss>\n";
    return text;
}

class ToolWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_files);
        writeText(m_files / "feed.xml", feedText("https://example.org/feed.xml"));
        writeText(m_files / "page.html", "<!DOCTYPE html><html><body>Kein Feed</body></html>");
    }

    ScratchFolder m_folder{"feed-web"};
    fs::path m_files = m_folder.path() / "files";
    fs::path m_log = m_folder.path() / "pings.log";
};

TEST_F(ToolWeb, FetchReadsAFeedOverHttpAndSaysWhyItCannot)
{
    FilesServer server(m_files);
    ASSERT_GT(server.Port(), 0);
    const fs::path out = m_folder.path() / "out.xml";

    // Directly and through a redirect the same bytes arrive.
    for (const char *path : {"feed.xml", "moved/feed.xml"}) {
        fs::remove(out);
        const Result r = runToolBare({"fetch", server.Url(path), out.string()}, m_folder.path());
        ASSERT_EQ(r.status, 0) << path << ": " << r.err;
        EXPECT_EQ(readText(out), readText(m_files / "feed.xml")) << path;
    }

    struct Case
    {
        std::string address;
        std::string message;
    };
    const Case cases[] = {
        {server.Url("missing.xml"), "gibt es nichts (HTTP-Status 404)"},
        {server.Url("loop"), "leitet zu oft weiter"},
        {"http://127.0.0.1:" + std::to_string(freePort()) + "/feed.xml",
         "hat die Verbindung abgelehnt"},
    };
    writeText(out, "vorher");
    for (const Case &c : cases) {
        const Result r = runToolBare({"fetch", c.address, out.string()}, m_folder.path());
        EXPECT_EQ(r.status, 1) << c.address;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.address << ": " << r.err;
        // A failed read leaves what was there.
        EXPECT_EQ(readText(out), "vorher") << c.address;
    }
}

TEST_F(ToolWeb, FetchKeepsTheOldCopyUnlessACompleteFeedCame)
{
    const std::string feed = readText(m_files / "feed.xml");
    writeText(m_files / "cut.xml", feed.substr(0, feed.find("<item>") + 10));
    writeText(m_files / "atom.xml",
              "<?xml version=\"1.0\"?><feed "
              "xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></feed>");
    writeText(m_files / "empty.xml", "");
    FilesServer server(m_files);
    ASSERT_GT(server.Port(), 0);
    const fs::path out = m_folder.path() / "out.xml";
    const struct
    {
        const char *file;
        int status;
        const char *message;
    } cases[] = {
        {"cut.xml", 6, "kein wohlgeformtes XML"},
        {"page.html", 3, "liegt kein RSS-Feed."},
        {"atom.xml", 3, "liegt kein RSS-Feed (sondern Atom)."},
        {"empty.xml", 3, "ist leer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        writeText(out, "gute Kopie");
        const Result r = runToolBare({"fetch", server.Url(c.file), out.string()}, m_folder.path());
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(out.string() + " bleibt unverändert; mit --any"), std::string::npos)
            << r.err;
        EXPECT_EQ(readText(out), "gute Kopie");
        // On purpose, the bytes as they came.
        const Result raw =
            runToolBare({"fetch", server.Url(c.file), out.string(), "--any"}, m_folder.path());
        EXPECT_EQ(raw.status, 0) << raw.err;
        EXPECT_EQ(readText(out), readText(m_files / c.file));
    }
}

TEST_F(ToolWeb, FetchOverHttpsTrustsOnlyWhatItIsTold)
{
    const fs::path key = m_folder.path() / "key.pem";
    const fs::path cert = m_folder.path() / "cert.pem";
    ASSERT_EQ(runProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                          key.string(), "-out", cert.string(), "-days", "2", "-subj",
                          "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                         m_folder.path() / "openssl.log"),
              0);
    FilesServer server(m_files, {"--tls", cert.string(), key.string()});
    ASSERT_GT(server.Port(), 0);
    const fs::path out = m_folder.path() / "out.xml";

    Result r = runToolBare({"fetch", server.Url("feed.xml"), out.string()}, m_folder.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Das Zertifikat des Servers 127.0.0.1 ist nicht vertrauenswürdig"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(out));

    r = runToolBare({"fetch", server.Url("feed.xml"), out.string(), "--cacert", cert.string()},
                    m_folder.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(out), readText(m_files / "feed.xml"));

    // check reads the published feed the same way.
    r = runToolBare(
        {"check", server.Url("feed.xml"), "--cacert", cert.string(), "--profile", "rss"},
        m_folder.path());
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ToolWeb, CheckTakesAPublishedFeedByItsAddress)
{
    FilesServer server(m_files);
    ASSERT_GT(server.Port(), 0);

    // The same findings as for the file itself: a channel without its description.
    std::string faulty = feedText("https://example.org/feed.xml");
    faulty.erase(faulty.find("<description>"),
                 faulty.find("<atom:link") - faulty.find("<description>"));
    writeText(m_files / "faulty.xml", faulty);
    const Result local =
        runToolBare({"check", (m_files / "faulty.xml").string(), "--json"}, m_folder.path());
    const Result remote =
        runToolBare({"check", server.Url("moved/faulty.xml"), "--json"}, m_folder.path());
    EXPECT_EQ(local.status, 5) << local.err;
    EXPECT_EQ(remote.status, 5) << remote.err;
    EXPECT_EQ(remote.out, local.out);
    EXPECT_NE(remote.out.find("description"), std::string::npos) << remote.out;

    Result r = runToolBare({"check", server.Url("page.html")}, m_folder.path());
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("liegt kein RSS-Feed"), std::string::npos) << r.err;

    r = runToolBare({"check", server.Url("missing.xml")}, m_folder.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("HTTP-Status 404"), std::string::npos) << r.err;

    // --cacert belongs to addresses only.
    r = runToolBare({"check", (m_files / "feed.xml").string(), "--cacert", "x.pem"},
                    m_folder.path());
    EXPECT_EQ(r.status, 2);
}

TEST_F(ToolWeb, PublishTellsTheHubsTheFeedNamesAndPodcastIndexWhenAsked)
{
    if (!fs::exists(kVsftpd))
        GTEST_SKIP() << kVsftpd << " is not installed";
    FilesServer web(m_files, {"--log", m_log.string()});
    ASSERT_GT(web.Port(), 0);
    FtpServer ftp(m_folder.path() / "ftp", {});
    ASSERT_EQ(ftp.error(), "");
    const std::map<std::string, std::string> password = {{"CASTREL_PASSWORD", kFtpPassword}};
    const std::string ftpUrl = "ftp://anonymous@127.0.0.1:" + std::to_string(ftp.port()) + "/";
    const std::string self = "https://example.org/podcast/feed.xml?x=1";
    const fs::path feed = m_folder.path() / "feed.xml";

    writeText(feed, feedText(self, web.Url("hub")));
    Result r =
        runToolBare({"publish", feed.string(), ftpUrl, "--podcastindex-url", web.Url("pubnotify")},
                    m_folder.path(), password);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(ftp.root() / "feed.xml"), readText(feed));
    const std::string encoded = "https%3A%2F%2Fexample.org%2Fpodcast%2Ffeed.xml%3Fx%3D1";
    EXPECT_EQ(readText(m_log), "POST /hub hub.mode=publish&hub.url=" + encoded + "\n" +
                                   "GET /pubnotify?url=" + encoded + " \n");
    EXPECT_NE(r.err.find("WebSub-Hub " + web.Url("hub") + " benachrichtigt (HTTP-Status 204)."),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Podcast Index benachrichtigt (HTTP-Status 200)."), std::string::npos)
        << r.err;

    // A hub that fails is reported; the publish stands.
    fs::remove(m_log);
    writeText(feed, feedText(self, web.Url("broken-hub")));
    r = runToolBare({"publish", feed.string(), ftpUrl}, m_folder.path(), password);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(ftp.root() / "feed.xml"), readText(feed));
    EXPECT_NE(r.err.find("nicht benachrichtigt: HTTP-Status 500"), std::string::npos) << r.err;
    EXPECT_EQ(readText(m_log), "POST /broken-hub hub.mode=publish&hub.url=" + encoded + "\n");

    // Without its own address there is nothing to tell; without hubs nobody is asked.
    fs::remove(m_log);
    writeText(feed, feedText("", web.Url("hub")));
    r = runToolBare({"publish", feed.string(), ftpUrl}, m_folder.path(), password);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("nennt seine eigene Adresse nicht"), std::string::npos) << r.err;
    writeText(feed, feedText(self));
    r = runToolBare({"publish", feed.string(), ftpUrl}, m_folder.path(), password);
    EXPECT_EQ(r.status, 0) << r.err;
    // Only what changes for listeners is told: the feed now names its address.
    EXPECT_EQ(r.err, "Für Hörer ändert sich: Sendung 1; nichts davon riskant.\n");
    EXPECT_FALSE(fs::exists(m_log));
    // A hub that cannot be told is named, not passed over.
    writeText(feed, feedText(self, "/hub"));
    r = runToolBare({"publish", feed.string(), ftpUrl}, m_folder.path(), password);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "Für Hörer ändert sich nichts.\n"
                     "WebSub-Hub \"/hub\" übersprungen: keine vollständige http- oder "
                     "https-Adresse.\n");
    EXPECT_FALSE(fs::exists(m_log));
}

} // namespace
