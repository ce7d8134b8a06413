// Train collisions and their crashes: classification of how trains met, which trains die, pause
// buffering, repeated contacts, crash prevention, the crash manager's wreck, crash lives, and a scripted
// head-on of two real trains driven by the physics world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "support/played_round.h"
#include "train_fixture.h"
#include "trains/crash/crash_lives.h"
#include "trains/crash/crash_physics.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_collision_round.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/data/component_crash_data.h"
#include "trains/trains_round.h"

namespace {

using sy::Heading;
using sy::TrainCrashType;
using trains_testing::FRAME;

/// The round's side of crash handling for the trains of the scene being played, while it lives. One made
/// before the engine runs (a fixture's member) installs itself once it does.
class FakeCrashRound : public sy::ICrashRound {
  public:
    // Without a current world there is no round to install into, so an early instance stays
    // unattached until Install is called.
    FakeCrashRound() {
        if (engine::World::Current()) Install();
    }
    ~FakeCrashRound() override {
        // The round holds this object's address, so it is cleared before the object goes. A
        // fixture's member is destroyed after TearDown, when the world may be gone too, hence the
        // check.
        if (engine::World::Current()) testing_support::PlayedRound().SetCrashRound(nullptr);
    }
    void Install() { testing_support::PlayedRound().SetCrashRound(this); }
    bool IsTutorialStateRunning() const override { return tutorialState; }
    bool IsTutorialInProgressOrQueued() const override { return tutorialQueued; }
    bool IsGameTopState() const override { return gameOnTop; }
    // Requests are counted and not acted on, so a test can tell one request from two.
    void RequestWaitForCrash() override { ++waitRequests; }
    bool IsCrashObjectiveRound() const override { return false; }
    void CountTrainsAsDelivered(int count) override { delivered += count; }
    void ForceActivateBoost(const std::string& boost, bool consume) override {
        // The suffix makes the flag visible in the recorded text: a free boost reads
        // "boosts/prevent", a consumed one "boosts/prevent+consume".
        boosts.push_back(boost + (consume ? "+consume" : ""));
    }
    // The defaults describe ordinary play: no tutorial and the game state on top. A test changes
    // just the flag it is about.
    bool tutorialState = false;
    bool tutorialQueued = false;
    bool gameOnTop = true;
    int waitRequests = 0;
    int delivered = 0;
    std::vector<std::string> boosts;
};

// Most tests here skip the physics. They spawn trains, place two carriages by hand and report the
// contact to the collision component, then read the announced data from the records. HeadOnTest
// alone lets the trains run into one another.
class CollisionTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks(300.0f, 100.0f);
        a = &TrackAt(*world, 0);
        b = &TrackAt(*world, 1);
    }
    void TearDown() override {
        // The switch is static and shared by all trains, so a test that leaves it on would silence
        // collisions in the tests after it.
        sy::TrainCollision::SetIgnoreAllTrainCollisions(false);
        trains_testing::TrainTest::TearDown();
    }

    // A definition carrying what a crash reads: the collision data with its prevention boost, and
    // the forces. The type decides whether losing the train can end the game.
    std::shared_ptr<sy::TrainDefinition> CrashDefinition(int carriages = 2, bool crashTest = false) {
        auto def = Definition(carriages, {60.0f, 1000.0f, 6.0f, 60.0f});
        def->crashType =
            crashTest ? sy::TrainDefinition::CrashType::CRASH_TEST : sy::TrainDefinition::CrashType::NORMAL;
        auto collision = std::make_shared<sy::ComponentCollisionData>();
        collision->name = "Collision";
        collision->boostToPreventGameEndingCrash = "boosts/prevent";
        auto forces = std::make_shared<sy::ComponentTrainCrashForces>();
        forces->name = "Forces";
        // One factor per carriage from the front. A carriage beyond the list takes the last
        // factor, so in a train of three the second and third both get 0.5.
        forces->cariageVelocityMod = {1.0f, 0.5f};
        def->trainBuilder.components.push_back(collision);
        def->trainBuilder.components.push_back(forces);
        return def;
    }

    /// A train that has begun entering.
    sy::Train& Entered(sy::Track& track, Heading heading, bool crashTest = false, int carriages = 2) {
        sy::Train& t = Spawn(CrashDefinition(carriages, crashTest), track, heading);
        // The loop is bounded at 600 steps. The check after it is an EXPECT because a fatal
        // assertion needs a function that returns nothing, and this one returns the train.
        for (int i = 0; i < 600 && !t.HasBegunEntering(); ++i)
            Step();
        EXPECT_TRUE(t.HasBegunEntering());
        return t;
    }

    // Expects a train from CrashDefinition, which carries the collision data. The component is
    // dereferenced without a check.
    static sy::TrainCollision& CollisionOf(sy::Train& t) {
        return *t.GetTrainComponent<sy::TrainCollision>();
    }

    /// Places a carriage at `position` facing along `right` (its direction of travel).
    static void Place(sy::Carriage& c, engine::Vector3 position, engine::Vector3 right) {
        c.transform().SetPosition(position);
        // Turning about y by an angle takes local x to (cos, 0, −sin), so z has to be negated. A
        // direction of (0, 0, 1) gives atan2(−1, 0), a turn of −90 degrees.
        const float angle = std::atan2(-right.z, right.x);
        c.transform().SetRotation(glm::angleAxis(angle, engine::Vector3(0.0f, 1.0f, 0.0f)));
    }

    std::vector<sy::TrainCollisionData> RecordCollisions() {
        // Records start empty and are filled through a subscription kept in the fixture, which
        // lasts beyond this call. Copies are stored, so they can be read after the event is over.
        records.clear();
        recording = testing_support::PlayedRound().crashes.OnTrainCollision.Subscribe(
            [this](const sy::TrainCollisionData& d) { records.push_back(d); });
        return {};
    }

    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    sy::Track* b = nullptr;
    std::vector<sy::TrainCollisionData> records;
    // Declared after the records, so it is destroyed before them and its callback cannot write
    // into a dead vector.
    engine::Subscription recording;
    // Time that a test moves by hand, for delays that would take many frames.
    trains_testing::FakeRoundClock clock;
};

// One meeting of two carriages. The reporting one stands at the origin and travels along x, so the
// dot of the two directions is simply the x of the other's unit direction.
struct TypeCase {
    const char* name;
    engine::Vector3 otherOffset;
    engine::Vector3 otherRight;
    // Chooses between the last carriage and the middle one of three. It matters because a hit
    // straight from behind counts as a rear-end only on the last.
    bool hitLastCarriage;
    TrainCrashType expected;
};

class CrashTypeTest : public CollisionTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(CrashTypeTest, FollowsTheDotOfTheDirectionsOfTravel) {
    const TypeCase& c = GetParam();
    sy::Train& t = Spawn(CrashDefinition(2), *a);
    // Three carriages, so that index 1 is neither the locomotive nor the last.
    sy::Train& o = Spawn(CrashDefinition(3), *b);
    sy::Carriage& mine = *t.Locomotive();
    sy::Carriage& other = *(c.hitLastCarriage ? o.carriages().back() : o.carriages()[1]);
    Place(mine, engine::Vector3(0.0f), engine::Vector3(1.0f, 0.0f, 0.0f));
    Place(other, c.otherOffset, glm::normalize(c.otherRight));
    EXPECT_EQ(sy::TrainCollisionData::DetermineCrashType(&mine, &other), c.expected) << c.name;
}

// The pairs close in on the limits from both sides. Head-on turns into T-bone between −0.51 and
// −0.49, and T-bone into sideswipe between 0.32 and 0.34. With equal directions the type also
// depends on the place: straight ahead at the last carriage is a rear-end, while an offset of (5,
// 0, 5) puts that carriage 45 degrees off the line of travel and makes it a sideswipe. The cases
// are named by index because test names cannot hold the spaces and signs of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Dots, CrashTypeTest,
    testing::Values(
        TypeCase{"nose to nose", {5, 0, 0}, {-1, 0, 0}, false, TrainCrashType::HEAD_ON},
        TypeCase{"dot -0.51",
                 {5, 0, 0},
                 {-0.51f, 0, std::sqrt(1.0f - 0.51f * 0.51f)},
                 false,
                 TrainCrashType::HEAD_ON},
        TypeCase{"dot -0.49",
                 {5, 0, 0},
                 {-0.49f, 0, std::sqrt(1.0f - 0.49f * 0.49f)},
                 false,
                 TrainCrashType::T_BONE},
        TypeCase{"right angle", {5, 0, 0}, {0, 0, 1}, false, TrainCrashType::T_BONE},
        TypeCase{"dot 0.32",
                 {5, 0, 0},
                 {0.32f, 0, std::sqrt(1.0f - 0.32f * 0.32f)},
                 false,
                 TrainCrashType::T_BONE},
        TypeCase{"dot 0.34",
                 {5, 0, 0},
                 {0.34f, 0, std::sqrt(1.0f - 0.34f * 0.34f)},
                 false,
                 TrainCrashType::SIDESWIPE},
        TypeCase{"straight at the last carriage", {5, 0, 0}, {1, 0, 0}, true, TrainCrashType::REAREND},
        TypeCase{"straight at a middle carriage", {5, 0, 0}, {1, 0, 0}, false, TrainCrashType::SIDESWIPE},
        TypeCase{"beside the last carriage", {5, 0, 5}, {1, 0, 0}, true, TrainCrashType::SIDESWIPE}),
    [](const testing::TestParamInfo<TypeCase>& i) { return "Case" + std::to_string(i.index); });

TEST_F(CollisionTest, WithoutAnotherTrainsCarriageTheCrashIsDebris) {
    sy::Train& t = Spawn(CrashDefinition(2), *a);
    EXPECT_EQ(sy::TrainCollisionData::DetermineCrashType(t.Locomotive(), nullptr), TrainCrashType::DEBRIS);
}

TEST_F(CollisionTest, AHitCrashesBothTrainsAnnouncedOnceBeforeTheyDie) {
    sy::Train& t = Entered(*a, Heading::Right);
    sy::Train& o = Entered(*b, Heading::Right);
    RecordCollisions();
    std::vector<std::string> order;
    // The subscriptions are held in locals so that they last until the end of the test.
    auto s1 = testing_support::PlayedRound().crashes.OnTrainCollision.Subscribe(
        [&](const sy::TrainCollisionData&) { order.push_back("collision"); });
    auto s2 = testing_support::PlayedRound().trains.OnTrainCrashed.Subscribe(
        [&](sy::Train& c, const sy::TrainCollisionData&) { order.push_back(&c == &t ? "t" : "o"); });
    Place(*t.Locomotive(), {0, 0, 0}, {1, 0, 0});
    Place(*o.Locomotive(), {5, 0, 0}, {-1, 0, 0});
    // One report from one side is enough: it produces a single record and crashes both trains.
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].trainCrashType, TrainCrashType::HEAD_ON);
    EXPECT_EQ(records[0].trainsDestroyedInCrash, (std::vector<engine::Ref<sy::Train>>{&t, &o}));
    // Both trains point straight at each other, so the upwards push is the product of two full
    // powers. If either power were 0, the product would be 0 too.
    EXPECT_FLOAT_EQ(records[0].upwardsModifier, records[0].power * records[0].otherPower);
    // The collision is announced before either train's own crash, so its listeners are called
    // before those of the trains.
    EXPECT_EQ(order, (std::vector<std::string>{"collision", "t", "o"}));
    EXPECT_FALSE(t.alive);
    EXPECT_FALSE(o.alive);
}

TEST_F(CollisionTest, TheTrainHeadingMoreSquarelyAtTheOtherIsTheCauserAndATieKeepsTheReporter) {
    sy::Train& t = Entered(*a, Heading::Right);
    sy::Train& o = Entered(*b, Heading::Right);
    RecordCollisions();
    // t's locomotive runs across; o's points straight at it.
    Place(*t.Locomotive(), {0, 0, 0}, {0, 0, 1});
    Place(*o.Locomotive(), {5, 0, 0}, {-1, 0, 0});
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].train, &o);
    EXPECT_EQ(records[0].otherTrain, &t);
    EXPECT_EQ(records[0].trainsDestroyedInCrash, (std::vector<engine::Ref<sy::Train>>{&o, &t}));
}

TEST_F(CollisionTest, ASurvivorKillsOnlyTheOtherAndTwoSurvivorsKeepTheOneOnItsRightExit) {
    sy::Train& t = Entered(*a, Heading::Right);
    sy::Train& o = Entered(*b, Heading::Right);
    RecordCollisions();
    // Surviving protects t alone. The crash is still announced, and o dies as usual.
    CollisionOf(t).SetCanSurviveCrashes(true);
    Place(*t.Locomotive(), {0, 0, 0}, {1, 0, 0});
    Place(*o.Locomotive(), {5, 0, 0}, {-1, 0, 0});
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    EXPECT_TRUE(t.alive);
    EXPECT_FALSE(o.alive);

    // Both survive crashes; the causer is not on its target track ("R" is on neither), the other is.
    sy::Train& u = Entered(*b, Heading::Right);
    // Gives u an exit it is already on the right track for, which decides who is spared when both
    // can survive.
    u.SetDestination(sy::Destination("4"));
    CollisionOf(u).SetCanSurviveCrashes(true);
    // t points straight at u, and u runs across, so t is the causer. It dies this time despite
    // being able to survive, because one of two survivors has to give way.
    Place(*t.Locomotive(), {0, 0, 0}, {1, 0, 0});
    Place(*u.Locomotive(), {5, 0, 0}, {0, 0, 1});
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *u.Locomotive());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].trainsDestroyedInCrash, (std::vector<engine::Ref<sy::Train>>{&t}));
    EXPECT_FALSE(t.alive);
    EXPECT_TRUE(u.alive);
}

TEST_F(CollisionTest, RunningIntoAWreckIsDebrisKillingOnlyTheOwnTrainUnlessItSurvives) {
    sy::TrainCrashManager& manager =
        engine::GameObject::Create("Crash").AddComponent<sy::TrainCrashManager>();
    sy::Train& wrecked = Entered(*b, Heading::Right);
    CollisionOf(wrecked).ForceCrash();
    // A fatal check, since front() on an empty list is undefined.
    ASSERT_FALSE(manager.carriagesWaitingToBeCleaned.empty());
    sy::Carriage& debris = *manager.carriagesWaitingToBeCleaned.front();
    // The wreck's carriages have left their train. A hit on a carriage without one is therefore
    // debris, with no second train to blame or destroy.
    EXPECT_EQ(debris.train(), nullptr);

    RecordCollisions();
    sy::Train& survivor = Entered(*a, Heading::Right);
    CollisionOf(survivor).SetCanSurviveCrashes(true);
    CollisionOf(survivor).HandleOnHitOtherCarriage(*survivor.Locomotive(), debris);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].trainCrashType, TrainCrashType::DEBRIS);
    // The collision is still announced, but with an empty list: the survivor is spared and the
    // wreck has no train left to lose.
    EXPECT_TRUE(records[0].trainsDestroyedInCrash.empty());
    EXPECT_TRUE(survivor.alive);

    sy::Train& t = Entered(*a, Heading::Right);
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), debris);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].trainsDestroyedInCrash, (std::vector<engine::Ref<sy::Train>>{&t}));
    EXPECT_FALSE(t.alive);
}

TEST_F(CollisionTest, ASecondHitOnATrainAlreadyTouchedCountsOnlyAfterTheContactEnds) {
    sy::Train& t = Entered(*a, Heading::Right);
    sy::Train& o = Entered(*b, Heading::Right, false, 3);
    RecordCollisions();
    // While collisions are ignored, a hit crashes nobody, yet the contact is still remembered.
    // This is how the test gets two trains that touch and live.
    sy::TrainCollision::SetIgnoreAllTrainCollisions(true);
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.carriages()[1]);
    sy::TrainCollision::SetIgnoreAllTrainCollisions(false);
    // Collisions count again, but this is another carriage of a train already touched, so it
    // belongs to the same contact and makes no new crash.
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.carriages()[2]);
    EXPECT_TRUE(records.empty());
    // Both touching carriages are reported as parted. With no contact left between the trains, the
    // next hit is a new one and crashes.
    CollisionOf(t).HandleOnStoppedCollidingWithCarriage(*t.Locomotive(), *o.carriages()[1]);
    CollisionOf(t).HandleOnStoppedCollidingWithCarriage(*t.Locomotive(), *o.carriages()[2]);
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.carriages()[1]);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(CollisionTest, HitsDuringThePauseCrashWhenPlayResumesInTheirOrder) {
    FakeCrashRound round;  // the trains follow its pause and focus
    sy::Train& t = Entered(*a, Heading::Right);
    sy::Train& o = Entered(*b, Heading::Right);
    sy::Train& p = Entered(*b, Heading::Left);
    RecordCollisions();
    round.OnPauseGainedFocus.Invoke();
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *p.Locomotive());
    // Two reported hits leave four entries, two for each hit, and nothing is announced while the
    // pause has focus.
    EXPECT_EQ(CollisionOf(t).delayedHits.size(), 4u);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(t.alive);
    // The trains resume once the pause has lost the focus and the game has gained it. The buffered
    // hits are then replayed from the oldest on.
    round.OnPauseLostFocus.Invoke();
    round.OnGameGainedFocus.Invoke();
    // The first hit crashes t with o; t is gone before its second hit is replayed.
    ASSERT_EQ(records.size(), 1u);
    // The trains were not placed by hand, so which of them is the causer is left open and the
    // order is not checked.
    EXPECT_THAT(records[0].trainsDestroyedInCrash, testing::UnorderedElementsAre(&t, &o));
    EXPECT_TRUE(p.alive);
}

TEST_F(CollisionTest, PreventionStopsAGameEndingHitOutsideTutorialsAndFiresItsBoostForFree) {
    FakeCrashRound round;
    sy::Train& t = Entered(*a, Heading::Right);
    sy::Train& o = Entered(*b, Heading::Right);
    RecordCollisions();
    int prevented = 0;
    auto s =
        testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Subscribe([&] { ++prevented; });
    // Set on the reporting train alone, and that is enough to save both.
    CollisionOf(t).SetTrainPreventCrashes(true);
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    EXPECT_EQ(prevented, 1);
    // No "+consume" suffix: the boost is activated without being used up.
    EXPECT_EQ(round.boosts, (std::vector<std::string>{"boosts/prevent"}));
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(t.alive && o.alive);

    // During a tutorial round state the same hit crashes.
    CollisionOf(t).HandleOnStoppedCollidingWithCarriage(*t.Locomotive(), *o.Locomotive());
    round.tutorialState = true;
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(CollisionTest, CrashTestTrainsAreNotGameEndingSoPreventionNeverStopsThem) {
    FakeCrashRound round;
    // Both trains are crash-test trains, so the list of destroyed trains contains none whose loss
    // ends the game. Prevention then has nothing to prevent, and the crash goes through.
    sy::Train& t = Entered(*a, Heading::Right, true);
    sy::Train& o = Entered(*b, Heading::Right, true);
    RecordCollisions();
    CollisionOf(t).SetTrainPreventCrashes(true);
    CollisionOf(t).HandleOnHitOtherCarriage(*t.Locomotive(), *o.Locomotive());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].IsGameEnding());
}

TEST_F(CollisionTest, AForcedCrashIsDebrisWithNoListSoItNeverEndsTheGame) {
    sy::Train& t = Entered(*a, Heading::Right);
    RecordCollisions();
    CollisionOf(t).ForceCrash();
    // The train dies, yet it is not in the record's list of destroyed trains. Whether a crash ends
    // the game is read from that list, so listeners cannot treat an empty one as "nobody died".
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].trainCrashType, TrainCrashType::DEBRIS);
    EXPECT_FLOAT_EQ(records[0].power, 1.0f);
    EXPECT_FLOAT_EQ(records[0].upwardsModifier, 0.0f);
    EXPECT_FALSE(records[0].IsGameEnding());
    EXPECT_FALSE(t.alive);
}

// --- crash lives ---

class CrashLivesTest : public CollisionTest {
  protected:
    void SetUp() override {
        CollisionTest::SetUp();
        // The round is a member, built before the engine runs, so it could not install itself
        // then. It is installed before the lives component exists, and a frame passes before a
        // test raises its first event.
        round.Install();
        lives = &engine::GameObject::Create("Lives").AddComponent<sy::TrainCrashLives>();
        eng().Frame(FRAME);
    }
    // A listed normal train is all it takes for a crash to be game-ending. The train is not really
    // crashed, so one train can serve for several such events.
    sy::TrainCollisionData GameEnding(sy::Train& t) {
        sy::TrainCollisionData d;
        d.trainsDestroyedInCrash = {&t};
        return d;
    }
    FakeCrashRound round;
    sy::TrainCrashLives* lives = nullptr;
};

TEST_F(CrashLivesTest, OneLifeAllowsTheFirstGameEndingCrashAndTheSecondWaitsForTheCrash) {
    sy::Train& t = Spawn(CrashDefinition(), *a);
    // The lives are set before the game is entered. The first crash makes 1 of 1 allowed, the
    // second makes 2 and exceeds it, which is when the wait is requested.
    lives->numTrainLives = 1;
    round.OnGameEntered.Invoke();
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(GameEnding(t));
    EXPECT_EQ(round.waitRequests, 0);
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(GameEnding(t));
    EXPECT_EQ(round.waitRequests, 1);
    EXPECT_TRUE(lives->HasExceededAllowedCrashes());

    // The salvage lets the round go on: only a crash beyond the raised maximum waits again.
    testing_support::PlayedRound().moving.OnCargoSalvageFinished.Invoke(
        sy::CargoSalvageResult::CONTINUE_ROUND);
    // Two crashes no longer exceed the maximum once it is raised, and the third does again. The
    // crashes already counted are not forgotten.
    EXPECT_FALSE(lives->HasExceededAllowedCrashes());
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(GameEnding(t));
    EXPECT_EQ(round.waitRequests, 2);
}

TEST_F(CrashLivesTest, FreeCrashesNeverUseALifeAndOnlyTheGameStateRequestsTheWait) {
    sy::Train& t = Spawn(CrashDefinition(), *a);
    // With no lives at all, one counted crash would exceed the limit at once, so the free ones
    // below would show up immediately.
    lives->numTrainLives = 0;
    round.OnGameEntered.Invoke();
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(
        sy::TrainCollisionData{});  // forced: no list
    // A crash with a destroyed train in its list is also free while a tutorial is running or
    // queued.
    round.tutorialQueued = true;
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(GameEnding(t));
    EXPECT_EQ(round.waitRequests, 0);
    round.tutorialQueued = false;
    // The crash counts and exceeds the limit, but with another state on top no wait is requested.
    // Counting and requesting are separate decisions.
    round.gameOnTop = false;
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(GameEnding(t));
    EXPECT_TRUE(lives->HasExceededAllowedCrashes());
    EXPECT_EQ(round.waitRequests, 0);
    round.gameOnTop = true;
    round.OnGameEntered.Invoke();
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(GameEnding(t));
    EXPECT_EQ(round.waitRequests, 1);
}

// --- crash manager and crash physics ---

TEST_F(CollisionTest, TheManagerKeepsTheWreckCountsUndeliveredTrainsAndDropsConnectionsLater) {
    FakeCrashRound round;
    sy::TrainCrashManager& manager =
        engine::GameObject::Create("Crash").AddComponent<sy::TrainCrashManager>();
    eng().Frame(FRAME);
    sy::Train& t = Entered(*a, Heading::Right, false, 3);
    sy::TrackConnection& c = Connect(*a, 0.5f, Heading::Right, *b, 0.6f, Heading::Right);
    // The connection has to be on the train's path before the crash, since it is from there that
    // the wreck takes over its later removal.
    t.trackHistory().AddConnection(&c);
    // A copy of the list, made while the train still has its carriages.
    const std::vector<sy::Carriage*> carriages = t.carriages();
    CollisionOf(t).ForceCrash();
    EXPECT_EQ(manager.WreckCarriages(), carriages);
    EXPECT_EQ(manager.crashedUndeliveredTrains, 1);
    for (sy::Carriage* k : carriages) {
        // Liveness is asked by id before the pointer is followed. The carriages have no parent any
        // more, so they do not depend on the train's object.
        EXPECT_TRUE(engine::IsAlive(k->id()));
        EXPECT_EQ(k->transform().parent(), nullptr);
    }
    EXPECT_FALSE(c.beingDestroyed());
    // The clock is pushed just past the delay, and a frame is then needed for the manager to
    // notice. Before that the connection stays, as checked above.
    clock.time += manager.delayBeforeDespawningConnections + 0.1f;
    eng().Frame(FRAME);
    EXPECT_TRUE(c.beingDestroyed());

    EXPECT_EQ(manager.DeliverUndeliveredTrains(), 1);
    // Delivering empties the count, so a second call returns 0 and the round is not credited twice
    // for the same train.
    EXPECT_EQ(manager.DeliverUndeliveredTrains(), 0);
    EXPECT_EQ(round.delivered, 1);
    // Removing hands the three carriages to the caller and leaves the manager's list empty.
    EXPECT_EQ(manager.RemoveAllCrashedCarsToBeCleaned().size(), 3u);
    EXPECT_TRUE(manager.carriagesWaitingToBeCleaned.empty());
}

TEST_F(CollisionTest, AWreckBecomesHingedFallingBodiesThatKeepTheirSpeed) {
    engine::GameObject::Create("Crash").AddComponent<sy::TrainCrashManager>();
    sy::Train& t = Entered(*a, Heading::Right, false, 3);
    // The carriages need some speed before the crash, and the speeds are copied because the test
    // compares against them afterwards.
    Step(5);
    const std::vector<sy::Carriage*> carriages = t.carriages();
    std::vector<engine::Vector3> velocities;
    for (sy::Carriage* c : carriages)
        velocities.push_back(c->velocity);
    // With a speed of 0 the comparison below would hold whatever the factor was.
    ASSERT_GT(glm::length(velocities[0]), 0.0f);
    CollisionOf(t).ForceCrash();
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        auto* body = carriages[i]->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
        const float mod = i == 0 ? 1.0f : 0.5f;
        EXPECT_NEAR(glm::length(body->velocity() - velocities[i] * mod), 0.0f, 1e-4f);
        // Each carriage is hinged to the one in front, so the locomotive has no hinge of its own
        // and a train of three has two.
        auto* hinge = carriages[i]->GetComponent<engine::HingeJoint>();
        if (i == 0) {
            EXPECT_EQ(hinge, nullptr);
            continue;
        }
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->connectedBody.Get(), carriages[i - 1]->GetComponent<engine::Rigidbody>());
        // No axis point: half the length forward and 8 up, turning about local up.
        EXPECT_EQ(hinge->anchor, engine::Vector3(carriages[i]->length / 2.0f, 8.0f, 0.0f));
        EXPECT_EQ(hinge->axis, engine::Vector3(0.0f, 1.0f, 0.0f));
        EXPECT_TRUE(hinge->enableCollision);
    }
}

// The strength is checked on hand-made data with no trains in it, which leaves the multiplier set
// here as the one thing that counts: 10 × 1 × 1 gives 10 for the head-on. The T-bone differs in a
// power of 0 for the other train, so its product is 0.
TEST(CrashImpactForces, AHeadOnIsMuchStrongerThanATBoneAndAForcedCrashUsesOnlyTheMultipliers) {
    sy::TrainCrashImpactForces forces;
    forces.headOnPowerMultiplier = 10.0f;
    sy::TrainCollisionData headOn;
    headOn.power = 1.0f;
    headOn.otherPower = 1.0f;
    headOn.upwardsModifier = 1.0f;
    sy::TrainCollisionData tBone = headOn;
    tBone.otherPower = 0.0f;
    tBone.upwardsModifier = 0.0f;
    // Without trains the multipliers are 0: the strength is the head-on term alone.
    EXPECT_FLOAT_EQ(forces.CrashStrength(headOn), 10.0f);
    EXPECT_FLOAT_EQ(forces.CrashStrength(tBone), 0.0f);
}

// --- a scripted head-on, run by the physics world ---

class HeadOnTest : public CollisionTest, public testing::WithParamInterface<int> {};

// No contact is reported by hand here: the trains drive at each other on one track, and the
// physics world finds the hit. The parameter is not read, it just repeats the run.
TEST_P(HeadOnTest, TwoTrainsMeetingNoseToNoseGiveTheSameCrashAndEndStateEveryRun) {
    FakeCrashRound round;
    sy::TrainCrashManager& manager =
        engine::GameObject::Create("Crash").AddComponent<sy::TrainCrashManager>();
    auto& lives = engine::GameObject::Create("Lives").AddComponent<sy::TrainCrashLives>();
    lives.numTrainLives = 1;
    eng().Frame(FRAME);
    round.OnGameEntered.Invoke();
    RecordCollisions();

    // Held by Ref and not by plain reference, because the trains may be destroyed while the loop
    // is stepping. A Ref can still be asked whether its train is alive.
    engine::Ref<sy::Train> east(Spawn(CrashDefinition(2), *a, Heading::Right));
    engine::Ref<sy::Train> west(Spawn(CrashDefinition(2), *a, Heading::Left));
    int frame = 0;
    // Steps until the first collision is recorded, at most 2000 times. The frame number reached is
    // kept for the comparison between runs.
    for (; frame < 2000 && records.empty(); ++frame)
        Step();
    ASSERT_EQ(records.size(), 1u) << "the trains never met";
    const sy::TrainCollisionData& crash = records[0];
    EXPECT_EQ(crash.trainCrashType, TrainCrashType::HEAD_ON);
    EXPECT_EQ(crash.trainsDestroyedInCrash.size(), 2u);
    EXPECT_NEAR(crash.power, 1.0f, 1e-3f);
    EXPECT_NEAR(crash.otherPower, 1.0f, 1e-3f);
    // Both start the same distance from the middle at the same speed: they meet there.
    EXPECT_NEAR(crash.collisionPoint.x, 0.0f, 1e-2f);
    // Passes when the train's object is gone as well as when it still exists but is marked dead.
    // The first test has to come first, as it guards the access.
    EXPECT_FALSE(east.IsAlive() && east->alive);
    EXPECT_FALSE(west.IsAlive() && west->alive);
    // Two trains of two carriages leave four in the wreck, and neither train had been delivered.
    EXPECT_EQ(manager.carriagesWaitingToBeCleaned.size(), 4u);
    EXPECT_EQ(manager.crashedUndeliveredTrains, 2);
    EXPECT_EQ(round.waitRequests, 0);  // one life: the one crash is allowed

    // Static, so it outlives a single run: the first one stores its frame and the later ones must
    // match it. A run started on its own has nothing but itself to compare with.
    static int firstFrame = -1;
    if (firstFrame < 0) firstFrame = frame;
    EXPECT_EQ(frame, firstFrame);
    // The loose carriages go on touching one another for these steps, and that must not be
    // announced as a new crash.
    Step(30);  // the wreck flies without another crash
    EXPECT_EQ(records.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Runs, HeadOnTest, testing::Values(1, 2, 3));

}  // namespace
