// The small animators: stepped spins, rocking, pops, bounces and the hand-driven tween runner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "presentation/animators/manual_tween_runner.h"
#include "presentation/animators/pop_on_enabled.h"
#include "presentation/animators/rock_rotate_back_and_forth.h"
#include "presentation/animators/rotates_stepped.h"
#include "presentation/animators/simple_bounce_tween.h"
#include "support/engine_fixture.h"

namespace {

// Drives each animator with frames of chosen length, through eng().Frame or the runner's own
// Update, then reads the transform or a counter. Time is the sum of those frames, not the wall
// clock, so the expected values can be worked out by hand.
class AnimatorTest : public testing_support::EngineTest {};

TEST_F(AnimatorTest, ASteppedSpinTakesEveryWholeStepOfALongFrame) {
    engine::GameObject& go = engine::GameObject::Create("Sign");
    auto& spin = go.AddComponent<sy::RotatesStepped>();
    eng().Frame(0.3);
    // Twelve steps a second: 0.3 s holds three of 1/12 s, with 0.05 s over.
    EXPECT_NEAR(spin.timer(), 0.05f, 1e-4f);
    const float z = go.transform().localEulerAngles().z;
    // Adding 720 before fmod folds a negative angle into 0..360, so -90 and 270 both pass.
    EXPECT_NEAR(std::fmod(z + 720.0f, 360.0f), 270.0f, 1e-3f);
    // Switching the object off must also undo the spin, leaving the rotation at zero.
    go.SetActive(false);
    EXPECT_NEAR(go.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, RockingReachesItsEndsOnTheHalfPeriodsAndRingsOncePerPeriod) {
    engine::GameObject& go = engine::GameObject::Create("Pump");
    auto& rock = go.AddComponent<sy::RockRotateBackAndForth>();
    // The default swing runs from -45 to 45 in half a second, so a period is one second and 3.0
    // falls on a start again.
    EXPECT_NEAR(rock.AngleAt(0.0f), -45.0f, 1e-4f);
    EXPECT_NEAR(rock.AngleAt(0.5f), 45.0f, 1e-4f);
    EXPECT_NEAR(rock.AngleAt(3.0f), -45.0f, 1e-3f);
    rock.sfxgroup.groupname = "Map_Pump";
    // Over four seconds the sound is due at 0.25, 1.25, 2.25 and 3.25. The run stops at 4.0, well
    // short of 4.25, so rounding in the summed frames cannot change the count.
    rock.playSoundAtTime = 0.25f;
    for (int i = 0; i < 100; ++i)  // four seconds at 25 frames a second
        eng().Frame(0.04);
    EXPECT_EQ(rock.soundsFired(), 4);
}

TEST_F(AnimatorTest, APopStartsOverEachTimeItIsEnabled) {
    engine::GameObject& go = engine::GameObject::Create("Badge");
    // The object is off while the component is added, so the duration is set before the first
    // enable starts the pop.
    go.SetActive(false);
    auto& pop = go.AddComponent<sy::PopOnEnabled>();
    pop.duration = 1.0f;
    go.SetActive(true);
    EXPECT_NEAR(go.transform().localScale.x, 0.0f, 1e-4f);  // the curve's start, at once
    // Forty frames of 0.05 s make 2 s, twice the duration, so the scale must have settled at 1.
    for (int i = 0; i < 40; ++i)
        eng().Frame(0.05);
    EXPECT_NEAR(go.transform().localScale.x, 1.0f, 1e-4f);
    go.SetActive(false);
    // No frame runs after this switch, so the scale must drop to the start within the enabling
    // itself.
    go.SetActive(true);
    EXPECT_NEAR(go.transform().localScale.x, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, MonsLampLightsPopUpWhenSwitchedOn) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto extras = engine::Resources::Load<engine::Prefab>("round/extras/mons_3");
    ASSERT_NE(extras, nullptr);
    engine::GameObject& level = engine::Instantiate(*extras);
    engine::Transform* light = level.transform().Find("Lamp Canal East/Lamp Canal East Light");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->gameObject().GetComponent<sy::PopOnEnabled>(), nullptr);
    for (int i = 0; i < 40; ++i)  // the lamps' day switch has done its work
        eng().Frame(0.05);
    light->gameObject().SetActive(false);
    light->gameObject().SetActive(true);
    EXPECT_LT(light->localScale.x, 0.5f);
    // Half a second in all: a pop authored in the level data to last longer would fail the next
    // check.
    for (int i = 0; i < 10; ++i)
        eng().Frame(0.05);
    EXPECT_NEAR(light->localScale.x, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, ABounceLeavesTheRoundsRandomSourceAlone) {
    engine::Random::InitState(7);
    const engine::RandomState before = engine::Random::GetState();
    engine::GameObject& go = engine::GameObject::Create("Buoy");
    sy::SimpleBounceTween settings;
    // Ranges with some width give the bounce values to pick; the state compared below shows that
    // picking them left engine::Random untouched.
    settings.durationRange = sy::FloatRange(0.5f, 1.5f);
    settings.jumpHeightRange = sy::FloatRange(1.0f, 2.0f);
    auto& bounce = settings.InitialiseBounce(go);
    bounce.Bounce(false);
    bounce.Bounce(true);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(AnimatorTest, ABounceIgnoresASecondStartUnlessToldToRestart) {
    engine::GameObject& go = engine::GameObject::Create("Crate");
    go.transform().localPosition = engine::Vector3(1.0f, 2.0f, 3.0f);
    sy::SimpleBounceTween settings;
    // Equal ends fix the duration at exactly one second, whatever is picked.
    settings.durationRange = sy::FloatRange(1.0f, 1.0f);
    auto& bounce = settings.InitialiseBounce(go);
    bounce.Bounce(false);
    for (int i = 0; i < 10; ++i)
        eng().Frame(0.05);
    const engine::Vector3 midway = go.transform().localPosition;
    EXPECT_GT(midway.y, 2.0f);
    bounce.Bounce(false);  // ignored: the bounce goes on from where it is
    eng().Frame(0.05);
    // After 0.55 s the crate must be higher than at 0.5 s, so this relies on it still rising then.
    // A restart would have put it back near the ground.
    EXPECT_GT(go.transform().localPosition.y, midway.y);
    bounce.Bounce(true);  // starts over from the rest position
    // A frame of zero length applies the restarted bounce without moving it on, so the height read
    // is its very start.
    eng().Frame(0.0);
    EXPECT_NEAR(go.transform().localPosition.y, 2.0f, 1e-4f);
    bounce.StopBouncing();
    EXPECT_FALSE(bounce.IsRunning());
    EXPECT_EQ(go.transform().localPosition, engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(AnimatorTest, AManualRunnerAloneAdvancesItsTweens) {
    sy::ManualTweenRunner runner;
    int finished = 0;
    auto sub = runner.OnAllTweensFinished.Subscribe([&] { ++finished; });
    runner.Update(0.1f);
    EXPECT_EQ(finished, 1);  // an empty runner reports at once

    engine::GameObject& go = engine::GameObject::Create("Panel");
    const engine::TweenHandle move =
        engine::Tween::To(go.transform(), 1.0f, engine::TweenConfig().LocalPosition({10.0f, 0.0f, 0.0f}));
    // Once added, the tween belongs to the runner's clock: the 3 s of engine frames below would
    // otherwise finish this one-second move.
    runner.AddTween(move);
    for (int i = 0; i < 30; ++i)
        eng().Frame(0.1);  // the engine's frames no longer move it
    EXPECT_EQ(go.transform().localPosition.x, 0.0f);
    runner.Update(0.5f);
    // Half of the second gives half of the 10 units.
    EXPECT_NEAR(go.transform().localPosition.x, 5.0f, 1e-3f);
    EXPECT_FALSE(runner.IsFinished());
    runner.Update(0.5f);
    EXPECT_NEAR(go.transform().localPosition.x, 10.0f, 1e-3f);
    EXPECT_TRUE(runner.IsFinished());
    // One report came from the empty update and one from the tween's end; the halfway update added
    // none.
    EXPECT_EQ(finished, 2);
}

}  // namespace
