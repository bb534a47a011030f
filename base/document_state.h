// The process-wide state of the one open feed document.
#pragma once

#include "model/feed_parser.h"

#include <QString>

enum TFeedOrigin { foLocal, foNew };

/// Slot 0 of FeedParser is the open feed, slot 1 its archive when one was read.
struct TDocumentState
{
    castrel::TFeedParser FeedParser;
    QString FeedFileName;
    TFeedOrigin FeedOrigin = foNew;
    bool HasArchive = false;
    int ActiveFeedIndex = 0;
};

/// The one document state of the running program.
TDocumentState &DocumentState();
