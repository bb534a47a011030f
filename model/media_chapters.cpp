/*
 * Reads chapters from the ID3v2 tag of an MP3, or from a JSON chapters file after looking at how
 * the file begins. ReadMediaChapters collects the CHAP frames with their element IDs, sorts them
 * by start time, and then uses the IDs to check each chapter against one table of contents. The
 * IDs serve only for that match and do not reach the document returned.
 */
#include "media_chapters.h"

#include "xmlio/save_file.h"

#include <taglib/chapterframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tableofcontentsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/urllinkframe.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace castrel {

namespace {

using TagLib::ID3v2::ChapterFrame;
using TagLib::ID3v2::TableOfContentsFrame;

std::string utf8(const TagLib::String &text)
{
    return text.to8Bit(true);
}

std::string key(const TagLib::ByteVector &id)
{
    // Built with the explicit length, so zero bytes inside an ID are kept and take part in
    // comparisons.
    return std::string(id.data(), id.size());
}

/// The title and link among a chapter's embedded frames.
void readEmbedded(const ChapterFrame &frame, Chapter &chapter)
{
    // The first title and the first link in frame order win, whichever kind of link frame it is;
    // later ones are ignored.
    for (const TagLib::ID3v2::Frame *embedded : frame.embeddedFrameList()) {
        const std::string id = key(embedded->frameID());
        if (id == "TIT2" && !chapter.title) {
            chapter.title = utf8(embedded->toString());
        } else if (id == "WXXX" && !chapter.url) {
            if (const auto *link = dynamic_cast<const TagLib::ID3v2::UserUrlLinkFrame *>(embedded))
                chapter.url = utf8(link->url());
        } else if (id.size() == 4 && id[0] == 'W' && !chapter.url) {
            if (const auto *link = dynamic_cast<const TagLib::ID3v2::UrlLinkFrame *>(embedded))
                chapter.url = utf8(link->url());
        }
    }
}

// Returns the first table flagged as top level, otherwise the first table of all, and null when
// the tag has none.
const TableOfContentsFrame *topLevelToc(const TagLib::ID3v2::Tag &tag)
{
    const TableOfContentsFrame *any = nullptr;
    for (const TagLib::ID3v2::Frame *frame : tag.frameList("CTOC")) {
        const auto *toc = dynamic_cast<const TableOfContentsFrame *>(frame);
        if (!toc)
            continue;
        if (toc->isTopLevel())
            return toc;
        if (!any)
            any = toc;
    }
    return any;
}

} // namespace

ChaptersDocument ReadMediaChapters(const std::string &fileName)
{
    // The false turns off reading the audio properties, which are not needed here.
    TagLib::MPEG::File file(fileName.c_str(), false);
    // A file with neither an ID3 tag nor an MPEG frame is no MP3 at all.
    if (!file.isOpen() || !file.isValid() || (!file.hasID3v2Tag() && file.firstFrameOffset() < 0))
        throw EChaptersError(ChaptersErrorCode::MediaUnreadable, {fileName});
    TagLib::ID3v2::Tag *tag = file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr;
    if (!tag)
        throw EChaptersError(ChaptersErrorCode::NoMediaChapters, {fileName});

    std::vector<std::pair<std::string, Chapter>> read;
    for (const TagLib::ID3v2::Frame *frame : tag->frameList("CHAP")) {
        const auto *chapterFrame = dynamic_cast<const ChapterFrame *>(frame);
        if (!chapterFrame)
            continue;
        Chapter chapter;
        chapter.startTime = chapterFrame->startTime() / 1000.0;
        // Tag times are milliseconds: a start of 60000 and an end of 90000 become 60.0 and 90.0
        // seconds. An end that is not after the start, or is 0xFFFFFFFF, leaves endTime unset.
        if (chapterFrame->endTime() > chapterFrame->startTime() &&
            chapterFrame->endTime() != 0xFFFFFFFFu)
            chapter.endTime = chapterFrame->endTime() / 1000.0;
        readEmbedded(*chapterFrame, chapter);
        read.emplace_back(key(chapterFrame->elementID()), std::move(chapter));
    }
    if (read.empty())
        throw EChaptersError(ChaptersErrorCode::NoMediaChapters, {fileName});

    // The chapters file lists chapters in the order of their start, whatever order the table
    // of contents gives; a chapter the table leaves out is no part of it.
    std::stable_sort(read.begin(), read.end(), [](const auto &a, const auto &b) {
        // Chapters with equal starts keep their order in the tag, because the sort is stable.
        return a.second.startTime < b.second.startTime;
    });
    // Without any table the toc field of each chapter keeps its default.
    if (const TableOfContentsFrame *toc = topLevelToc(*tag)) {
        std::map<std::string, std::size_t> position;
        const TagLib::ByteVectorList children = toc->childElements();
        for (const TagLib::ByteVector &child : children)
            position.emplace(key(child), position.size());
        // Only direct children of the chosen table count; chapters listed solely in a nested table
        // get false.
        for (auto &[id, chapter] : read)
            chapter.toc = position.count(id) > 0;
    }

    ChaptersDocument document;
    for (auto &[id, chapter] : read)
        document.chapters.push_back(std::move(chapter));
    return document;
}

ChaptersDocument ReadChaptersFromFile(const std::string &fileName)
{
    std::ifstream probe(fileName, std::ios::binary);
    if (!probe.is_open())
        ReadWholeFile(fileName); // raises the error of the file
    std::string start(4096, '\0');
    probe.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file shorter than the buffer is cut to the bytes really read, so padding zeros are not
    // examined. An empty file finds no first character and goes on as media.
    start.resize(static_cast<std::size_t>(probe.gcount()));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. A UTF-8 byte order mark there is skipped, so "{" may follow it.
    std::size_t first = start.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    first = start.find_first_not_of(" \t\r\n", first);
    // A file whose first 4096 bytes are all white space is also taken as media.
    if (first != std::string::npos && start[first] == '{')
        return ReadChaptersJson(ReadWholeFile(fileName));
    return ReadMediaChapters(fileName);
}

} // namespace castrel
