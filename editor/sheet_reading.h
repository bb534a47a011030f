// Reading a spreadsheet off the interface thread, with a progress window that can stop it:
// a large table takes long enough that a frozen window would look hung.
#pragma once

#include "sheets/spreadsheet.h"

#include <QString>

#include <functional>
#include <optional>

class QProgressDialog;
class QWidget;

namespace SheetReading {

/// Reads the file as castrel::ReadSpreadsheetFile does, while the window keeps painting
/// and a progress window counts the rows. nullopt when the user cancelled; the reader's
/// castrel::ESheetError (and any other failure) is raised here, on the calling thread.
std::optional<castrel::SheetReadResult> Read(QWidget *parent, const QString &fileName,
                                             const castrel::SheetReadOptions &options);

/// Test hook called with the progress window before the read starts.
std::function<void(QProgressDialog &)> &progressHook();

} // namespace SheetReading
