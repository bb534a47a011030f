// Server addresses and the folder listings servers send.

#include "transfer/remote_listing.h"
#include "transfer/transfer_address.h"
#include "transfer/transfer_error.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace castrel;

namespace {

TEST(TransferUrl, ReadsTheThreeProtocols)
{
    struct Case
    {
        const char *url;
        TransferProtocol protocol;
        const char *user;
        const char *host;
        int port;
        const char *path;
    };
    const Case cases[] = {
        {"ftp://example.org/feeds/news.xml", TransferProtocol::Ftp, "", "example.org", 0,
         "feeds/news.xml"},
        {"FTPS://anna@example.org:2121/news.xml", TransferProtocol::Ftps, "anna", "example.org",
         2121, "news.xml"},
        {"sftp://anna@example.org/var/www/news.xml", TransferProtocol::Sftp, "anna", "example.org",
         0, "/var/www/news.xml"},
        {"sftp://anna@example.org:2222/~/www/news.xml", TransferProtocol::Sftp, "anna",
         "example.org", 2222, "www/news.xml"},
        {"sftp://a%40b@[::1]:22/f%20g.xml", TransferProtocol::Sftp, "a@b", "[::1]", 22, "/f g.xml"},
        {"ftp://127.0.0.1", TransferProtocol::Ftp, "", "127.0.0.1", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        const TransferUrl url = ParseTransferUrl(c.url);
        EXPECT_EQ(url.server.protocol, c.protocol);
        EXPECT_EQ(url.server.user, c.user);
        EXPECT_EQ(url.server.host, c.host);
        EXPECT_EQ(url.server.port, c.port);
        EXPECT_EQ(url.path, c.path);
    }
}

TEST(TransferUrl, RefusesWhatItCannotUseSafely)
{
    for (const char *url :
         {"http://example.org/x", "example.org/x", "ftp://anna:geheim@example.org/x",
          "ftp://exa mple.org/x", "ftp://example.org:0/x", "ftp://example.org:70000/x",
          "ftp://example.org:21x/x", "ftp://example.org/a%0D%0ADELE%20b", "ftp://example.org/%zz",
          "ftp:///x"}) {
        SCOPED_TRACE(url);
        try {
            ParseTransferUrl(url);
            ADD_FAILURE() << "accepted";
        } catch (const ETransferError &e) {
            EXPECT_EQ(e.code(), TransferErrorCode::InvalidAddress);
            EXPECT_EQ(std::string(e.what()).find("geheim"), std::string::npos);
        }
    }
}

TEST(TransferUrl, RemotePathsSplitAndJoin)
{
    EXPECT_EQ(RemoteFolderOf("a/b/c.xml"), "a/b");
    EXPECT_EQ(RemoteFolderOf("/c.xml"), "/");
    EXPECT_EQ(RemoteFolderOf("c.xml"), "");
    EXPECT_EQ(RemoteNameOf("a/b/c.xml"), "c.xml");
    EXPECT_EQ(JoinRemotePath("a/b/", "c.xml"), "a/b/c.xml");
    EXPECT_EQ(JoinRemotePath("/", "c.xml"), "/c.xml");
    EXPECT_EQ(JoinRemotePath("", "c.xml"), "c.xml");
}

TEST(TransferUrl, TildeMeansTheHomeFolderOnlyAtTheStart)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/anna", 1);
    EXPECT_EQ(ExpandHomeFolder("~/.ssh/id_ed25519"), "/home/anna/.ssh/id_ed25519");
    EXPECT_EQ(ExpandHomeFolder("~"), "/home/anna");
    EXPECT_EQ(ExpandHomeFolder("~bert/.ssh/id"), "~bert/.ssh/id");
    EXPECT_EQ(ExpandHomeFolder("/keys/~/id"), "/keys/~/id");
    EXPECT_EQ(ExpandHomeFolder(""), "");
    ::setenv("HOME", home.c_str(), 1);
}

TEST(TransferError, MessagesFillTheirArgumentsOnce)
{
    const ETransferError error(TransferErrorCode::FolderMissing, {"host", "%2 folder"});
    EXPECT_STREQ(error.what(), "Der Ordner \"%2 folder\" existiert auf dem Server host nicht.");
    EXPECT_EQ(error.fingerprint(), "");
    const ETransferError key(TransferErrorCode::HostKeyUnknown, {"host", "SHA256:abc", "ED25519"});
    EXPECT_EQ(key.fingerprint(), "SHA256:abc");

    // The transfer library's own text stands on a line below the German sentence, and what
    // each remote file holds after a failed upload follows, one line each.
    ETransferError failed(TransferErrorCode::Failed, {"host", "Error in the SSH layer"});
    failed.setServerFiles({{"feed.xml", RemoteFileState::Unchanged, {}},
                           {"Archive_feed.xml", RemoteFileState::New, ".Archive_feed.xml.old"},
                           {"b.xml", RemoteFileState::Missing, ".b.xml.old"}});
    EXPECT_STREQ(failed.what(),
                 "Die Übertragung mit dem Server host ist fehlgeschlagen.\n"
                 "Einzelheiten: Error in the SSH layer\n"
                 "Auf dem Server ist \"feed.xml\" unverändert.\n"
                 "Auf dem Server ist \"Archive_feed.xml\" schon die neue Fassung; die bisherige "
                 "liegt daneben als \".Archive_feed.xml.old\".\n"
                 "Auf dem Server fehlt \"b.xml\"; die bisherige Fassung liegt daneben als "
                 "\".b.xml.old\".");
}

// 2026-12-15 12:00 UTC
constexpr std::time_t kNow = 1797336000;

TEST(RemoteListing, ReadsUnixAndWindowsListings)
{
    const std::string listing =
        "total 12\r\n"
        "drwxr-xr-x    2 0        0            4096 Dec 15 09:20 sub\r\n"
        "-rw-r--r--    1 0        0               6 Dec 15 09:20 news feed.xml\r\n"
        "-rw-r--r--    1 anna     www        123456 Mar  3  2024 old.mp3\r\n"
        "-rw-r--r--    1 anna                   100 Dec 31 23:59 last-year.xml\r\n"
        "lrwxrwxrwx    1 anna     www            10 Jan  2 10:00 link.xml -> news.xml\r\n"
        "drwxr-xr-x    3 anna     www          4096 Dec 15 09:20 .\r\n"
        "12-31-23  10:15PM       <DIR>          Windows Folder\r\n"
        "01-02-24  12:05AM                 2048 win.xml\r\n"
        "garbage line\n";
    const std::vector<RemoteEntry> entries = ParseRemoteListing(listing, kNow);
    ASSERT_EQ(entries.size(), 7u);

    EXPECT_EQ(entries[0].name, "sub");
    EXPECT_TRUE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, "news feed.xml");
    EXPECT_EQ(entries[1].size, 6u);
    EXPECT_EQ(entries[1].modified, 1797326400); // 2026-12-15 09:20
    EXPECT_EQ(entries[2].size, 123456u);
    EXPECT_EQ(entries[2].modified, 1709424000);  // 2024-03-03 00:00
    EXPECT_EQ(entries[3].name, "last-year.xml"); // no group column
    EXPECT_EQ(entries[3].modified, 1767225540);  // 2025-12-31 23:59: a future date is last year's
    EXPECT_EQ(entries[4].name, "link.xml");
    EXPECT_EQ(entries[5].name, "Windows Folder");
    EXPECT_TRUE(entries[5].isFolder);
    EXPECT_EQ(entries[5].modified, 1704060900); // 2023-12-31 22:15
    EXPECT_EQ(entries[6].name, "win.xml");
    EXPECT_EQ(entries[6].size, 2048u);
    EXPECT_EQ(entries[6].modified, 1704153900); // 2024-01-02 00:05
}

} // namespace
