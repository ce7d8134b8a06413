/*
 * Checks when the remains of a crash are cleared while play goes on. Wrecks and cargo are handed
 * to a cleaner, which adds up each one's life and rest time tick by tick and gives it back to its
 * host once either goes over its limit. Most tests tick the cleaner by hand in exact steps and
 * read the host's log; others let engine frames drive it, and one goes through the crash manager.
 * The last tests cover the settings themselves, read from JSON and from the shipped data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/components/crash/realtime_crash_cleaner.h"
#include "trains/components/crash/realtime_crash_cleaner_link.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/train.h"

namespace {

using sy::Carriage;
using sy::TrainCrashRealtimeCleaner;
using sy::TrainCrashRealtimeCleanerData;

constexpr float CLEANER_FRAME = 0.125f;  // exact in binary, so the limits are met exactly

// Writes every removal and collected star into one list, so a test can check the order across
// carriages, cargo and stars.
class RecordingHost : public sy::IRealtimeCrashCleanerHost {
  public:
    void RemoveCarriageWaitingToBeCleared(Carriage& c) override { log.push_back("carriage:" + c.name); }
    void RemoveCargoWaitingToBeCleared(const Carriage::CargoLoad& c) override {
        log.push_back("cargo:" + c.cargoKind);
    }
    std::vector<engine::Rigidbody*> GetAllFreeRigidBodies(const Carriage::CargoLoad&) override {
        // The same bodies are returned for whatever cargo is asked about. The list is empty unless
        // a test fills it, and cargo without loose bodies counts as resting.
        return cargoBodies;
    }
    void CollectStar(engine::Object& star) override { log.push_back("star:" + star.name); }

    std::vector<std::string> log;
    std::vector<engine::Rigidbody*> cargoBodies;
};

class RealtimeCrashCleanerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_shared<TrainCrashRealtimeCleanerData>();
        cleaner = &engine::GameObject::Create("CrashManager").AddComponent<TrainCrashRealtimeCleaner>();
        // The settings are shared, not copied, so a test can still change a limit through data
        // after this.
        cleaner->crashCleanerData = data;
        cleaner->host = &host;
    }

    Carriage& Wreck(const std::string& name, float speed) {
        engine::GameObject& go = engine::GameObject::Create(name);
        Carriage& c = go.AddComponent<Carriage>();
        c.name = name;
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.useGravity = false;  // the speed stays what the test sets
        body.SetVelocity({speed, 0.0f, 0.0f});
        return c;
    }
    static void SetSpeed(Carriage& c, float speed) {
        // Points along z where Wreck uses x: only the size of the velocity matters to the cleaner.
        c.gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, speed});
    }
    // Frames of CLEANER_FRAME seconds; the frame count at which the host first heard anything, or -1.
    int FramesUntilCleared(int maxFrames) {
        // Counts only the ticks made here, not those a test made before. The log must be empty on
        // entry, or the first tick already ends the count.
        for (int i = 1; i <= maxFrames; ++i) {
            cleaner->Tick(CLEANER_FRAME);
            if (!host.log.empty()) return i;
        }
        return -1;
    }

    std::shared_ptr<TrainCrashRealtimeCleanerData> data;
    TrainCrashRealtimeCleaner* cleaner = nullptr;
    RecordingHost host;
};

Carriage::CargoLoad Cargo(const std::string& kind) {
    Carriage::CargoLoad c;
    c.cargoKind = kind;
    return c;
}

TEST_F(RealtimeCrashCleanerTest, RestingWreckGoesJustAfterOneSecondRollingOneJustAfterThree) {
    struct Case {
        float speed;
        int frames;
    };
    // At frame 8 the rest time is exactly 1 s, not over it; frame 9 is the first over. Likewise a life of
    // exactly 3 s at frame 24. A body exactly at minVelocity rests.
    for (const Case c : {Case{0.0f, 9}, Case{1.0f, 9}, Case{1.01f, 25}, Case{20.0f, 25}}) {
        SCOPED_TRACE(c.speed);
        // An entry left from the case before would make the next count stop at 1.
        host.log.clear();
        cleaner->bodies.clear();
        cleaner->HandleCrashedCarriages({&Wreck("W", c.speed)}, {});
        EXPECT_EQ(FramesUntilCleared(100), c.frames);
        EXPECT_TRUE(cleaner->bodies.empty());
    }
}

TEST_F(RealtimeCrashCleanerTest, BounceRestartsTheRestTime) {
    Carriage& c = Wreck("W", 0.0f);
    cleaner->HandleCrashedCarriages({&c}, {});
    for (int i = 0; i < 6; ++i)
        cleaner->Tick(CLEANER_FRAME);  // still for 0.75 s
    SetSpeed(c, 5.0f);
    // One fast tick wipes the 0.75 s of rest. Had it been kept, the wreck would go on the third
    // tick after this one (0.75 + 3 x 0.125 = 1.125 s), not on the ninth.
    cleaner->Tick(CLEANER_FRAME);
    EXPECT_FLOAT_EQ(cleaner->bodies.at(0).restTime, 0.0f);
    SetSpeed(c, 0.0f);
    // Rest starts again from 0; the 3 s limit (life 0.875 s now) is further off.
    EXPECT_EQ(FramesUntilCleared(100), 9);
}

TEST_F(RealtimeCrashCleanerTest, NoTimeLimitKeepsARollingWreckForEver) {
    // A negative duration turns the life limit off. At speed 20 the wreck never rests either, so
    // it outlasts 1000 ticks, or 125 s.
    data->duration = -1.0f;
    cleaner->HandleCrashedCarriages({&Wreck("W", 20.0f)}, {});
    EXPECT_EQ(FramesUntilCleared(1000), -1);
    EXPECT_EQ(cleaner->bodies.size(), 1u);
}

TEST_F(RealtimeCrashCleanerTest, BothLimitsOffClearNothing) {
    data->duration = -1.0f;
    // A negative rest limit must be treated as off, not merely compared: any rest time is greater
    // than -1, so a bare comparison would clear the wreck on the first tick.
    data->restingTimer = -1.0f;
    cleaner->HandleCrashedCarriages({&Wreck("W", 0.0f)}, {Cargo("Coal")});
    EXPECT_EQ(FramesUntilCleared(1000), -1);
}

TEST_F(RealtimeCrashCleanerTest, StarIsCollectedAtOnceAndCargoIsClearedBeforeCarriages) {
    engine::GameObject& star = engine::GameObject::Create("Star");
    cleaner->HandleCrashedCarriages({&Wreck("A", 0.0f), &Wreck("B", 0.0f)}, {Cargo("Coal"), Cargo("Gold")},
                                    &star);
    // No tick has run yet: the star goes to the host within the call itself and is not watched
    // like the rest.
    EXPECT_EQ(host.log, std::vector<std::string>{"star:Star"});
    host.log.clear();
    for (int i = 0; i < 9; ++i)
        cleaner->Tick(CLEANER_FRAME);
    // All four pass 1 s of rest on the same ninth tick, so the order comes from the cleaner: cargo
    // first, then carriages, each in the order handed over.
    EXPECT_EQ(host.log, (std::vector<std::string>{"cargo:Coal", "cargo:Gold", "carriage:A", "carriage:B"}));
}

TEST_F(RealtimeCrashCleanerTest, CargoRestsWhenAllItsLooseBodiesRest) {
    // These two carriages are made only for their bodies and are never given to the cleaner
    // themselves.
    engine::Rigidbody& slow = *Wreck("S", 0.0f).gameObject().GetComponent<engine::Rigidbody>();
    engine::Rigidbody& fast = *Wreck("F", 0.0f).gameObject().GetComponent<engine::Rigidbody>();
    fast.SetVelocity({0.0f, 3.0f, 0.0f});
    host.cargoBodies = {&slow, &fast};
    cleaner->HandleCrashedCarriages({}, {Cargo("Coal")});
    // One body moving at 3 keeps the whole load from resting, so only the life limit clears it, at
    // 25 x 0.125 = 3.125 s.
    EXPECT_EQ(FramesUntilCleared(100), 25);
}

TEST_F(RealtimeCrashCleanerTest, DestroyedWreckCountsAsRestingAndLeavesWithoutAHandBack) {
    Carriage& gone = Wreck("Gone", 50.0f);
    Carriage& kept = Wreck("Kept", 0.0f);
    cleaner->HandleCrashedCarriages({&gone, &kept}, {});
    // The cleaner still holds an entry for this wreck, whose carriage no longer exists when the
    // next tick looks at it.
    engine::DestroyImmediate(&gone.gameObject());
    EXPECT_EQ(FramesUntilCleared(100), 9);
    EXPECT_EQ(host.log, std::vector<std::string>{"carriage:Kept"});
    // Had the destroyed wreck still counted as moving at 50, its entry would have stayed until
    // tick 25.
    EXPECT_TRUE(cleaner->bodies.empty());
}

TEST_F(RealtimeCrashCleanerTest, LaterCrashesJoinTheSameWatchAndTheEngineFrameDrivesIt) {
    cleaner->HandleCrashedCarriages({&Wreck("A", 0.0f)}, {});
    eng().RunSeconds(0.5);
    cleaner->HandleCrashedCarriages({&Wreck("B", 0.0f)}, {});
    // A has now rested for 1.1 s and B for only 0.6 s, so each wreck keeps its own time. The next
    // 0.6 s takes B to 1.2 s.
    eng().RunSeconds(0.6);
    EXPECT_EQ(host.log, std::vector<std::string>{"carriage:A"});
    eng().RunSeconds(0.6);
    EXPECT_EQ(host.log, (std::vector<std::string>{"carriage:A", "carriage:B"}));
}

TEST(RealtimeCrashCleanerDataTest, ReadsItsFieldsAndKeepsDefaultsForMissingOnes) {
    const nlohmann::json j = {
        {"type", "TrainCrashRealtimeCleanerData"}, {"minVelocity", 2.0}, {"duration", -1}};
    TrainCrashRealtimeCleanerData d;
    d.Read(engine::FieldReader(j, "trains/crash/realtime_cleaner.json"));
    EXPECT_FLOAT_EQ(d.duration, -1.0f);
    // The file gives a speed and the comparison uses its square: 2 becomes 4. The rest limit is
    // absent from the JSON and keeps its default of 1.
    EXPECT_FLOAT_EQ(d.minVelocitySq(), 4.0f);
    EXPECT_FLOAT_EQ(d.restingTimer, 1.0f);
}

}  // namespace

namespace {

// The crash manager hands the wreck of a crash that does not end the round to the cleaner, which
// hands each carriage back once it has rested; a round-ending crash's wreck stays for the salvage.
class RealtimeCrashCleanerLinkTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = &engine::GameObject::Create("CrashManager").AddComponent<sy::TrainCrashManager>();
        manager->realtimeCrashCleaning = std::make_shared<TrainCrashRealtimeCleanerData>();
        train = &engine::GameObject::Create("Train").AddComponent<sy::Train>();
    }
    // A carriage that rests from the start: its body gets no velocity, and without gravity it
    // gains none.
    Carriage& Still() {
        engine::GameObject& go = engine::GameObject::Create("Car");
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        return go.AddComponent<Carriage>();
    }

    sy::TrainCrashManager* manager = nullptr;
    sy::Train* train = nullptr;
};

TEST_F(RealtimeCrashCleanerLinkTest, OrdinaryCrashIsClearedRoundEndingCrashWaits) {
    Carriage& cleared = Still();
    Carriage& kept = Still();
    manager->CrashTrain(*train, {&kept}, {}, sy::TrainCollisionData{}, true, true);
    EXPECT_EQ(manager->GetComponent<TrainCrashRealtimeCleaner>(), nullptr);  // made on first need
    // Differs from the call above in the fifth argument, false for a crash that does not end the
    // round. Only this one brings the cleaner into being.
    manager->CrashTrain(*train, {&cleared}, {}, sy::TrainCollisionData{}, false, true);
    ASSERT_NE(manager->GetComponent<TrainCrashRealtimeCleaner>(), nullptr);
    eng().RunSeconds(0.9);
    // After 0.9 s neither wreck is over the 1 s limit. The next 0.3 s takes the ordinary one past
    // it, while the other was never handed to the cleaner.
    EXPECT_EQ(manager->carriagesWaitingToBeCleaned.size(), 2u);
    eng().RunSeconds(0.3);
    EXPECT_EQ(manager->WreckCarriages(), std::vector<Carriage*>{&kept});
}

}  // namespace

namespace {

TEST(ShippedRealtimeCrashCleanerDataTest, LoadsClean) {
    engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
    // Capturing starts before the load so that errors logged while reading the file are counted.
    engine::LogCapture capture;
    auto d = engine::Resources::Load<TrainCrashRealtimeCleanerData>("trains/crash/realtime_cleaner");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(d->duration, 3.0f);
    EXPECT_FLOAT_EQ(d->restingTimer, 1.0f);
}

}  // namespace
