// The pulse over newly connected locations: one after another at the configured delay, finished once the
// last pulse has ended; an empty list skips the effect. The zoom that shows them all centres the camera on
// their mean position at its screen point and zoom.
#include <tuple>

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "network_fixture.h"
#include "tiles/editmode/edit_mode_new_location_effect_pulse_locations.h"
#include "tiles/editmode/edit_mode_new_location_effect_zoom_to_show_all.h"

namespace network_test {
namespace {

class PulseEffectTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        CoroutineRunner::CreateInstance();
        MakeMap(9, 7);
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            eng().Frame(1.0 / 60.0);
    }
    static float Scale(const MapTileLocation& l) { return l.transform().localScale.x; }
};

TEST_F(PulseEffectTest, ThreeLocationsPulseHalfASecondApartAndTheEffectEndsWithTheLast) {
    std::vector<MapTileLocation*> fresh{&City("Mons", {1, 3}), &City("Bruges", {4, 3}),
                                        &City("Lille", {7, 3})};
    EditModeNewLocationEffectPulseLocations effect;
    effect.pulseDuration = 1.0f;
    effect.delayBetweenLocations = 0.5f;
    // Up to twice the size half way, back at the end.
    effect.pulseScaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 2.0f);
    effect.pulseScaleCurve.keys.push_back({1.0f, 1.0f, 0.0f, 0.0f});
    ASSERT_FALSE(effect.ShouldSkip(fresh));
    effect.StartEffect(fresh);
    EXPECT_FALSE(effect.HasEffectFinished());
    Frames(0.25f);
    EXPECT_GT(Scale(*fresh[0]), 1.2f);
    EXPECT_FLOAT_EQ(Scale(*fresh[1]), 1.0f);  // starts at 0.5 s
    Frames(0.5f);                             // 0.75 s
    EXPECT_GT(Scale(*fresh[1]), 1.2f);
    EXPECT_FLOAT_EQ(Scale(*fresh[2]), 1.0f);  // starts at 1 s
    Frames(1.1f);                             // 1.85 s: the last is still pulsing
    EXPECT_FALSE(effect.HasEffectFinished());
    EXPECT_EQ(effect.pulsesStillRunning(), 1);
    Frames(0.3f);
    EXPECT_TRUE(effect.HasEffectFinished());
    for (const MapTileLocation* l : fresh)
        EXPECT_FLOAT_EQ(Scale(*l), 1.0f);
}

TEST_F(PulseEffectTest, AnEmptyListSkipsTheEffect) {
    EditModeNewLocationEffectPulseLocations effect;
    EXPECT_TRUE(effect.ShouldSkip({}));
    effect.StartEffect({});
    EXPECT_TRUE(effect.HasEffectFinished());
}

TEST_F(PulseEffectTest, ZoomingToShowAllCentresOnTheirMeanAtTheScreenPointForTheOrientation) {
    std::vector<MapTileLocation*> fresh{&City("Mons", {1, 3}), &City("Bruges", {5, 3})};
    EditModeNewLocationEffectZoomToShowAll effect;
    effect.Read(engine::FieldReader(nlohmann::json::parse(R"({"zoomState": 2,
        "screenPosToCenter": {"landscape": {"x": 0.5, "y": 0.45}, "portrait": {"x": 0.5, "y": 0.3}}})"),
                                    "test/ZoomToShowAll.json"));
    std::vector<std::tuple<engine::Vector3, engine::Vector2, int>> moves;
    bool landscape = true;
    MapTileLocation::services.screenIsLandscape = [&] { return landscape; };
    MapTileLocation::services.centerCamera = [&](engine::Vector3 at, engine::Vector2 point, int zoom) {
        moves.emplace_back(at, point, zoom);
    };
    EXPECT_TRUE(effect.ShouldSkip({}));
    effect.StartEffect(fresh);
    landscape = false;
    effect.StartEffect(fresh);
    MapTileLocation::services = {};
    ASSERT_EQ(moves.size(), 2u);
    const engine::Vector3 mean = (fresh[0]->transform().position() + fresh[1]->transform().position()) * 0.5f;
    EXPECT_NEAR(std::get<0>(moves[0]).x, mean.x, 1e-4f);
    EXPECT_NEAR(std::get<0>(moves[0]).z, mean.z, 1e-4f);
    EXPECT_FLOAT_EQ(std::get<1>(moves[0]).y, 0.45f);
    EXPECT_FLOAT_EQ(std::get<1>(moves[1]).y, 0.3f);
    EXPECT_EQ(std::get<2>(moves[0]), 2);
    EXPECT_TRUE(effect.HasEffectFinished());
}

}  // namespace
}  // namespace network_test
