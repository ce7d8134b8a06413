// The world map's look drawn by the real GL device offscreen with the shipped weather object: the map by
// day and by night (the night visibly darker), and the sun's shadows beside the town buildings, which are
// gone at the lowest quality preset; the punt's lanes on the lake's water (under the fog of a new map, so
// not pictured). Pictures are kept under artefacts/look/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/render/device/quality_settings.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/view/camera.h"
#include "engine/spline/branching_spline.h"
#include "engine/spline/branching_spline_follower.h"
#include "presentation/lighting/water_reflection.h"
#include "presentation/props/boat_lanes.h"
#include "presentation/props/buoyancy.h"
#include "presentation/weather/weather_manager.h"
#include "ui/themes/day_night.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/square_grid_data.h"

namespace {

using W = sy::WeatherManager;

// Draws the shipped world map offscreen and judges it by averaging or counting pixels, backed by
// checks on where objects stand. SetUp places the weather and the map view at a forced sunny
// midday and keeps the scene's boats, floats, sky, water and punt as prefabs, for the tests that
// need them to instantiate. A picture test sets the hour, aims the camera if it needs a special
// view, and then draws. The forced hour and weather, the quality level and the render settings are
// shared state, which TearDown puts back.
double MeanLuminance(const engine::Image& image) {
    // An empty picture counts as black, which avoids a division by zero.
    if (image.pixels.empty()) return 0.0;
    double sum = 0.0;
    // The weights add up to 1, so the result stays within 0 to 255: white gives 255 and pure green
    // about 182.
    for (const engine::Color32& c : image.pixels)
        sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    return sum / static_cast<double>(image.pixels.size());
}

/// Pixels clearly darker in `shadowed` than in `plain` (a luminance drop of more than 12 of 255).
int DarkenedPixels(const engine::Image& plain, const engine::Image& shadowed) {
    int n = 0;
    // Pixels are paired by index and the loop stops at the shorter picture, so the two should have
    // the same size and view for the count to mean anything.
    for (std::size_t i = 0; i < plain.pixels.size() && i < shadowed.pixels.size(); ++i) {
        const auto lum = [](const engine::Color32& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
        // The difference is signed, so pixels that got brighter do not count. A grey going from
        // 100 to 87 counts, one going to 89 does not.
        if (lum(plain.pixels[i]) - lum(shadowed.pixels[i]) > 12.0) ++n;
    }
    return n;
}

// A test body begins with the map view already placed and three frames run, so it can move the
// camera or change the hour straight away.
class WorldLookPicture : public drawing_test::MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        // The skip returns from SetUp, so nothing below runs without a GL device.
        if (!HasGl()) GTEST_SKIP() << NoGlReason();
        // The copy is taken before the weather object exists, so it holds the settings as they
        // were without the map's lighting.
        savedSettings_ = engine::RenderSettings::Active();
        // With this option a forced hour stays as it is. Under AlwaysDark a forced 12 would become
        // 0 and the day pictures would show night.
        engine::Settings::Main().SetString(W::DarkModeOptionKey, "UseGameCycle");
        // The forced hour and weather are set before the weather object is created, so it starts
        // out with them.
        W::OverrideTimeOfDay = W::MIDDAY;
        W::OverrideWeatherType = W::WeatherTypes::Sun;  // the pictures do not depend on the quarter hour
        auto weather = engine::Resources::Load<engine::Prefab>("presentation/weather/WorldWeather");
        ASSERT_TRUE(weather) << "the shipped world weather object";
        engine::Instantiate(*weather);
        // The map's view as the World scene places it (with its season changer).
        const nlohmann::json scene = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes" / "World.json"));
        // A scene object can be instantiated like a prefab once its JSON and its source file are
        // put into one by hand.
        engine::Prefab view;
        view.file = "scenes/World.json";
        // One pass picks six objects by name, and objects without a name are passed over. A name
        // that is not found leaves its JSON null: the view is required right below, the others are
        // checked by the tests that use them. If a name came twice, the last one would win.
        for (const nlohmann::json& o : scene["objects"]) {
            if (o.value("name", "") == "WorldMapView") view.object = o;
            if (o.value("name", "") == "MapBoats") boats_.object = o;
            if (o.value("name", "") == "MapFloatingProps") floats_.object = o;
            if (o.value("name", "") == "MapSky") sky_.object = o;
            if (o.value("name", "") == "MapWater") water_.object = o;
            if (o.value("name", "") == "LakePuntLoop") punt_.object = o;
        }
        ASSERT_FALSE(view.object.is_null()) << "the World scene's map view";
        engine::Instantiate(view);
        eng().RunFrames(3);
    }
    void TearDown() override {
        W::OverrideTimeOfDay = -1.0f;
        W::OverrideWeatherType = W::WeatherTypes::Invalid;
        engine::QualitySettings::SetQualityLevel(2);
        engine::RenderSettings::Active() = savedSettings_;
        // The midnight tests leave the game in its night state, which would otherwise carry over
        // into later tests.
        sy::DayNight::Reset();
        MapDrawingTest::TearDown();
    }
    // Changing the forced hour does nothing until the weather is recomputed, so the recompute is
    // called directly and not left to the manager's own timing.
    void SetHour(float hour) {
        W::OverrideTimeOfDay = hour;
        W* weather = engine::FindObjectOfType<W>();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on to its next
        // line.
        ASSERT_NE(weather, nullptr);
        weather->UpdateTimeOfDay();
        eng().RunFrames(3);  // the sun and sky animator takes up the hour
    }
    // Puts the camera the given distance back from the target along its own line of sight, so the
    // target lands in the middle of the picture. The view is always northwards, tilted down by the
    // pitch: distance 14 at pitch 30 places the camera 7 units above the target and about 12.1
    // south of it.
    static void LookAt(const engine::Vector3& target, float distance, float pitch) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Quaternion q = engine::Euler(pitch, 0.0f, 0.0f);
        cam->transform().SetRotation(q);
        cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -distance));
    }
    engine::RenderSettings savedSettings_;
    // Only the object part is filled in by SetUp. A test has to check it for null and set the file
    // before it instantiates one of these.
    engine::Prefab boats_, floats_, sky_, water_, punt_;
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
    // The limits are relative and absolute: with a day mean of 100 the night must stay below 70,
    // and it must also be above 5 so that an all-black picture fails.
    EXPECT_LT(nightLum, dayLum * 0.7) << "the night is visibly darker";
    EXPECT_GT(nightLum, 5.0) << "but not black";
}

TEST_F(WorldLookPicture, TownBuildingsCastShadowsThatTheLowestQualityDrops) {
    SetHour(W::MIDDAY);
    engine::GameObject* mons = engine::World::Current()->Find("Mons");
    ASSERT_NE(mons, nullptr);
    LookAt(map->GetCellPosition3D({28, 32}) + engine::Vector3(0.0f, 2.0f, 0.0f), 26.0f, 50.0f);
    // The hour and the camera stay the same for both pictures and only the quality level changes,
    // so the darkening can be put down to the shadows.
    engine::QualitySettings::SetQualityLevel(0);
    const engine::Image plain = Draw("town_no_shadows", "look");
    engine::QualitySettings::SetQualityLevel(3);
    const engine::Image shadowed = Draw("town_shadows", "look");
    ASSERT_EQ(plain.pixels.size(), shadowed.pixels.size());
    const int darkened = DarkenedPixels(plain, shadowed);
    std::printf("pixels in shadow: %d\n", darkened);
    EXPECT_GT(darkened, 1500) << "the buildings' shadows fall on the ground";
    // This is read after the picture at the highest level, the one that has shadows to draw;
    // swapping the two draws would put the lowest level last.
    EXPECT_GT(Stats().shadowDrawCalls, 0);
}

TEST_F(WorldLookPicture, BoatsSailTheLakeAndBuoysFloatOnItsWater) {
    ASSERT_FALSE(boats_.object.is_null()) << "the World scene's boats";
    ASSERT_FALSE(floats_.object.is_null()) << "the World scene's floating props";
    boats_.file = floats_.file = "scenes/World.json";
    sy::BoatLanes* lanes = engine::Instantiate(boats_).GetComponent<sy::BoatLanes>();
    engine::GameObject& floating = engine::Instantiate(floats_);
    ASSERT_NE(lanes, nullptr);
    ASSERT_EQ(lanes->boats.size(), 4u);
    SetHour(W::MIDDAY);
    // The sailboat sets off up the channel past Mons at once; the others wait their turn. Northwards it
    // starts at z 75, southwards at 125, at 1.4 a second: stop it near z 80, in Mons's sight.
    lanes->randomSpawnCooldown = 1000.0f;
    // The first argument picks the boat, which is why boatObjects[1] is read next; that entry is
    // only valid after this call.
    lanes->PutBoatInLane(1, 0);
    const engine::Transform& sail = lanes->boatObjects[1]->transform();
    // The bow points along local x. Which end the boat starts from is not fixed here, so its
    // direction is read from its rotation: a negative x in the lane's own space means southwards.
    const bool southwards = (sail.localRotation * engine::Vector3(1.0f, 0.0f, 0.0f)).x < 0.0f;
    // Both runs end near z 80: southwards 45 units take about 32.1 seconds, northwards 5 units
    // take about 3.6.
    eng().RunSeconds(southwards ? (125.0 - 80.0) / 1.4 : (80.0 - 75.0) / 1.4);
    const engine::Vector3 at = sail.position();
    std::printf("sailboat at (%.1f, %.2f, %.1f)\n", at.x, at.y, at.z);
    EXPECT_NEAR(at.x, 62.3f, 0.01f) << "on the channel's lane";
    EXPECT_NEAR(at.y, -0.4f, 0.01f) << "on the water";
    // At 1.4 a second the tolerance of 0.2 is about a seventh of a second of sailing, which leaves
    // room for time being cut into frames.
    EXPECT_NEAR(at.z, 80.0f, 0.2f);
    // This uses the world rotation, unlike the local one above, so the bow shows along the map's z
    // axis.
    const engine::Vector3 heading = sail.rotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(heading.z, southwards ? -1.0f : 1.0f, 0.01f) << "bow first along the channel";
    // The water lies at about -0.4, so the band from -0.6 to -0.1 lets a prop bob a little but
    // catches one that sinks or hangs in the air.
    for (const sy::Buoyancy* b : floating.GetComponentsInChildren<sy::Buoyancy>()) {
        const float y = b->transform().position().y;
        EXPECT_GT(y, -0.6f) << b->gameObject().name << " floats";
        EXPECT_LT(y, -0.1f) << b->gameObject().name << " sits in the water";
    }
    LookAt({62.5f, -0.4f, 81.0f}, 12.0f, 38.0f);
    const engine::Image picture = Draw("world_boats", "look");
    ASSERT_FALSE(picture.pixels.empty());
    // The sailboat's white cabin where the boat is, and the buoys' red, against the channel's blue.
    const engine::Color32 cabin = PixelAt(picture, at + engine::Vector3(0.0f, 0.3f, 0.0f));
    std::printf("cabin pixel (%d, %d, %d)\n", cabin.r, cabin.g, cabin.b);
    // Taking the weakest channel tests for white: a strong red alone has low green and blue and
    // fails.
    EXPECT_GT(std::min({cabin.r, cabin.g, cabin.b}), 170) << "the sailboat is drawn on its lane";
    int buoyRed = 0;
    for (const engine::Color32& p : picture.pixels)
        if (p.r > 150 && p.g < 90 && p.b < 80) ++buoyRed;
    std::printf("red buoy pixels %d\n", buoyRed);
    EXPECT_GT(buoyRed, 100) << "buoys bob beside it";
    // The swimming rope's floats strung between the two buoys, on its curve over the water.
    engine::Transform* rope = floating.transform().Find("SwimmingRope");
    ASSERT_NE(rope, nullptr);
    // Nine floats are expected, so indexes 0 and 8 below are the two ends of the rope.
    ASSERT_EQ(rope->childCount(), 9);
    EXPECT_NEAR(rope->GetChild(0)->position().z, 79.9f, 0.05f) << "the rope starts at the first buoy";
    EXPECT_NEAR(rope->GetChild(8)->position().z, 85.1f, 0.05f) << "and ends at the second";
    for (engine::Transform* f : rope->children())
        EXPECT_NEAR(f->position().y, -0.36f, 0.01f);
    int ropeOrange = 0;
    // The green limits keep the two counts apart: the buoys' red needs green below 90, the rope's
    // orange needs it above 90, so no pixel is counted in both.
    for (const engine::Color32& p : picture.pixels)
        if (p.r > 170 && p.g > 90 && p.g < 170 && p.b < 70) ++ropeOrange;
    std::printf("orange rope float pixels %d\n", ropeOrange);
    EXPECT_GT(ropeOrange, 20) << "the rope's floats show on the water";
}

TEST_F(WorldLookPicture, TheSkyShowsAboveTheFarEdgeOfTheMap) {
    ASSERT_FALSE(sky_.object.is_null()) << "the World scene's sky";
    sky_.file = "scenes/World.json";
    engine::GameObject& sky = engine::Instantiate(sky_);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Clearing only the depth keeps the colours the sky camera has drawn; clearing the colour as
    // well would paint over them.
    cam->clearFlags = engine::CameraClearFlags::Depth;  // as the World scene's map camera: over the sky
    SetHour(W::MIDDAY);
    // Low over the map, looking north: the horizon crosses the picture.
    LookAt(map->GetCellPosition3D({28, 40}), 60.0f, 6.0f);
    const engine::Image day = Draw("world_sky", "look");
    ASSERT_FALSE(day.pixels.empty());
    const engine::Transform* skyCamera = sky.transform().Find("SkyCamera");
    ASSERT_NE(skyCamera, nullptr);
    // This is the turn from the map camera to the sky camera. If both look the same way it is the
    // identity, whose w is 1. The absolute value is needed because q and -q are the same rotation,
    // and the tolerance allows about 1.6 degrees.
    const engine::Quaternion along = skyCamera->rotation() * glm::inverse(cam->transform().rotation());
    EXPECT_NEAR(std::abs(along.w), 1.0f, 1e-4f) << "the sky camera looks the way the map camera does";
    // The top rows (image rows run bottom up) are the sky's light blue, not the old dark background.
    const auto topRowMean = [](const engine::Image& image) {
        double r = 0.0, b = 0.0;
        for (int x = 0; x < image.width; ++x) {
            // This reads the row just under the topmost one: at a height of 320 it is row 318.
            const engine::Color32 p = image.GetPixel(x, image.height - 2);
            r += p.r;
            b += p.b;
        }
        return std::pair{r / image.width, b / image.width};
    };
    const auto [dayRed, dayBlue] = topRowMean(day);
    std::printf("sky top row: red %.0f, blue %.0f\n", dayRed, dayBlue);
    EXPECT_GT(dayBlue, 170.0) << "a light sky";
    // Brightness alone would also accept white or light grey, so blue has to lead red by a clear
    // margin.
    EXPECT_GT(dayBlue, dayRed + 30.0) << "blue";
    // The camera is not moved, so the night picture's top row shows the same part of the sky as
    // the day's.
    SetHour(W::MIDNIGHT);
    const engine::Image night = Draw("world_sky_night", "look");
    const auto [nightRed, nightBlue] = topRowMean(night);
    EXPECT_LT(nightBlue, dayBlue * 0.5) << "the night sky is dark";
}

TEST_F(WorldLookPicture, OpenWaterMirrorsTheSkyWhileReflectionsAreOn) {
    ASSERT_FALSE(water_.object.is_null()) << "the World scene's water";
    water_.file = "scenes/World.json";
    auto* mirror = engine::Instantiate(water_).GetComponent<sy::WaterReflection>();
    ASSERT_NE(mirror, nullptr);
    SetHour(W::MIDDAY);
    // SetHour has run frames since the mirror was created, and the material is looked for only
    // after them.
    ASSERT_NE(mirror->material, nullptr) << "the mirror found the map's terrain material";
    // The channel past Mons, seen at a slant.
    const engine::Vector3 channel{62.3f, -0.4f, 84.0f};
    LookAt(channel, 14.0f, 30.0f);
    const engine::Image mirrored = Draw("water_mirror_on", "look");
    // The view is drawn again with only the mirror switched off. The mirrored picture has to come
    // first, as the component is not switched on again.
    mirror->SetEnabled(false);
    const engine::Image plain = Draw("water_mirror_off", "look");
    ASSERT_FALSE(mirrored.pixels.empty());
    const engine::Color32 on = PixelAt(mirrored, channel);
    const engine::Color32 off = PixelAt(plain, channel);
    std::printf("water pixel: mirrored (%d, %d, %d), plain (%d, %d, %d)\n", on.r, on.g, on.b, off.r, off.g,
                off.b);
    // The margin of 30 is over three channels together, so an average gain of more than 10 in each
    // is enough.
    EXPECT_GT(on.r + on.g + on.b, off.r + off.g + off.b + 30) << "the sky's sheen on the water";
    // The mirrored picture goes in as the brighter one, so this counts the pixels that lose light
    // when the mirror is switched off.
    EXPECT_GT(DarkenedPixels(mirrored, plain), 2000) << "over the channel, not one pixel";
}

TEST_F(WorldLookPicture, ThePuntLapsItsLanesOnTheLakesWater) {
    ASSERT_FALSE(punt_.object.is_null()) << "the World scene's punt on the lake";
    punt_.file = "scenes/World.json";
    engine::GameObject& loop = engine::Instantiate(punt_);
    // Every lane runs over the map's water cells, clear of the boats' channel east of x 61.
    for (const engine::Spline* lane : loop.GetComponent<engine::BranchingSpline>()->Splines())
        for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
            // Nine points are checked on each lane. A step of 0.125 is exact in binary, so t
            // reaches 1.0 without rounding and the lane's end is included.
            const engine::Vector3 at = lane->GetPosition(t);
            const sy::MapCell::TerrainType terrain =
                map->GetCellTerrain(sy::SquareGridData::GetCoordAtPos(at));
            EXPECT_TRUE(terrain == sy::MapCell::TerrainType::WATER ||
                        terrain == sy::MapCell::TerrainType::DEEP_WATER)
                << lane->gameObject().name << " at " << t << " (" << at.x << ", " << at.z << ")";
            EXPECT_LT(at.x, 61.0f) << lane->gameObject().name;
        }
    SetHour(W::MIDDAY);
    eng().RunSeconds(8.0);
    const engine::BranchingSplineFollower* punt =
        loop.GetComponentInChildren<engine::BranchingSplineFollower>();
    ASSERT_NE(punt, nullptr);
    // The follower's current spline tells where the punt is, so after 8 seconds any lane other
    // than the mooring will do.
    EXPECT_NE(punt->path().spline->gameObject().name, "Mooring") << "it has left its mooring for the lanes";
}

}  // namespace
