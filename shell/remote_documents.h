// Feeds that live on a server: saving to it ("Auf FTP-Server speichern", and Ctrl+S on such
// a feed) and opening from it ("Vom FTP-Server öffnen"). The document is edited in a working
// copy in the temporary folder; the server's file is replaced only by a complete upload.
#pragma once

class TfrmMain;

/// Asks for profile and name and uploads the document (and its archive) there. The
/// document then lives on the server. False when cancelled or failed.
bool SaveDocumentToFtp(TfrmMain &main);
/// Uploads a document that lives on a server to where it came from.
bool SaveRemoteDocument(TfrmMain &main);
/// Asks for profile and feed and opens it (with its archive when the folder holds one).
bool OpenDocumentFromFtp(TfrmMain &main);
