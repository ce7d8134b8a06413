// The pulse over newly connected locations: one after another at the configured delay, finished once the
// last pulse has ended; an empty list skips the effect.
#include "core/coroutine_runner.h"
#include "network_fixture.h"
#include "tiles/editmode/edit_mode_new_location_effect_pulse_locations.h"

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

}  // namespace
}  // namespace network_test
