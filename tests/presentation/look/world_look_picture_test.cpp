// The world map's look drawn by the real GL device offscreen with the shipped weather object: the map by
// day and by night (the night visibly darker), and the sun's shadows beside the town buildings, which are
// gone at the lowest quality preset. Pictures are kept under artefacts/look/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "presentation/weather/weather_manager.h"
#include "ui/themes/day_night.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/world_map_view.h"

namespace {

using W = sy::WeatherManager;

double MeanLuminance(const engine::Image& image) {
    if (image.pixels.empty()) return 0.0;
    double sum = 0.0;
    for (const engine::Color32& c : image.pixels)
        sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    return sum / static_cast<double>(image.pixels.size());
}

/// Pixels clearly darker in `shadowed` than in `plain` (a luminance drop of more than 12 of 255).
int DarkenedPixels(const engine::Image& plain, const engine::Image& shadowed) {
    int n = 0;
    for (std::size_t i = 0; i < plain.pixels.size() && i < shadowed.pixels.size(); ++i) {
        const auto lum = [](const engine::Color32& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
        if (lum(plain.pixels[i]) - lum(shadowed.pixels[i]) > 12.0) ++n;
    }
    return n;
}

class WorldLookPicture : public drawing_test::MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << NoGlReason();
        savedSettings_ = engine::RenderSettings::Active();
        engine::Settings::Main().SetString(W::DarkModeOptionKey, "UseGameCycle");
        W::OverrideTimeOfDay = W::MIDDAY;
        W::OverrideWeatherType = W::WeatherTypes::Sun;  // the pictures do not depend on the quarter hour
        auto weather = engine::Resources::Load<engine::Prefab>("presentation/weather/WorldWeather");
        ASSERT_TRUE(weather) << "the shipped world weather object";
        engine::Instantiate(*weather);
        // The map's view as the World scene places it (with its season changer).
        const nlohmann::json scene = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes" / "World.json"));
        engine::Prefab view;
        view.file = "scenes/World.json";
        for (const nlohmann::json& o : scene["objects"])
            if (o.value("name", "") == "WorldMapView") view.object = o;
        ASSERT_FALSE(view.object.is_null()) << "the World scene's map view";
        engine::Instantiate(view);
        eng().RunFrames(3);
    }
    void TearDown() override {
        W::OverrideTimeOfDay = -1.0f;
        W::OverrideWeatherType = W::WeatherTypes::Invalid;
        engine::QualitySettings::SetQualityLevel(2);
        engine::RenderSettings::Active() = savedSettings_;
        sy::DayNight::Reset();
        MapDrawingTest::TearDown();
    }
    void SetHour(float hour) {
        W::OverrideTimeOfDay = hour;
        W* weather = engine::FindObjectOfType<W>();
        ASSERT_NE(weather, nullptr);
        weather->UpdateTimeOfDay();
        eng().RunFrames(3);  // the sun and sky animator takes up the hour
    }
    static void LookAt(const engine::Vector3& target, float distance, float pitch) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Quaternion q = engine::Euler(pitch, 0.0f, 0.0f);
        cam->transform().SetRotation(q);
        cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -distance));
    }
    engine::RenderSettings savedSettings_;
};

TEST_F(WorldLookPicture, TheMapByNightIsVisiblyDarker) {
    SetHour(W::MIDDAY);
    EXPECT_EQ(sy::DayNight::Current(), sy::TimeOfDay::DAY);
    const engine::Image day = Draw("world_day", "look");
    SetHour(W::MIDNIGHT);
    EXPECT_EQ(sy::DayNight::Current(), sy::TimeOfDay::NIGHT);
    const engine::Image night = Draw("world_night", "look");
    ASSERT_FALSE(day.pixels.empty());
    ASSERT_FALSE(night.pixels.empty());
    const double dayLum = MeanLuminance(day), nightLum = MeanLuminance(night);
    std::printf("mean luminance: day %.1f, night %.1f\n", dayLum, nightLum);
    EXPECT_LT(nightLum, dayLum * 0.7) << "the night is visibly darker";
    EXPECT_GT(nightLum, 5.0) << "but not black";
}

TEST_F(WorldLookPicture, TownBuildingsCastShadowsThatTheLowestQualityDrops) {
    SetHour(W::MIDDAY);
    engine::GameObject* mons = engine::World::Current()->Find("Mons");
    ASSERT_NE(mons, nullptr);
    LookAt(map->GetCellPosition3D({28, 32}) + engine::Vector3(0.0f, 2.0f, 0.0f), 26.0f, 50.0f);
    engine::QualitySettings::SetQualityLevel(0);
    const engine::Image plain = Draw("town_no_shadows", "look");
    engine::QualitySettings::SetQualityLevel(3);
    const engine::Image shadowed = Draw("town_shadows", "look");
    ASSERT_EQ(plain.pixels.size(), shadowed.pixels.size());
    const int darkened = DarkenedPixels(plain, shadowed);
    std::printf("pixels in shadow: %d\n", darkened);
    EXPECT_GT(darkened, 1500) << "the buildings' shadows fall on the ground";
    EXPECT_GT(Stats().shadowDrawCalls, 0);
}

}  // namespace
