// The cameras' rules on the engine's fixed frame clock: the tween arbiter, the round rig's drift, lean and
// shakes, the map's shake strengths, the crash focus and slow motion with their timing, the location
// flights, and the map's zoom-following labels and edit-mode scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/time/time_scale_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "engine/time/time.h"
#include "engine/ui/events/pointer_event_data.h"
#include "presentation/camera/facing/scale_on_camera_distance.h"
#include "presentation/camera/facing/scale_world_on_edit.h"
#include "presentation/camera/motion/camera_focus.h"
#include "presentation/camera/motion/camera_shake_on_map.h"
#include "presentation/camera/motion/camera_shaker.h"
#include "presentation/camera/motion/camera_tween_helper.h"
#include "presentation/camera/motion/juicy_camera.h"
#include "presentation/camera/motion/location_zoom.h"
#include "presentation/camera/motion/time_impact.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "support/engine_fixture.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "trains/crash/train_collision_data.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"
#include "trains/trains_round.h"
#include "worldmap/camera/camera_rig.h"
#include "worldmap/locations/map_location_city.h"

namespace {

using engine::Vector3;
// The frame length that Frames uses by default. Frame counts in the tests turn into seconds
// through it: 15 frames are 0.25 s, 60 frames are 1 s.
constexpr float DT = 1.0f / 60.0f;

class CameraRulesTest : public testing_support::EngineTest {
  protected:
    // The time scale is global and the tests lower it, directly or through a TimeImpact. Resetting
    // it here also covers a test that a failed ASSERT ends early, since gtest still runs TearDown
    // then.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    // dt is real time per frame; the time scale is applied on top of it, so a frame count measures
    // real seconds even in slow motion.
    void Frames(int n, float dt = DT) {
        for (int i = 0; i < n; ++i)
            eng().Frame(dt);
    }
    /// A round camera looking straight down from 500 units over the origin, under a rig.
    sy::JuicyCamera& MakeRoundRig() {
        engine::GameObject& round = engine::GameObject::Create("Round");
        engine::GameObject& cam = engine::GameObject::Create("RoundCamera", &round.transform());
        cam.tag = "MainCamera";
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->fieldOfView = 40.0f;
        cam.transform().SetPosition({0.0f, 500.0f, 0.0f});
        // The view direction is vertical, so an up vector along y would be parallel to it and
        // leave the roll undefined. With z as up, world x runs across the picture.
        cam.transform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        engine::GameObject& go = engine::GameObject::Create("Rig");
        // The rig stays inactive until its camera is set, so that enabling it finds the camera.
        // That work is done when this method returns: the field of view is already narrowed before
        // any frame runs.
        go.SetActive(false);
        auto& rig = go.AddComponent<sy::JuicyCamera>();
        rig.camera = camera_;
        go.SetActive(true);
        return rig;
    }
    // Null until MakeRoundRig has run. The component belongs to its game object, so nothing here
    // deletes it.
    engine::Camera* camera_ = nullptr;
};

// Counts its cancellations and does nothing else. In particular it does not call EndTween when
// cancelled, so the arbiter has to drop a cancelled tween from its list by itself.
class FakeTween : public sy::ICameraTween {
  public:
    explicit FakeTween(int p) : p_(p) {}
    void CancelTween() override { ++cancelled; }
    int priority() const override { return p_; }
    int cancelled = 0;

  private:
    int p_;
};

// Answers for the gyroscope effect with the flag and calls every other effect enabled. The flag is
// public so that a test can flip it while others hold a pointer to this object.
class Gyro : public sy::IEffectsQuality {
  public:
    bool on = true;
    bool IsEnabled(sy::GameEffects e) const override { return e != sy::GameEffects::GyroscopeCamera || on; }
};

TEST_F(CameraRulesTest, TheArbiterRefusesALowerTweenAndCancelsTheRunningOnesForAnEqualOrHigherOne) {
    sy::CameraTweenHelper helper;
    FakeTween high(sy::CameraTweenHelper::HIGH), low(sy::CameraTweenHelper::LOW),
        other(sy::CameraTweenHelper::HIGH), top(sy::CameraTweenHelper::CRITICAL);
    ASSERT_TRUE(helper.BeginTween(high));
    EXPECT_FALSE(helper.BeginTween(low)) << "a low shake waits out a high one";
    // A refused tween must leave the running one untouched, so the check comes before the next
    // BeginTween.
    EXPECT_EQ(high.cancelled, 0);
    EXPECT_TRUE(helper.BeginTween(other)) << "an equal one takes over";
    EXPECT_EQ(high.cancelled, 1);
    EXPECT_TRUE(helper.BeginTween(top));
    EXPECT_EQ(other.cancelled, 1);
    helper.EndTween(top);
    // Neither high nor other was ever ended by hand. The list can be empty after this one EndTween
    // only because BeginTween removed them when it cancelled them.
    EXPECT_TRUE(helper.activeTweens().empty());
    EXPECT_TRUE(helper.BeginTween(low)) << "with nothing running every tween is admitted";
}

TEST_F(CameraRulesTest, TheRigRestsOnTheFittedPoseAndLeansTowardADragQuadratically) {
    sy::JuicyCamera& rig = MakeRoundRig();
    // The rig narrows the lens while it is enabled: 40 becomes 38 degrees. Tests that compare the
    // field of view later start from 38, not from 40.
    EXPECT_NEAR(camera_->fieldOfView, 40.0f * 0.95f, 1e-4f);
    EXPECT_NEAR(glm::length(camera_->transform().position() - Vector3(0.0f, 500.0f, 0.0f)), 0.0f, 1e-3f);
    ASSERT_NE(rig.lookAtPosition.Get(), nullptr);
    // Read before any drag, so each lean below is measured as a distance from this point.
    const Vector3 rest = rig.lookAtTargetPosition();
    struct Case {
        float drag, lean;
    };
    // A drag of 150 in x is a quarter of the way (squared) to the full 20; 300 and beyond is the full lean.
    for (const Case c : {Case{150.0f, 5.0f}, Case{300.0f, 20.0f}, Case{-600.0f, -20.0f}, Case{0.0f, 0.0f}}) {
        // The lean eases in, hence the many frames. The drag is given anew in each frame and must
        // not add up: 200 frames of 150 would otherwise reach the full lean of 20 instead of 5.
        // The sign survives the squaring (-600 gives -20), and the last case eases back from there
        // to rest.
        for (int i = 0; i < 200; ++i) {
            rig.AddDragOffset({c.drag, 0.0f, 0.0f});
            Frames(1);
        }
        EXPECT_NEAR(rig.lookAtPosition->position().x - rest.x, c.lean, 0.05f) << c.drag;
    }
    // The camera keeps looking at the look-at point.
    const Vector3 aim = rest + Vector3(40.0f, 0.0f, 0.0f);
    // The target moves 40 units sideways. After one frame the point must project to the middle of
    // the viewport, (0.5, 0.5), which holds only if the camera has turned to it.
    rig.MoveLookAtTarget(aim);
    Frames(1);
    const Vector3 v = camera_->WorldToViewportPoint(aim);
    EXPECT_NEAR(v.x, 0.5f, 0.01f);
    EXPECT_NEAR(v.y, 0.5f, 0.01f);
    // Disabling has to undo the narrowing, from 38 back to 40. Otherwise each round of disabling
    // and enabling would shrink the view further.
    rig.gameObject().SetActive(false);
    EXPECT_NEAR(camera_->fieldOfView, 40.0f, 1e-4f) << "disabling gives the field of view back";
}

TEST_F(CameraRulesTest, TheRigDriftsAlongItsCurvesOverItsPeriod) {
    sy::JuicyCamera& rig = MakeRoundRig();
    rig.helicopterDuration = 1.0f;
    rig.helicopterMagnitude = Vector3(3.0f, 2.0f, 2.0f);
    // One curve rises from 0 to 1 and the other falls from 1 to 0, so at a quarter of the period
    // they read 0.25 and 0.75 and cannot be mistaken for each other. With the magnitudes the
    // offset is (0.75, 1.5, 1.5).
    rig.helicopterX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    rig.helicopterY = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Frames(15);  // a quarter of the period
    const Vector3 offset = rig.helicopter->position() - Vector3(0.0f, 500.0f, 0.0f);
    EXPECT_NEAR(offset.x, 0.25f * 3.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 0.75f * 2.0f, 1e-3f);
    EXPECT_NEAR(offset.z, 0.75f * 2.0f, 1e-3f) << "the second curve drives height and depth";
    // Sixty more frames are one whole period: the time would stand at 1.25 without the wrap and
    // must read 0.25 again.
    Frames(60);
    EXPECT_NEAR(rig.helicopterTime, 0.25f, 1e-3f) << "the time wraps round the period";
}

TEST_F(CameraRulesTest, ReducedMotionSwitchesTheSensorTiltOffButNotTheDrift) {
    Gyro device;
    device.on = false;
    engine::GameObject& go = engine::GameObject::Create("Rig");
    go.SetActive(false);
    auto& rig = go.AddComponent<sy::JuicyCamera>();
    // A made-up sensor reading, in place before the rig is enabled. With a sensor present, whether
    // the tilt is on depends on the device's choices alone.
    rig.gravitySensor = [] { return std::optional<Vector3>(Vector3(0.3f, -1.0f, 0.0f)); };
    go.SetActive(true);
    EXPECT_TRUE(rig.gravitySensorOn()) << "the scene knows no device quality yet: every effect is on";
    // The round is built after its camera woke: the device's choices, known already, reach the rig then.
    sy::DeviceEffectsQuality quality;
    quality.SetSource(&device);
    // The rig is already enabled here and no frame is run, so the round itself has to pass the
    // choices on to it.
    sy::TrainsRound::Of(rig).SetEffectsQuality(&quality);
    EXPECT_FALSE(rig.gravitySensorOn());
    go.SetActive(false);
    // The other way in: a rig enabled after the round knows the choices has to fetch them, as
    // nobody hands them over a second time.
    go.SetActive(true);
    EXPECT_FALSE(rig.gravitySensorOn()) << "enabled again in a round that knows them";
    device.on = true;
    // The source is the same object as before with its flag flipped. Setting it again is what
    // announces the change, and the rig follows without a frame or a new enabling.
    quality.SetSource(&device);  // the settings are loaded again
    EXPECT_TRUE(rig.gravitySensorOn());
    // quality and device are locals that end with this body, before TearDown runs. The rig goes
    // first so that it does not outlive them.
    engine::DestroyImmediate(&go);
}

TEST_F(CameraRulesTest, ARoundShakeMovesOnlyTheCameraAndEndsExactlyAtRest) {
    sy::JuicyCamera& rig = MakeRoundRig();
    engine::GameObject& go = engine::GameObject::Create("Shaker");
    auto& strong = go.AddComponent<sy::CameraShaker>();
    // The two shakers differ in priority so that the shared arbiter has to choose: while the
    // IMPORTANT shake runs, the LOW one is refused and gets no tween at all.
    strong._priority = sy::CameraTweenHelper::IMPORTANT;
    strong.magnitude = Vector3(6.0f, 6.0f, 0.0f);
    strong.duration = 0.5f;
    auto& weak = engine::GameObject::Create("Weak").AddComponent<sy::CameraShaker>();
    weak._priority = sy::CameraTweenHelper::LOW;
    strong.Shake();
    EXPECT_EQ(strong.shakeTarget(), rig.shakeAttachment());
    weak.Shake();
    EXPECT_FALSE(weak.activeTween.IsSet()) << "refused while the important shake runs";
    // Three frames are 0.05 s, well inside the shake's 0.5 s. With the 40 that follow, 43 frames
    // or about 0.72 s have passed and it is over.
    Frames(3);
    EXPECT_GT(glm::length(camera_->transform().localPosition), 0.01f);
    Frames(40);
    EXPECT_FALSE(strong.activeTween.IsAlive());
    // Compared exactly, not nearly: the end has to write the rest value, or a small offset would
    // remain and add up over many shakes. Rest is zero because the rig's own transforms carry the
    // height of 500, not the camera's local position.
    EXPECT_EQ(camera_->transform().localPosition, Vector3(0.0f));
    EXPECT_TRUE(rig.tweenHelper->activeTweens().empty()) << "an ended shake leaves the arbiter";
    weak.Shake();
    EXPECT_TRUE(weak.activeTween.IsAlive());
    go.SetActive(false);
    weak.CancelTween();
    EXPECT_EQ(camera_->transform().localPosition, Vector3(0.0f)) << "a cancelled shake jumps to its end";
}

TEST_F(CameraRulesTest, MapShakesKeepTheStrongestAndObeyReducedMotion) {
    Gyro device;
    device.on = false;
    sy::DeviceEffectsQuality quality;
    quality.SetSource(&device);
    engine::GameObject& go = engine::GameObject::Create("MapShake");
    auto& shake = go.AddComponent<sy::CameraShakeOnMap>();
    shake.effectsQuality = &quality;
    // One entry for each strength, from TINY to HEAVY. The durations all differ, so the time left
    // tells which entry is playing: 0.2 is LIGHT, 0.4 is HEAVY.
    for (float d : {0.1f, 0.2f, 0.3f, 0.4f})
        shake.shakes.push_back({d, Vector3(1.0f), 4});
    Frames(1);
    using S = sy::CameraShakeOnMap::ShakeType;
    EXPECT_FLOAT_EQ(shake.TimeLeftForTween(), 0.2f) << "nothing shakes";
    shake.Shake(S::HEAVY);
    // HEAVY was asked for and LIGHT is recorded. The time left alone would not show this, as it
    // also reads 0.2 when nothing shakes.
    EXPECT_EQ(shake.lastShake, S::LIGHT) << "reduced motion caps the strength";
    EXPECT_NEAR(shake.TimeLeftForTween(), 0.2f, 1e-4f) << "the light shake's data plays";
    // Twenty frames are 0.33 s, longer than the light shake's 0.2 s, so the next shake starts with
    // nothing running.
    Frames(20);
    // Flipped without another SetSource: the map shake asks for the setting when a shake is
    // requested and needs no announcement.
    device.on = true;
    shake.Shake(S::MEDIUM);
    EXPECT_EQ(shake.lastShake, S::MEDIUM);
    // A copy of the handle, kept to tell the tweens apart. A weaker shake must leave this very
    // tween in place; a stronger one must finish it and start its own.
    const engine::TweenHandle medium = shake.activeTween;
    shake.Shake(S::TINY);
    EXPECT_EQ(shake.activeTween, medium) << "a weaker shake during a running one is dropped";
    shake.Shake(S::HEAVY);
    EXPECT_EQ(shake.lastShake, S::HEAVY) << "the gyroscope camera on lets a heavy shake play in full";
    EXPECT_FALSE(medium.IsAlive()) << "the running one was completed";
    EXPECT_NEAR(shake.TimeLeftForTween(), 0.4f, 1e-4f);
}

TEST_F(CameraRulesTest, ACrashFocusWaitsItsDelayInRealTimeSwingsAndComesBack) {
    sy::JuicyCamera& rig = MakeRoundRig();
    rig.lerpStrength = 0.0f;  // the lean would pull the point back: the focus alone moves it here
    engine::GameObject& go = engine::GameObject::Create("Focus");
    auto& focus = go.AddComponent<sy::CameraFocusOnTrainCrash>();
    // The timetable in frames of 1/60 s: the delay takes 18 and the swing 30, so the focus is over
    // after 48. The test looks after 17, 19, 20 and 50 frames.
    focus.defaultResponse.timeToShake = 0.5f;
    focus.defaultResponse.delay = 0.3f;
    // Constant curves make the result independent of the exact moment within the swing: half the
    // way to the crash, 100 * 0.5 = 50, and 0.8 of the field of view, 38 * 0.8 = 30.4.
    focus.defaultResponse.lookAtTargetStrength = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    focus.defaultResponse.fovMultiply = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.8f);
    const Vector3 rest = rig.lookAtTargetPosition();
    const float fov = camera_->fieldOfView;
    // The slow scale tells the two clocks apart. Counted in game time the delay of 0.3 s would
    // take 72 frames instead of 18, and the checks below would still find the camera at rest.
    engine::Time::SetTimeScale(0.25f);  // slow motion: 0.3 s of real time is 0.075 s of game time
    sy::TrainCollisionData crash;
    crash.collisionPoint = rest + Vector3(100.0f, 0.0f, 0.0f);
    focus.OnCollision(crash);
    EXPECT_TRUE(focus.isRunning());
    Frames(17);
    EXPECT_NEAR(rig.lookAtPosition->position().x, rest.x, 1e-3f) << "still waiting after 17 of 18 frames";
    Frames(2);
    EXPECT_NEAR(rig.lookAtPosition->position().x, rest.x + 50.0f, 1e-3f);
    EXPECT_NEAR(camera_->fieldOfView, fov * 0.8f, 1e-3f);
    sy::TrainCollisionData second;
    second.collisionPoint = rest - Vector3(100.0f, 0.0f, 0.0f);
    // This crash lies on the opposite side. Had it replaced the first or been mixed in, the
    // look-at point would leave +50 and head for -50.
    focus.OnCollision(second);
    Frames(1);
    EXPECT_NEAR(rig.lookAtPosition->position().x, rest.x + 50.0f, 1e-3f) << "the second crash is ignored";
    Frames(30);
    EXPECT_FALSE(focus.isRunning());
    EXPECT_NEAR(rig.lookAtPosition->position().x, rest.x, 1e-3f);
    EXPECT_NEAR(camera_->fieldOfView, fov, 1e-4f);
    // A focus of no length changes nothing.
    focus.defaultResponse.timeToShake = 0.0f;
    // The delay is still 0.3 s, yet the focus does not count as running: a length of zero is
    // turned away at once, not after the wait.
    focus.OnCollision(crash);
    EXPECT_FALSE(focus.isRunning());
    EXPECT_NEAR(rig.lookAtPosition->position().x, rest.x, 1e-3f);
}

TEST_F(CameraRulesTest, TimeImpactHoldsItsOwnEntryExactlyWhileItRunsInRealSeconds) {
    engine::GameObject& round = engine::GameObject::Create("Round");
    sy::GameTimer& timer = round.AddComponent<sy::GameTimer>();
    sy::RoundContext::On(round).SetTimer(timer);
    auto& controller = engine::GameObject::Create("TimeScale").AddComponent<sy::TimeScaleController>();
    engine::GameObject& a = engine::GameObject::Create("ImpactA");
    // Inactive while it is set up, so that the event, curve and duration are final when it is
    // enabled. Enabling is also the moment it takes its key, which is why the counter is read just
    // before.
    a.SetActive(false);
    auto& impact = a.AddComponent<sy::TimeImpact>();
    impact.notifyOnEvent = sy::NotifyOnEvent::EventName::FinishShiftComplete;
    impact.timeScale = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
    impact.duration = 0.5f;
    // The counter is static and keeps its value from one test to the next, so the keys are checked
    // relative to it and not against fixed numbers.
    const int before = sy::TimeImpact::timeScalerCount;
    a.SetActive(true);
    EXPECT_EQ(impact.timeKey, "TimeImpact" + std::to_string(before + 1));
    EXPECT_FALSE(impact.running);
    timer.OnTimeBarFull.Invoke(true);
    int frames = 0;
    // The first pass runs whatever the flag says, so the loop does not depend on the event setting
    // it at once. The bound of 100 stops an impact that does not end. Counted in game time at a
    // scale of 0.25, 0.5 s would take 120 frames and hit that bound.
    for (; frames < 100 && (frames == 0 || impact.running); ++frames) {
        Frames(1);
        if (frames == 2) {
            EXPECT_TRUE(impact.running);
            EXPECT_FLOAT_EQ(controller.GetHighestPriorityScalarValue(), 0.25f);
            // Checks the whole path: the impact's entry reaches the controller, and the controller
            // writes it to the engine's clock.
            EXPECT_NEAR(engine::Time::timeScale(), 0.25f, 1e-6f);
        }
    }
    // 0.5 real seconds at 1/60 s a frame, however slow the game runs (the pace's real time reads the frame
    // in which the scale drops by the new scale, so it may end a few frames early, never late).
    EXPECT_GE(frames, 26);
    EXPECT_LE(frames, 32);
    EXPECT_FLOAT_EQ(controller.GetHighestPriorityScalarValue(), 1.0f) << "its entry is gone";
    // Enabling this one takes key before + 2, which is why the first impact gets before + 3 when
    // it is enabled again below.
    auto& other = engine::GameObject::Create("ImpactB").AddComponent<sy::TimeImpact>();
    EXPECT_NE(other.timeKey, impact.timeKey);
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(impact.timeKey, "TimeImpact" + std::to_string(before + 3)) << "a new key at each enabling";
    timer.OnTimeBarFull.Invoke(true);
    // Two frames of about thirty: the impact is still running when its object is switched off, so
    // the entry has to be removed by the disabling and not by its normal end.
    Frames(2);
    EXPECT_LT(controller.GetHighestPriorityScalarValue(), 1.0f);
    a.SetActive(false);
    EXPECT_FLOAT_EQ(controller.GetHighestPriorityScalarValue(), 1.0f) << "disabling mid-way removes it";
}

class LocationZoomTest : public CameraRulesTest {
  protected:
    void SetUp() override {
        CameraRulesTest::SetUp();
        panning_ =
            &camera_test::MakeRig(Vector3(0.0f), Vector3(-100.0f, 0.0f, -100.0f),
                                  Vector3(100.0f, 0.0f, 100.0f), sy::CameraZoomSettings::ZoomState::STANDARD);
        zoom_ = &panning_->gameObject().AddComponent<sy::LocationZoom>();
        zoom_->duration = 0.5f;
        zoom_->lightSwitchDelay = 0.2f;
        engine::GameObject& m = engine::GameObject::Create("LookAtMe");
        m.transform().SetPositionAndRotation({10.0f, 30.0f, 25.0f}, engine::Euler(60.0f, 180.0f, 0.0f));
        marker_ = &m.AddComponent<engine::Camera>();
        marker_->fieldOfView = 30.0f;
        // The marker lends its pose and its lens. Disabled, it draws nothing and does not compete
        // with the map's camera.
        marker_->SetEnabled(false);
        sun_ = &engine::GameObject::Create("Sun").AddComponent<engine::Light>();
        own_ = &engine::GameObject::Create("CityLight").AddComponent<engine::Light>();
        own_->SetEnabled(false);
        zoom_->globalLight = sun_;
        // Lets the rig settle before a test notes the starting pose. These tests use frames of 0.1
        // s, so the flight of 0.5 s takes five frames and the light delay two.
        Frames(2, 0.1f);
    }
    sy::WorldPanning* panning_ = nullptr;
    sy::LocationZoom* zoom_ = nullptr;
    engine::Camera* marker_ = nullptr;
    engine::Light* sun_ = nullptr;
    engine::Light* own_ = nullptr;
};

TEST_F(LocationZoomTest, TheFlightInReachesTheMarkerInItsDurationAndTheFlightBackGivesTheMapBack) {
    engine::Camera& map = *engine::Camera::main();
    const Vector3 start = map.transform().position();
    // The way back is checked against the local position, the camera's place within its rig, while
    // the world position serves to show that it is still on its way.
    const Vector3 local = map.transform().localPosition;
    ASSERT_TRUE(zoom_->DoZoom(*marker_, own_));
    EXPECT_FALSE(panning_->enabled()) << "the map controller is off for the flight";
    EXPECT_FALSE(zoom_->DoZoom(*marker_, own_)) << "a second flight in is refused";
    Frames(1, 0.1f);
    EXPECT_TRUE(sun_->enabled()) << "the lights swap only after their delay";
    // Now 0.3 s in, past the light delay of 0.2 s but before the flight's end at 0.5 s: the lights
    // swap during the flight, not on arrival.
    Frames(2, 0.1f);
    EXPECT_FALSE(sun_->enabled());
    EXPECT_TRUE(own_->enabled());
    Frames(3, 0.1f);
    EXPECT_LT(glm::length(map.transform().position() - marker_->transform().position()), 1e-3f);
    EXPECT_NEAR(map.fieldOfView, 30.0f, 1e-3f);
    EXPECT_FALSE(panning_->enabled()) << "it stays zoomed in";

    ASSERT_TRUE(zoom_->UnZoom());
    // After 0.2 s of 0.5 s the camera must still be away from its start; four more frames make 0.6
    // s and bring it home.
    Frames(2, 0.1f);
    EXPECT_GT(glm::length(map.transform().position() - start), 1.0f) << "still on the way back";
    Frames(4, 0.1f);
    EXPECT_TRUE(panning_->enabled());
    EXPECT_LT(glm::length(map.transform().localPosition - local), 1e-3f);
    EXPECT_TRUE(sun_->enabled());
    EXPECT_FALSE(own_->enabled());
    EXPECT_FALSE(zoom_->UnZoom()) << "with the map controller on there is nothing to fly back from";
}

TEST_F(LocationZoomTest, TheCurvesShapeTheFlightHeightSeparatelyFromTheGround) {
    // Height at once, ground position only at the end.
    zoom_->yCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // zCurve drives both ground axes, x as well as z. Held at 0 it keeps them at the start, while
    // yCurve held at 1 puts the camera at the marker's height of 30 in the first frame.
    zoom_->zCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::Camera& map = *engine::Camera::main();
    const Vector3 start = map.transform().position();
    ASSERT_TRUE(zoom_->DoZoom(*marker_, nullptr));
    Frames(1, 0.1f);
    EXPECT_NEAR(map.transform().position().y, 30.0f, 1e-3f);
    EXPECT_NEAR(map.transform().position().x, start.x, 1e-3f);
    EXPECT_NEAR(map.transform().position().z, start.z, 1e-3f);
    EXPECT_TRUE(sun_->enabled()) << "a location without a light swaps none";
}

TEST_F(LocationZoomTest, OnlyALocationWithAMarkerFliesAndATapOnTheMapWhileZoomedClosesIt) {
    auto& city = engine::GameObject::Create("City").AddComponent<sy::MapLocationCity>();
    EXPECT_FALSE(zoom_->ZoomInto(city)) << "no marker, no flight";
    EXPECT_TRUE(panning_->enabled());
    city.lookAtMe = marker_;
    ASSERT_TRUE(zoom_->ZoomInto(city));
    int closed = 0;
    sy::WorldPanning::services.clearLocationFocus = [&closed] { ++closed; };
    engine::ui::PointerEventData tap;
    zoom_->OnPointerClick(tap);
    EXPECT_EQ(closed, 1) << "the map controller is off: the zoom takes the tap and closes the location";
    // The services are static and the callback refers to the local closed, so it has to be removed
    // before that variable goes out of scope.
    sy::WorldPanning::services = {};
}

TEST_F(CameraRulesTest, LabelsEaseToTheirDefaultScaleWhileTheirMultiplierFollowsTheZoom) {
    sy::WorldPanning& panning = camera_test::MakeRig(Vector3(0.0f), Vector3(-50.0f), Vector3(50.0f),
                                                     sy::CameraZoomSettings::ZoomState::PLAYER_ZOOM_MAX);
    engine::GameObject& label = engine::GameObject::Create("Label");
    auto& scale = label.AddComponent<sy::ScaleOnCameraDistance>();
    scale.defaultScale = Vector3(2.0f);
    // The zoom range 0.2 to 0.8 is stretched over the curve from 1 to 3. A zoom of 0.5 lies
    // halfway, (0.5 - 0.2) / 0.6 = 0.5, and gives 1 + 0.5 * 2 = 2.
    scale.scaleOverDistanceCurve =
        sy::RangeCurve(0.2f, 0.8f, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    scale.lerpStrength = 1000.0f;  // follows the zoom at once
    scale.panning = &panning;
    Frames(60);
    // At the default rate of 1 per second the default scale has come (1 - (1 - 1/60)^60) of the way.
    const float eased = 1.0f + (2.0f - 1.0f) * (1.0f - std::pow(1.0f - DT, 59.0f));
    EXPECT_NEAR(scale.tweenDefaultScaleTo.x, eased, 0.02f);
    EXPECT_NEAR(scale.scaleMultiplier, 3.0f, 1e-3f) << "the farthest zoom of the range";
    panning.zoomSettings.SnapZoom(0.5f);
    Frames(1);
    EXPECT_NEAR(scale.scaleMultiplier, 2.0f, 1e-3f);
    // The label's size is the product of the two: the slowly easing default scale, about 1.63
    // after the first 60 frames, times the multiplier that follows the zoom.
    EXPECT_NEAR(label.transform().localScale.x, scale.tweenDefaultScaleTo.x * 2.0f, 1e-4f);
}

TEST_F(CameraRulesTest, EditModeScalingRipplesOutFromTheFocusAndTakesThePoseOfTheModeAtOnce) {
    camera_test::MakeRig(Vector3(0.0f), Vector3(-900.0f), Vector3(900.0f),
                         sy::CameraZoomSettings::ZoomState::STANDARD);
    Frames(1);
    // The scalers listen to the map of their scene.
    sy::MapEditSession& edit = sy::MapContext::On(engine::GameObject::Create("Map")).editSession;
    const auto make = [](const char* name, float x) -> sy::ScaleWorldOnEdit& {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetPosition({x, 0.0f, 0.0f});
        // Inactive until its values are set. This matters for Late below, which takes its edit
        // pose while it is being enabled and needs scaleInEditMode by then.
        go.SetActive(false);
        auto& s = go.AddComponent<sy::ScaleWorldOnEdit>();
        s.scaleInEditMode = Vector3(0.5f);
        s.useDistanceCurve = true;
        go.SetActive(true);
        return s;
    };
    sy::ScaleWorldOnEdit& near = make("Near", 250.0f);
    sy::ScaleWorldOnEdit& far = make("Far", 800.0f);
    // The delay grows with the distance from the focus at the origin, up to 0.2 s at 500 units:
    // 250 / 500 * 0.2 = 0.1 s.
    EXPECT_NEAR(near.GetDelay(), 0.1f, 1e-3f);
    EXPECT_NEAR(far.GetDelay(), 0.2f, 1e-3f) << "held at 0.2 s beyond 500 units";

    // Scalers that are already enabled start on the event, while one enabled later reads the flag.
    // A real change of mode needs both, the flag first.
    edit.SetEditingFlag(true);
    edit.OnEnterEditLayoutMode.Invoke();
    Frames(9);  // 0.15 s: the near one has started, the far one waits
    EXPECT_LT(near.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(far.transform().localScale.x, 1.0f);
    edit.SetEditingFlag(false);
    edit.OnExitEditLayoutMode.Invoke();  // the tween back replaces it where it stands
    // Forty frames are 0.67 s, enough for the longer delay and the way back. The far one must end
    // at 1 too: its waiting start was replaced and may not fire late.
    Frames(40);
    EXPECT_FLOAT_EQ(near.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(far.transform().localScale.x, 1.0f);

    // The flag alone, without the event and without a frame after it: Late can learn of edit mode
    // only from its own enabling.
    edit.SetEditingFlag(true);
    sy::ScaleWorldOnEdit& late = make("Late", 10.0f);
    EXPECT_FLOAT_EQ(late.transform().localScale.x, 0.5f) << "enabled in edit mode: the edit pose at once";
    // Returns the setting it replaces, so a caller can put back what it found instead of assuming
    // that scaling was on.
    const bool was = late.OverrideScaling(false);
    // Neither the browse scale of 1 nor the edit scale of 0.5, so any scaling that slipped through
    // would show.
    late.transform().localScale = Vector3(3.0f);
    late.ForceToBrowseMode();
    EXPECT_FLOAT_EQ(late.transform().localScale.x, 3.0f) << "not scaled while scaling is overridden";
    late.OverrideScaling(was);
    EXPECT_TRUE(late.doScale);
}

}  // namespace
