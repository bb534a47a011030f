// Feeds opened from their web address ("Von Adresse öffnen…", an address typed into the
// open dialog or given on the command line). The document opens unsaved: Save asks for a
// file, and the address becomes the feed's own address when it names none.
#pragma once

#include <QString>

#include <functional>

class TfrmMain;

/// Asks for an address (a web address on the clipboard is offered) and opens the feed
/// there, after the save question; after a failure the address is asked for again with
/// the one that failed in the box. The open document stays open until the new one is.
/// False when cancelled.
bool OpenDocumentFromAddress(TfrmMain &main);
/// Reads the feed at the address with progress and "Abbrechen" and opens it in place of
/// the open document; a failure is said in the standard error box and leaves the open
/// document as it was.
bool OpenFeedAddress(TfrmMain &main, const QString &address);

/// Test hook for the address question: gets the address the box would start with (empty:
/// none) and returns the address, or empty for cancel.
std::function<QString(const QString &proposed)> &AddressPromptHook();
