// Opening and saving the generated podcast feeds, beside libxml2's own parse and
// formatted serialisation of the same bytes (what "xmllint --format" does) as the
// baseline: compare the ratios, not the absolute times, across machines.
#include "check/feed_check.h"
#include "model/feed_parser.h"
#include "xmlio/save_file.h"
#include "xmlio/xml_reader.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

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

// Each feed is read from disk once per process; the cases work on the bytes in memory.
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

void setCounters(benchmark::State &state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    state.counters["entries"] = static_cast<double>(state.range(0));
}

// Opening from bytes in memory: detection, reading, building the model, letting it go.
void BM_OpenData(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    for (auto _ : state) {
        TFeedParser parser;
        const int slot = parser.OpenData(*data);
        benchmark::DoNotOptimize(slot);
        if (slot < 0 || parser.Items(slot).FeedItems().Count() != state.range(0)) {
            state.SkipWithError("the feed did not open completely");
            break;
        }
    }
    setCounters(state, data->size());
}

// Opening a file as the editor does: the file read is part of the cost.
// The same feed with a bare "&" in its last entry: the first reading stops there and the
// text is read again, mended. Against BM_OpenData it is the price of a repair, which a
// well-formed feed never pays.
void BM_OpenMended(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    std::string mended = *data;
    mended.insert(mended.rfind("</title>"), " & mehr");
    for (auto _ : state) {
        TFeedParser parser;
        const int slot = parser.OpenData(mended);
        benchmark::DoNotOptimize(slot);
        if (slot < 0 || parser.Items(slot).FeedItems().Count() != state.range(0) ||
            parser.Items(slot).Repairs().size() != 1) {
            state.SkipWithError("the feed was not mended whole");
            break;
        }
    }
    setCounters(state, mended.size());
}

void BM_OpenFile(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    const std::string path = feedPath(state.range(0));
    for (auto _ : state) {
        TFeedParser parser;
        benchmark::DoNotOptimize(parser.OpenFile(path));
    }
    setCounters(state, data->size());
}

// Writing the model into a reused buffer (SaveToStream empties it first).
void BM_SaveToStream(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    TFeedParser parser;
    const int slot = parser.OpenData(*data);
    std::string out;
    for (auto _ : state) {
        parser.Items(slot).SaveToStream(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["output_bytes"] = static_cast<double>(out.size());
    setCounters(state, out.size());
}

// Open and save again, as "castrel-feed roundtrip" does without the files: the measure
// the check is held against.
void BM_RoundTrip(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    std::string out;
    for (auto _ : state) {
        TFeedParser parser;
        parser.Items(parser.OpenData(*data)).SaveToStream(out);
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state, data->size());
}

// The offline check of an open feed with every profile, as the editor runs it.
void BM_CheckFeed(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    TFeedParser parser;
    const TParser &feed = parser.Items(parser.OpenData(*data));
    const FeedCheckInput input{TFeedType::xtPodcast, feed.FeedInfos(), feed.FeedItems(),
                               &feed.UnreadDates()};
    std::size_t findings = 0;
    for (auto _ : state) {
        const auto found = CheckFeed(input, CheckProfiles().set());
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
    setCounters(state, data->size());
}

// The floor of our reader: libxml2's SAX pass with handlers that do nothing.
class NullHandler final : public XmlEventHandler
{
public:
    void StartElement(std::string_view, const XmlAttribute *, std::size_t) override {}
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}
};

void BM_BaselineSaxOnly(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    for (auto _ : state) {
        NullHandler handler;
        benchmark::DoNotOptimize(ReadXml(*data, handler));
    }
    setCounters(state, data->size());
}

// libxml2 building its tree and writing it formatted: xmllint --format without the process.
void BM_BaselineLibxmlFormat(benchmark::State &state)
{
    const std::string *data = feedBytes(state);
    if (!data)
        return;
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(data->data(), static_cast<int>(data->size()), nullptr,
                                      nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
        xmlChar *out = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc, &out, &size, "UTF-8", 1);
        benchmark::DoNotOptimize(out);
        xmlFree(out);
        xmlFreeDoc(doc);
    }
    setCounters(state, data->size());
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_OpenData)->Apply(sizes);
BENCHMARK(BM_OpenMended)->Apply(sizes);
BENCHMARK(BM_OpenFile)->Apply(sizes);
BENCHMARK(BM_SaveToStream)->Apply(sizes);
BENCHMARK(BM_RoundTrip)->Apply(sizes);
BENCHMARK(BM_CheckFeed)->Apply(sizes);
BENCHMARK(BM_BaselineSaxOnly)->Apply(sizes);
BENCHMARK(BM_BaselineLibxmlFormat)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
