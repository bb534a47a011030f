// Makes a small MP3 at test time, optionally with ID3v2 chapter frames written by TagLib, so
// that the chapter reading is tested against what the library itself writes.
#pragma once

#include <taglib/chapterframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tableofcontentsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/urllinkframe.h>

#include <fstream>
#include <string>
#include <vector>

namespace castrel::test {

/// A chapter as it goes into the tag.
struct Id3Chapter
{
    std::string id;
    unsigned startMs = 0;
    unsigned endMs = 0;
    std::string title; ///< TIT2, none when empty
    std::string url;   ///< WXXX, none when empty
};

/// Writes about a second of silent MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz) to path.
inline void WriteSilentMp3(const std::string &path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x00';
    for (int i = 0; i < 40; ++i)
        out << frame;
}

/// Writes a silent MP3 whose ID3v2 tag has the chapters in the given order and, when
/// tocChildren is not empty, a top-level ordered table of contents naming those chapters.
inline bool WriteMp3WithChapters(const std::string &path, const std::vector<Id3Chapter> &chapters,
                                 const std::vector<std::string> &tocChildren)
{
    WriteSilentMp3(path);
    TagLib::MPEG::File file(path.c_str(), false);
    if (!file.isValid())
        return false;
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag(true);
    tag->setTitle(TagLib::String("Folge mit Kapiteln", TagLib::String::UTF8));
    for (const Id3Chapter &chapter : chapters) {
        TagLib::ID3v2::FrameList embedded;
        if (!chapter.title.empty()) {
            auto *title = new TagLib::ID3v2::TextIdentificationFrame("TIT2", TagLib::String::UTF8);
            title->setText(TagLib::String(chapter.title, TagLib::String::UTF8));
            embedded.append(title);
        }
        if (!chapter.url.empty()) {
            auto *link = new TagLib::ID3v2::UserUrlLinkFrame(TagLib::String::UTF8);
            link->setUrl(TagLib::String(chapter.url, TagLib::String::UTF8));
            embedded.append(link);
        }
        tag->addFrame(new TagLib::ID3v2::ChapterFrame(
            TagLib::ByteVector(chapter.id.c_str(), static_cast<unsigned>(chapter.id.size())),
            chapter.startMs, chapter.endMs, 0xFFFFFFFFu, 0xFFFFFFFFu, embedded));
    }
    if (!tocChildren.empty()) {
        TagLib::ByteVectorList children;
        for (const std::string &child : tocChildren)
            children.append(TagLib::ByteVector(child.c_str(), static_cast<unsigned>(child.size())));
        auto *toc = new TagLib::ID3v2::TableOfContentsFrame("toc", children);
        toc->setIsTopLevel(true);
        toc->setIsOrdered(true);
        tag->addFrame(toc);
    }
    return file.save(TagLib::MPEG::File::ID3v2);
}

} // namespace castrel::test
