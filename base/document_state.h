// The process-wide state of the one open feed document.
#pragma once

#include "model/feed_parser.h"

#include <QString>

/// foRemote: opened from or saved to a server; FeedFileName is then the working copy.
enum TFeedOrigin { foLocal, foNew, foRemote };

/// Slot 0 of FeedParser is the open feed, slot 1 its archive when one was read.
struct TDocumentState
{
    castrel::TFeedParser FeedParser;
    QString FeedFileName;
    TFeedOrigin FeedOrigin = foNew;
    bool HasArchive = false;
    int ActiveFeedIndex = 0;
    /// Where a remote document lives: the profile's name and the path on its server.
    QString RemoteProfile;
    QString RemotePath;
};

/// The one document state of the running program.
TDocumentState &DocumentState();
