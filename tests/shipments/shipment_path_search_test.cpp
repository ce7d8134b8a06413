// The cell search a shipment train follows: the weakest tile decides before the time does, no path runs
// through a third location, and the seconds count every cell after the start, the destination's hub too.
#include <functional>

#include "shipment_fixture.h"
#include "shipments/shipment_pathing_helper.h"

namespace shipment_test {
namespace {

using Dir = CompassDirection;

struct PathCase {
    const char* name;
    std::function<void(ShipmentTest&)> layout;
    MapCoord from;
    Dir entry;
    bool found;
    float seconds;
    int cells;  // path length, both ends included
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class PathChoice : public ShipmentTest, public ::testing::WithParamInterface<PathCase> {
  public:
    // The fixture's helpers, for the layouts of the table.
    using ShipmentTest::City;
    using ShipmentTest::Row;
    using ShipmentTest::Tile;
};

/// A detour of seven tiles over the top row: north out of (0,2), along row 4, south into (4,2).
void Detour(ShipmentTest& t, TileValue value) {
    auto& f = static_cast<PathChoice&>(t);
    f.Tile({0, 3}, "SN", value);
    f.Tile({0, 4}, "SE", value);
    f.Row({1, 4}, 3, value);
    f.Tile({4, 4}, "WS", value);
    f.Tile({4, 3}, "NS", value);
}

TEST_P(PathChoice, PicksByWeakestTileThenSeconds) {
    const PathCase& c = GetParam();
    MakeMap(9, 5);
    City("Start", {0, 2}, true);
    City("End", {4, 2});
    c.layout(*this);
    ShipmentPathingHelper search(map, c.from, c.entry, {4, 2});
    ShipmentPathingHelper::PathInfo result;
    search.CalculatePath(result);
    ASSERT_EQ(result.path().has_value(), c.found);
    if (c.found) {
        EXPECT_NEAR(result.totalSeconds, c.seconds, 1e-3);
        EXPECT_EQ(static_cast<int>(result.path()->size()), c.cells);
        EXPECT_EQ(result.path()->front(), c.from);
        EXPECT_EQ(result.path()->back(), (MapCoord{4, 2}));
    } else {
        EXPECT_GT(result.totalSeconds, 2.9e10f);
        EXPECT_FALSE(result.steps().has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathChoice,
    ::testing::Values(
        // 3 wood (42 s) against 7 iron (75.39 s): the iron line wins, its weakest tile being stronger.
        PathCase{"IronBeatsShorterWood",
                 [](ShipmentTest& t) {
                     static_cast<PathChoice&>(t).Row({1, 2}, 3, TileValue::Wood);
                     Detour(t, TileValue::Iron);
                 },
                 {0, 2},
                 Dir::NORTH,
                 true,
                 7 * 10.77f + 20.0f,
                 9},
        // Both iron: the faster one.
        PathCase{"FasterOfEqualTiers",
                 [](ShipmentTest& t) {
                     static_cast<PathChoice&>(t).Row({1, 2}, 3, TileValue::Iron);
                     Detour(t, TileValue::Iron);
                 },
                 {0, 2},
                 Dir::NORTH,
                 true,
                 3 * 10.77f + 20.0f,
                 5},
        // A platinum detour beats an alloy straight line.
        PathCase{"PlatinumDetourBeatsAlloy",
                 [](ShipmentTest& t) {
                     static_cast<PathChoice&>(t).Row({1, 2}, 3, TileValue::Alloy);
                     Detour(t, TileValue::Platinum);
                 },
                 {0, 2},
                 Dir::NORTH,
                 true,
                 7 * 7.0f + 20.0f,
                 9},
        // The start cell's own tile is not charged; the destination adds its 20 s.
        PathCase{"StartTileFree",
                 [](ShipmentTest& t) {
                     static_cast<PathChoice&>(t).Row({1, 2}, 3);
                 },
                 {1, 2},
                 Dir::WEST,
                 true,
                 2 * 14.0f + 20.0f,
                 4},
        // Entered from the wrong side, the start tile leads nowhere.
        PathCase{"StartTileEnteredFromTheSide",
                 [](ShipmentTest& t) {
                     static_cast<PathChoice&>(t).Row({1, 2}, 3);
                 },
                 {1, 2},
                 Dir::NORTH,
                 false,
                 0.0f,
                 0},
        PathCase{"AlreadyThere", [](ShipmentTest&) {}, {4, 2}, Dir::NORTH, true, 0.0f, 1},
        PathCase{"NoTrack", [](ShipmentTest&) {}, {0, 2}, Dir::NORTH, false, 0.0f, 0},
        // A third city on the line blocks it: shipments never pass through another location.
        PathCase{"NotThroughAnotherCity",
                 [](ShipmentTest& t) {
                     auto& f = static_cast<PathChoice&>(t);
                     f.Tile({1, 2}, "WE");
                     f.City("Between", {2, 2});
                     f.Tile({3, 2}, "WE");
                 },
                 {0, 2},
                 Dir::NORTH,
                 false,
                 0.0f,
                 0}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(ShipmentTest, ASearchObjectIsReusedForANewEnd) {
    MakeMap(9, 5);
    City("Start", {0, 2}, true);
    City("End", {4, 2});
    Row({1, 2}, 3);
    ShipmentPathingHelper search(map, {0, 2}, Dir::NORTH, {4, 2});
    ShipmentPathingHelper::PathInfo result;
    search.CalculatePath(result);
    ASSERT_TRUE(result.path());
    search.Reset({4, 2}, Dir::NORTH, {0, 2});
    search.CalculatePath(result);
    ASSERT_TRUE(result.path());
    EXPECT_EQ(result.path()->back(), (MapCoord{0, 2}));
    EXPECT_NEAR(result.totalSeconds, 3 * 14.0f + 20.0f, 1e-3);
}

}  // namespace
}  // namespace shipment_test
