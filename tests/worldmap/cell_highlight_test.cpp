// Cell highlights: one per owner, the moved event only between two cells, the 5 x 5 patch coloured by
// buildability and distance, and the outline shown only over a buildable centre.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "support/engine_fixture.h"
#include "worldmap/highlights/hex_cell_highlight.h"
#include "worldmap/highlights/hex_cell_highlights.h"

namespace {

using namespace sy;

class CellHighlightTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = &engine::GameObject::Create("HexCellHighlights").AddComponent<HexCellHighlights>();
        for (int i = 0; i < 3; ++i) {
            good.push_back(Named("good" + std::to_string(i)));
            bad.push_back(Named("bad" + std::to_string(i)));
        }
        manager->makeHighlight = [this]() -> HexCellHighlight& {
            engine::GameObject& go = engine::GameObject::Create("Highlight");
            auto& h = go.AddComponent<HexCellHighlight>();
            h.gridRenderer =
                &engine::GameObject::Create("Grid", &go.transform()).AddComponent<engine::MeshRenderer>();
            for (int c = 0; c < HexCellHighlight::PATCH; ++c)
                for (int r = 0; r < HexCellHighlight::PATCH; ++r)
                    h.cellRenderer[c][r] = &engine::GameObject::Create("Cell", &go.transform())
                                                .AddComponent<engine::MeshRenderer>();
            h.goodForDistance = good;
            h.badForDistance = bad;
            return h;
        };
        owner = &engine::GameObject::Create("Tile");
    }
    static std::shared_ptr<engine::Material> Named(const std::string& name) {
        auto m = std::make_shared<engine::Material>();
        m->name = name;
        return m;
    }
    std::string MaterialAt(HexCellHighlight& h, int col, int row) const {
        return h.cellRenderer[col][row]->sharedMaterial()->name;
    }

    HexCellHighlights* manager = nullptr;
    engine::GameObject* owner = nullptr;
    std::vector<std::shared_ptr<engine::Material>> good, bad;
};

TEST_F(CellHighlightTest, TheMovedEventFiresOnlyBetweenTwoCells) {
    int moved = 0;
    auto sub = HexCellHighlight::OnHexHighlightMoved.Subscribe([&](HexCellHighlight&) { ++moved; });
    const auto any = [](MapCoord) { return true; };
    manager->HighlightCell(*owner, {3, 3}, any);
    EXPECT_EQ(moved, 0);  // the first cell of a fresh highlight
    manager->HighlightCell(*owner, {3, 3}, any);
    EXPECT_EQ(moved, 0);
    manager->HighlightCell(*owner, {4, 3}, any);
    EXPECT_EQ(moved, 1);
    // Back to the pool and out again: fresh.
    manager->EndHighlightCell(*owner);
    EXPECT_FALSE(manager->DoesHighlightExist(*owner));
    EXPECT_EQ(manager->IdleCount(), 1);
    manager->HighlightCell(*owner, {9, 9}, any);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(manager->IdleCount(), 0);
}

TEST_F(CellHighlightTest, TwoOwnersHaveTwoHighlights) {
    engine::GameObject& other = engine::GameObject::Create("Other");
    const auto any = [](MapCoord) { return true; };
    manager->HighlightCell(*owner, {1, 1}, any);
    manager->HighlightCell(other, {5, 5}, any);
    ASSERT_NE(manager->HighlightOf(*owner), manager->HighlightOf(other));
    manager->EndHighlightCell(*owner);
    EXPECT_FALSE(manager->DoesHighlightExist(*owner));
    ASSERT_TRUE(manager->DoesHighlightExist(other));
    EXPECT_EQ(manager->HighlightOf(other)->previousCoord(), (MapCoord{5, 5}));
    // Placed on the cell, lifted by the offset.
    const glm::vec3 at = manager->HighlightOf(other)->transform().position();
    EXPECT_NEAR(at.y, manager->highlightOffset.y, 1e-4f);
}

TEST_F(CellHighlightTest, PatchColoursFollowBuildabilityAndDistance) {
    // Buildable: the centre's row and everything to the north of it.
    const MapCoord centre{10, 10};
    const auto north = [&](MapCoord q) { return q.r >= centre.r; };
    manager->HighlightCell(*owner, centre, north);
    HexCellHighlight& h = *manager->HighlightOf(*owner);
    EXPECT_TRUE(h.gridRenderer->enabled());
    EXPECT_EQ(MaterialAt(h, 2, 2), "good0");  // the centre
    EXPECT_EQ(MaterialAt(h, 2, 1), "good1");  // one north
    EXPECT_EQ(MaterialAt(h, 2, 3), "bad1");   // one south
    EXPECT_EQ(MaterialAt(h, 0, 0), "good2");  // north-west corner, distance 4, clamped to the last
    EXPECT_EQ(MaterialAt(h, 4, 4), "bad2");   // south-east corner
    EXPECT_EQ(MaterialAt(h, 0, 2), "good2");  // two west on the centre's row

    // A centre that cannot be built on hides the outline and takes the bad list.
    manager->HighlightCell(*owner, {20, 20}, [](MapCoord) { return false; });
    EXPECT_FALSE(h.gridRenderer->enabled());
    EXPECT_EQ(MaterialAt(h, 2, 2), "bad0");
}

}  // namespace
