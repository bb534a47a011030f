// Reading a feed from the web and telling its hubs: what a feed names, what is sent, and
// the bounds of a read, against a server on 127.0.0.1.

#include "transfer/publish_notice.h"
#include "transfer/web_fetch.h"

#include "../support/files_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace castrel;

namespace {

namespace fs = std::filesystem;

TEST(PublishFacts, TheChannelsAtomLinksUnderAnyPrefix)
{
    struct Case
    {
        const char *name;
        std::string xml;
        std::string feed;
        std::vector<std::string> hubs;
        std::vector<std::string> skipped = {};
    };
    const Case cases[] = {
        {"usual prefix",
         R"(<rss xmlns:atom="http://www.w3.org/2005/Atom"><channel>
              <atom:link rel="self" href=" https://a.example/feed.xml "/>
              <atom:link rel="hub" href="https://hub.example/"/>
              <atom:link rel="hub" href="https://second.example/hub"/>
              <atom:link rel="hub" href="https://hub.example/"/></channel></rss>)",
         "https://a.example/feed.xml",
         {"https://hub.example/", "https://second.example/hub"}},
        {"own prefix and default namespace",
         R"(<rss xmlns:a10="http://www.w3.org/2005/Atom"><channel>
              <a10:link rel="hub" href="http://hub.example/"/>
              <link xmlns="http://www.w3.org/2005/Atom" rel="self" href="http://a.example/f"/>
              </channel></rss>)",
         "http://a.example/f",
         {"http://hub.example/"}},
        {"not Atom, not the channel's, not a web address",
         R"(<rss xmlns:atom="urn:other" xmlns:x="http://www.w3.org/2005/Atom"><channel>
              <atom:link rel="hub" href="https://wrong.example/"/>
              <link>https://site.example/</link>
              <x:link rel="hub" href="ftp://hub.example/"/>
              <item><x:link rel="hub" href="https://item.example/"/></item>
              </channel></rss>)",
         "",
         {},
         {"ftp://hub.example/"}},
        {"relative hub",
         R"(<rss xmlns:atom="http://www.w3.org/2005/Atom"><channel>
              <atom:link rel="hub" href="/hub"/><atom:link rel="hub" href="/hub"/>
              <atom:link rel="alternate" href="/page"/></channel></rss>)",
         "",
         {},
         {"/hub"}},
        {"no feed", "kein XML", "", {}},
    };
    for (const Case &c : cases) {
        const PublishFacts facts = ReadPublishFacts(c.xml);
        EXPECT_EQ(facts.feedAddress, c.feed) << c.name;
        EXPECT_EQ(facts.hubs, c.hubs) << c.name;
        EXPECT_EQ(facts.skippedHubs, c.skipped) << c.name;
    }
}

TEST(PublishFacts, NotificationsCarryTheFeedsAddressEncoded)
{
    PublishFacts facts;
    facts.hubs = {"https://hub.example/"};
    EXPECT_TRUE(PlanNotifications(facts, kPodcastIndexNotifyAddress).empty())
        << "nothing to tell without the feed's address";

    facts.feedAddress = "https://a.example/feed.xml?a=1&b=ä";
    const std::vector<Notification> plan =
        PlanNotifications(facts, "https://pi.example/notify?key=k");
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].kind, Notification::Kind::Hub);
    EXPECT_EQ(plan[0].address, "https://hub.example/");
    EXPECT_EQ(plan[0].form,
              "hub.mode=publish&hub.url=https%3A%2F%2Fa.example%2Ffeed.xml%3Fa%3D1%26b%3D%C3%A4");
    EXPECT_EQ(plan[1].kind, Notification::Kind::PodcastIndex);
    EXPECT_EQ(plan[1].address, "https://pi.example/notify?key=k&url=https%3A%2F%2Fa.example%2F"
                               "feed.xml%3Fa%3D1%26b%3D%C3%A4");
    EXPECT_EQ(plan[1].form, "");
    EXPECT_EQ(PlanNotifications(facts, "").size(), 1u) << "Podcast Index only when asked";
}

TEST(WebAddress, OnlyHttpAndHttpsCount)
{
    EXPECT_TRUE(IsWebAddress("http://a.example/"));
    EXPECT_TRUE(IsWebAddress("HTTPS://a.example/feed.xml"));
    EXPECT_FALSE(IsWebAddress("ftp://a.example/"));
    EXPECT_FALSE(IsWebAddress("/home/http://x"));
    EXPECT_FALSE(IsWebAddress("https:/a"));
}

class WebFetch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::ofstream(m_dir / "big.xml") << std::string(300 * 1024, 'x');
        std::ofstream(m_dir / "feed.xml") << "<rss version=\"2.0\"><channel/></rss>";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir = fs::temp_directory_path() / ("castrel-web-fetch-" + std::to_string(getpid()));
};

TEST_F(WebFetch, ASizeCapAndACancelEndTheRead)
{
    FilesServer server(m_dir);
    ASSERT_GT(server.Port(), 0);
    WebFetchOptions options;
    const WebFetchResult result = FetchWebAddress(server.Url("moved/feed.xml"), options);
    EXPECT_EQ(result.body, "<rss version=\"2.0\"><channel/></rss>");
    EXPECT_EQ(result.finalAddress, server.Url("feed.xml"));

    options.maxBytes = 100 * 1024;
    try {
        FetchWebAddress(server.Url("big.xml"), options);
        ADD_FAILURE() << "read past the cap";
    } catch (const EWebFetchError &e) {
        EXPECT_EQ(e.code(), WebFetchErrorCode::TooLarge) << e.what();
    }

    // The slow answer comes after seconds: a cancel meanwhile ends the read.
    std::atomic<bool> cancel{false};
    options.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    try {
        FetchWebAddress(server.Url("slow/feed.xml"), options);
        ADD_FAILURE() << "not cancelled";
    } catch (const EWebFetchError &e) {
        EXPECT_EQ(e.code(), WebFetchErrorCode::Cancelled) << e.what();
    }
    canceller.join();

    EXPECT_THROW(FetchWebAddress("http:///feed.xml", options), EWebFetchError);
}

} // namespace
