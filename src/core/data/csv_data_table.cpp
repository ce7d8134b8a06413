/*
 * Turns CSV text into named tables of string cells, and converts a cell to a number or boolean
 * only when a reader asks for it. Loading walks the parsed rows once: a row whose first cell
 * starts with the marker opens a table and supplies its column names, and the rows below feed that
 * table. Numeric reads go from the cell lookup through ParseDecimal to a range check; text that
 * fails to convert is logged and the caller's default is used. Tables and columns are kept as name
 * and value pairs in load order, so a lookup is a linear scan.
 */
#include "core/data/csv_data_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/utils/string_utils.h"

namespace sy {
namespace {

// Plain comparisons accept any char value, whereas std::isspace is undefined for the negative
// chars that UTF-8 bytes can become.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with optional thousands groups ("1,250") and an optional fraction (".5"); no exponent.
std::optional<double> ParseDigits(std::string_view s) {
    // Collects the number without its separators: "1,250" becomes "1250" for from_chars, which
    // knows no thousands groups.
    std::string plain;
    std::size_t i = 0;
    // intDigits counts every digit before the point, groupDigits those since the last comma.
    // "12,50" fails because its last group has two digits, "1250,000" because four digits precede
    // the first comma.
    std::size_t intDigits = 0, groupDigits = 0;
    bool grouped = false;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            // A separator needs one to three digits before the first group and exactly three in each group.
            if (intDigits == 0 || (grouped ? groupDigits != 3 : intDigits > 3)) return std::nullopt;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        plain += s[i];
        ++intDigits;
        ++groupDigits;
    }
    // The loop checks a group only when the next comma arrives, so the last group is checked here.
    if (grouped && groupDigits != 3) return std::nullopt;
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        plain += '.';
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++fracDigits)
            plain += s[i];
    }
    // Leftover characters reject the whole text, and at least one digit is needed on either side
    // of the point: "5." and ".5" pass, "." does not.
    if (i != s.size() || intDigits + fracDigits == 0) return std::nullopt;
    if (intDigits == 0) plain.insert(plain.begin(), '0');
    double v = 0.0;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v, std::chars_format::fixed);
    // A digit string too large for a double comes back as an error code and is treated as no
    // number.
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Changes the view only on a match. An empty symbol never matches, so a caller without a currency
// takes nothing off.
bool TakePrefix(std::string_view& s, std::string_view p) {
    if (p.empty() || s.substr(0, p.size()) != p) return false;
    s.remove_prefix(p.size());
    s = Trim(s);
    return true;
}

bool TakeSuffix(std::string_view& s, std::string_view p) {
    if (p.empty() || s.size() < p.size() || s.substr(s.size() - p.size()) != p) return false;
    s.remove_suffix(p.size());
    s = Trim(s);
    return true;
}

constexpr std::string_view AU_CURRENCY = "$";
constexpr std::string_view GB_CURRENCY = "\xC2\xA3";  // the pound sign in UTF-8

std::string PrintList(const std::vector<std::string>& items) {
    return "[" + fmt::format("{}", fmt::join(items, ", ")) + "]";
}

}  // namespace

// --- numbers ---

std::optional<double> CSVDataTable::ParseNumber(std::string_view text, std::string_view currencySymbol) {
    std::string_view s = Trim(text);
    // Accounting style: with a currency given, "($5)" and "(5)" both mean -5. Without one, the
    // parentheses stay and the digits fail to parse.
    const bool parenthesised =
        !currencySymbol.empty() && s.size() >= 2 && s.front() == '(' && s.back() == ')';
    if (parenthesised) s = Trim(s.substr(1, s.size() - 2));
    bool negative = parenthesised, signed_ = false, symbol = false;
    // One sign and one currency symbol, each before or after the digits ("-$5", "$-5", "5-", "5$").
    auto takeSign = [&](char c, bool front) {
        // Parentheses already carry the sign, so "(-5)" is refused, as is a second sign in "-5-":
        // the character stays in place and ParseDigits rejects it.
        if (signed_ || parenthesised || (c != '-' && c != '+')) return false;
        signed_ = true;
        negative = c == '-';
        s = Trim(front ? s.substr(1) : s.substr(0, s.size() - 1));
        return true;
    };
    // Two rounds let the sign and the symbol come in either order. For "$-5" the first round takes
    // "$", the second "-", leaving "5". Once symbol is true, no further symbol is tried, here or
    // at the back.
    for (int k = 0; k < 2 && !s.empty(); ++k) {
        if (!takeSign(s.front(), true) && !(!symbol && (symbol = TakePrefix(s, currencySymbol)))) break;
    }
    for (int k = 0; k < 2 && !s.empty(); ++k) {
        if (!takeSign(s.back(), false) && !(!symbol && (symbol = TakeSuffix(s, currencySymbol)))) break;
    }
    std::optional<double> v = ParseDigits(s);
    if (v && negative) *v = -*v;
    return v;
}

// Tries the plain form first, then percent, then each currency in a pass of its own, so two
// different currency symbols cannot be combined in one cell. "12.5%" gives 0.125.
std::optional<double> CSVDataTable::ParseDecimal(std::string_view text) {
    if (auto v = ParseNumber(text)) return v;
    std::string_view s = Trim(text);
    if (!s.empty() && s.back() == '%') {
        while (!s.empty() && s.back() == '%')
            s.remove_suffix(1);
        if (auto v = ParseNumber(s)) return *v / 100.0;
    }
    if (auto v = ParseNumber(text, AU_CURRENCY)) return v;
    return ParseNumber(text, GB_CURRENCY);
}

// --- DataTable ---

const std::vector<std::string>* CSVDataTable::DataTable::Find(std::string_view column) const {
    // Names are compared exactly, including case and surrounding spaces.
    for (const auto& [name, cells] : dataDict) {
        if (name == column) return &cells;
    }
    return nullptr;
}

std::optional<std::string> CSVDataTable::DataTable::Get(std::string_view column, int row,
                                                        std::optional<std::string> defaultValue) const {
    const auto* cells = Find(column);
    // The sign of row is tested before the cast, since a negative row would turn into a huge
    // unsigned index.
    if (!cells || row < 0 || static_cast<std::size_t>(row) >= cells->size()) return defaultValue;
    return (*cells)[static_cast<std::size_t>(row)];
}

void CSVDataTable::DataTable::ReportBadCell(std::string_view column, int row, std::string_view cell,
                                            std::string_view what) {
    engine::Log::Error("CSV cell '{0}' of column '{1}' at level {2} is not {3}; using the default", cell,
                       column, row, what);
}

bool CSVDataTable::DataTable::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing sizes first keeps std::equal from reading past the end of b. The unsigned char
    // casts are needed because std::tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool CSVDataTable::DataTable::GetBool(std::string_view column, int row, bool defaultValue) const {
    const std::optional<std::string> cell = Get(column, row);
    // An empty cell counts as not filled in and gives the default without a log entry; a cell of
    // spaces only is reported below.
    if (!cell || cell->empty()) return defaultValue;
    const std::string_view t = Trim(*cell);
    if (EqualsIgnoreCase(t, "true")) return true;
    if (EqualsIgnoreCase(t, "false")) return false;
    ReportBadCell(column, row, *cell, "true or false");
    return defaultValue;
}

// Returns nullopt both for an absent or empty cell, silently, and for unreadable text, which is
// logged. Callers therefore need not report the failure again.
std::optional<double> CSVDataTable::DataTable::TryGetDecimal(std::string_view column, int row) const {
    const std::optional<std::string> cell = Get(column, row);
    if (!cell || cell->empty()) return std::nullopt;
    std::optional<double> v = ParseDecimal(*cell);
    if (!v) ReportBadCell(column, row, *cell, "a number");
    return v;
}

double CSVDataTable::DataTable::GetDecimal(std::string_view column, int row, double defaultValue) const {
    return TryGetDecimal(column, row).value_or(defaultValue);
}

int CSVDataTable::DataTable::GetInt(std::string_view column, int row, int defaultValue) const {
    const std::optional<double> v = TryGetDecimal(column, row);
    if (!v) return defaultValue;
    // Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. The range is checked while
    // the value is still a double, because converting an out-of-range double to int is undefined.
    const double whole = std::trunc(*v);
    if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int>::max())) {
        ReportBadCell(column, row, Get(column, row).value_or(""), "a number in the integer range");
        return defaultValue;
    }
    return static_cast<int>(whole);
}

float CSVDataTable::DataTable::GetFloat(std::string_view column, int row, float defaultValue) const {
    const std::optional<double> v = TryGetDecimal(column, row);
    if (!v) return defaultValue;
    // A double beyond the float range has no float value (its conversion is undefined).
    if (std::abs(*v) > static_cast<double>(std::numeric_limits<float>::max())) {
        ReportBadCell(column, row, Get(column, row).value_or(""), "a number in the float range");
        return defaultValue;
    }
    return static_cast<float>(*v);
}

std::optional<std::vector<std::string>> CSVDataTable::DataTable::GetAll(std::string_view column) const {
    const auto* cells = Find(column);
    if (!cells) return std::nullopt;
    return *cells;
}

std::optional<std::vector<double>> CSVDataTable::DataTable::GetAllAsDecimal(std::string_view column) const {
    // An unknown column gives nullopt, while a known column in a table without rows gives an empty
    // list.
    if (!HasColumn(column)) return std::nullopt;
    std::vector<double> out;
    // Runs to the table's row count, not the column's own length, so index i is always row i;
    // absent, empty or unreadable cells become 0.
    for (int row = 0; row < NumRows(); ++row)
        out.push_back(GetDecimal(column, row, 0.0));
    return out;
}

std::optional<std::vector<int>> CSVDataTable::DataTable::GetAllAsInt(std::string_view column) const {
    if (!HasColumn(column)) return std::nullopt;
    std::vector<int> out;
    for (int row = 0; row < NumRows(); ++row)
        out.push_back(GetInt(column, row, 0));
    return out;
}

// The longest column decides, so a row index below this count may still lie past the end of a
// shorter column.
int CSVDataTable::DataTable::NumRows() const {
    std::size_t n = 0;
    for (const auto& [name, cells] : dataDict)
        n = std::max(n, cells.size());
    return static_cast<int>(n);
}

std::vector<std::string> CSVDataTable::DataTable::Columns() const {
    std::vector<std::string> names;
    for (const auto& [name, cells] : dataDict)
        names.push_back(name);
    return names;
}

// Appends below the column's last cell and creates the column on first use, so columns keep the
// order in which they first received data.
void CSVDataTable::DataTable::AddData(std::string_view column, std::string cell) {
    for (auto& [name, cells] : dataDict) {
        if (name == column) {
            cells.push_back(std::move(cell));
            return;
        }
    }
    dataDict.emplace_back(std::string(column), std::vector<std::string>{std::move(cell)});
}

std::string CSVDataTable::DataTable::ToString() const {
    std::string out;
    for (const auto& [name, cells] : dataDict) {
        out += "\t" + name + "\n\t\t";
        for (const std::string& cell : cells)
            out += cell + " / ";
        out += "\n";
    }
    return out;
}

// --- CSVDataTable ---

CSVDataTable::CSVDataTable(std::string_view csv, bool breakOnEmptyRow, std::string_view marker) {
    // An empty marker would match every row and make each one a table header, so it is replaced
    // here; LoadCSVDataTable itself does no such check.
    LoadCSVDataTable(csv, breakOnEmptyRow, marker.empty() ? DEFAULT_MARKER : marker);
}

// Adds to the tables already held. The state is the open table (null while rows are being
// skipped), its header row, and whether it has received data yet.
void CSVDataTable::LoadCSVDataTable(std::string_view csv, bool breakOnEmptyRow, std::string_view marker) {
    DataTable* table = nullptr;
    std::vector<std::string> header;
    bool hasData = false;
    for (const std::vector<std::string>& row : StringUtils::ParseCSV(csv)) {
        // In this mode a blank first cell makes the row count as empty, even if later cells are
        // filled. Such rows are skipped directly under a header, but after data they close the
        // table, and rows are ignored until the next marker.
        if (breakOnEmptyRow && (row.empty() || Trim(row.front()).empty())) {
            if (hasData) {
                table = nullptr;
                hasData = false;
            }
            continue;
        }
        if (row.empty()) continue;
        const std::string_view first = Trim(row.front());
        if (first.substr(0, marker.size()) == marker) {
            // The name is the whole trimmed first cell with the marker included, so GetTable must
            // be given the marker too.
            const std::string name(first);
            hasData = false;
            header = row;
            const bool duplicate = std::any_of(dataDict.begin(), dataDict.end(),
                                               [&](const auto& entry) { return entry.first == name; });
            if (duplicate) {
                // The first table of a name is the one the readers get; the later one's rows are dropped.
                engine::Log::Error("Duplicate DataTable '{0}' in CSV text; keeping the first", name);
                table = nullptr;
                continue;
            }
            dataDict.emplace_back(name, DataTable());
            // The pointer refers to an element inside dataDict and is set anew after each
            // insertion, so none from before the insertion is used.
            table = &dataDict.back().second;
            continue;
        }
        if (!table) continue;
        // Cell 0 holds the table name in the header and is not stored for data rows. Columns with
        // an empty heading are left out.
        for (std::size_t i = 1; i < header.size(); ++i) {
            if (header[i].empty()) continue;
            if (i < row.size()) {
                table->AddData(header[i], row[i]);
                hasData = true;
            } else {
                // A short row is padded with empty cells so that later rows keep the same index in
                // every column. With headings for cells 1 to 3 and a row of two cells, columns 2
                // and 3 each get an empty string.
                table->AddData(header[i], std::string());
            }
        }
    }
}

// Returns null for an unknown name after logging the names that exist, so callers must check the
// pointer.
const CSVDataTable::DataTable* CSVDataTable::GetTable(std::string_view name) const {
    for (const auto& [tableName, table] : dataDict) {
        if (tableName == name) return &table;
    }
    std::vector<std::string> names;
    for (const auto& [tableName, table] : dataDict)
        names.push_back(tableName);
    engine::Log::Error("Could not find DataTable '{0}'. Valid Tables: {1}", name, PrintList(names));
    return nullptr;
}

std::optional<std::string> CSVDataTable::GetValueFromTable(std::string_view table, std::string_view column,
                                                           int row) const {
    const DataTable* t = GetTable(table);
    return t ? t->Get(column, row) : std::nullopt;
}

std::string CSVDataTable::ToString() const {
    std::string out;
    for (const auto& [name, table] : dataDict)
        out += name + "\n" + table.ToString();
    return out;
}

}  // namespace sy
