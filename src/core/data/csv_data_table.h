#pragma once
// CSVDataTable: tuning tables exported from spreadsheets as CSV text. One text holds several tables; a row
// whose first cell starts with the marker ("**" unless another is given) opens a table named by that cell
// ("**Engine Power") and names its columns. The first cell of every other row is the row's label and is
// not stored; the cells under each named column are, in row order (the row index is called the level).
//
// Numbers are read culture-invariantly (point decimals, comma thousands in groups of three), then as a
// percentage ("12.5%" is 0.125), then in the currency styles of Australia ("$1,250.00") and Britain
// ("£1,250.00"). A cell that is present but cannot be read gives the getter's default and is logged.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace sy {

class CSVDataTable {
  public:
    static constexpr std::string_view DEFAULT_MARKER = "**";

    class DataTable {
      public:
        /// The cell text; `defaultValue` when the column is unknown, the row negative or past the column.
        std::optional<std::string> Get(std::string_view column, int row,
                                       std::optional<std::string> defaultValue = std::nullopt) const;
        /// "true" or "false" in any letter case, spaces around allowed.
        bool GetBool(std::string_view column, int row, bool defaultValue) const;
        double GetDecimal(std::string_view column, int row, double defaultValue) const;
        /// The number with its fraction dropped (towards zero).
        int GetInt(std::string_view column, int row, int defaultValue) const;
        float GetFloat(std::string_view column, int row, float defaultValue) const;
        /// The member whose name equals the cell, letter case ignored, tried in the order given.
        template <typename E, typename Members>
        E GetEnum(std::string_view column, int row, E defaultValue, const Members& members) const {
            const std::string cell = Get(column, row, std::string()).value_or(std::string());
            for (const auto& [name, value] : members) {
                if (EqualsIgnoreCase(cell, name)) return value;
            }
            if (!cell.empty()) ReportBadCell(column, row, cell, "a member name");
            return defaultValue;
        }
        template <typename E>
        E GetEnum(std::string_view column, int row, E defaultValue,
                  std::initializer_list<std::pair<std::string_view, E>> members) const {
            return GetEnum<E, std::initializer_list<std::pair<std::string_view, E>>>(column, row,
                                                                                     defaultValue, members);
        }

        /// The column's cells; none for an unknown column.
        std::optional<std::vector<std::string>> GetAll(std::string_view column) const;
        /// One number per row up to NumRows (0 where a cell is missing or unreadable); none for an unknown
        /// column.
        std::optional<std::vector<double>> GetAllAsDecimal(std::string_view column) const;
        std::optional<std::vector<int>> GetAllAsInt(std::string_view column) const;

        /// The largest number of cells in any column.
        int NumRows() const;
        std::vector<std::string> Columns() const;
        bool HasColumn(std::string_view column) const { return Find(column) != nullptr; }
        void Clear() { dataDict.clear(); }
        void AddData(std::string_view column, std::string cell);
        std::string ToString() const;

      private:
        const std::vector<std::string>* Find(std::string_view column) const;
        /// The cell as a number; none when it is missing or empty (silently) or unreadable (logged).
        std::optional<double> TryGetDecimal(std::string_view column, int row) const;
        static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
        static void ReportBadCell(std::string_view column, int row, std::string_view cell,
                                  std::string_view what);

        std::vector<std::pair<std::string, std::vector<std::string>>> dataDict;  // columns in first-use order
    };

    /// Parses `csv`; `marker` opens a table ("**" when empty).
    explicit CSVDataTable(std::string_view csv, bool breakOnEmptyRow = true, std::string_view marker = {});

    /// The table, or nullptr after logging the names of the tables there are.
    const DataTable* GetTable(std::string_view name) const;
    std::optional<std::string> GetValueFromTable(std::string_view table, std::string_view column,
                                                 int row) const;
    /// The tables in the order they appear in the text.
    const std::vector<std::pair<std::string, DataTable>>& Data() const { return dataDict; }
    std::string ToString() const;

    /// A number in the invariant style; a non-empty `currencySymbol` also allows that symbol and
    /// parentheses around a negative amount.
    static std::optional<double> ParseNumber(std::string_view text, std::string_view currencySymbol = {});
    /// The four attempts of the getters: invariant, percentage, Australian and British currency.
    static std::optional<double> ParseDecimal(std::string_view text);

  private:
    void LoadCSVDataTable(std::string_view csv, bool breakOnEmptyRow, std::string_view marker);

    std::vector<std::pair<std::string, DataTable>> dataDict;
};

}  // namespace sy
