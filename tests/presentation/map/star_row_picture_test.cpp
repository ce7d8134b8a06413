// A focused city drawn by the real GL device offscreen: its star row open, the difficulty bubble over the
// chosen star, a coin and a reward box waiting on the completed levels and a box on a level still to
// earn, then once more with each special event's stars. Kept as artefacts/worldmap/city_focused_stars*.png
// for people to look at.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "playerdata/records/progress_records.h"
#include "presentation/map/map_difficulty_indicator.h"
#include "presentation/map/map_location_difficulty_bubble.h"
#include "presentation/map/star_reward_display.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/map_location_looks.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"
#include "worldmap/drawing/stars/star_meshes.h"
#include "worldmap/drawing/world_map_view.h"

namespace {

class StarRowPictureTest : public drawing_test::MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
    }
    void TearDown() override {
        sy::StarRewardDisplay::Uninstall();
        sy::MapStarIndicators::ResetWaitingCount();
        MapDrawingTest::TearDown();
    }
};

TEST_F(StarRowPictureTest, AFocusedCityWithItsOpenStarsRewardsAndDifficultyBubble) {
    sy::PlayerProgression& progression = StartNewSave();
    // Mons with five levels (four stars), two complete; rewards on both and on the last.
    const auto mons = engine::Resources::Load<sy::CityLocation>("cities/Mons");
    ASSERT_NE(mons, nullptr);
    mons->levelDataPerScoreMilestone.resize(5, mons->levelDataPerScoreMilestone.back());
    mons->starLevelRewards = {"economy/rewards/coin_gift", "economy/rewards/container_box", "",
                              "economy/rewards/container_box"};
    sy::LevelProgress& p = progression.activePlayerData()->GetLocationProgressFromCityName("Mons");
    p.cityLevels.resize(4);
    p.cityLevels[0].complete = p.cityLevels[1].complete = true;
    sy::StarRewardDisplay::Install();

    engine::GameObject& go = engine::GameObject::Create("View");
    go.AddComponent<sy::WorldMapView>();
    eng().RunFrames(2);
    auto* base = engine::World::Current()->Find("Mons")->GetComponent<sy::MapLocationBase>();
    ASSERT_NE(base, nullptr);
    sy::MapStarIndicators* row = base->stars.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->CreatedStars().size(), 4u);
    sy::MapDifficultyIndicator& indicator = sy::MapDifficultyIndicator::AddTo(*row);
    base->SetFocused(true);
    for (int i = 0; i < 40; ++i)
        eng().Frame(0.01);  // open, before the first reward is handed out

    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 target = base->transform().position() + engine::Vector3(0.0f, 4.4f, 0.0f);
    const engine::Quaternion q = engine::Euler(40.0f, 0.0f, 0.0f);
    cam->transform().SetRotation(q);
    cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -15.0f));
    const engine::Image picture = Draw("city_focused_stars");
    ASSERT_GT(picture.width, 0);
    ASSERT_NE(indicator.bubble(), nullptr);
    EXPECT_EQ(indicator.bubble()->text(), "Chaos");
    EXPECT_TRUE(row->CreatedStars()[0]->IsShowingReward());
    EXPECT_TRUE(row->CreatedStars()[3]->IsShowingReward());
    EXPECT_FALSE(row->CreatedStars()[2]->IsShowingReward());

    // The same row during each special event, with the event's own stars.
    const std::pair<sy::SpecialEvent::Type, const char*> events[] = {
        {sy::SpecialEvent::Type::Christmas, "christmas"},
        {sy::SpecialEvent::Type::Easter, "easter"},
        {sy::SpecialEvent::Type::BirthdayOfFerrovel, "birthday"}};
    sy::MapLocationLooks& looks = sy::MapLocationLooks::On(engine::GameObject::Create("MapLocationLooks"));
    for (const auto& [type, name] : events) {
        looks.specialEventStarMesh = [type](const sy::CityLocation&) {
            return sy::StarMeshes::SpecialEvent(type);
        };
        row->UpdateMeshes();
        EXPECT_GT(Draw(std::string("city_focused_stars_") + name).width, 0);
    }
}

}  // namespace
