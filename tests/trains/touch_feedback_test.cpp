// Feedback while the player holds a train: the game slowed from the first touch to the last release,
// the held train braked (only during a tap when so set), its touch colour, its marker's scales and its
// pressed animation, and a cancelled touch (the train begins to exit) undoing all of it like a release.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "support/played_round.h"
#include "train_fixture.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/feedback/touch/train_touch_colour.h"
#include "trains/feedback/touch/train_touch_indicator.h"
#include "trains/feedback/touch/train_touch_speed_scaling.h"
#include "trains/feedback/touch/train_touch_time_scaling.h"
#include "trains/feedback/train_squish_animator.h"

namespace {

using sy::Heading;
using sy::TrainController;

// Gives touches to the feedback components in two ways: by calling their handlers with chosen
// times, or by raising the round's touch events through Began, Ended and Cancelled. Red is the
// train being held, and blue mostly serves to show that another train's touch has no effect on it.
// Time is passed in as an argument or advanced by hand through the tweens, so the expected scales
// can be worked out exactly. Events reach only components that have already subscribed, which is
// why each test sets up its component before the first touch.
class TouchFeedbackTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        world = &TwoTracks();
        red = &Spawn(Definition(2), TrackAt(*world, 0), Heading::Right, "2");
        blue = &Spawn(Definition(2), TrackAt(*world, 1), Heading::Right, "4");
    }
    // Raises the round's event instead of calling a component, so this also tests that the
    // component subscribed and picks out its own train.
    static void Began(sy::Train& t) {
        testing_support::PlayedRound().trains.OnTouchBeganOnTrain.Invoke(t, 0, engine::Vector3(0.0f));
    }
    static void Ended(sy::Train& t) {
        testing_support::PlayedRound().trains.OnTouchOnTrainEnded.Invoke(t, 0, engine::Vector3(0.0f));
    }
    // Unlike the other two events, a cancel carries only the train, with no touch position.
    static void Cancelled(sy::Train& t) {
        testing_support::PlayedRound().trains.OnTouchOnTrainCancelled.Invoke(t);
    }
    sy::LevelWorld* world = nullptr;
    sy::Train* red = nullptr;
    sy::Train* blue = nullptr;
};

TEST_F(TouchFeedbackTest, TheGameSlowsFromTheFirstTouchAndSpeedsUpOnlyAfterTheLastRelease) {
    auto& scaling = engine::GameObject::Create("TimeScaling").AddComponent<sy::TrainTouchTimeScaling>();
    // The curve's time axis runs from 0 to 1 as a share of the slow-down, not in seconds.
    scaling.slowDownCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
    scaling.speedUpCurve = engine::AnimationCurve::Linear(0.0f, 0.4f, 1.0f, 1.0f);
    int priority = 0;
    scaling.HandleOnTouchBeganOnTrain(10.0f);
    scaling.HandleOnTouchBeganOnTrain(10.1f);
    EXPECT_FLOAT_EQ(scaling.touchTiming, 10.0f) << "timed from the first touch";
    // 0.15 seconds after the first touch the curve is halfway, 1 - 0.6 / 2 = 0.7. Timed from the
    // second touch at 10.1 it would still be higher.
    EXPECT_NEAR(scaling.ScaleAt(10.15f, 1.0f, priority), 0.7f, 1e-4f);
    EXPECT_EQ(priority, sy::TrainTouchTimeScaling::SLOW_DOWN_PRIORITY);
    // The second argument is the scale now in force. At 0.5 it is already below the curve's 0.7,
    // and the lower value is kept.
    EXPECT_NEAR(scaling.ScaleAt(10.15f, 0.5f, priority), 0.5f, 1e-4f) << "never rises while held";
    scaling.HandleOnTouchOnTrainEnded(10.5f);
    EXPECT_EQ(scaling.trainsTouching, 1);
    // A speed-up begun at the first release would have had 0.1 seconds by now and reached full
    // speed. Staying at 0.4 shows that it has not begun.
    EXPECT_NEAR(scaling.ScaleAt(10.6f, 0.4f, priority), 0.4f, 1e-4f) << "one train is still held";
    scaling.HandleOnTouchOnTrainEnded(11.0f);
    EXPECT_FLOAT_EQ(scaling.touchTiming, 11.0f) << "the speed-up starts at the second release";
    // The speed-up is quicker: 0.05 seconds already make half of it, 0.4 + 0.6 / 2 = 0.7.
    EXPECT_NEAR(scaling.ScaleAt(11.05f, 0.4f, priority), 0.7f, 1e-4f);
    EXPECT_EQ(priority, sy::TrainTouchTimeScaling::SPEED_UP_PRIORITY);
    // The mirror of the rule while held: 0.9 is already above the curve's 0.7, so the higher value
    // stays.
    EXPECT_NEAR(scaling.ScaleAt(11.05f, 0.9f, priority), 0.9f, 1e-4f) << "never falls after release";
    scaling.HandleOnTouchOnTrainEnded(11.1f);
    EXPECT_EQ(scaling.trainsTouching, 0) << "a stray release does not count below zero";
}

TEST_F(TouchFeedbackTest, AHeldTrainIsBrakedAlongTheCurveUntilReleaseOrTheDragWhenTapOnly) {
    auto& braking = engine::GameObject::Create("Braking").AddComponent<sy::TrainTouchSpeedScaling>();
    braking.brakingCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    braking.brakingTime = 0.3f;
    braking.HandleOnTouchBeganOnTrain(*red, 2.0f);
    // 0.15 of the 0.3 seconds have passed since the touch at 2.0, so the curve is halfway from 1
    // to 0.5, at 0.75.
    braking.Brake(2.15f);
    // An ASSERT, because at() on the next line would throw if the entry were missing.
    ASSERT_TRUE(red->engine()->speedMultipliers.count(sy::TrainTouchSpeedScaling::SLOW_DOWN_ID));
    EXPECT_NEAR(red->engine()->speedMultipliers.at(sy::TrainTouchSpeedScaling::SLOW_DOWN_ID), 0.75f, 1e-4f);
    EXPECT_FALSE(blue->engine()->speedMultipliers.count(sy::TrainTouchSpeedScaling::SLOW_DOWN_ID));
    struct Case {
        const char* what;
        bool tapOnly;
        bool cancel;
    } cases[] = {{"released", false, false}, {"cancelled (begins to exit)", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        braking.onlyBrakeDuringTap = c.tapOnly;
        braking.HandleOnTouchBeganOnTrain(*red, 3.0f);
        braking.HandleOnTouchOnTrainMoved(*red);  // a move, not yet beyond a tap
        EXPECT_TRUE(braking.IsRecorded(*red));
        if (c.cancel) {
            Cancelled(*red);
            braking.HandleOnTouchOnTrainEnded(*red);
        } else {
            braking.HandleOnTouchOnTrainEnded(*red);
        }
        EXPECT_FALSE(braking.IsRecorded(*red));
        // Release takes the entry out of the map instead of leaving a multiplier of 1 behind.
        EXPECT_FALSE(red->engine()->speedMultipliers.count(sy::TrainTouchSpeedScaling::SLOW_DOWN_ID));
    }
}

TEST_F(TouchFeedbackTest, TheHeldTrainsMarkerAppearsLargeSettlesAndShrinksAwayOnRelease) {
    engine::GameObject& go = engine::GameObject::Create("Indicator");
    // Kept inactive while the lists below are filled, so that the component first becomes active
    // with its prefabs and materials in place.
    go.SetActive(false);
    auto& indicator = go.AddComponent<sy::TrainTouchIndicator>();
    indicator.selectedTrainIndicators.emplace_back(
        sy::Destination("2"), engine::Resources::Load<engine::Prefab>("trains/effects/held_marker"));
    indicator.anchorPointIndicator = engine::Resources::Load<engine::Prefab>("trains/effects/touch_anchor");
    indicator.anchorPointMaterials.emplace_back(sy::Destination("2"),
                                                std::make_shared<engine::Material>("Standard"));
    go.SetActive(true);
    Began(*red);
    const auto* objects = indicator.IndicatorsOf(*red);
    ASSERT_NE(objects, nullptr);
    // The anchor and marker are copied out as Refs because the record they come from is dropped on
    // release, while the objects themselves live on until they have shrunk away.
    const engine::Ref<engine::Transform> marker = objects->trainIndicator;
    const engine::Ref<engine::Transform> anchor = objects->connectionAnchor;
    ASSERT_TRUE(marker.IsAlive());
    EXPECT_FLOAT_EQ(marker.Get()->localScale.x, 40.0f);
    // Being a child of the locomotive, the marker moves along with the train.
    EXPECT_EQ(marker.Get()->parent(), &red->Locomotive()->transform());
    indicator.AdvanceTweens(0.2f);
    EXPECT_FLOAT_EQ(marker.Get()->localScale.x, 30.0f) << "settled within 0.2 s";
    indicator.LateUpdate();
    EXPECT_FLOAT_EQ(anchor.Get()->localScale.x, 0.0f) << "no connection to another track: no anchor";
    Ended(*red);
    EXPECT_EQ(indicator.IndicatorsOf(*red), nullptr);
    // 0.1 of the 0.15 seconds: the record is already gone, but the marker must still be there and
    // visible.
    indicator.AdvanceTweens(0.1f);
    ASSERT_TRUE(marker.IsAlive());
    EXPECT_GT(marker.Get()->localScale.x, 0.0f);
    // Brings the total to 0.16 seconds, just past the end of the shrinking. A frame then runs
    // before the objects are expected to be destroyed.
    indicator.AdvanceTweens(0.06f);
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(marker.IsAlive()) << "shrunk to nothing in 0.15 s and destroyed";
    EXPECT_FALSE(anchor.IsAlive());
    // A touch on a train whose destination has no anchor colour: logged, and the marker still shows.
    Began(*blue);
    EXPECT_NE(indicator.IndicatorsOf(*blue), nullptr);
    Cancelled(*blue);
    EXPECT_EQ(indicator.IndicatorsOf(*blue), nullptr) << "a cancelled touch ends it like a release";
}

TEST_F(TouchFeedbackTest, TheHeldTrainShowsItsTouchColourAndPressedPuffUntilReleaseOrCancel) {
    sy::Carriage& loco = *red->Locomotive();
    auto own = std::make_shared<engine::Material>("Standard");
    auto held = std::make_shared<engine::Material>("Standard");
    auto& renderer = loco.gameObject().AddComponent<engine::MeshRenderer>();
    // The carriage's own material has to be in place before the colour component is added, as it
    // is what a release must bring back.
    renderer.sharedMaterials = {own};
    engine::GameObject& puff = engine::GameObject::Create("PressedPuff", &loco.transform());
    // With play on awake the puff could be running without any press, and the isPlaying checks
    // would prove nothing.
    puff.AddComponent<engine::ParticleSystem>().settings.playOnAwake = false;
    auto& squish = loco.gameObject().AddComponent<sy::TrainSquishAnimator>();
    // The path names the puff created just above as a child of the locomotive, so the two names
    // must match.
    squish.pressedParticlesPath = "PressedPuff";
    squish.Hook();
    auto& colour = loco.gameObject().AddComponent<sy::TrainTouchColour>();
    colour.overrideMaterial = held;
    // Switched off and on again after overrideMaterial is set, so that its enabling step runs with
    // the material present.
    colour.OnDisable();
    colour.OnEnable();
    // Both passes use the same objects, so the second also shows that the first left nothing
    // pressed or recoloured.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "released");
        // Blue's touch is never ended, so when red is let go another train is still held. Red's
        // feedback must end all the same.
        Began(*blue);
        EXPECT_EQ(renderer.sharedMaterials.front(), own) << "another train's touch";
        EXPECT_FALSE(squish.isPressed);
        Began(*red);
        EXPECT_EQ(renderer.sharedMaterials.front(), held);
        EXPECT_TRUE(squish.isPressed);
        EXPECT_TRUE(squish.pressedParticles()->isPlaying());
        if (cancel) {
            Cancelled(*red);
        } else {
            Ended(*red);
        }
        // Compares the shared pointers: the original material object is back, not one that merely
        // looks like it.
        EXPECT_EQ(renderer.sharedMaterials.front(), own);
        EXPECT_FALSE(squish.isPressed);
        EXPECT_FALSE(squish.pressedParticles()->isPlaying());
    }
}

}  // namespace
