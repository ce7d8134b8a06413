// The round's wind on a stepped clock: how one wandering quantity stays and changes, the direction taking
// the short way round, time overshoot carrying over, and the windmill following the wind's strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "presentation/animators/rotates.h"
#include "presentation/weather/weather_manager.h"
#include "presentation/wind/wind_gameplay_manager.h"
#include "presentation/wind/wind_level_particles.h"
#include "presentation/wind/wind_visuals.h"
#include "presentation/wind/wind_wander.h"
#include "support/engine_fixture.h"
#include "trains/environment/wind_source.h"

namespace {

using sy::WindChangeParameters;
using sy::WindWander;
using WanderState = WindWander::WindWanderState;

// Steps a wandering wind value by hand and compares it with sums that can be done on paper, then
// checks the components that depend on the wind in a running engine. Exact makes both ends of each
// range equal, which takes chance out of the rate and the durations, so the WindWander tests can
// name exact times and targets. The component tests put a wind manager in the scene and compare
// the windmill and the wind sock with its strength and angle; the particle test feeds direction
// and strength in directly.
WindChangeParameters Exact(float rate, float change, float stay) {
    WindChangeParameters p;
    p.rateOfChange = {rate, rate};
    p.changeDuration = {change, change};
    p.stayDuration = {stay, stay};
    return p;
}

TEST(WindWanderRules, AChangeWithinOneFramesStepSnapsToItsTarget) {
    // The last argument supplies the target, so a lambda with a constant fixes where the value is
    // heading.
    WindWander strength(false, Exact(1.0f, 5.0f, 5.0f), [] { return 0.52f; });
    strength.value = 0.5f;
    strength.Enter(WanderState::Changing);
    strength.Update(0.1f);  // 0.1 of change allowed, 0.02 left
    // The comparison has no tolerance: the value must be set to the target itself, not just moved
    // close to it.
    EXPECT_EQ(strength.value, 0.52f);
}

TEST(WindWanderRules, AFarTargetIsApproachedSmoothlyAndNotPassed) {
    // The change may last 100 seconds, far longer than the 10 seconds stepped below, so the state
    // does not switch during the loop.
    WindWander strength(false, Exact(0.1f, 100.0f, 5.0f), [] { return 1.0f; });
    strength.value = 0.0f;
    strength.Enter(WanderState::Changing);
    float last = strength.value;
    // 600 steps of a sixtieth make 10 seconds, the time a steady 0.1 a second would need to cover
    // the distance of 1.
    for (int i = 0; i < 600; ++i) {
        strength.Update(1.0f / 60.0f);
        // The value may stand still but not fall back, and the next check keeps it from swinging
        // past the target.
        ASSERT_GE(strength.value, last);
        ASSERT_LE(strength.value, 1.0f);
        last = strength.value;
    }
    EXPECT_GT(strength.value, 0.5f) << "most of the way after its smoothing time";
}

TEST(WindWanderRules, TheDirectionTurnsTheShortWayRound) {
    // The first argument is true for a heading, which wraps at 360, and false for a plain quantity
    // such as the strength above.
    WindWander direction(true, Exact(10.0f, 100.0f, 5.0f), [] { return 10.0f; });
    direction.value = 350.0f;
    direction.Enter(WanderState::Changing);
    // 120 steps are 2 seconds; at 10 degrees a second that is 20 degrees, the length of the short
    // turn from 350 to 10.
    for (int i = 0; i < 120; ++i) {
        direction.Update(1.0f / 60.0f);
        // The raw value may run past 360, so it is folded back for the check: 365 becomes 5.
        // Adding 360 first also brings values down to -360 into range.
        const float heading = std::fmod(direction.value + 360.0f, 360.0f);
        // The allowed arc runs from 350 through 0 to 10; the extra 0.1 at the start leaves room
        // for rounding.
        ASSERT_TRUE(heading >= 349.9f || heading <= 10.0f) << "went the long way: " << heading;
    }
    EXPECT_GT(direction.value, 350.0f);  // through 360, not back down through 180
}

TEST(WindWanderRules, OvershootCarriesIntoTheNextState) {
    WindWander strength(false, Exact(1.0f, 1.0f, 2.0f), [] { return 0.5f; });
    strength.Enter(WanderState::Staying);
    EXPECT_EQ(strength.timeRemaining, 2.0f);
    // The stay lasts 2 seconds, so 0.05 is left over and is taken off the 1 second change that
    // follows, leaving 0.95.
    strength.Update(2.05f);
    EXPECT_EQ(strength.state, WanderState::Changing);
    EXPECT_NEAR(strength.timeRemaining, 0.95f, 1e-5f);
    strength.Update(1.0f);  // the change's time runs out
    EXPECT_EQ(strength.state, WanderState::Staying);
}

// The fixed random seed gives the wind the same start on every run. The forced hour is a static
// member, so TearDown clears it even when a test stops early at a failed assertion.
class WindComponentsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        engine::Random::InitState(7);
    }
    void TearDown() override {
        sy::WeatherManager::OverrideTimeOfDay = -1.0f;
        EngineTest::TearDown();
    }
};

TEST_F(WindComponentsTest, TheManagerIsTheRoundsWindAndForcesItsHour) {
    engine::GameObject& go = engine::GameObject::Create("Wind");
    // The object is inactive while the component is added, so overrideTimeOfDay is already 21 when
    // activation makes the manager take it up.
    go.SetActive(false);
    auto& wind = go.AddComponent<sy::WindGameplayManager>();
    wind.overrideTimeOfDay = 21.0f;
    go.SetActive(true);
    EXPECT_EQ(sy::IWindSource::Current(), &wind);
    EXPECT_EQ(sy::WeatherManager::OverrideTimeOfDay, 21.0f);
    EXPECT_GE(wind.windAngle(), 0.0f);
    EXPECT_LT(wind.windAngle(), 360.0f);
    EXPECT_NEAR(glm::length(wind.WindDirection()), 1.0f, 1e-5f);
    // Over a minute of play the wind wanders but stays a heading and a listed strength's span.
    const float startAngle = wind.windAngle();
    for (int i = 0; i < 3600; ++i)
        wind.Step(1.0f / 60.0f);
    EXPECT_NE(wind.windAngle(), startAngle);
    EXPECT_GE(wind.windStrength(), 0.0f);
    EXPECT_LE(wind.windStrength(), 1.0f);
    sy::WeatherManager::OverrideWeatherType = sy::WeatherManager::WeatherTypes::Raining;
    // The object has to be gone at once, because the checks below run without another frame.
    engine::DestroyImmediate(&go);
    EXPECT_EQ(sy::IWindSource::Current(), nullptr);
    EXPECT_EQ(sy::WeatherManager::OverrideTimeOfDay, -1.0f);
    EXPECT_EQ(sy::WeatherManager::OverrideWeatherType, sy::WeatherManager::WeatherTypes::Raining)
        << "only the forced hour goes with the wind";
    // The fixture's TearDown resets the hour only, so the forced weather is put back here.
    sy::WeatherManager::OverrideWeatherType = sy::WeatherManager::WeatherTypes::Invalid;
}

TEST_F(WindComponentsTest, AWindmillTurnsWithTheWindsStrength) {
    engine::GameObject& mill = engine::GameObject::Create("Windmill");
    auto& rotates = mill.AddComponent<sy::Rotates>();
    rotates.rotationAmount = 90.0f;
    auto& byWind = mill.AddComponent<sy::RotateWindmillByWindSpeed>();
    eng().RunFrames(1);
    EXPECT_FALSE(byWind.enabled()) << "no wind: it switches itself off";
    EXPECT_EQ(rotates.rotationAmount, 90.0f);

    auto& wind = engine::GameObject::Create("Wind").AddComponent<sy::WindGameplayManager>();
    // A new mill is needed because the first one has already switched itself off for lack of wind.
    engine::GameObject& mill2 = engine::GameObject::Create("Windmill2");
    auto& rotates2 = mill2.AddComponent<sy::Rotates>();
    rotates2.rotationAmount = 90.0f;
    mill2.AddComponent<sy::RotateWindmillByWindSpeed>().windySpeedMult = 2.0f;
    eng().RunFrames(2);
    // The factor applies to the original 90 and does not build up from frame to frame: at strength
    // 0.75 the result stays 90 * 2 * 0.75 = 135 after both frames.
    EXPECT_NEAR(rotates2.rotationAmount, 90.0f * 2.0f * wind.windStrength(), 1e-4f);
}

TEST_F(WindComponentsTest, WindSocksFaceTheWind) {
    auto& wind = engine::GameObject::Create("Wind").AddComponent<sy::WindGameplayManager>();
    engine::GameObject& sock = engine::GameObject::Create("Sock");
    sock.AddComponent<sy::WindSock>();
    eng().RunFrames(1);
    // At wind angle 0 the sock is turned by -180 degrees and so points exactly opposite to
    // forward; a growing angle turns it further in the same sense.
    const engine::Vector3 expected =
        engine::AngleAxis(-180.0f - wind.windAngle(), engine::vec3::up) * engine::vec3::forward;
    EXPECT_LT(glm::distance(sock.transform().forward(), expected), 1e-3f);
}

TEST_F(WindComponentsTest, DustAndStreaksStayUpwindAndGrowWithTheWind) {
    auto round = engine::Resources::Load<engine::Prefab>("round/extras/windy_round");
    ASSERT_NE(round, nullptr);
    engine::GameObject& go = engine::Instantiate(*round);
    auto* level = go.GetComponent<sy::WindLevelParticles>();
    ASSERT_NE(level, nullptr) << "the shipped wind round blows dust and streaks";
    engine::ParticleSystem* streak = level->WindStreak.Get();
    engine::ParticleSystem* dust = level->WindDust.Get();
    ASSERT_TRUE(streak && dust);
    EXPECT_GT(level->streakDistanceFromCentre, 100.0f);
    struct Case {
        float angle;
        float effect;
    };
    // Starting below zero lets the first case pass even with a rate of 0.
    float lastRate = -1.0f;
    // The cases must stay in order of rising effect, because each rate is compared with the one
    // before. The last, 1.7, goes beyond the full effect of 1.
    for (const Case c : {Case{0.0f, 0.0f}, Case{90.0f, 0.5f}, Case{200.0f, 1.0f}, Case{300.0f, 1.7f}}) {
        // The angle is laid out on the ground plane: 0 degrees blows towards +x, 90 degrees
        // towards +z. At 0 the streaks must therefore sit at x = -streakDistanceFromCentre.
        const engine::Vector3 d(std::cos(glm::radians(c.angle)), 0.0f, std::sin(glm::radians(c.angle)));
        level->Apply(d, c.effect);
        const engine::Vector3 p = streak->transform().position();
        EXPECT_LT(glm::distance(p, -d * level->streakDistanceFromCentre +
                                       engine::Vector3(0.0f, level->streakHeight, 0.0f)),
                  1e-2f)
            << "the streaks blow in from upwind at " << c.angle;
        // Their local x (the way they fly) runs downwind.
        EXPECT_GT(glm::dot(streak->transform().rotation() * engine::Vector3(1.0f, 0.0f, 0.0f), d), 0.99f)
            << c.angle;
        // The dust's speed limit moves in a straight line from slow to fast and stops there:
        // effect 0.5 gives the midpoint, and 1.7 gives the same limit as 1.
        const float e = std::min(c.effect, 1.0f);
        EXPECT_NEAR(dust->settings.limitVelocity,
                    level->WindDustVelocityLimitSlow.from +
                        (level->WindDustVelocityLimitFast.from - level->WindDustVelocityLimitSlow.from) * e,
                    1e-3f);
        EXPECT_GE(streak->settings.rateOverTime, lastRate) << "more streaks in a stronger wind";
        lastRate = streak->settings.rateOverTime;
    }
    // The particles move along local x, which the loop showed to point downwind, so a positive
    // speed here means they fly with the wind.
    EXPECT_GT(streak->settings.velocityMin.x, 0.0f);
}

}  // namespace
