// libFuzzer target: any bytes as a chapters file. Reading must never crash, hang or take
// unbounded memory (EChaptersError is the allowed refusal), and what was read writes a text
// that reads again and writes to the same bytes: a chapters file opened from an address and
// saved beside the feed must not change at its second save.
#include "model/chapters.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s\n--- text ---\n%s\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    castrel::ChaptersDocument document;
    try {
        document = castrel::ReadChaptersJson(text);
    } catch (const castrel::EChaptersError &) {
        return 0;
    }
    (void)castrel::CheckChapters(document);
    for (const castrel::Chapter &chapter : document.chapters) {
        const std::string shown = castrel::FormatChapterTime(chapter.startTime);
        (void)castrel::ParseChapterTime(shown);
    }
    std::string first;
    try {
        first = castrel::WriteChaptersJson(document);
    } catch (const castrel::EChaptersError &) {
        return 0; // text that is not UTF-8: refused at writing, as documented
    }
    castrel::ChaptersDocument again;
    try {
        again = castrel::ReadChaptersJson(first);
    } catch (const castrel::EChaptersError &e) {
        fail(e.what(), first);
    }
    if (again.chapters.size() != document.chapters.size())
        fail("the written file has another number of chapters", first);
    const std::string second = castrel::WriteChaptersJson(again);
    if (second != first)
        fail("the second save differs from the first", first + "\n--- second ---\n" + second);
    return 0;
}
