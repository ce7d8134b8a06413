/*
 * Does the column-letter arithmetic of a spreadsheet import and splits its range text. A range is
 * walked by stepping letters one column at a time, with a numeric value for each column deciding
 * when to stop. Both download entry points fetch nothing.
 */
#include "core/data/csv_data_table_spreadsheet.h"

#include <cctype>

#include "engine/log/log.h"

namespace sy {
namespace {

// The cast to unsigned char matters: toupper is undefined for a negative char.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The column after `letters`: Z → AA, AZ → BA, ZZ → AAA.
std::string NextColumn(std::string letters) {
    // Works like a carry from the right: in AZ the Z wraps to A and the A before it becomes B,
    // giving BA. Only when every letter was Z does the loop run out and a further A go in front.
    for (std::size_t i = letters.size(); i-- > 0;) {
        if (letters[i] != 'Z') {
            ++letters[i];
            return letters;
        }
        letters[i] = 'A';
    }
    return "A" + letters;
}

}  // namespace

void DownloadGoogleSpreadsheet::SpreadSheetData::set_range(std::string_view value) {
    const auto colon = value.find(':');
    startRange = std::string(value.substr(0, colon));
    endRange = colon == std::string_view::npos ? std::string() : std::string(value.substr(colon + 1));
}

std::string DownloadGoogleSpreadsheet::DownloadSpreadsheetAsCSV(std::string_view, std::string_view,
                                                                std::string_view) {
    return {};
}

void DownloadGoogleSpreadsheet::DownloadSpreadsheetAsCSV(
    std::string_view, std::string_view, std::string_view,
    const std::function<void(std::string error, std::string data)>& onDone) {
    if (onDone) onDone("DownloadSpreadsheetAsCSV NOT SUPPORTED", {});
}

// Base 26 with digits 1 to 26 and no zero: AB is 1 * 26 + 2 = 28. Letters must be upper case, as
// 64 is the code just before 'A'; empty text gives 0.
int DownloadGoogleSpreadsheet::CalcStringValue(std::string_view letters) {
    int value = 0;
    for (char c : letters)
        value = value * 26 + (static_cast<unsigned char>(c) - 64);
    return value;
}

std::vector<std::string> DownloadGoogleSpreadsheet::BuildRangeString(std::string_view start,
                                                                     std::string_view end) {
    const std::string from = Upper(start), to = Upper(end);
    const int last = CalcStringValue(to);
    const int length = last - CalcStringValue(from);
    if (length < 1 || length > 20) engine::Log::Error("Invalid Range String {0}:{1}", from, to);
    std::vector<std::string> columns{from};
    std::string current = from;
    // For A:C this adds B, then C, which equals the end.
    do {
        current = NextColumn(current);
        columns.push_back(current);
    } while (current != to && CalcStringValue(current) < last);
    return columns;
}

}  // namespace sy
