// The path highlighter: pieces kept, destroyed and created one per frame as a shipment's path changes.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/object/world.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/world_map_path_highlighter.h"

namespace drawing_test {
namespace {

using sy::CompassDirection;
using sy::MapCoord;
using sy::WorldMapPathHighlighter;

// Lays tiles on the map, hands the highlighter paths over them and counts the pieces it keeps,
// destroys and creates. Highlighting a path only settles which pieces stay; new ones come from
// later UpdateCreation calls, and destroyed ones are gone after an engine frame. The tests
// therefore alternate the two through Frames before they count. The hooks replace the real pieces
// with empty objects and tally them in a counter shared with the tests.
class PathHighlighterTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        home = std::make_shared<sy::CityLocation>();
        home->engine::Object::name = "Mons";
    }
    /// A straight line of tiles east from (10, 10), `n` cells long, with a location cell at each end.
    std::vector<MapCoord> Line(int n, int row = 10) {
        std::vector<MapCoord> path;
        for (int c = 9; c <= 10 + n; ++c)
            path.push_back({c, row});
        // The two end cells stay without a tile. A cell that already holds one is passed over, so
        // a test may ask for the same line twice. Line(3) gives columns 9 to 13 with tiles on 10,
        // 11 and 12.
        for (std::size_t i = 1; i + 1 < path.size(); ++i)
            if (!map->GetCell(path[i])->MayHoldObjects())
                Tile(path[i], CompassDirection::EAST, CompassDirection::WEST);
        return path;
    }
    int Created() const { return created; }
    WorldMapPathHighlighter Highlighter() {
        WorldMapPathHighlighter::Hooks hooks;
        hooks.hasTile = [this](MapCoord c) { return map->GetCell(c) && map->GetCell(c)->MayHoldObjects(); };
        // Counts every creation, since CountPieces alone cannot tell a piece that was kept from
        // one destroyed and made again. The hooks capture the fixture, so the highlighter must not
        // outlive the test.
        hooks.createPiece = [this](const WorldMapPathHighlighter::ConnectionPoint&, const sy::CityLocation&) {
            ++created;
            return &engine::GameObject::Create("Piece");
        };
        return WorldMapPathHighlighter(engine::Vector3(0.0f, 0.1f, 0.0f), hooks);
    }
    // One call creates at most one piece, so n must be at least the number of pieces still
    // missing.
    void Frames(WorldMapPathHighlighter& h, int n) {
        for (int i = 0; i < n; ++i)
            h.UpdateCreation();
        eng().RunFrames(1);  // destroyed pieces go at the end of the frame
    }

    std::shared_ptr<sy::CityLocation> home;
    int created = 0;
};

TEST_F(PathHighlighterTest, HighlightingTheSamePathTwiceChangesNothing) {
    WorldMapPathHighlighter h = Highlighter();
    const std::vector<MapCoord> path = Line(6);
    h.HighlightPath(path, home);
    Frames(h, 10);
    EXPECT_EQ(h.CountPieces(), 6);
    EXPECT_EQ(h.homeLocation(), nullptr) << "the line is complete";
    h.HighlightPath(path, home);
    Frames(h, 10);
    EXPECT_EQ(h.CountPieces(), 6);
    EXPECT_EQ(Created(), 6) << "no piece made twice";
}

TEST_F(PathHighlighterTest, APathThatTurnsKeepsItsFrontAndGrowsOnePiecePerFrame) {
    WorldMapPathHighlighter h = Highlighter();
    const std::vector<MapCoord> path = Line(8);
    h.HighlightPath(path, home);
    Frames(h, 20);
    // The path runs over columns 9 to 18, and the eight cells between its ends each get a piece.
    ASSERT_EQ(h.CountPieces(), 8);
    // After five tiles the path turns north.
    std::vector<MapCoord> turned(path.begin(), path.begin() + 6);
    // The corner cell already has the straight tile from Line; this one joins the sides the turned
    // path uses.
    Tile({15, 10}, CompassDirection::WEST, CompassDirection::NORTH);
    for (int r = 11; r <= 13; ++r) {
        Tile({15, r}, CompassDirection::SOUTH, CompassDirection::NORTH);
    }
    for (int r = 10; r <= 14; ++r)
        turned.push_back({15, r});
    h.HighlightPath(turned, home);
    // Only the engine's frame runs here, without UpdateCreation, so the count shows what survived
    // before anything new is made.
    eng().RunFrames(1);
    EXPECT_EQ(h.CountPieces(), 5) << "the first five kept";
    h.UpdateCreation();
    EXPECT_EQ(h.CountPieces(), 6) << "one new piece per frame";
    Frames(h, 10);
    // Five kept, plus the corner at (15, 10) and the three cells north of it; (15, 14) is the end
    // and gets none.
    EXPECT_EQ(h.CountPieces(), 9);
    EXPECT_EQ(Created(), 8 + 4);
}

TEST_F(PathHighlighterTest, SkippedCellsAndPointsWithEqualSidesDoNotHoldTheLineUp) {
    WorldMapPathHighlighter h = Highlighter();
    std::vector<MapCoord> path = Line(4);
    // A location passed in the middle: its cell holds no tile and gets no piece.
    path.insert(path.begin() + 3, MapCoord{40, 40});
    std::vector<WorldMapPathHighlighter::ConnectionPoint> points =
        WorldMapPathHighlighter::GetAllConnectionPointsInSpline(path);
    // A point that enters and leaves by the same side.
    WorldMapPathHighlighter::ConnectionPoint same({10, 10}, {9, 10}, {9, 10});
    // Placed last, so the line can only count as complete once this point has been passed over.
    points.push_back(same);
    // This overload of HighlightPath takes no home, so it has to be set beforehand.
    ASSERT_TRUE(h.SetHomeLocation(home));
    h.HighlightPath(points);
    Frames(h, 10);
    EXPECT_EQ(h.CountPieces(), 4);
    EXPECT_EQ(h.homeLocation(), nullptr);
}

TEST_F(PathHighlighterTest, OffsetsAndClears) {
    WorldMapPathHighlighter h = Highlighter();
    h.HighlightPath(Line(3), home);
    Frames(h, 5);
    const engine::GameObject* piece = h.connectionMap().front().second.Get();
    ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(piece->transform().localPosition.y, 0.1f);
    h.SetOffset({0.0f, 0.5f, 0.0f});
    // Shifting by the difference of 0.4 a second time would leave the piece at 0.9.
    h.SetOffset({0.0f, 0.5f, 0.0f});
    EXPECT_FLOAT_EQ(piece->transform().localPosition.y, 0.5f) << "the same offset twice moves nothing";
    // The piece pointer must not be used after this call, which destroys what it points to.
    h.HighlightPath(Line(3), nullptr);
    eng().RunFrames(1);
    EXPECT_EQ(h.CountPieces(), 0) << "no home location: every piece destroyed";
    EXPECT_TRUE(h.connectionMap().empty());
}

TEST_F(PathHighlighterTest, ASplitPathKeepsOnlyItsUnchangedFront) {
    WorldMapPathHighlighter h = Highlighter();
    const std::vector<MapCoord> path = Line(6);
    h.HighlightPath(path, home);
    Frames(h, 10);
    // The front holds columns 9 to 12 and then goes north. Cells 10 and 11 keep their west and
    // east sides, but cell 12 now leaves by another side, so its piece and those after it go.
    std::vector<MapCoord> front(path.begin(), path.begin() + 4);
    front.push_back({12, 11});
    h.ClearHighlightsTillSplitInPath(WorldMapPathHighlighter::GetAllConnectionPointsInSpline(front));
    eng().RunFrames(1);
    EXPECT_EQ(h.CountPieces(), 2) << "the pieces up to the cell where the path now turns";
}

TEST(ConnectionPoint, EqualityIgnoresProgressAndTheHashMixesCellAndSides) {
    const WorldMapPathHighlighter::ConnectionPoint a({3, 4}, {2, 4}, {4, 4}, 0.25f);
    const WorldMapPathHighlighter::ConnectionPoint b({3, 4}, {2, 4}, {4, 4});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.from, CompassDirection::WEST);
    EXPECT_EQ(a.to, CompassDirection::EAST);
    // The two sides fill the low two bytes, the column starts at bit 16 and the row at bit 24.
    // Columns and rows below 64 stay within their own bytes.
    EXPECT_EQ(a.GetHashCode(), 3 + 1 * 256 + (3 << 16) + (4 << 24));
    // The whole line has two inner cells, (1, 0) and (2, 0); stopping at (2, 0) leaves one point.
    EXPECT_EQ(WorldMapPathHighlighter::GetAllConnectionPointsInSplineUpToCoord(
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {2, 0})
                  .size(),
              1u);
}

}  // namespace
}  // namespace drawing_test
