// The entry editor's icons and editor script live in a resource file of this static library.
#pragma once

/// Registers the library's resources; safe to call more than once.
void InitEntryResources();
