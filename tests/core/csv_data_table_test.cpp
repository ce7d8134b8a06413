/*
 * Feeds short CSV texts to a table reader and checks how rows become named tables and how cells
 * become numbers, booleans and enum values. A row whose first cell starts with the marker opens a
 * table and names its columns; the rows after it add one value to each named column until the
 * table closes. Typed getters fall back to the caller's default: silently for an empty or missing
 * cell, with a logged error for one that can't be read. The last tests cover spreadsheet column
 * letters and a download that reports itself as unsupported.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/data/csv_data_table.h"
#include "core/data/csv_data_table_spreadsheet.h"
#include "engine/log/log.h"

using namespace sy;
using engine::LogLevel;
using Strings = std::vector<std::string>;

namespace {

const char* TWO_TABLES =
    "**A,Speed,Power\n"
    "L0,1,10\n"
    "L1,2,20\n"
    ",,\n"
    "**B,Name\n"
    "x,first\n";

TEST(CSVDataTableTest, MarkerRowsOpenNamedTables) {
    const CSVDataTable csv(TWO_TABLES);
    ASSERT_EQ(csv.Data().size(), 2u);
    EXPECT_EQ(csv.Data()[0].first, "**A");
    EXPECT_EQ(csv.Data()[1].first, "**B");
    const auto* a = csv.GetTable("**A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Columns(), (Strings{"Speed", "Power"}));
    EXPECT_EQ(a->GetAll("Power"), (Strings{"10", "20"}));
    EXPECT_EQ(a->NumRows(), 2);
    EXPECT_EQ(csv.GetValueFromTable("**B", "Name", 0), "first");
}

TEST(CSVDataTableTest, ABlankLabelRowClosesATableOnlyWhenBreaking) {
    // The third row has a value but no label. When breaking, it ends the table, so L2 belongs to
    // none and is ignored; otherwise it is a row like the others.
    const char* text =
        "**A,Speed\n"
        "L0,1\n"
        ",5\n"
        "L2,3\n";
    EXPECT_EQ(CSVDataTable(text, true).GetTable("**A")->GetAll("Speed"), (Strings{"1"}));
    EXPECT_EQ(CSVDataTable(text, false).GetTable("**A")->GetAll("Speed"), (Strings{"1", "5", "3"}));
}

TEST(CSVDataTableTest, ABlankRowRightAfterTheHeaderDoesNotCloseTheTable) {
    // The table has no rows yet, so the empty line is passed over and L0 still counts.
    const CSVDataTable csv("**A,Speed\n\nL0,7\n");
    EXPECT_EQ(csv.GetTable("**A")->GetAll("Speed"), (Strings{"7"}));
}

TEST(CSVDataTableTest, RowsBeforeAnyTableAreIgnoredAndShortRowsArePadded) {
    // B is the third cell after the label, since the unnamed column keeps its place: L1 gives A =
    // 1 and B = 3, and 4 and 5 lie past the header.
    const CSVDataTable csv(
        "stray,1,2\n"
        "  **T  ,A,,B\n"
        "L0,1\n"
        "L1,1,2,3,4,5\n");
    const auto* t = csv.GetTable("**T");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Columns(), (Strings{"A", "B"}));  // a column without a name is not read
    EXPECT_EQ(t->GetAll("A"), (Strings{"1", "1"}));
    EXPECT_EQ(t->GetAll("B"), (Strings{"", "3"}));  // padded; the extra cells are lost
}

TEST(CSVDataTableTest, ADuplicateTableNameKeepsTheFirstAndLogs) {
    engine::LogCapture log;
    const CSVDataTable csv("**A,V\nL0,1\n\n**A,V\nL0,2\n");
    ASSERT_EQ(csv.Data().size(), 1u);
    // The second table's rows go with it: V holds 1, not 1 and 2.
    EXPECT_EQ(csv.GetTable("**A")->GetAll("V"), (Strings{"1"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "Duplicate DataTable '**A'"), 1);
}

TEST(CSVDataTableTest, AnotherMarkerAndAnUnknownTable) {
    engine::LogCapture log;
    const CSVDataTable csv("##Power,V\nL0,1\n**Other,V\nL0,2\n", true, "##");
    EXPECT_EQ(csv.Data().size(), 1u);
    EXPECT_EQ(csv.GetTable("**Other"), nullptr);
    EXPECT_EQ(csv.GetValueFromTable("Nope", "V", 0), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "Could not find DataTable '**Other'. Valid Tables: [##Power]"), 1);
}

class CellTest : public ::testing::Test {
  protected:
    // One table is refilled on each call, so a returned reference shows the newest cell; finish
    // with it before calling again.
    const CSVDataTable::DataTable& Cells(const std::string& cell) {
        table.Clear();
        table.AddData("C", cell);
        return table;
    }
    CSVDataTable::DataTable table;
    engine::LogCapture log;
};

TEST_F(CellTest, DecimalsInEveryAcceptedForm) {
    struct Case {
        const char* cell;
        double value;
    };
    // A percent sign divides by 100 once, even when doubled: 50 %% is 0.5. The escaped bytes stand
    // in a literal of their own because a hex escape would swallow the digits 99 after it.
    for (const Case& c : {Case{"2.5", 2.5}, Case{" -7 ", -7.0}, Case{"1,250.75", 1250.75}, Case{".5", 0.5},
                          Case{"3-", -3.0}, Case{"12.5%", 0.125}, Case{"50 %%", 0.5},
                          Case{"$1,250.00", 1250.0}, Case{"-$3.50", -3.5}, Case{"($4.00)", -4.0},
                          Case{"\xC2\xA3"
                               "99.99",
                               99.99}}) {
        // -1 is none of the expected values, so a fallback to the default can't pass.
        EXPECT_DOUBLE_EQ(Cells(c.cell).GetDecimal("C", 0, -1.0), c.value) << c.cell;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CellTest, ABadNumberGivesTheDefaultAndIsLogged) {
    // A comma is accepted as a separator of three-digit groups, so 1,5 and 12,34.5 fail.
    for (const char* cell : {"abc", "1,5", "12,34.5", "1e5", "--1", "$", "(-5)"}) {
        log.Clear();
        EXPECT_EQ(Cells(cell).GetFloat("C", 0, 9.0f), 9.0f) << cell;
        EXPECT_EQ(log.Count(LogLevel::Error, "is not a number"), 1) << cell;
    }
}

TEST_F(CellTest, MissingOrEmptyCellsGiveTheDefaultSilently) {
    // Row 0 is empty, row 1 lies past the end; differing defaults tie each answer to its own call.
    const auto& t = Cells("");
    EXPECT_EQ(t.GetInt("C", 0, 4), 4);
    EXPECT_EQ(t.GetInt("C", 1, 5), 5);
    EXPECT_EQ(t.GetInt("C", -1, 6), 6);
    EXPECT_EQ(t.GetInt("Missing", 0, 7), 7);
    EXPECT_EQ(t.Get("Missing", 0, "d"), "d");
    EXPECT_EQ(t.GetBool("C", 0, true), true);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CellTest, IntegersDropTheFractionTowardsZero) {
    EXPECT_EQ(Cells("2.9").GetInt("C", 0, 0), 2);
    EXPECT_EQ(Cells("-2.9").GetInt("C", 0, 0), -2);
    EXPECT_EQ(Cells("5000000000").GetInt("C", 0, 3), 3);  // too large: default, logged
    EXPECT_EQ(log.Count(LogLevel::Error, "integer range"), 1);
}

TEST_F(CellTest, AFloatBeyondTheFloatRangeGivesTheDefault) {
    const std::string huge = "1" + std::string(60, '0');  // 1e60: a double, no float
    EXPECT_EQ(Cells(huge).GetFloat("C", 0, 3.0f), 3.0f);
    EXPECT_EQ(Cells("-" + huge).GetFloat("C", 0, 4.0f), 4.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "float range"), 2);
    EXPECT_DOUBLE_EQ(Cells(huge).GetDecimal("C", 0, 0.0), 1e60);
}

TEST_F(CellTest, Booleans) {
    EXPECT_TRUE(Cells(" TRUE ").GetBool("C", 0, false));
    EXPECT_FALSE(Cells("False").GetBool("C", 0, true));
    // The default equals the answer here, so it is the log that shows the text was refused.
    EXPECT_TRUE(Cells("yes").GetBool("C", 0, true));
    EXPECT_EQ(log.Count(LogLevel::Error, "is not true or false"), 1);
}

enum class Mode { Menu, Game, Pause };

TEST_F(CellTest, EnumsMatchMemberNamesWithoutLetterCase) {
    const std::initializer_list<std::pair<std::string_view, Mode>> modes = {
        {"Menu", Mode::Menu}, {"Game", Mode::Game}, {"Pause", Mode::Pause}};
    EXPECT_EQ(Cells("game").GetEnum("C", 0, Mode::Menu, modes), Mode::Game);
    EXPECT_EQ(Cells("Quit").GetEnum("C", 0, Mode::Pause, modes), Mode::Pause);
    EXPECT_EQ(Cells("").GetEnum("C", 0, Mode::Pause, modes), Mode::Pause);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(CSVDataTableTest, WholeColumnsAsNumbers) {
    CSVDataTable::DataTable t;
    t.AddData("A", "1.5");
    t.AddData("A", "x");
    t.AddData("B", "1");
    t.AddData("B", "2");
    t.AddData("B", "3");
    engine::LogCapture log;
    // A has two cells and B three, so A is read over three rows: 1.5, then 0 for the unreadable x
    // and 0 for the missing cell.
    EXPECT_EQ(t.GetAllAsDecimal("A"), (std::vector<double>{1.5, 0.0, 0.0}));
    EXPECT_EQ(t.GetAllAsInt("B"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t.GetAllAsInt("Z"), std::nullopt);
    EXPECT_EQ(t.GetAll("Z"), std::nullopt);
}

TEST(CSVDataTableTest, TextForms) {
    const CSVDataTable csv("**A,V,W\nL0,1,2\n");
    EXPECT_EQ(csv.ToString(), "**A\n\tV\n\t\t1 / \n\tW\n\t\t2 / \n");
}

TEST(SpreadsheetTest, ColumnLetters) {
    EXPECT_EQ(DownloadGoogleSpreadsheet::CalcStringValue("A"), 1);
    // Letters count from 1 with no zero: AZ is 1 * 26 + 26 = 52.
    EXPECT_EQ(DownloadGoogleSpreadsheet::CalcStringValue("AZ"), 52);
    engine::LogCapture log;
    EXPECT_EQ(DownloadGoogleSpreadsheet::BuildRangeString("y", "ab"), (Strings{"Y", "Z", "AA", "AB"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(DownloadGoogleSpreadsheet::BuildRangeString("B", "B"), (Strings{"B", "C"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid Range String B:B"), 1);
    // ZY is 26 * 26 + 25 = 701, and after ZZ at 702 the count goes on with three letters at 703.
    EXPECT_EQ(DownloadGoogleSpreadsheet::BuildRangeString("ZY", "AAB"), (Strings{"ZY", "ZZ", "AAA", "AAB"}));
}

TEST(SpreadsheetTest, RangeTextAndNoDownload) {
    DownloadGoogleSpreadsheet::SpreadSheetData d;
    d.set_range("B:K");
    EXPECT_EQ(d.startRange, "B");
    EXPECT_EQ(d.endRange, "K");
    EXPECT_EQ(d.range(), "B:K");
    EXPECT_TRUE(d.breakOnEmptyRow);
    EXPECT_EQ(DownloadGoogleSpreadsheet::DownloadSpreadsheetAsCSV("k", "0", "A:B"), "");
    std::string error;
    DownloadGoogleSpreadsheet::DownloadSpreadsheetAsCSV("k", "0", "A:B",
                                                        [&](std::string e, std::string) { error = e; });
    EXPECT_EQ(error, "DownloadSpreadsheetAsCSV NOT SUPPORTED");
}

}  // namespace
