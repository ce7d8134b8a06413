// A refused drop explains itself: which warning a reason shows, the terrain picture and name of a value
// warning, the flashing marker's lifetime, and a new touch hiding the popup.
#include "drag_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/text/text.h"
#include "tiles/popups/show_tile_build_popups.h"
#include "tiles/popups/tile_build_failed_popup.h"

namespace network_test {
namespace {

using W = ShowTileBuildPopups::Warning;

// Real drags from the drawer are refused by the map, and the popup component answers with a
// warning, a text or picture, and a marker on the cell. The popup's object tree is wired by hand
// in SetUp, since no prefab supplies it, and the tests read its active flags and texts. SetTerrain
// prepares the cell that will refuse the tile. Popup and marker have separate lifetimes, so they
// are checked separately.
class BuildPopupsTest : public DragTest {
  protected:
    void SetUp() override {
        DragTest::SetUp();
        engine::Input::Reset();
        MakeScene(9, 7);
        Edit().EnterEditLayoutMode();
        engine::GameObject& go = engine::GameObject::Create("TileBuildPopups");
        popups = &go.AddComponent<ShowTileBuildPopups>();
        engine::GameObject& popup = engine::GameObject::Create("Popup", &go.transform());
        popups->popup = &popup.transform();
        popups->terrainText =
            &engine::GameObject::Create("Terrain", &popup.transform()).AddComponent<engine::ui::Text>();
        popups->bridgesText =
            &engine::GameObject::Create("Line", &popup.transform()).AddComponent<engine::ui::Text>();
        for (int i = 0; i < 4; ++i)
            popups->tileDisplays[i] =
                &engine::GameObject::Create("Value" + std::to_string(i), &popup.transform());
        // The keys follow the terrain's number, so the entry for forest becomes
        // "UI_Terrain_FOREST".
        for (int t = 0; t < 10; ++t)
            popups->terrainTypeTexts[t] =
                std::string("UI_Terrain_") + MapCell::TerrainName(static_cast<T>(t));
        // The brackets prove that a text went through localisation: a key shown raw would lack
        // them.
        popups->localise = [](const std::string& key) { return "<" + key + ">"; };
        Frames(0.05f);
    }
    void TearDown() override {
        Edit().ExitEditLayoutMode();
        engine::Input::Reset();
        DragTest::TearDown();
    }
    // The terrain is held twice, in the map data and in the live cell. Both are written, because
    // the cells already exist when a test calls this and would otherwise disagree with the data.
    void SetTerrain(MapCoord c, T terrain) {
        mapData->terrainGrid.Set(c.c, c.r, terrain);
        map->GetCell(c)->terrainType = terrain;
    }
    // One flag per value picture, in array order, so a single comparison also catches a picture
    // left on by mistake.
    std::vector<bool> Pictures() const {
        std::vector<bool> out;
        for (const auto& p : popups->tileDisplays)
            out.push_back(p->activeSelf());
        return out;
    }

    ShowTileBuildPopups* popups = nullptr;
};

TEST_F(BuildPopupsTest, AWoodTileOnForestShowsTheTerrainWithOnlyTheIronPicture) {
    SetTerrain({3, 3}, T::FOREST);
    DragFromDrawerTo(InDrawer("WE"), {3, 3});
    EXPECT_EQ(popups->warning(), W::TileValue);
    EXPECT_TRUE(popups->showing());
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(popups->terrainText->gameObject().activeSelf());
    EXPECT_EQ(popups->terrainText->text(), "<UI_Terrain_FOREST>");
    EXPECT_FALSE(popups->bridgesText->gameObject().activeSelf());
    EXPECT_EQ(popups->MarkerCount(), 1);
    // The popup sits at a fixed offset from the refused cell, so taking the cell's position away
    // must leave popupOffset, within a small rounding margin.
    const glm::vec3 at = popups->popup->position() - WorldMap::GetCellPosition({3, 3});
    EXPECT_LT(glm::length(at - popups->popupOffset), 1e-3f);
}

TEST_F(BuildPopupsTest, EachRefusalShowsItsWarning) {
    SetTerrain({1, 1}, T::WATER);
    SetTerrain({2, 1}, T::CLOUDS);
    City("Mons", {5, 5});
    struct Case {
        std::string tile;
        MapCoord at;
        W want;
        std::string line;
    };
    const Case cases[] = {
        {"WE,NS", {1, 1}, W::Water, "<UI_Map_NoBranchesOnWater>"},
        {"WE", {2, 1}, W::WrongTerrain, "<UI_Map_TerrainCantBuild>"},
    };
    for (const Case& c : cases) {
        DragFromDrawerTo(InDrawer(c.tile), c.at);
        EXPECT_EQ(popups->warning(), c.want) << c.tile;
        EXPECT_EQ(popups->bridgesText->text(), c.line);
        EXPECT_TRUE(popups->bridgesText->gameObject().activeSelf());
        EXPECT_FALSE(popups->terrainText->gameObject().activeSelf());
        EXPECT_EQ(Pictures(), (std::vector<bool>(4, false)));
        // The wait also lets time pass for the first marker. Two refusals with 0.6 seconds after
        // each stay well below a marker's life of about three seconds, so both markers are still
        // counted below.
        Frames(0.6f);  // the refused tile flies back
    }
    EXPECT_EQ(popups->MarkerCount(), 2);
    // A drop on a location, or off the map, shows nothing new.
    popups->Hide();
    // The popup was hidden just before, so showing() could only become true through a new warning.
    // The marker count staying at two shows that these drops add no marker either.
    DragFromDrawerTo(InDrawer("WE"), {5, 5});
    EXPECT_FALSE(popups->showing());
    DragFromDrawerTo(InDrawer("NS"), {-4, 3});
    EXPECT_FALSE(popups->showing());
    EXPECT_EQ(popups->MarkerCount(), 2);
}

TEST_F(BuildPopupsTest, AHiddenCellShowsTheCloudText) {
    // Called directly on a plain cell: the text comes from the warning itself and not from the
    // cell's terrain, and it goes into the line text rather than the terrain text.
    popups->ShowCloudWarning(*map->GetCell({2, 2}));
    EXPECT_EQ(popups->bridgesText->text(), "<UI_Terrain_CLOUDS>");
}

TEST_F(BuildPopupsTest, ANewTouchHidesThePopupButTheMarkerFlashesOn) {
    SetTerrain({3, 3}, T::MOUNTAIN);
    DragFromDrawerTo(InDrawer("WE"), {3, 3});
    ASSERT_TRUE(popups->showing());
    Frames(0.3f);
    engine::Input::QueueFinger(3, engine::TouchPhase::Began, {100.0f, 100.0f});
    Frames(0.05f);
    EXPECT_FALSE(popups->showing());
    EXPECT_EQ(popups->MarkerCount(), 1);
    // This brings the time since the refusal to about 0.3 + 0.05 + 2.5 = 2.85 seconds, with the
    // marker still there. The next 0.3 seconds pass the three second mark and it is gone.
    Frames(2.5f);
    EXPECT_EQ(popups->MarkerCount(), 1);
    Frames(0.3f);
    EXPECT_EQ(popups->MarkerCount(), 0);
}

TEST_F(BuildPopupsTest, ThePopupHidesByItselfAfterItsTime) {
    popups->ShowCantBuildWarning(*map->GetCell({2, 2}));
    // Stops 0.1 seconds before the popup's time is up; the next 0.2 seconds end 0.1 seconds after
    // it. showing() is false by then, and the further 0.3 seconds leave room for the scale to run
    // down to zero.
    Frames(popups->scaleInDuration + popups->displayDuration - 0.1f);
    EXPECT_TRUE(popups->showing());
    Frames(0.2f);
    EXPECT_FALSE(popups->showing());
    Frames(0.3f);
    EXPECT_FLOAT_EQ(popups->popup->localScale.x, 0.0f);
}

}  // namespace
}  // namespace network_test
