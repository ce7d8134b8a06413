// Crashes in a round put together by the round assembly, on two straight tracks: a scripted head-on of
// two trains of the shipped definitions is announced once, leaves its wreck (cleared by the real-time
// cleaner when the crash does not end the round), and once the allowed crashes are used up the round
// waits for the crash and ends by crashed trains; the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/capsule_collider.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/train_collision_star_dropper.h"
#include "round/crashes/collision_warning_relay.h"
#include "round/crashes/crash_feedback_round.h"
#include "round/crashes/crash_prevention.h"
#include "round/crashes/crash_round_link.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_pause.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "track/track.h"
#include "trains/components/crash/crash_counting.h"
#include "trains/components/crash/crash_feedback.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/components/crash/realtime_crash_cleaner.h"
#include "trains/crash/crash_lives.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/data/component_crash_data.h"
#include "trains/train.h"
#include "trains/train_definition.h"
#include "trains/trains_round.h"

namespace {

using GameState = sy::GameStateManager::GameState;
// With this fixed step, frame limits turn into simulated time: 300 frames are 5 seconds and 3000
// frames are 50 seconds.
constexpr double FRAME = 1.0 / 60.0;

// Reads the whole file into a string. A file that can't be opened gives an empty string and no
// error here, so the trouble would first show when the level is loaded.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/round/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Supplies the level and a day length of 600 that doesn't depend on the map; the map pointer is
// ignored, so null is fine.
class LongDayCity : public sy::LaunchCity {
  public:
    explicit LongDayCity(std::shared_ptr<const sy::LevelData> level) : level_(std::move(level)) {}
    std::string name() const override { return "Crashton"; }
    float daylength(const sy::RoundWorldMap*) const override { return 600.0f; }
    float maximumDayLength() const override { return 600.0f; }
    std::shared_ptr<const sy::LevelData> activeLevelData() const override { return level_; }

  private:
    // Shared ownership keeps the level data alive for as long as the launch configuration holds
    // the city.
    std::shared_ptr<const sy::LevelData> level_;
};

// What one run produced, gathered by the fixture's subscriptions and by RunUntil. The first two
// vectors run in parallel: entry i of each belongs to the same crash.
struct Summary {
    std::vector<sy::TrainCrashType> crashes;
    std::vector<int> diedPerCrash;
    std::vector<sy::EndGameReason> ended;
    bool waitedForCrash = false;
    // Counts only the frames run by RunUntil, not those of StartRound or of direct calls to
    // RunFrames.
    int frames = 0;
    // Compares every member, the frame count included, so two runs are equal only if they also
    // took the same number of frames.
    friend bool operator==(const Summary&, const Summary&) = default;
};

// Configure writes the level files, sets the launch configuration and starts recording crashes;
// StartRound then builds the round and steps it into Game. Tests place their own trains with Spawn
// or HeadOn, step with RunUntil, and read the outcome from summary. Configure must come before the
// round is built, and again after an engine restart.
class RoundCrashAssemblyTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Configure();
    }
    /// The level files, the launch configuration and the recorders (again after an engine restart).
    void Configure() {
        // Drops the old recorders first, so that a second call doesn't add another one beside
        // them.
        subscriptions.Clear();
        // A fixed seed gives every run the same random sequence, which the comparison of two runs
        // relies on.
        engine::Random::InitState(1);
        // The shipped trains, their carriages and the crash tuning.
        std::filesystem::copy(
            std::string(SWITCHYARD_SOURCE_DIR) + "/data/trains", data().path() / "trains",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Files are written with their .json ending, while the level data below refers to them
        // without it.
        data().Write("level_worlds/two_tracks.json", ReadFixture("two_tracks.json"));
        // No paced spawning: the test places its own trains.
        data().Write("level_worlds/no_spawns.json",
                     R"({"type": "SpawnData", "startingNumTrains": 0, "finalNumTrains": 0})");
        auto level = std::make_shared<sy::LevelData>();
        level->name = "two_tracks";
        level->worldPrefabRef = "level_worlds/two_tracks";
        level->spawnData = "level_worlds/no_spawns";
        // Both train types are listed as the level's defaults, yet none appear by themselves
        // because the spawn data asks for 0 trains at the start and at the end.
        for (const char* type : {"trains/basic", "trains/crash_test"}) {
            sy::LevelData::TrainSpawning spawning;
            spawning.trainType = type;
            level->defaultTrains.push_back(spawning);
        }
        sy::LevelLaunchConfig config;
        config.SetLocation(std::make_shared<LongDayCity>(level));
        config.AssignCargo(sy::cargo::Make("Coal"));
        // The configuration is static and outlives the fixture, so TearDown sets it back to
        // nullopt; otherwise it would reach the next test in the process.
        sy::LevelController::SetStaticLaunchConfiguration(config);
        // Crashes are recorded from here on, before any round exists, so tests that don't use
        // StartRound still fill these two lists.
        subscriptions += testing_support::PlayedRound().crashes.OnTrainCollision.Subscribe(
            [this](const sy::TrainCollisionData& d) {
                summary.crashes.push_back(d.trainCrashType);
                summary.diedPerCrash.push_back(static_cast<int>(d.trainsDestroyedInCrash.size()));
            });
    }
    void TearDown() override {
        // The recorders capture this fixture, so they are dropped before the engine is torn down
        // and the fixture goes away.
        subscriptions.Clear();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }

    /// Builds the round and plays it into Game.
    void StartRound() {
        // The round is built first and subscribed to before its first frame, so no state change
        // made during the following frames is missed.
        sy::RoundContext& round = sy::RoundContext::On(sy::RoundAssembly::Build());
        subscriptions += round.level()->OnLevelEnded.Subscribe(
            [this](sy::EndGameReason r) { summary.ended.push_back(r); });
        subscriptions += round.states()->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
            if (next == GameState::WaitForCrash) summary.waitedForCrash = true;
        });
        // Allows up to ten frames for the opening states and stops as soon as Game is reached.
        for (int i = 0; i < 10 && sy::GameStateManager::StaticGetGameState() != GameState::Game; ++i)
            eng().Frame(FRAME);
        // A failed assertion returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_EQ(sy::GameStateManager::StaticGetGameState(), GameState::Game);
    }

    sy::Track& TrackNamed(const std::string& name) {
        for (sy::Track* t : sy::LevelController::instance()->tracks())
            if (t->gameObject().name == name) return *t;
        // An unknown name fails the test but still returns the first track, so the caller gets a
        // usable reference. This needs a level with at least one track.
        ADD_FAILURE() << "no track " << name;
        return *sy::LevelController::instance()->tracks().front();
    }

    sy::Train& Spawn(const std::string& type, sy::Track& track, sy::Heading heading,
                     const char* destination) {
        return Spawn(engine::Resources::Load<sy::TrainDefinition>(type), track, heading, destination);
    }
    // The order matters: the train is built, then set on its track with a heading, and only then
    // handed to the level controller. The overload above loads the definition by name and comes
    // here.
    sy::Train& Spawn(std::shared_ptr<const sy::TrainDefinition> def, sy::Track& track, sy::Heading heading,
                     const char* destination) {
        sy::Train& t = sy::Train::BuildTrain(std::move(def), sy::Destination(destination));
        t.Initialise(&track, heading, nullptr, 1.0f);
        sy::LevelController::instance()->TakeTrain(t);
        return t;
    }

    /// Two trains of `type` heading at each other on `track`.
    void HeadOn(const std::string& type, const std::string& track) {
        sy::Track& t = TrackNamed(track);
        // Upper runs from destination 1 on the left to 2 on the right, Lower from 3 to 1. Any name
        // other than Upper gets Lower's destinations.
        const char* left = track == "Upper" ? "1" : "3";
        const char* right = track == "Upper" ? "2" : "1";
        // Each train is bound for the end it is facing, so the two must meet on the way. On Lower,
        // the train heading right goes to 1 and the one heading left goes to 3.
        Spawn(type, t, sy::Heading::Right, right);
        Spawn(type, t, sy::Heading::Left, left);
    }

    /// Runs frames until `done` or `limit` frames; returns whether it held.
    template <typename F>
    bool RunUntil(F done, int limit = 3000) {
        // The condition is tested before each frame, so one that already holds costs no frames.
        // The last test after the loop catches a condition met by the final frame.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            eng().Frame(FRAME);
            ++summary.frames;
        }
        return done();
    }

    Summary summary;
    engine::SubscriptionSet subscriptions;
};

TEST_F(RoundCrashAssemblyTest, TheRoundCarriesTheCrashAftermathOnce) {
    StartRound();
    EXPECT_NE(sy::TrainCrashManager::instance(), nullptr);
    EXPECT_NE(sy::TrainCrashLives::instance(), nullptr);
    // The trains side is reached through the crash link, then checked to point back at the same
    // link and at the round's only source of crash feedback.
    sy::TrainsRound& trains = sy::TrainsRound::Of(*engine::FindObjectOfType<sy::CrashRoundLink>());
    EXPECT_EQ(trains.crashRound(), engine::FindObjectOfType<sy::CrashRoundLink>());
    EXPECT_EQ(trains.crashFeedback(), engine::FindObjectOfType<sy::CrashFeedbackRound>());
    // The casts to a common base let objects of different types share one list, so each is checked
    // for presence in the same loop.
    for (auto* found :
         {static_cast<engine::Object*>(engine::FindObjectOfType<sy::EnablePreventCrashesIfCrashed>()),
          static_cast<engine::Object*>(
              engine::FindObjectOfType<sy::DisablePreventCrashesWhenNoCrashesInRound>()),
          static_cast<engine::Object*>(engine::FindObjectOfType<sy::TrainNearMissTracker>()),
          static_cast<engine::Object*>(engine::FindObjectOfType<sy::TrainCollisionStarDropper>())})
        EXPECT_NE(found, nullptr);
    // Crash scoring is there, switched off until a crash-objective round.
    sy::TrainCrashManager& manager = *sy::TrainCrashManager::instance();
    ASSERT_NE(manager.crashScoringSystem, nullptr);
    EXPECT_FALSE(manager.IsCrashScoringSystemActive());
    ASSERT_NE(manager.realtimeCrashCleaning, nullptr);
    // Wrecks are blown apart by the shipped impact forces.
    EXPECT_NE(manager.impactExplosionsDefault, nullptr);
    EXPECT_NE(manager.impactExplosionsCrashMode, nullptr);

    const std::vector<std::string> parts = sy::RoundAssembly::PartNames();
    // Exactly one entry: a part listed twice would break the once-only rule this test is named
    // for.
    EXPECT_EQ(std::count(parts.begin(), parts.end(), "RoundCrashes"), 1);
}

// A round that plays a crash objective scores its crashes with the shipped crash scoring: the first
// head-on shows the head-on badge, the next is a repeat of a named crash.
TEST_F(RoundCrashAssemblyTest, ACrashObjectiveRoundScoresItsFirstHeadOnWithTheShippedBadge) {
    // Builds the round by hand instead of calling StartRound, because the objective rule has to be
    // in place before the first frame. Endings and the wait for a crash are therefore not recorded
    // in this test.
    sy::RoundContext& round = sy::RoundContext::On(sy::RoundAssembly::Build());
    round.SetCrashObjectiveRule([] { return true; });
    for (int i = 0; i < 10 && sy::GameStateManager::StaticGetGameState() != GameState::Game; ++i)
        eng().Frame(FRAME);
    sy::TrainCrashManager& manager = *sy::TrainCrashManager::instance();
    ASSERT_TRUE(manager.IsCrashScoringSystemActive());
    // The manager holds the scoring system under a more general type, and the cast also confirms
    // that counting is the kind in use.
    auto* counting = dynamic_cast<sy::CrashCounting*>(manager.crashScoringSystem.Get());
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(counting->stringForCrashType.size(), 5u) << "authored crash names";
    EXPECT_TRUE(counting->HasFeedback(sy::TrainCrashType::HEAD_ON));
    EXPECT_FALSE(counting->HasFeedback(sy::TrainCrashType::DEBRIS)) << "debris has no badge";
    std::vector<sy::CrashCounting::CrashEventType> events;
    subscriptions += counting->OnTrainCrashEvent.Subscribe(
        [&](sy::TrainCollisionData, sy::CrashCounting::CrashEventType e) { events.push_back(e); });

    HeadOn("trains/crash_test", "Upper");
    ASSERT_TRUE(RunUntil([&] { return !summary.crashes.empty(); }));
    // The recorder in Configure fills summary.crashes, and by the time RunUntil sees it the
    // scoring event must have been sent too. The first head-on counts as SPECIAL.
    ASSERT_EQ(events,
              std::vector<sy::CrashCounting::CrashEventType>{sy::CrashCounting::CrashEventType::SPECIAL});
    const sy::CrashFeedback* badge = engine::FindObjectOfType<sy::CrashFeedback>();
    ASSERT_NE(badge, nullptr) << "the head-on badge is shown";
    EXPECT_TRUE(badge->doFlyAway);
    EXPECT_NE(badge->animator.Get(), nullptr);

    // The second crash has the same type on the other track. Being a repeat, it adds NORMAL after
    // the SPECIAL already recorded.
    HeadOn("trains/crash_test", "Lower");
    ASSERT_TRUE(RunUntil([&] { return summary.crashes.size() == 2; }));
    EXPECT_EQ(events,
              (std::vector<sy::CrashCounting::CrashEventType>{sy::CrashCounting::CrashEventType::SPECIAL,
                                                              sy::CrashCounting::CrashEventType::NORMAL}));
    // The badge flies to its corner, raising the multiplier, and is gone.
    EXPECT_TRUE(RunUntil([&] { return engine::FindObjectOfType<sy::CrashFeedback>() == nullptr; }, 300));
    // Read only after the badge has gone, since the multiplier rises when the badge arrives.
    EXPECT_EQ(counting->currentMultiplier, 2);
}

TEST_F(RoundCrashAssemblyTest, AFreeHeadOnIsClearedByTheCleanerAndTheRoundGoesOn) {
    StartRound();
    sy::TrainCrashManager& manager = *sy::TrainCrashManager::instance();
    HeadOn("trains/crash_test", "Upper");
    ASSERT_TRUE(RunUntil([&] { return !summary.crashes.empty(); })) << "the trains never met";
    EXPECT_EQ(summary.crashes, std::vector<sy::TrainCrashType>{sy::TrainCrashType::HEAD_ON});
    // One announcement covers both trains: a single entry of 2, not two entries of 1.
    EXPECT_EQ(summary.diedPerCrash, std::vector<int>{2});
    // The wreck stays in the level, watched by the cleaner, until it lies still or its time is up.
    EXPECT_EQ(manager.carriagesWaitingToBeCleaned.size(), 2u);
    // A cleaner is present after this crash, unlike in the next test, where the wreck is left
    // lying and crashCleaner() is null.
    EXPECT_NE(manager.crashCleaner(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return manager.carriagesWaitingToBeCleaned.empty(); }, 300));
    // Still one crash after the clean-up, so neither the wreck nor its removal was announced as
    // another.
    EXPECT_EQ(summary.crashes.size(), 1u);
    EXPECT_FALSE(sy::TrainCrashLives::instance()->HasExceededAllowedCrashes());
    EXPECT_EQ(sy::GameStateManager::StaticGetGameState(), GameState::Game);
    EXPECT_FALSE(summary.waitedForCrash);
}

TEST_F(RoundCrashAssemblyTest, CrashesBeyondTheAllowanceWaitForTheCrashAndEndTheRound) {
    StartRound();
    sy::TrainCrashManager& manager = *sy::TrainCrashManager::instance();
    // One crash is allowed: the first head-on leaves its wreck for the salvage window.
    HeadOn("trains/basic", "Lower");
    ASSERT_TRUE(RunUntil([&] { return summary.crashes.size() == 1; }));
    EXPECT_EQ(summary.crashes.front(), sy::TrainCrashType::HEAD_ON);
    // The count is kept for the end of the test, where the second wreck has to come on top of it.
    const std::size_t wreck = manager.carriagesWaitingToBeCleaned.size();
    EXPECT_GE(wreck, 4u);
    EXPECT_EQ(manager.crashCleaner(), nullptr);
    // A few more frames give a wrongly triggered wait time to show itself before it is ruled out.
    eng().RunFrames(5);
    EXPECT_FALSE(summary.waitedForCrash);

    // The second exceeds it.
    HeadOn("trains/basic", "Upper");
    ASSERT_TRUE(RunUntil([&] { return summary.crashes.size() == 2; }));
    EXPECT_TRUE(RunUntil([&] { return !summary.ended.empty(); }, 300));
    EXPECT_TRUE(summary.waitedForCrash);
    // Comparing the whole list also shows that the round ended once, with no second reason after
    // the first.
    EXPECT_EQ(summary.ended, std::vector<sy::EndGameReason>{sy::EndGameReason::CRASHED_TRAINS});
    EXPECT_EQ(summary.crashes,
              (std::vector<sy::TrainCrashType>{sy::TrainCrashType::HEAD_ON, sy::TrainCrashType::HEAD_ON}));
    // Nothing of the first wreck was cleared in between. If it left 4 carriages, there must now be
    // at least 8.
    EXPECT_GE(manager.carriagesWaitingToBeCleaned.size(), wreck + 4u);
}

TEST_F(RoundCrashAssemblyTest, TheCollisionWarningReportsTheOtherTrainBeforeTheyMeet) {
    StartRound();
    // The warning is added to a copy, so the loaded definition keeps its own component list and
    // other trains of this type get no warning.
    auto def =
        std::make_shared<sy::TrainDefinition>(*engine::Resources::Load<sy::TrainDefinition>("trains/basic"));
    auto warning = std::make_shared<sy::ComponentTrainCollisionListenerData>();
    warning->name = "Warning";
    warning->radiusMultiply = 2.0f;
    warning->lengthMultiply = 3.0f;
    def->trainBuilder.components.push_back(warning);
    sy::Track& upper = TrackNamed("Upper");
    sy::Train* east = &Spawn(def, upper, sy::Heading::Right, "2");
    sy::Train* west = &Spawn(def, upper, sy::Heading::Left, "1");

    // The warning capsule sits under the locomotive, on the warning layer, enlarged from its box.
    engine::Transform* loco = east->CarriageTransform(0);
    ASSERT_NE(loco, nullptr);
    engine::GameObject* object = nullptr;
    // Only the direct children of the first carriage are searched, which is where the warning
    // object is attached.
    for (engine::Transform* child : loco->children())
        if (child->gameObject().name == "CollisionWarning") object = &child->gameObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->layer, 19);
    const auto* capsule = object->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->isTrigger);
    // Direction 0 is the x axis, the box's longest side at 14.
    EXPECT_EQ(capsule->direction, 0);  // along the locomotive's length (14 × 6 × 5 box)
    // Length 14 times the length factor 3 gives a height of 42. The radius starts from half of the
    // box's 6, so 3 times the radius factor 2 gives 6.
    EXPECT_FLOAT_EQ(capsule->height, 14.0f * 3.0f);
    EXPECT_FLOAT_EQ(capsule->radius, 3.0f * 2.0f);

    std::vector<std::pair<sy::Train*, sy::Train*>> warnings;
    // Subscribed before any frame runs, so the first warning can't slip by unseen.
    auto sub = testing_support::PlayedRound().crashes.OnCollisionImminent.Subscribe(
        [&](sy::Train& a, sy::Train& b) { warnings.emplace_back(&a, &b); });
    ASSERT_TRUE(RunUntil([&] { return !summary.crashes.empty(); }));
    ASSERT_FALSE(warnings.empty());
    for (const auto& [a, b] : warnings) {
        EXPECT_NE(a, b);
        // Either train may be the one that warns, and repeats are allowed. What is ruled out is a
        // train being warned about itself or about a third party.
        EXPECT_TRUE((a == east && b == west) || (a == west && b == east));
    }
    // The crashed trains' warnings are gone with them.
    eng().RunFrames(2);
    EXPECT_EQ(engine::World::Current()->Find("CollisionWarning"), nullptr);
}

TEST_F(RoundCrashAssemblyTest, AWarningLeftByItsListenerPassesNothingOnInTheSameFrame) {
    StartRound();
    auto def =
        std::make_shared<sy::TrainDefinition>(*engine::Resources::Load<sy::TrainDefinition>("trains/basic"));
    def->trainBuilder.components.push_back(std::make_shared<sy::ComponentTrainCollisionListenerData>());
    sy::Track& upper = TrackNamed("Upper");
    sy::Train& east = Spawn(def, upper, sy::Heading::Right, "2");
    sy::Train& west = Spawn(def, upper, sy::Heading::Left, "1");
    sy::CollisionWarningRelay* relay = nullptr;
    // The relay is fetched while the listener is still on the train, so the test can call it
    // directly after the listener has gone.
    for (engine::Transform* child : east.CarriageTransform(0)->children())
        if (child->gameObject().name == "CollisionWarning")
            relay = child->gameObject().GetComponent<sy::CollisionWarningRelay>();
    ASSERT_NE(relay, nullptr);
    // The other train's main collider stands in for the contact that physics would report.
    engine::Collider* other = west.Locomotive()->PrimaryCollider();
    ASSERT_NE(other, nullptr);

    // The listener leaves (as on a crash) and is gone at once; its warning object stays to the frame's end.
    sy::TrainComponent* listener = east.FindTrainComponent(typeid(sy::TrainCollisionListener));
    ASSERT_NE(listener, nullptr);
    listener->RemoveFromTrain();
    int warnings = 0;
    auto sub = testing_support::PlayedRound().crashes.OnCollisionImminent.Subscribe(
        [&](sy::Train&, sy::Train&) { ++warnings; });
    // Called by hand with no frame in between, which is the moment when the relay still exists but
    // its listener doesn't. It has to notice this and send nothing on.
    relay->OnTriggerEnter(*other);
    EXPECT_EQ(warnings, 0);
}

TEST_F(RoundCrashAssemblyTest, TheSameCrashesEndTheSameWayOnEveryRun) {
    std::vector<Summary> runs;
    for (int run = 0; run < 2; ++run) {
        // The first run uses the engine from SetUp. Later runs restart it and must configure
        // again, which also resets the random seed.
        if (run > 0) {
            RestartEngine();
            Configure();
        }
        // Without this reset the second run would add to the first run's crashes and frames, and
        // the two summaries could not match.
        summary = {};
        StartRound();
        // Both head-ons are under way at once, so the order in which the two crashes happen is
        // part of what must repeat.
        HeadOn("trains/basic", "Lower");
        HeadOn("trains/basic", "Upper");
        RunUntil([&] { return !summary.ended.empty(); }, 3000);
        runs.push_back(summary);
    }
    // Checks the outcome itself as well, since two runs that both failed to end would also compare
    // equal.
    EXPECT_EQ(runs[0].ended, std::vector<sy::EndGameReason>{sy::EndGameReason::CRASHED_TRAINS});
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(RoundCrashAssemblyTest, TheAssembledRoundPausesAndResumesWithItsPauseEvents) {
    // Pausing an assembled round enters its pause state, which tells the round's listeners (the crash
    // feedback, the event hooks) that the round paused and, on resuming, that it goes on.
    StartRound();
    int paused = 0, resumed = 0;
    // Finds the context of the running round from its level controller, as StartRound doesn't hand
    // it out.
    sy::RoundContext* round = sy::RoundContext::Of(*sy::LevelController::instance());
    ASSERT_NE(round, nullptr);
    subscriptions += round->stateEvents().OnGamePaused.Subscribe([&] { ++paused; });
    subscriptions += round->stateEvents().OnGameResumed.Subscribe([&] { ++resumed; });
    sy::StatePause::PauseGame(round);
    // The change of state may take some frames after the request, so up to ten are allowed before
    // the event count is read.
    RunUntil([] { return sy::GameStateManager::StaticGetGameState() == GameState::Pause; }, 10);
    EXPECT_EQ(paused, 1);
    sy::StatePause::ResumeGame(round);
    RunUntil([] { return sy::GameStateManager::StaticGetGameState() == GameState::Game; }, 10);
    EXPECT_EQ(resumed, 1);
    // Checked again after resuming: going back to Game must not report a second pause.
    EXPECT_EQ(paused, 1);
}

}  // namespace
