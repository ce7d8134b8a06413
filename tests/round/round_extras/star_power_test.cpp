// The star-power bar: three stars fill it once (the multiplier and the game pace step up), a miss, a
// collision or a lost star empty it, and trains carry, keep, collect and lose their stars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "recording_effect_sounds.h"
#include "round/assembly/round_context.h"
#include "round/crashes/crash_round_link.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/scoring/game_scoring_data.h"
#include "round/scoring/game_scoring_system.h"
#include "round/spawning/game_pace.h"
#include "round/stars/boost_game_pace.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star.h"
#include "round/stars/train_star_object.h"
#include "round/stars/train_stars_level_data.h"
#include "support/played_round.h"
#include "trains/components/crash/realtime_crash_cleaner.h"
#include "trains/components/driving/train_engine.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/data/component_misc_data.h"
#include "trains/train_fixture.h"
#include "trains/trains_round.h"

namespace {

// Written without an extension: SetUp adds ".json" to store the template, while the train
// components name it by this same string.
constexpr const char* STAR_TEMPLATE = "round/stars/test_star";

// Puts the bar, the pace boost and the scoring on one object with its round context, then counts
// the bar's events in fills, misses and crashes. Tests either call the controller directly or
// raise the round's events and see what reaches it.
class StarPowerTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        // This is static and moves on when a bar fills, so a fixed start keeps the expected sounds
        // independent of test order.
        sy::StarPowerController::ActiveVariation = 0;
        engine::GameObject& go = engine::GameObject::Create("Stars");
        round = &sy::RoundContext::On(go);
        round->SetEffectSounds(&sounds);
        controller = &go.AddComponent<sy::StarPowerController>();
        controller->starsLevelData = std::make_shared<sy::TrainStarsLevelData>();
        go.AddComponent<sy::BoostGamePace>();
        scoring = &go.AddComponent<sy::GameMultiplierScoringSystem>();
        scoring->scoringData = std::make_shared<sy::GameScoringData>();
        // The smallest template that works as a star: one object with nothing but a
        // TrainStarObject. It has to be written before a test spawns a train that names it.
        data().Write(
            std::string(STAR_TEMPLATE) + ".json",
            R"({"type": "Prefab", "object": {"name": "Star", "components": [{"type": "TrainStarObject"}]}})");
        // The components get a frame before a test body runs. Pace() reads its entry with at(),
        // which throws on a missing key, so the pace entry has to exist by the end of SetUp.
        eng().Frame(trains_testing::FRAME);
        filled = round->stars().OnStarPowerFilled.Subscribe([this] { ++fills; });
        missReset = round->stars().OnStarPowerBarResetDueToMiss.Subscribe([this](sy::Train&) { ++misses; });
        crashReset = round->stars().OnStarPowerBarResetDueToCrash.Subscribe([this] { ++crashes; });
    }
    void TearDown() override {
        // The handlers write to this fixture's counters, so they are released before the base
        // class tears the engine down.
        filled.Reset();
        missReset.Reset();
        crashReset.Reset();
        // GamePace is reached through a shared instance, so a factor left under this key could
        // slow or speed the tests that follow.
        sy::GamePace::instance().UnscaleTime(sy::BoostGamePace::PACE_KEY);
        TrainTest::TearDown();
    }

    /// A train of `carriages` with a star on carriage `which`.
    sy::Train& StarTrain(sy::Track& track, int carriages, int which, float starDieTime = 0.5f) {
        // The star component has to be in the definition before Spawn is called. An index of -1
        // leaves the carriage to chance, one past the end means the last carriage, and a train of
        // one carriage gets no star.
        auto def = Definition(carriages);
        auto star = std::make_shared<sy::ComponentTrainStar>();
        star->name = "Star";
        star->starObject = STAR_TEMPLATE;
        star->whichCarriage = which;
        star->starDieTime = starDieTime;
        def->trainBuilder.components.push_back(star);
        return Spawn(def, track);
    }
    static sy::TrainStar* StarOf(sy::Train& train) {
        // Gives null if the train has no such component. The component outlasts its star, so tests
        // ask HasStar() to learn whether a star is still carried.
        return dynamic_cast<sy::TrainStar*>(train.FindTrainComponent(typeid(sy::TrainStar)));
    }
    static float Pace() { return sy::GamePace::instance().timeScalers().at(sy::BoostGamePace::PACE_KEY); }

    sy::RoundContext* round = nullptr;
    sy::StarPowerController* controller = nullptr;
    sy::GameMultiplierScoringSystem* scoring = nullptr;
    extras_testing::RecordingEffectSounds sounds;
    engine::Subscription filled, missReset, crashReset;
    int fills = 0, misses = 0, crashes = 0;
};

// Two full bars in a row. The multiplier goes 1, 2, 3, but the pace gains shrink: 0.05 first, then
// 0.0475, which is 95% of it. Equal steps would give 1.10 and compounding 1.1025, and the
// tolerance of 1e-6 tells both from 1.0975.
TEST_F(StarPowerTest, ThreeStarsFillTheBarOnceAndStepTheMultiplierAndPaceUp) {
    EXPECT_FLOAT_EQ(Pace(), 1.0f);
    // A null star is accepted, which lets the bar be tested without a train.
    controller->CollectStar(nullptr);
    controller->CollectStar(nullptr);
    EXPECT_EQ(controller->CurrentStars(), 2);
    EXPECT_NEAR(controller->CurrentStarPercent(), 2.0f / 3.0f, 1e-6);
    EXPECT_EQ(fills, 0);
    controller->CollectStar(nullptr);
    EXPECT_EQ(fills, 1);
    // The star that fills the bar also empties it, so the count goes 2 to 0 and a reader does not
    // find 3 here.
    EXPECT_EQ(controller->CurrentStars(), 0);
    EXPECT_EQ(scoring->scoreMultiplier(), 2);
    EXPECT_NEAR(Pace(), 1.05f, 1e-6);
    for (int i = 0; i < 3; ++i)
        controller->CollectStar(nullptr);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(scoring->scoreMultiplier(), 3);
    EXPECT_NEAR(Pace(), 1.0975f, 1e-6);
    const sy::StarPowerSummary s = controller->Summary();
    // The total runs on across fills: six collected, although the bar has been emptied twice.
    EXPECT_EQ(s.totalStarsCollected, 6);
    EXPECT_EQ(s.starsInBar, 0);
    EXPECT_EQ(s.starsToFillBar, 3);
}

TEST_F(StarPowerTest, SoundsFollowTheBarAndAFilledBarPlaysTheFifthEntries) {
    controller->CollectStar(nullptr);
    EXPECT_EQ(sounds.Take(),
              (std::vector<std::string>{"LolPop_Success_1/FV_SFX_LolPop_Success_1a", "LolPop_Star_1"}));
    controller->CollectStar(nullptr);
    // Take() also clears the record, so this drops the second star's sounds and leaves the third
    // star's for the check below.
    sounds.Take();
    controller->CollectStar(nullptr);
    // The third star skips to the entries numbered 5 instead of playing number 3, and the speed-up
    // sound comes before them.
    EXPECT_EQ(sounds.Take(),
              (std::vector<std::string>{"Star_Speedup", "LolPop_Success_5/FV_SFX_LolPop_Success_5a",
                                        "LolPop_Star_5"}));
    // One filled bar moves the variation on by one, from 0 to 1.
    EXPECT_EQ(sy::StarPowerController::ActiveVariation, 1);
}

TEST_F(StarPowerTest, LossesEmptyTheBarAndOnlyRaiseResetsOnceAStarWasCollected) {
    sy::LevelWorld& world = TwoTracks();
    sy::Train& train = Spawn(Definition(2), TrackAt(world, 0));
    // Nothing collected yet: a collision empties an empty bar without a reset event.
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(sy::TrainCollisionData{});
    EXPECT_EQ(crashes, 0);
    controller->CollectStar(nullptr);
    // The same event as before, but now a star has been collected, so the reset is announced.
    testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(sy::TrainCollisionData{});
    EXPECT_EQ(controller->CurrentStars(), 0);
    EXPECT_EQ(crashes, 1);
    controller->CollectStar(nullptr);
    controller->DroppedStar(train);
    EXPECT_EQ(controller->CurrentStars(), 0);
    // The bar is already empty here, yet the loss still counts: two drops are recorded for one
    // collected star.
    controller->DroppedStar(train);
    EXPECT_EQ(controller->DroppedStars(), 2);
    std::vector<std::string> lost;
    // rfind with position 0 is a prefix test. The record also holds the sounds of the collected
    // stars, which are filtered out so that just the order of the loss sounds is compared: the
    // first loss has its own sound.
    for (const std::string& s : sounds.Take())
        if (s.rfind("Star_Lost", 0) == 0) lost.push_back(s);
    EXPECT_EQ(lost, (std::vector<std::string>{"Star_Lost_First", "Star_Lost"}));
    // Reset clears the collected total but leaves the dropped count at 2. No further collision was
    // raised since crashes was 1, so the two drops and this call together account for exactly one
    // more reset event.
    controller->Reset();
    EXPECT_EQ(controller->GetTotalStarsCollected(), 0);
    EXPECT_EQ(controller->DroppedStars(), 2);
    EXPECT_EQ(crashes, 2);
}

TEST_F(StarPowerTest, AWrongExitByAnyTrainEmptiesTheBar) {
    sy::LevelWorld& world = TwoTracks();
    // Bound for exit "3" while on track 0, which makes its exit a miss. The assertion below guards
    // that premise, as the test would prove nothing with a train on its right track.
    sy::Train& train = Spawn(Definition(2), TrackAt(world, 0), sy::Heading::Right, "3");
    ASSERT_FALSE(train.IsOnTargetTrack());
    // With nothing collected there is nothing to lose, so the event passes without a miss. The
    // identical call after one star counts.
    testing_support::PlayedRound().trains.OnTrainBeganExit.Invoke(train);
    EXPECT_EQ(misses, 0);
    controller->CollectStar(nullptr);
    testing_support::PlayedRound().trains.OnTrainBeganExit.Invoke(train);
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(controller->CurrentStars(), 0);
}

TEST_F(StarPowerTest, TheStarSitsOnTheChosenCarriageClampedIntoTheTrain) {
    sy::LevelWorld& world = TwoTracks();
    int attached = 0;
    auto sub = round->stars().OnStarAttachedToTrain.Subscribe([&](sy::TrainStar&) { ++attached; });
    // Index 7 in a train of three is pulled back to the last carriage, index 2.
    sy::Train& three = StarTrain(TrackAt(world, 0), 3, 7);
    sy::TrainStar* star = StarOf(three);
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(star->HasStar());
    EXPECT_EQ(star->starObject->transform().parent(), &three.carriages().back()->transform());
    // The pick is random, so the test asks just for what must hold whatever is drawn: the star is
    // not on the locomotive.
    sy::Train& random = StarTrain(TrackAt(world, 1), 3, -1);
    ASSERT_TRUE(StarOf(random)->HasStar());
    EXPECT_NE(StarOf(random)->starObject->transform().parent(), &random.Locomotive()->transform());
    // Too short for a star: none is placed, the event is raised all the same.
    sy::Train& loco = StarTrain(TrackAt(world, 1), 1, 1);
    EXPECT_FALSE(StarOf(loco)->HasStar());
    EXPECT_EQ(attached, 3);
}

// The limit is two seconds, or 120 frames, added up over separate stops. The first stop gives 60
// and the last 55, so at 115 the star is still there; ten more make 125 and it is gone. The 60
// moving frames and the 120 under another state add nothing, or the star would fall too early.
TEST_F(StarPowerTest, AStandingTrainLosesItsStarAfterTwoSecondsInTotal) {
    sy::LevelWorld& world = TwoTracks();
    sy::Train& train = StarTrain(TrackAt(world, 0), 3, 1);
    sy::TrainStar* star = StarOf(train);
    ASSERT_TRUE(star->HasStar());
    // Set by hand, since this test enters no game state that would switch it on.
    star->gameStateIsActive = true;
    sy::TrainEngine* engine = train.engine();
    ASSERT_NE(engine, nullptr);
    engine->StopEngineImmediately();
    Step(60);  // one second stopped
    engine->StartEngine();
    Step(60);  // moving: the time does not run
    engine->StopEngineImmediately();
    star->gameStateIsActive = false;
    Step(120);  // another state on top: the time does not run
    EXPECT_TRUE(star->HasStar());
    star->gameStateIsActive = true;
    Step(55);
    EXPECT_TRUE(star->HasStar());
    Step(10);
    EXPECT_FALSE(star->HasStar());
    EXPECT_EQ(controller->DroppedStars(), 1);
}

TEST_F(StarPowerTest, ASpinCollectsOnceAndTheLaterExitCollectsNothing) {
    sy::LevelWorld& world = TwoTracks();
    sy::Train& train = StarTrain(TrackAt(world, 0), 3, 1);
    sy::TrainStar* star = StarOf(train);
    ASSERT_TRUE(star->HasStar());
    auto& sign = engine::GameObject::Create("Sign").AddComponent<sy::TrackLollipop>();
    // The event is raised directly with a bare sign, so no real spin has to be played. The star
    // leaves the train during the call.
    round->signs().OnLollipopSpinSuccess.Invoke(sign, train, *train.Locomotive(), true);
    EXPECT_FALSE(star->HasStar());
    EXPECT_EQ(controller->GetTotalStarsCollected(), 1);
    EXPECT_EQ(train.engine()->disallowStoppingStack, 1);
    // The star is already gone, so this exit neither collects it a second time nor counts it as
    // lost.
    train.Locomotive()->OnCarriageBeginExiting.Invoke(*train.Locomotive());
    EXPECT_EQ(controller->GetTotalStarsCollected(), 1);
    EXPECT_EQ(controller->DroppedStars(), 0);
}

TEST_F(StarPowerTest, APreventedCrashLosesEveryTrainsStar) {
    sy::LevelWorld& world = TwoTracks();
    sy::Train& a = StarTrain(TrackAt(world, 0), 3, 1);
    sy::Train& b = StarTrain(TrackAt(world, 1), 3, 1);
    // The event names no train, so trains on both tracks react to it, and the controller counts a
    // loss for each of the two.
    testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Invoke();
    EXPECT_FALSE(StarOf(a)->HasStar());
    EXPECT_FALSE(StarOf(b)->HasStar());
    EXPECT_EQ(controller->DroppedStars(), 2);
}

// A crashed train's star is taken off before the wreck is handed over: it flies off on its own and waits
// with the wreck, or, for a crash that does not end the round, is collected at once by the cleaner.
class CrashedStarTest : public StarPowerTest {
  protected:
    void SetUp() override {
        StarPowerTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("Crashes");
        manager = &go.AddComponent<sy::TrainCrashManager>();
        go.AddComponent<sy::CrashRoundLink>();
        eng().Frame(trains_testing::FRAME);
        // Keeps the star argument of each hand-over, null included, so a test can tell "handed
        // over without a star" from "not handed over".
        salvage = testing_support::PlayedRound().crashes.OnNewCarriagesWaitingToBeSalvaged.Subscribe(
            [this](const std::vector<sy::Carriage*>&, const std::vector<sy::Carriage::CargoLoad>&,
                   engine::Object* star) { handedStars.push_back(star); });
    }
    void TearDown() override {
        // Released first, because its handler writes to handedStars in this fixture.
        salvage.Reset();
        StarPowerTest::TearDown();
    }
    sy::TrainCrashManager* manager = nullptr;
    engine::Subscription salvage;
    std::vector<engine::Object*> handedStars;
};

TEST_F(CrashedStarTest, TheStarLeavesTheTrainAndWaitsWithTheWreck) {
    sy::LevelWorld& world = TwoTracks();
    sy::Train& train = StarTrain(TrackAt(world, 0), 3, 1);
    // Taken before the crash, because the train and its component may be gone afterwards. The Ref
    // can still be asked whether the star lives.
    engine::Ref<sy::TrainStarObject> star = StarOf(train)->starObject;
    ASSERT_TRUE(star.IsAlive());
    train.TrainCrashed(sy::TrainCollisionData{});
    Step(2);
    ASSERT_TRUE(star.IsAlive()) << "the star is not destroyed with its train";
    // No parent any more: a star still attached to its carriage would share the carriage's fate.
    EXPECT_EQ(star->transform().parent(), nullptr);
    ASSERT_EQ(handedStars.size(), 1u);
    EXPECT_EQ(handedStars[0], star.Get());
    // Hands the waiting stars to the caller and empties the manager's own list, so a second call
    // would not return them again.
    const std::vector<engine::Ref<engine::Object>> waiting = manager->RemoveAllStarsToBeCleared();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_TRUE(waiting[0] == star.Get());
    EXPECT_TRUE(manager->starsToBeCleared.empty());
    // Neither collected nor lost: a crash empties the bar, it does not count a loss.
    EXPECT_EQ(controller->GetTotalStarsCollected(), 0);
    EXPECT_EQ(controller->DroppedStars(), 0);
}

TEST_F(CrashedStarTest, ATrainWithoutAStarHandsNoneOver) {
    sy::LevelWorld& world = TwoTracks();
    sy::Train& loco = StarTrain(TrackAt(world, 0), 1, 1);  // too short for a star
    loco.TrainCrashed(sy::TrainCollisionData{});
    // The wreck is announced even without a star, so handlers of this event must expect a null
    // star.
    ASSERT_EQ(handedStars.size(), 1u);
    EXPECT_EQ(handedStars[0], nullptr);
    EXPECT_TRUE(manager->starsToBeCleared.empty());
}

TEST_F(CrashedStarTest, ACrashThatDoesNotEndTheRoundCollectsTheStarAtOnce) {
    sy::LevelWorld& world = TwoTracks();
    manager->realtimeCrashCleaning = std::make_shared<sy::TrainCrashRealtimeCleanerData>();
    // Built by hand instead of through StarTrain, because the crash type has to be set before the
    // train is spawned. whichCarriage keeps its default, so the test checks that a star exists,
    // not where it sits.
    auto def = Definition(3);
    def->crashType = sy::TrainDefinition::CrashType::CRASH_TEST;
    auto starData = std::make_shared<sy::ComponentTrainStar>();
    starData->name = "Star";
    starData->starObject = STAR_TEMPLATE;
    def->trainBuilder.components.push_back(starData);
    sy::Train& train = Spawn(def, TrackAt(world, 0));
    ASSERT_TRUE(StarOf(train)->HasStar());
    train.TrainCrashed(sy::TrainCollisionData{});
    // No frame has run since TrainCrashed, so the collection happens within that call.
    EXPECT_EQ(controller->GetTotalStarsCollected(), 1);
    EXPECT_TRUE(manager->starsToBeCleared.empty()) << "a collected star is not part of the wreck";
}

}  // namespace
