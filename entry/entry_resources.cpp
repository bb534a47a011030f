/*
 * Registers the library's compiled-in resources on the first call only.
 */
#include "entry_resources.h"

#include <QtGlobal>

static void initEntryQrc()
{
    Q_INIT_RESOURCE(entry);
}

void InitEntryResources()
{
    static const bool done = (initEntryQrc(), true);
    Q_UNUSED(done);
}
