// Tapping a city's stars chooses the difficulty of its next round: the level tapped, 3 for a tap on 2
// when that is open and not yet chosen, and nothing below the current objective's minimum; the stars
// take taps only while their city is focused. The city's label reads the name its scene's location looks
// give, and hides while the screen's label cover lies over its plate.
#include <gtest/gtest.h>

#include <memory>

#include "drawing_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/pointer_event_data.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/map_location_looks.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"
#include "worldmap/locations/map_tile_location.h"

namespace drawing_test {
namespace {

class StarTapTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        engine::Settings::Main().DeleteAll();
        auto& progression =
            engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        progression.SetActivePlayerData(sy::PlayerDataStore{});
        // A city of five levels (four stars) with levels 0 to 2 complete: level 3 is open.
        city = std::make_shared<sy::CityLocation>();
        city->engine::Object::name = "Testville";
        city->levelDataPerScoreMilestone = {"a", "b", "c", "d", "e"};
        sy::LevelProgress& p = progression.activePlayerData()->GetLocationProgressFromCityName("Testville");
        p.cityLevels.resize(4);
        for (int i = 0; i < 3; ++i)
            p.cityLevels[static_cast<std::size_t>(i)].complete = true;
        engine::GameObject& go = engine::GameObject::Create("Testville");
        auto& location = go.AddComponent<sy::MapTileLocation>();
        location.locationData = city;
        location.SetNewCoordinate({20, 20});
        base = &go.AddComponent<sy::MapLocationBase>();
        base->Build(location);
    }
    void TearDown() override {
        sy::MapLocationBase::MinimumAllowedLevel() = {};
        sy::MapLocationBase::SetLabelCover(nullptr);
        MapDrawingTest::TearDown();
    }
    /// Taps the star of that level through its touch component.
    void Tap(int level) {
        for (sy::MapStarTouchSelector* star :
             base->gameObject().GetComponentsInChildren<sy::MapStarTouchSelector>())
            if (star->index == level) {
                engine::ui::PointerEventData e;
                star->OnPointerDown(e);
                star->OnPointerClick(e);
                return;
            }
        ADD_FAILURE() << "no star of level " << level;
    }

    std::shared_ptr<sy::CityLocation> city;
    sy::MapLocationBase* base = nullptr;
};

TEST_F(StarTapTest, TheLabelReadsTheNameTheScenesLooksGiveAndItsOwnWithout) {
    const sy::MapTileLocation* location = base->gameObject().GetComponent<sy::MapTileLocation>();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(base->labelText(), location->GetLocationName());
    sy::MapLocationLooks& looks = sy::MapLocationLooks::On(engine::GameObject::Create("MapLocationLooks"));
    looks.displayName = [](const sy::MapTileLocation& l) { return "~" + l.GetLocationName() + "~"; };
    base->RefreshLabel();
    EXPECT_EQ(base->labelText(), "~" + location->GetLocationName() + "~");
    looks.displayName = {};
    base->RefreshLabel();
    EXPECT_EQ(base->labelText(), location->GetLocationName());
}

TEST_F(StarTapTest, TappingStarsChoosesTheirLevelAndTwoStandsInForThree) {
    ASSERT_EQ(base->starCount(), 4);
    EXPECT_EQ(city->SelectedCityLevel(), 3);  // following the unlocked level
    Tap(1);
    EXPECT_EQ(city->SelectedCityLevel(), 1);
    EXPECT_EQ(base->selectedStar(), 1);
    Tap(2);  // chosen below 3: 3
    EXPECT_EQ(city->SelectedCityLevel(), 3);
    EXPECT_EQ(base->selectedStar(), 3);
    Tap(2);  // again: now 2
    EXPECT_EQ(city->SelectedCityLevel(), 2);
    EXPECT_EQ(base->selectedStar(), 2);
}

TEST_F(StarTapTest, AStarBelowTheObjectivesMinimumIsRefusedWithThatMinimum) {
    sy::MapLocationBase::MinimumAllowedLevel() = [](const sy::CityLocation&) { return 2; };
    int blockedAt = -1;
    engine::Subscription s =
        sy::MapLocationBase::OnLowerDifficultyBlockedByObjective().Subscribe([&](int m) { blockedAt = m; });
    Tap(1);
    EXPECT_EQ(blockedAt, 2);
    EXPECT_EQ(city->SelectedCityLevel(), 3);  // unchanged
}

TEST_F(StarTapTest, TheLabelHidesWhileTheCoverLiesOverItsPlate) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.tag = "MainCamera";
        camera = &go.AddComponent<engine::Camera>();
    }
    ASSERT_NE(base->label(), nullptr);
    // The label in the middle of the view, looked at from above as on the map.
    const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(base->label()->transform().position() +
                                    q * engine::Vector3(0.0f, 0.0f, -40.0f));
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = 5.0f;
    engine::GameObject& strip = engine::GameObject::Create("Strip", &canvasObject.transform());
    auto& rect = engine::ui::RectTransform::Of(strip);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    sy::MapLocationBase::SetLabelCover(&rect);
    // A strip along the bottom leaves the name be; grown to the middle of the screen, it covers the plate's
    // lower edge and the name hides; gone, the name is back.
    const std::pair<float, bool> cases[] = {
        {HEIGHT * 0.3f, true}, {HEIGHT * 0.5f, false}, {HEIGHT * 0.3f, true}};
    for (const auto& [height, shown] : cases) {
        rect.SetSizeDelta({0.0f, height});
        engine::ui::Canvas::ForceUpdateCanvases();
        eng().RunFrames(2);
        EXPECT_EQ(base->label()->activeSelf(), shown) << "under a strip " << height << " px tall";
        EXPECT_EQ(base->labelCovered(), !shown);
    }
    rect.SetSizeDelta({0.0f, HEIGHT * 0.5f});
    engine::ui::Canvas::ForceUpdateCanvases();
    strip.SetActive(false);
    eng().RunFrames(2);
    EXPECT_TRUE(base->label()->activeSelf()) << "a hidden strip covers nothing";
}

}  // namespace
}  // namespace drawing_test

namespace drawing_test {
namespace {

TEST_F(StarTapTest, StarsTakeTapsOnlyWhileTheirCityIsFocused) {
    const auto boxes = base->gameObject().GetComponentsInChildren<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 4u);
    for (const engine::BoxCollider* b : boxes)
        EXPECT_FALSE(b->enabled());  // a tap on the map reaches the city under them
    base->SetFocused(true);
    for (const engine::BoxCollider* b : boxes)
        EXPECT_TRUE(b->enabled());
    base->SetFocused(false);
    for (const engine::BoxCollider* b : boxes)
        EXPECT_FALSE(b->enabled());
}

}  // namespace
}  // namespace drawing_test
