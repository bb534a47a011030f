// The chapters that a media file carries in its ID3 tag (ID3v2 CHAP and CTOC frames).
#pragma once

#include "chapters.h"

#include <string>

namespace castrel {

/// The chapters of an MP3's ID3v2 tag, in the order of its table of contents (or of their
/// start times): title, link (a WXXX or W… frame of the chapter) and start and end time.
/// A chapter the top table of contents leaves out gets toc false. Embedded pictures have no
/// address and are left out. Raises EChaptersError when the file cannot be read or has no
/// chapters.
ChaptersDocument ReadMediaChapters(const std::string &fileName);

/// A chapters file or a media file: a file whose first character other than white space is
/// "{" is read as a chapters file, any other as media. Raises EChaptersError or EFeedError
/// (file not readable).
ChaptersDocument ReadChaptersFromFile(const std::string &fileName);

} // namespace castrel
