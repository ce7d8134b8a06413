#pragma once
// Where a data asset's tuning spreadsheet lies, and the column-letter arithmetic of its import. The import
// itself is an editor step; the run-time build downloads nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sy {

class DownloadGoogleSpreadsheet {
  public:
    struct SpreadSheetData {
        std::string key;         // the spreadsheet document's key
        std::string gid;         // the sheet's id
        std::string startValue;  // the marker of its table rows
        std::string startRange;  // first column letters to read
        std::string endRange;    // last column letters to read
        bool breakOnEmptyRow = true;

        /// "startRange:endRange".
        std::string range() const { return startRange + ":" + endRange; }
        /// Splits "A:F" at the colon (without one, the whole text is the start).
        void set_range(std::string_view value);
    };

    /// The empty text: there is no download in this build.
    static std::string DownloadSpreadsheetAsCSV(std::string_view key, std::string_view gid,
                                                std::string_view range);
    /// Calls `onDone` at once with the error "DownloadSpreadsheetAsCSV NOT SUPPORTED" and empty data.
    static void DownloadSpreadsheetAsCSV(
        std::string_view key, std::string_view gid, std::string_view range,
        const std::function<void(std::string error, std::string data)>& onDone);

    /// The column number of spreadsheet letters: A is 1, Z 26, AA 27.
    static int CalcStringValue(std::string_view letters);
    /// The column letters from `start` to `end` (upper-cased): the start, then each next column until one
    /// equals the end or is not before it. A range not 1 to 20 columns long is logged and walked anyway.
    static std::vector<std::string> BuildRangeString(std::string_view start, std::string_view end);
};

}  // namespace sy
