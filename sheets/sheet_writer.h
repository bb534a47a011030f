// Writing entries as a spreadsheet (.csv or .xlsx) with the columns the import reads back.
#pragma once

#include "model/feed_model.h"
#include "spreadsheet.h"

#include <string>
#include <vector>

namespace castrel {

/// The table as CSV text: UTF-8 with byte-order mark, ";" between fields, CRLF line ends.
/// A cell that a spreadsheet program would run as a formula gets a leading apostrophe,
/// which the CSV reader takes off again.
std::string CsvText(const SheetData &sheet);

/// Writes the table as an .xlsx workbook, replacing the file only when complete. Numbers in
/// the date columns are shown as dates. Raises ESheetError.
void WriteXlsxFile(const std::string &fileName, const SheetData &sheet,
                   const std::vector<bool> &dateColumns);

/// The entries as a table: the header row, then one row per entry.
SheetData EntriesToSheet(const std::vector<const TFeedItem *> &items);

/// Writes the entries as .xlsx when the name ends in ".xlsx" (any letter case), otherwise
/// as CSV. Raises ESheetError.
void ExportEntries(const std::string &fileName, const std::vector<const TFeedItem *> &items);

} // namespace castrel
