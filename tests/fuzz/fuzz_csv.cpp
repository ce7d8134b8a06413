// Tuning tables exported from spreadsheets, read through every getter.
#include "core/data/csv_data_table.h"
#include "core/utils/string_utils.h"
#include "fuzz_support.h"

// Parses the input as a set of named tables, then asks for each table, column and row in turn. No
// value is compared; the run only has to end without a crash.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    (void)sy::StringUtils::ParseCSV(text);
    (void)sy::CSVDataTable::ParseDecimal(text);
    const sy::CSVDataTable tables(text);
    for (const auto& [name, table] : tables.Data()) {
        (void)tables.GetTable(name);
        (void)table.ToString();
        for (const std::string& column : table.Columns()) {
            (void)table.GetAllAsDecimal(column);
            (void)table.GetAllAsInt(column);
            // Goes one row past each end, so a table of 3 rows is asked for rows -1 to 3 and the
            // getters meet indexes outside the table too.
            for (int row = -1; row <= table.NumRows(); ++row) {
                (void)table.GetFloat(column, row, 0.0f);
                (void)table.GetBool(column, row, false);
                (void)tables.GetValueFromTable(name, column, row);
            }
        }
    }
    (void)tables.ToString();
    return 0;
}
