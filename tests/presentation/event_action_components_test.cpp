// The event-action components: they listen exactly while enabled, with one subscription however often they
// are switched, and the bounce and shake reactors act as configured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "presentation/animators/rock_rotate_back_and_forth.h"
#include "presentation/reactors/bounce_on_game_event.h"
#include "presentation/reactors/bounce_on_track_event.h"
#include "presentation/reactors/bounces.h"
#include "presentation/reactors/shake_on_game_action.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "support/engine_fixture.h"
#include "track/track.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"
#include "trains/trains_round.h"

namespace {

using E = sy::NotifyOnEvent::EventName;

/// Records the order of its calls.
class Recorder : public sy::DoActionOnEvent {
  public:
    // Not owned. It has to be set before the object is first switched on, since the overrides
    // write through it without a check, and the vector has to outlive the object because
    // destruction writes to it too.
    std::vector<std::string>* log = nullptr;

  protected:
    void OnInitialize() override { log->push_back("init"); }
    void OnDeinitialize() override { log->push_back("deinit"); }
    void OnEvent() override { log->push_back("event"); }
};

// Most tests here switch the object off before adding a reactor and on again once its fields are
// set, so that its first enable already sees the chosen event and settings.
class EventActionTest : public testing_support::EngineTest {
  protected:
    /// The day of the round the reactors sit in (the round is made on first use).
    sy::GameTimer& Timer() {
        // Made once per test and then reused, so the timer a test invokes is the same one its
        // reactors subscribed to.
        if (!round_.Get()) {
            engine::GameObject& root = engine::GameObject::Create("Round");
            round_ = &sy::RoundContext::On(root);
            // The context hands out only the timer registered here; the return below dereferences
            // it without a check.
            round_.Get()->SetTimer(root.AddComponent<sy::GameTimer>());
        }
        return *round_.Get()->timer();
    }

  private:
    engine::Ref<sy::RoundContext> round_;
};

TEST_F(EventActionTest, ImmediatelyFiresOnceEachEnableAfterInitialising) {
    std::vector<std::string> log;
    engine::GameObject& go = engine::GameObject::Create("Reactor");
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.log = &log;
    r.notifyOnEvent = E::Immediately;
    go.SetActive(true);
    go.SetActive(false);
    go.SetActive(true);
    // The first enable gives init and event, the disable gives deinit, the second enable gives
    // init and event again. So Immediately fires per enable, not once in a lifetime, and not
    // before initialising.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "event", "deinit", "init", "event"}));
    engine::DestroyImmediate(&go);  // before the log goes: destruction deinitialises once more
    EXPECT_EQ(log.back(), "deinit");
}

TEST_F(EventActionTest, SwitchingOnAndOffLeavesOneSubscriptionAndNoneAfterDestruction) {
    std::vector<std::string> log;
    // Taken as a baseline, so the later counts hold whatever else listens to the timer. The call
    // also makes the round before the reactor is enabled.
    const int before = Timer().OnTimeBarFull.SubscriberCount();
    engine::GameObject& go = engine::GameObject::Create("Reactor");
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.log = &log;
    r.notifyOnEvent = E::FinishShiftComplete;
    // Three full cycles and the enable after them make four enables against three disables. If
    // disabling left its subscription behind, the count would be before + 4 instead of before + 1.
    for (int i = 0; i < 3; ++i) {
        go.SetActive(true);
        go.SetActive(false);
    }
    go.SetActive(true);
    EXPECT_EQ(Timer().OnTimeBarFull.SubscriberCount(), before + 1);
    Timer().OnTimeBarFull.Invoke(true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event"), 1);
    engine::DestroyImmediate(&go);
    EXPECT_EQ(Timer().OnTimeBarFull.SubscriberCount(), before);
    // The log still exists here, so a handler left behind by the destroyed reactor would have
    // somewhere to show up; the count has to stay at 1.
    Timer().OnTimeBarFull.Invoke(true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event"), 1);
}

TEST_F(EventActionTest, BounceChanceZeroNeverBouncesAndOneAlwaysDoes) {
    sy::GameTimer& timer = Timer();
    // Zero and one are the chances whose outcome is certain, so the expected counts of 0 and 20
    // need no fixed random seed.
    for (float chance : {0.0f, 1.0f}) {
        engine::GameObject& go = engine::GameObject::Create("Bouncer");
        go.SetActive(false);
        auto& b = go.AddComponent<sy::BounceOnGameEvent>();
        b.notifyOnEvent = E::FinishShiftComplete;
        b.chanceOfBouncing = chance;
        go.SetActive(true);
        ASSERT_NE(b.bouncer(), nullptr);
        int bounces = 0;
        for (int i = 0; i < 20; ++i) {
            timer.OnTimeBarFull.Invoke(true);
            bounces += b.bouncer()->IsRunning() ? 1 : 0;
            // Stopped on each pass so that IsRunning speaks for the latest event alone. Otherwise
            // a bounce begun on the first pass could still be running and be counted on later
            // ones.
            b.bouncer()->StopBouncing();
        }
        EXPECT_EQ(bounces, chance > 0.0f ? 20 : 0);
        // Both passes share one timer, so the first bouncer has to be gone before the second is
        // tried.
        engine::DestroyImmediate(&go);
    }
}

/// A device whose settings switch bounces off.
class NoBounces : public sy::IEffectsQuality {
  public:
    bool IsEnabled(sy::GameEffects effect) const override { return effect != sy::GameEffects::BounceTweens; }
};

TEST_F(EventActionTest, ABounceOnADeviceWithoutBouncesRemovesItself) {
    NoBounces device;
    sy::DeviceEffectsQuality quality;
    engine::GameObject& go = engine::GameObject::Create("Bouncer");
    // Attached while it has no source yet, so the reactor is enabled before the device can say
    // that bounces are off.
    sy::TrainsRound::Of(go.transform()).SetEffectsQuality(&quality);
    go.SetActive(false);
    auto& b = go.AddComponent<sy::BounceOnGameEvent>();
    b.notifyOnEvent = E::FinishShiftComplete;
    go.SetActive(true);
    quality.SetSource(&device);  // the settings are loaded after the reactor started
    // One frame is enough for the reactor to take both itself and its bounce tween off the object.
    // The object stays, which is why it can still be asked for its components.
    eng().Frame(1.0f / 30.0f);
    EXPECT_EQ(go.GetComponent<sy::BounceOnGameEvent>(), nullptr);
    EXPECT_EQ(go.GetComponent<sy::SimpleBounceTweenComponent>(), nullptr);
}

// Hear passes a track straight to the handler, so the filter is tested without raising a track
// event.
class TrackBouncer : public sy::BounceOnTrackEvent {
  public:
    void Hear(sy::Track& t) { OnEvent(t); }
};

TEST_F(EventActionTest, ABounceOnOtherTracksIgnoresItsOwn) {
    engine::GameObject& tracks = engine::GameObject::Create("Tracks");
    auto& own = tracks.AddComponent<sy::Track>();
    auto& other = engine::GameObject::Create("Other").AddComponent<sy::Track>();
    engine::GameObject& go = engine::GameObject::Create("Bouncer");
    auto& b = go.AddComponent<TrackBouncer>();
    b.track = &own;
    b.type = sy::BounceOnTrackEvent::TrackType::NOT_THIS_TRACK;
    // Called by hand because the object has been active from the start: the track and type were
    // not yet set when the component was added.
    b.Initialize();
    b.Hear(own);
    // The ignored track has to come first. Once the other track has started a bounce, a running
    // bouncer would say nothing about which track caused it.
    EXPECT_FALSE(b.bouncer()->IsRunning());
    b.Hear(other);
    EXPECT_TRUE(b.bouncer()->IsRunning());
    EXPECT_TRUE(b.IsAppropriate(other));
    // Changed after initialising, and the answers follow at once: the type is read on each call,
    // not fixed at the start.
    b.type = sy::BounceOnTrackEvent::TrackType::THIS_TRACK;
    EXPECT_TRUE(b.IsAppropriate(own));
    EXPECT_FALSE(b.IsAppropriate(other));
}

TEST_F(EventActionTest, AShakeWithoutDelayMovesAtOnceAndEndsWhereItBegan) {
    sy::GameTimer& timer = Timer();
    engine::GameObject& go = engine::GameObject::Create("Shaker");
    // Away from the origin, so that a shake ending at zero instead of at its starting place would
    // be caught.
    go.transform().localPosition = engine::Vector3(5.0f, 0.0f, 0.0f);
    go.SetActive(false);
    auto& s = go.AddComponent<sy::ShakeOnGameAction>();
    s.notifyOnEvent = E::FinishShiftComplete;
    s.magnitude = engine::Vector3(1.0f);
    // Equal ends leave nothing to chance: the shake lasts 0.5 s, and the 30 frames of 1/30 s
    // further down run for a full second, well past its end.
    s.duration = sy::FloatRange(0.5f, 0.5f);
    go.SetActive(true);
    timer.OnTimeBarFull.Invoke(true);
    eng().Frame(1.0f / 30.0f);
    EXPECT_NE(go.transform().localPosition, engine::Vector3(5.0f, 0.0f, 0.0f));
    for (int i = 0; i < 30; ++i)
        eng().Frame(1.0f / 30.0f);
    EXPECT_FALSE(s.lastShake().IsAlive());
    EXPECT_EQ(go.transform().localPosition, engine::Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(EventActionTest, BrugesDressingSwingsBobsAndWaitsForItsEvents) {
    // Called for its effect: the round and its timer exist before the level's reactors are made.
    Timer();
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    engine::LogCapture log;
    auto extras = engine::Resources::Load<engine::Prefab>("round/extras/bruges_3");
    ASSERT_NE(extras, nullptr);
    engine::GameObject& level = engine::Instantiate(*extras);
    engine::Transform* board = level.transform().Find("Inn Sign/Board");
    engine::Transform* buoy = level.transform().Find("Canal Buoy");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(buoy, nullptr);
    // Read before any frame runs. The 12 frames add up to 0.4 s, and the buoy has to be above this
    // height at that moment, so another frame count may catch it at a different point of its bob.
    const engine::Vector3 buoyRest = buoy->localPosition;
    for (int i = 0; i < 12; ++i)
        eng().Frame(1.0f / 30.0f);
    EXPECT_NE(board->localRotation, engine::IdentityQuaternion());
    EXPECT_GT(buoy->localPosition.y, buoyRest.y);
    auto* flag = level.GetComponentInChildren<sy::BounceOnGameEvent>();
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(flag->chanceOfBouncing, 0.7f);
    auto* lantern = level.GetComponentInChildren<sy::BounceOnTrackEvent>();
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->type, sy::BounceOnTrackEvent::TrackType::ANY);
    ASSERT_NE(lantern->bouncer(), nullptr);
    // No track event has been raised, so the lantern must have its bouncer ready but at rest.
    EXPECT_FALSE(lantern->bouncer()->IsRunning());
    auto* crates = level.GetComponentInChildren<sy::ShakeOnGameAction>();
    ASSERT_NE(crates, nullptr);
    EXPECT_EQ(crates->notifyOnEvent, E::TrainCollision);
    // The capture began before the prefab was loaded, so errors from loading, instantiating and
    // running the frames all count.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
