// The seasons of the map: months to seasons by the UTC month, and a season's set applied once.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/drawing/renderer.h"
#include "worldmap/drawing/world_map_season_changer.h"

namespace drawing_test {
namespace {

using sy::WorldMapSeasonChanger;
using Season = WorldMapSeasonChanger::Season;

TEST(Seasons, MonthsGiveTheirSeason) {
    const std::pair<int, Season> cases[] = {{12, Season::Winter}, {1, Season::Winter}, {2, Season::Winter},
                                            {3, Season::Spring},  {5, Season::Spring}, {6, Season::Summer},
                                            {8, Season::Summer},  {9, Season::Autumn}, {11, Season::Autumn}};
    // The cases hold both edge months of spring to autumn except where a season starts or ends
    // mid-list: 2 and 3 sit either side of the winter to spring change, 5 and 6 of spring to
    // summer, 8 and 9 of summer to autumn, 11 and 12 of autumn to winter.
    for (const auto& [month, season] : cases)
        EXPECT_EQ(WorldMapSeasonChanger::GetSeason(month), season) << "month " << month;
    EXPECT_EQ(WorldMapSeasonChanger::GetSeason(13), Season::Winter)
        << "an unknown month falls back to winter";
}

class SeasonChangerTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("Seasons");
        // Kept inactive until every field below is filled, so the changer does not start with
        // empty sets or materials.
        go.SetActive(false);
        changer = &go.AddComponent<WorldMapSeasonChanger>();
        // Each set gets textures of its own, so comparing pointers tells the sets apart. The tints
        // are greys of 0.5, 0.6, 0.7 and 0.8; set 0 serves winter and set 1 spring.
        for (int i = 0; i < 4; ++i) {
            const float f = 0.5f + 0.1f * static_cast<float>(i);
            changer->seasonAssetSets.push_back({std::make_shared<engine::Texture2D>(1, 1),
                                                std::make_shared<engine::Texture2D>(1, 1),
                                                engine::Color(f, f, f, 1.0f)});
        }
        engine::GameObject& parent = engine::GameObject::Create("MapRenderers");
        engine::GameObject& child = engine::GameObject::Create("Piece", &parent.transform());
        child.SetActive(false);  // inactive renderers take the texture too
        renderer = &child.AddComponent<engine::MeshRenderer>();
        changer->parentOfMapRenderers = parent;
        changer->cloudMaterial = std::make_shared<engine::Material>("Custom/VertexColour");
        changer->instancedMapMaterial = std::make_shared<engine::Material>("Standard");
        // Reads the fixture's field at each call, so a test changes the season by writing to
        // month.
        changer->currentMonth = [this] { return month; };
        go.SetActive(true);
    }
    WorldMapSeasonChanger* changer = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    int month = 2;  // 28 February in UTC, whatever the device's local date
};

TEST_F(SeasonChangerTest, TheUtcMonthPicksTheSetAndASecondApplyTouchesNothing) {
    eng().RunFrames(1);  // starts: applies the month's season
    const auto& winter = changer->seasonAssetSets[0];
    EXPECT_EQ(changer->assignedTexture(), winter.mapTexture);
    EXPECT_EQ(changer->instancedMapMaterial->GetTexture("_MainTex"), winter.mapTexture);
    EXPECT_EQ(changer->cloudMaterial->color().r, winter.cloudTint.r);
    // The map texture reaches a renderer through its property block, so it is read back from
    // there.
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture("_MainTex"), winter.mapTexture);
    // Compared with a count taken here, so the test does not depend on how many assignments the
    // first apply makes.
    const int assigned = changer->textureAssignments();
    changer->UpdateCurrentSeason();
    EXPECT_EQ(changer->textureAssignments(), assigned) << "the same season twice";
    month = 3;
    changer->UpdateCurrentSeason();
    EXPECT_EQ(changer->assignedTexture(), changer->seasonAssetSets[1].mapTexture);
}

// No frame runs in this test: the first one would apply winter, and the null checks rely on
// nothing having been assigned yet.
TEST_F(SeasonChangerTest, AMissingNightSetOrRendererParentChangesNothing) {
    changer->isDayTime = [] { return false; };
    changer->SetSummer();
    EXPECT_EQ(changer->assignedTexture(), nullptr) << "no night sets";
    // With no callback the day sets are used, as in the test above, which leaves the missing
    // parent as the only obstacle.
    changer->isDayTime = nullptr;
    changer->parentOfMapRenderers = nullptr;
    changer->SetAutumn();
    EXPECT_EQ(changer->assignedTexture(), nullptr);
    // The shared material stays untouched too, so a season is not half applied.
    EXPECT_EQ(changer->instancedMapMaterial->GetTexture("_MainTex"), nullptr);
}

}  // namespace
}  // namespace drawing_test
