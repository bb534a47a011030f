// Comparing a published feed with the one replacing it, beside reading the two feeds: the
// comparison before an upload must cost no more than reading what it compares. The
// changed feed is the generated one with the edits a season of work brings (GUIDs
// rewritten by an import, media moved, episodes added and removed, dates corrected), and,
// as the hardest case, with every GUID rewritten.
#include "model/feed_comparison.h"
#include "model/feed_parser.h"
#include "xmlio/save_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace castrel;

std::string feedPath(long entries)
{
    return std::string(CASTREL_BENCH_DATA) + "/feed-" + std::to_string(entries) + ".xml";
}

const std::string *feedBytes(benchmark::State &state)
{
    static std::map<long, std::string> cache;
    const long entries = state.range(0);
    auto it = cache.find(entries);
    if (it == cache.end()) {
        const std::string path = feedPath(entries);
        if (!std::filesystem::exists(path)) {
            state.SkipWithError(
                ("missing " + path + ": run bench/generate.py or build the bench_data target")
                    .c_str());
            return nullptr;
        }
        it = cache.emplace(entries, ReadWholeFile(path)).first;
    }
    return &it->second;
}

// The feed as published and the feed about to replace it, each read once per process.
struct FeedPair
{
    TFeedParser published;
    TFeedParser next;
};

enum class Edits { Season, AllGuids };

FeedPair *feedPair(benchmark::State &state, Edits edits)
{
    static std::map<std::pair<long, int>, std::unique_ptr<FeedPair>> cache;
    const auto key = std::make_pair(state.range(0), static_cast<int>(edits));
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second.get();
    const std::string *data = feedBytes(state);
    if (!data)
        return nullptr;
    auto pair = std::make_unique<FeedPair>();
    pair->published.OpenData(*data);
    pair->next.OpenData(*data);
    TFeedItemClass &items = pair->next.Items(0).FeedItems();
    for (int i = 0; i < items.Count(); ++i) {
        TFeedItem &item = items.Items(i);
        if (edits == Edits::AllGuids || i % 10 == 0)
            item.GUID = "import-" + std::to_string(i);
        else if (i % 10 == 1)
            item.EnclosureURL += "?v=2";
        else if (i % 10 == 2)
            item.pubDate += 1.0;
    }
    if (edits == Edits::Season) {
        // The newest thousand episodes are new, the oldest thousand gone.
        std::vector<int> oldest;
        for (int i = items.Count() - 1000; i < items.Count(); ++i)
            oldest.push_back(i);
        items.DeleteMany(oldest);
        for (int i = 0; i < 1000; ++i) {
            auto item = std::make_unique<TFeedItem>(items.Items(i));
            item->GUID = "neu-" + std::to_string(i);
            item->EnclosureURL = "https://example.org/neu/" + std::to_string(i) + ".mp3";
            item->Title = "Neue Folge " + std::to_string(i);
            items.Insert(0, std::move(item));
        }
    }
    return cache.emplace(key, std::move(pair)).first->second.get();
}

// The baseline: reading both feeds from their bytes, as publishing reads the server's
// copy and diff reads the two files.
void BM_ReadBothFeeds(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    for (auto _ : state) {
        TFeedParser published;
        TFeedParser next;
        benchmark::DoNotOptimize(published.OpenData(*data));
        benchmark::DoNotOptimize(next.OpenData(*data));
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
}

void compare(benchmark::State &state, Edits edits)
{
    FeedPair *pair = feedPair(state, edits);
    if (!pair)
        return;
    const TParser &o = pair->published.Items(0);
    const TParser &n = pair->next.Items(0);
    std::size_t changes = 0;
    for (auto _ : state) {
        const FeedComparison comparison =
            CompareFeeds(o.FeedInfos(), o.FeedItems(), n.FeedInfos(), n.FeedItems());
        changes = comparison.changes.size();
        benchmark::DoNotOptimize(changes);
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
    state.counters["changes"] = static_cast<double>(changes);
}

void BM_CompareSeason(benchmark::State &state)
{
    compare(state, Edits::Season);
}

void BM_CompareAllGuidsRewritten(benchmark::State &state)
{
    compare(state, Edits::AllGuids);
}

} // namespace

BENCHMARK(BM_ReadBothFeeds)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareSeason)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareAllGuidsRewritten)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
