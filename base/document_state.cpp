/*
 * Creates the shared state on first call; callers get a modifiable reference.
 */
#include "document_state.h"

TDocumentState &DocumentState()
{
    static TDocumentState state;
    return state;
}
