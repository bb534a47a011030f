// Moving entries between the open feed (slot 0) and its archive (slot 1), and taking the
// last move back.
#pragma once

#include "base/document.h"
#include "model/feed_model.h"

#include <QList>

#include <vector>

/// One move of entries, enough to take it back.
struct EntryMove
{
    int fromSlot = 0;
    int toSlot = 1;
    /// Positions the entries had in the slot they came from, ascending.
    QList<int> sourceRows;
    /// Where the moved entries begin in the slot they went to (they are appended there).
    int targetStart = 0;
    /// The archive was made by this move.
    bool createdArchive = false;
    /// The moved entries where they are now: a move can be taken back only while they are
    /// still there.
    std::vector<const castrel::TFeedItem *> movedItems;
};

namespace ArchiveMoves {

/// The archive is in slot 1 (read from its file or made in this session).
bool HasArchiveSlot(const Document &document);
/// An archive file lies beside the feed but could not be read: it must not be replaced.
bool ArchiveUnreadable(const Document &document);
/// Makes an empty archive of the feed's type in slot 1; it is written with the feed.
void CreateArchive(Document &document);
/// Moves the entries at rows (any order) from one slot to the end of the other, in their
/// order, with everything they carry. Makes the archive first when it is missing.
EntryMove Move(Document &document, int fromSlot, int toSlot, const QList<int> &rows);
/// Puts the entries of a move back where they were; false (nothing changed) when they
/// are no longer where the move put them.
bool Undo(Document &document, const EntryMove &move);

} // namespace ArchiveMoves
