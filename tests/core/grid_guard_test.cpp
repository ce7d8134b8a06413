/*
 * Checks two small containers: a value that reports whether setting it changed anything, and a
 * grid kept as one flat row-major array. The grid tests share a 3 by 2 sample whose cells hold
 * their own flat index, so an expected value also names the cell that was read.
 */
#include <gtest/gtest.h>

#include "core/containers/grid_storage.h"
#include "core/containers/guard_value.h"
#include "engine/log/log.h"

using sy::GridStorage;

TEST(GuardValue, ReportsRealChanges) {
    sy::GuardValue<int> g(0);
    EXPECT_FALSE(g.Set(0));
    EXPECT_TRUE(g.Set(3));
    EXPECT_EQ(g.value(), 3);
    EXPECT_FALSE(g.Set(3));
    EXPECT_TRUE(g.Set(1));
}

// Only a strictly greater value is taken; the refused 4 leaves the 5 in place.
TEST(GuardValue, IncrementingOnlyGrows) {
    sy::IncrementingGuardValue<int> g(5);
    EXPECT_FALSE(g.Set(4));
    EXPECT_FALSE(g.Set(5));
    EXPECT_EQ(g.value(), 5);
    EXPECT_TRUE(g.Set(6));
}

namespace {
// 3 columns, 2 rows; each cell holds its flat position.
GridStorage<int> Grid32() {
    GridStorage<int> g(3, 2);
    for (int i = 0; i < 6; ++i)
        g.rawData()[static_cast<std::size_t>(i)] = i;
    return g;
}
}  // namespace

TEST(GridStorage, RowMajorCells) {
    GridStorage<int> g = Grid32();
    EXPECT_EQ(g.Count(), 6);
    EXPECT_EQ(g.Get(2, 1), 5);
    EXPECT_EQ(std::vector<int>(g.begin(), g.end()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(g.Contains(3, 0));
    EXPECT_EQ(g.Get(3, 0), 3);  // the next row's first cell
    // Get checks the flat position, not the column: (0, 2) gives 0 + 2 * 3 = 6, past the last
    // index 5.
    EXPECT_THROW(g.Get(0, 2), std::out_of_range);
}

TEST(GridStorage, SafeClampedWrapped) {
    const GridStorage<int> g = Grid32();
    EXPECT_EQ(g.SafeGet(-1, 0), 0);
    // Clamping turns (5, -3) into (2, 0). Wrapping below turns (-1, -1) into (2, 1) and (4, 2)
    // into (1, 0).
    EXPECT_EQ(g.GetClamped(5, -3), 2);
    EXPECT_EQ(g.GetWrapped(-1, -1), 5);
    EXPECT_EQ(g.GetWrapped(4, 2), 1);
    EXPECT_EQ(g.Row(1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(g.Col(0), (std::vector<int>{0, 3}));
    const GridStorage<int> empty(0, 4);
    // With no columns there is no cell to clamp or wrap to, so both throw.
    EXPECT_THROW(empty.GetWrapped(0, 0), std::out_of_range);
    EXPECT_THROW(empty.GetClamped(0, 0), std::out_of_range);
    EXPECT_THROW(GridStorage<int>(-2, 3), std::invalid_argument);
}

TEST(GridStorage, GetAllIsACopy) {
    GridStorage<int> g = Grid32();
    auto all = g.GetAll();
    all[0] = 99;
    EXPECT_EQ(g.Get(0, 0), 0);
    g.rawData()[0] = 42;
    EXPECT_EQ(g.Get(0, 0), 42);
}

TEST(GridStorage, StoredForm) {
    const GridStorage<int> g = Grid32();
    const nlohmann::json j = g;
    EXPECT_EQ(j.dump(), R"({"data":[0,1,2,3,4,5],"numCols":3,"numRows":2})");
    EXPECT_EQ(j.get<GridStorage<int>>().Get(1, 1), 4);
    engine::LogCapture capture;
    // Two cells cannot fill a 3 by 2 grid: the size is kept, the stored cells are dropped for
    // zeros, and one error is logged.
    const auto bad =
        nlohmann::json::parse(R"({"data":[1,2],"numCols":3,"numRows":2})").get<GridStorage<int>>();
    EXPECT_EQ(bad.Count(), 6);
    EXPECT_EQ(bad.Get(0, 0), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "stored with 2 cells"), 1);
}
