#include "archive_moves.h"

#include "base/document.h"
#include "model/feed_parser.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

using castrel::TFeedItem;
using castrel::TFeedItemClass;

namespace ArchiveMoves {

bool HasArchiveSlot(const Document &document)
{
    return document.parser().Count() >= 2;
}

bool ArchiveUnreadable(const Document &state)
{
    if (state.parser().Count() >= 2 || state.filePath().isEmpty())
        return false;
    // A file that was there at opening but gave no slot could not be read as a feed.
    const QFileInfo archive(Document::archivePathBeside(state.filePath()));
    return archive.exists() && (!archive.isFile() || archive.size() > 0);
}

void CreateArchive(Document &state)
{
    if (state.parser().Count() >= 2)
        return;
    state.parser().NewFeed(state.parser().Items(0).FeedInfos().FeedType);
    state.setHasArchive(true);
}

EntryMove Move(Document &state, int fromSlot, int toSlot, const QList<int> &rows)
{
    EntryMove move;
    move.fromSlot = fromSlot;
    move.toSlot = toSlot;
    if (!HasArchiveSlot(state)) {
        CreateArchive(state);
        move.createdArchive = true;
    }
    TFeedItemClass &from = state.parser().Items(fromSlot).FeedItems();
    TFeedItemClass &to = state.parser().Items(toSlot).FeedItems();
    move.sourceRows = rows;
    std::sort(move.sourceRows.begin(), move.sourceRows.end());
    move.sourceRows.erase(std::unique(move.sourceRows.begin(), move.sourceRows.end()),
                          move.sourceRows.end());
    move.targetStart = to.Count();
    to.Reserve(static_cast<std::size_t>(to.Count() + move.sourceRows.size()));
    // The entry itself moves over (its own move operation carries every part of it); the
    // emptied shells are removed from the source in one pass.
    move.movedItems.reserve(static_cast<std::size_t>(move.sourceRows.size()));
    for (int row : move.sourceRows) {
        const int at = to.Add(std::make_unique<TFeedItem>(std::move(from.Items(row))));
        move.movedItems.push_back(&to.Items(at));
    }
    from.DeleteMany(std::vector<int>(move.sourceRows.begin(), move.sourceRows.end()));
    if (!state.hasArchive())
        state.setHasArchive(true);
    return move;
}

bool Undo(Document &state, const EntryMove &move)
{
    if (state.parser().Count() <= std::max(move.fromSlot, move.toSlot))
        return false;
    TFeedItemClass &from = state.parser().Items(move.fromSlot).FeedItems();
    TFeedItemClass &to = state.parser().Items(move.toSlot).FeedItems();
    const int count = static_cast<int>(move.movedItems.size());
    if (move.targetStart + count > to.Count())
        return false;
    for (int i = 0; i < count; ++i) {
        if (&to.Items(move.targetStart + i) != move.movedItems[static_cast<std::size_t>(i)])
            return false;
    }
    std::vector<int> taken;
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int at = move.targetStart + i;
        // Rows deleted from the source since then put the rest at its end, never outside.
        const int row = std::min(move.sourceRows[i], from.Count());
        from.Insert(row, std::make_unique<TFeedItem>(std::move(to.Items(at))));
        taken.push_back(at);
    }
    to.DeleteMany(taken);
    // An archive that this move made and that is empty again is not written.
    if (move.createdArchive && state.parser().Items(1).FeedItems().Count() == 0)
        state.setHasArchive(false);
    return true;
}

} // namespace ArchiveMoves
