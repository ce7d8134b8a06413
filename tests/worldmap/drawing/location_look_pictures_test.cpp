// Locations in their own looks, drawn by the real GL device offscreen: Mons and Bruges in the colours their
// data gives them by day and by night, and a base in each of its three states (never connected, connected,
// cut off by the layout being edited), the cut-off one pulsing. The labels hide while the map is edited.
// Pictures are kept under artefacts/worldmap/.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/object/world.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/locations/location_look.h"
#include "worldmap/locations/map_tile_location.h"

namespace drawing_test {
namespace {

using Base = sy::MapTileLocation::BaseState;

class LocationLookPictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << NoGlReason();
        engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
        eng().RunFrames(2);
    }
    void TearDown() override {
        sy::LocationColours::SetTheme("Day");
        MapDrawingTest::TearDown();
    }
    static sy::MapTileLocation* Location(const std::string& name) {
        engine::GameObject* go = engine::World::Current()->Find(name);
        return go ? go->GetComponent<sy::MapTileLocation>() : nullptr;
    }
    static void LookAt(const engine::Vector3& target, float distance, float pitch = 50.0f) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(pitch, 0.0f, 0.0f);
        cam->transform().SetRotation(q);
        cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -distance));
    }
    static float Distance(engine::Color32 a, engine::Color b) {
        return std::abs(a.r - b.r * 255.0f) + std::abs(a.g - b.g * 255.0f) + std::abs(a.b - b.b * 255.0f);
    }
    /// The label plate's pixel colour nearest to `colour` among the pixels around the plate's middle.
    float NearestPlatePixel(const engine::Image& picture, const sy::MapTileLocation& city,
                            engine::Color colour) {
        const engine::Vector3 plate =
            city.transform().position() + engine::Vector3(0.0f, sy::MapLocationBase::LABEL_HEIGHT, 0.0f);
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(plate);
        float best = 1e9f;
        for (int dy = -14; dy <= 14; dy += 2)
            for (int dx = -60; dx <= 60; dx += 3) {
                const int x = std::clamp(static_cast<int>(s.x) + dx, 0, picture.width - 1);
                const int y = std::clamp(static_cast<int>(s.y) + dy, 0, picture.height - 1);
                best = std::min(best, Distance(picture.GetPixel(x, y), colour));
            }
        return best;
    }
};

// Two cities, each in the colours of its own data: Mons and Bruges side by side by day, and again with
// the night theme's colours.
TEST_F(LocationLookPictureTest, TwoCitiesInTheirOwnColoursByDayAndByNight) {
    sy::MapTileLocation* mons = Location("Mons");
    sy::MapTileLocation* bruges = Location("Bruges");
    ASSERT_NE(mons, nullptr);
    ASSERT_NE(bruges, nullptr);
    const auto monsLook = sy::LocationLook::Find("Mons");
    const auto brugesLook = sy::LocationLook::Find("Bruges");
    ASSERT_TRUE(monsLook && monsLook->HasOwnColours()) << "Mons's data gives its colours";
    ASSERT_TRUE(brugesLook && brugesLook->HasOwnColours());
    EXPECT_EQ(sy::LocationColours::Of("Mons"), monsLook->primaryColour);
    EXPECT_NE(sy::LocationColours::Of("Mons"), sy::LocationColours::Of("Bruges"));
    LookAt((mons->transform().position() + bruges->transform().position()) * 0.5f, 34.0f);
    const engine::Image day = Draw("two_cities_day");
    ASSERT_GT(day.width, 0);
    EXPECT_LT(NearestPlatePixel(day, *mons, monsLook->primaryColour), 60.0f) << "Mons's plate in its colour";
    EXPECT_LT(NearestPlatePixel(day, *bruges, brugesLook->primaryColour), 60.0f);

    // By night the map reads the theme's entries: a new map is built in them.
    sy::LocationColours::SetTheme("Night");
    const engine::Color monsNight = monsLook->GetPrimaryColour("Night");
    EXPECT_NE(monsNight, monsLook->primaryColour) << "Mons has night colours of its own";
    EXPECT_EQ(sy::LocationColours::Of("Mons"), monsNight);
    for (sy::MapTileLocation* city : {mons, bruges})
        engine::DestroyImmediate(city->GetComponent<sy::MapLocationBase>());
    for (sy::MapTileLocation* city : {mons, bruges})
        city->gameObject().AddComponent<sy::MapLocationBase>().Build(*city);
    eng().RunFrames(2);
    const engine::Image night = Draw("two_cities_night");
    ASSERT_GT(night.width, 0);
    EXPECT_LT(NearestPlatePixel(night, *mons, monsNight), 60.0f);
    EXPECT_LT(NearestPlatePixel(night, *bruges, brugesLook->GetPrimaryColour("Night")), 60.0f);
}

// A base in each of its states, pictured close up: grey while never connected, its own colours while
// connected, red while cut off; the cut-off town pulses, and a change of state eases in.
TEST_F(LocationLookPictureTest, ABaseInEachOfItsThreeStates) {
    sy::MapTileLocation* mons = Location("Mons");
    ASSERT_NE(mons, nullptr);
    auto* base = mons->GetComponent<sy::MapLocationBase>();
    ASSERT_NE(base, nullptr);
    LookAt(mons->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f), 14.0f, 45.0f);
    struct Case {
        const char* name;
        std::function<void()> set;
        Base state;
    };
    const Case cases[] = {
        {"base_never_connected",
         [&] {
             mons->locationData->isStartingCity = false;
             mons->Unhighlight();
         },
         Base::NEVER_CONNECTED},
        {"base_connected", [&] { mons->UpdateHighlights(true); }, Base::CONNECTED},
        {"base_error",
         [&] {
             mons->locationData->isStartingCity = true;
             mons->Unhighlight();
         },
         Base::ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        ASSERT_EQ(mons->baseState(), c.state);
        eng().RunFrames(1);
        const engine::Color eased = base->townTint();
        eng().RunFrames(40);
        const engine::Image picture = Draw(c.name);
        ASSERT_GT(picture.width, 0);
        const engine::Color tint = base->townTint();
        switch (c.state) {
            case Base::NEVER_CONNECTED:
                EXPECT_NEAR(tint.r, 0.72f, 0.02f);
                EXPECT_NEAR(tint.r, tint.g, 0.01f) << "grey";
                break;
            case Base::CONNECTED:
                EXPECT_GT(tint.g, 0.98f) << "the own colours, untinted";
                EXPECT_LT(eased.g, 0.98f) << "eased in from grey";
                break;
            case Base::ERROR: {
                EXPECT_GT(tint.r, 0.95f);
                EXPECT_LT(tint.g, 0.65f) << "red";
                // The pulse moves: a quarter period later the tint differs.
                eng().RunFrames(10);
                EXPECT_GT(std::abs(base->townTint().g - tint.g), 0.02f);
                break;
            }
        }
    }
    mons->locationData->isStartingCity = true;
}

// The labels hide while the map is edited and come back when the edit mode closes.
TEST_F(LocationLookPictureTest, TheLabelsHideInTheEditMode) {
    sy::MapTileLocation* mons = Location("Mons");
    ASSERT_NE(mons, nullptr);
    auto* base = mons->GetComponent<sy::MapLocationBase>();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->label(), nullptr);
    EXPECT_TRUE(base->label()->activeSelf());
    sy::MapLocationBase::OnMapEditModeChanged().Invoke(true);
    eng().RunFrames(1);
    EXPECT_FALSE(base->label()->activeSelf());
    EXPECT_TRUE(base->labelsHiddenForEditMode());
    sy::MapLocationBase::OnMapEditModeChanged().Invoke(false);
    eng().RunFrames(1);
    EXPECT_TRUE(base->label()->activeSelf());
}

}  // namespace
}  // namespace drawing_test
