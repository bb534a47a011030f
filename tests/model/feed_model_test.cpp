// The entry list, the skip day names, category entries and the feed type texts.

#include "model/feed_model.h"

#include <gtest/gtest.h>

#include <functional>

using namespace castrel;

namespace {

// Checks the plain data side of feeds: the owning entry list, the records with their defaults, and
// the small text conversions for feed types, skip days and categories. The list tests turn a
// string of letters into a list with one entry per letter, run one operation on it and turn the
// titles back into a string, so that order, loss and duplication show in a single comparison.
// Failing operations are held to two rules: the error names the bad index, and the list is
// afterwards what it was before. The remaining tests are tables of input and expected result, with
// a check on assigned categories beside them.
std::unique_ptr<TFeedItem> entry(const std::string &title)
{
    auto item = std::make_unique<TFeedItem>();
    item->Title = title;
    return item;
}

// Goes through Count() and Items() rather than any internals, so a wrong count shows up as a
// missing letter or as an index error.
std::string titles(const TFeedItemClass &list)
{
    std::string out;
    for (int i = 0; i < list.Count(); ++i)
        out += list.Items(i).Title;
    return out;
}

// An empty string gives an empty list, which the "insert into empty list" case relies on.
TFeedItemClass listOf(const std::string &letters)
{
    TFeedItemClass list;
    for (char c : letters)
        list.Add(entry(std::string(1, c)));
    return list;
}

} // namespace

TEST(FeedItemClass, AddReturnsSuccessiveIndexes)
{
    TFeedItemClass list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Add(entry("a")), 0);
    EXPECT_EQ(list.Add(entry("b")), 1);
    EXPECT_EQ(list.Add(entry("c")), 2);
    EXPECT_EQ(titles(list), "abc");
}

TEST(FeedItemClass, Operations)
{
    struct Case
    {
        const char *name;
        const char *start;
        std::function<void(TFeedItemClass &)> operation;
        const char *expected;
    };
    // Move's second index is the place the entry has afterwards: Move(0, 2) on "abcd" takes out
    // "a", leaving "bcd", and puts it at index 2, giving "bcad". Insert accepts an index equal to
    // Count() and then appends, so its valid range is one longer than Delete's.
    const Case cases[] = {
        {"insert at front", "bc", [](auto &l) { l.Insert(0, entry("a")); }, "abc"},
        {"insert in middle", "ac", [](auto &l) { l.Insert(1, entry("b")); }, "abc"},
        {"insert at Count appends", "ab", [](auto &l) { l.Insert(2, entry("c")); }, "abc"},
        {"insert into empty list", "", [](auto &l) { l.Insert(0, entry("a")); }, "a"},
        {"delete first", "abc", [](auto &l) { l.Delete(0); }, "bc"},
        {"delete last", "abc", [](auto &l) { l.Delete(2); }, "ab"},
        {"delete only entry", "a", [](auto &l) { l.Delete(0); }, ""},
        {"exchange", "abc", [](auto &l) { l.Exchange(0, 2); }, "cba"},
        {"exchange with itself", "abc", [](auto &l) { l.Exchange(1, 1); }, "abc"},
        {"move down", "abcd", [](auto &l) { l.Move(0, 2); }, "bcad"},
        {"move up", "abcd", [](auto &l) { l.Move(3, 1); }, "adbc"},
        {"delete many", "abcde",
         [](auto &l) {
             // The indexes mean positions before the call, in any order, and a repeated one counts
             // once: 3, 0 and 1 are "d", "a" and "b", which leaves "ce". Deleting one after the
             // other would shift the later entries and hit the wrong ones.
             l.DeleteMany({3, 0, 3, 1});
         },
         "ce"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TFeedItemClass list = listOf(c.start);
        c.operation(list);
        EXPECT_EQ(titles(list), c.expected);
    }
}

TEST(FeedItemClass, IndexErrorsNameTheIndexAndChangeNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(TFeedItemClass &)> operation;
        const char *message;
    };
    // The list holds three entries, so 3 is the first bad index for reading, deleting, exchanging
    // and moving, while Insert still takes 3 and fails from 4 on. Operations with two indexes have
    // to name the one that is out of range, not simply the first.
    const Case cases[] = {
        {"Items past the end", [](auto &l) { l.Items(3); }, "(3)"},
        {"Items negative", [](auto &l) { l.Items(-1); }, "(-1)"},
        {"Delete past the end", [](auto &l) { l.Delete(3); }, "(3)"},
        {"Insert past Count", [](auto &l) { l.Insert(4, entry("x")); }, "(4)"},
        {"Insert negative", [](auto &l) { l.Insert(-2, entry("x")); }, "(-2)"},
        {"Exchange first index", [](auto &l) { l.Exchange(5, 0); }, "(5)"},
        {"Exchange second index", [](auto &l) { l.Exchange(0, 3); }, "(3)"},
        {"Move", [](auto &l) { l.Move(0, 3); }, "(3)"},
        {"DeleteMany",
         [](auto &l) {
             // Index 0 is valid and 7 is not. The list must still read "abc" afterwards, so
             // DeleteMany may remove nothing before it has checked the whole set.
             l.DeleteMany({0, 7});
         },
         "(7)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TFeedItemClass list = listOf("abc");
        try {
            c.operation(list);
            ADD_FAILURE() << "no index error";
        } catch (const EListError &e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Listenindex überschreitet das Maximum ") + c.message);
        }
        EXPECT_EQ(titles(list), "abc");
    }
}

TEST(FeedItemClass, EmptyListHasNoEntryZero)
{
    // The list had an entry and lost it again, so the check covers a list that was emptied as well
    // as its count of 0.
    TFeedItemClass list = listOf("a");
    list.Delete(0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.Items(0), EListError);
}

TEST(FeedModel, DefaultsOfNewRecords)
{
    // A date of 0 stands for "no date". Being const, the record also holds StrFeedType() to being
    // callable on a const feed.
    const TFeed feed;
    EXPECT_EQ(feed.FeedType, TFeedType::xtUnknown);
    EXPECT_EQ(feed.StrFeedType(), "Unbekannt");
    EXPECT_EQ(feed.pubDate, 0);
    EXPECT_EQ(feed.lastBuildDate, 0);
    EXPECT_TRUE(feed.Title.empty());
    EXPECT_TRUE(feed.Category.empty());
    EXPECT_TRUE(feed.SkipDays.none());
    EXPECT_TRUE(feed.SkipHours.none());
    EXPECT_FALSE(feed.PodcastBlock);
    EXPECT_FALSE(feed.PodcastExplicit);
    const TFeedItem item;
    EXPECT_FALSE(item.GUIDIsPermaLink);
    EXPECT_EQ(item.pubDate, 0);
    EXPECT_TRUE(item.Category.empty());
}

TEST(FeedModel, AssigningCategoriesCopiesThem)
{
    TFeed source;
    source.Category = {"a", "b=http://x"};
    TFeed target;
    target.Category = source.Category;
    // Both an added element and a changed one are tried on the source: the target must share
    // neither the list nor its strings.
    source.Category.push_back("c");
    source.Category[0] = "changed";
    EXPECT_EQ(target.Category, (CategoryList{"a", "b=http://x"}));
}

TEST(FeedModel, StrFeedTypeTexts)
{
    const std::pair<TFeedType, const char *> cases[] = {
        {TFeedType::xtRSS091, "RSS 0.91"},   {TFeedType::xtRSS092, "RSS 0.92"},
        {TFeedType::xtRSS20, "RSS 2.0"},     {TFeedType::xtPodcast, "Podcast"},
        {TFeedType::xtAtom, "Atom"},         {TFeedType::xtRDF, "RDF"},
        {TFeedType::xtUnknown, "Unbekannt"},
    };
    for (const auto &[type, text] : cases) {
        EXPECT_EQ(StrFeedType(type), text);
        TFeed feed;
        feed.FeedType = type;
        EXPECT_EQ(feed.StrFeedType(), text);
    }
    // Holds the number behind the enumerator: another type put in before xtUnknown would shift it
    // and fail here.
    EXPECT_EQ(static_cast<int>(TFeedType::xtUnknown), 6);
}

TEST(FeedModel, StrToSkipDay)
{
    // The whole English name must match, in any case but without trimming: "mOnDaY" is 0, while
    // "Sun", " Monday" and "Mondayx" give -1. Monday is 0 and Sunday 6, the order in which the
    // skip day set numbers its bits.
    const std::pair<const char *, int> cases[] = {
        {"Monday", 0},    {"Tuesday", 1},  {"Wednesday", 2}, {"Thursday", 3}, {"Friday", 4},
        {"Saturday", 5},  {"Sunday", 6},   {"sunday", 6},    {"SUNDAY", 6},   {"mOnDaY", 0},
        {"Sun", -1},      {"", -1},        {" Monday", -1},  {"Monday ", -1}, {"Montag", -1},
        {"sdMonday", -1}, {"Mondayx", -1},
    };
    for (const auto &[name, ordinal] : cases)
        EXPECT_EQ(StrToSkipDay(name), ordinal) << '"' << name << '"';
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(StrToSkipDay(SkipDayName(day)), day);
}

TEST(FeedModel, CategorySplitsAtTheFirstEquals)
{
    struct Case
    {
        const char *entry, *name, *domain;
    };
    // A missing domain and an empty one both come out as "", so "News" and "News=" cannot be told
    // apart after the split. Later equals signs belong to the domain: "a==b" gives "a" and "=b".
    const Case cases[] = {
        {"News", "News", ""},
        {"News=", "News", ""},
        {"News=http://x.org/?a=b", "News", "http://x.org/?a=b"},
        {"=http://x.org", "", "http://x.org"},
        {"", "", ""},
        {"a==b", "a", "=b"},
    };
    for (const Case &c : cases) {
        const CategoryEntry split = SplitCategory(c.entry);
        EXPECT_EQ(split.name, c.name) << c.entry;
        EXPECT_EQ(split.domain, c.domain) << c.entry;
    }
}
