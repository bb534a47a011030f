// Feeds opened from their web address ("Von Adresse öffnen…", an address typed into the
// open dialog or given on the command line). The document opens unsaved: Save asks for a
// file, and the address becomes the feed's own address when it names none.
#pragma once

#include <QString>

#include <functional>

class TfrmMain;

/// Asks for an address (a web address on the clipboard is offered) and opens the feed
/// there, after the save question. False when cancelled or failed.
bool OpenDocumentFromAddress(TfrmMain &main);
/// Reads the feed at the address with progress and "Abbrechen" and opens it; a failure
/// is said in the standard error box. The open document must have been closed already.
bool OpenFeedAddress(TfrmMain &main, const QString &address);

/// Test hook for the address question: returns the address, or empty for cancel.
std::function<QString()> &AddressPromptHook();
