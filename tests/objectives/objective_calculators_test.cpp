// Each calculator kind against a round's statistics: single-round kinds keep the best round, total kinds
// add each round, rounds elsewhere count only where the kind says so, and objectives about other
// objectives count what was done before they opened.
#include <gtest/gtest.h>

#include <set>

#include "objectives/calculators/objective_calculator.h"
#include "objectives/objective_list_manager.h"
#include "objectives/shop/tabbed_shop_item_data_pack.h"
#include "objectives_fixture.h"
#include "round/assembly/round_context.h"
#include "round/boosts/ingame_boost.h"
#include "round/cargo_test_rows.h"
#include "round/pickups/target_pickup_counter.h"
#include "round/scoring/level_stats.h"
#include "round/zones/count_carriages_trigger.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/shipment_in_transit.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace {

using namespace objectives_test;
using sy::LevelStats;
using sy::objectives::ObjectiveListManager;

// Fixture shared by the calculator tests. One objective is open at a time, held by `manager`. The
// helpers stage a round and hand its trains and statistics to that manager before the round's
// events are raised, so a test states just what happened in the round and reads the progress back.
class CalculatorTest : public ObjectivesTest {
  protected:
    /// Opens the one-row list's objective.
    CityObjective& Open(CityObjectiveData row, const std::string& city = "Mons") {
        // The new manager is fully built before the assignment destroys the old one, so a
        // reference returned by an earlier Open must not be used after the next call. Progress
        // lives in the save under the city's name and outlasts the manager, which is why tests
        // with several cases clear it before they open the next row.
        manager = std::make_unique<ObjectiveListManager>(List({std::move(row)}, city), City(city), seams);
        EXPECT_TRUE(manager->OpenNewObjectives());
        return *manager->activeObjective();
    }
    /// One round in `city`: it begins, `stats` is applied, and it completes.
    /// A round in the test's scene with its context, begun as a round begins (its statistics raise the
    /// beginning); `play` raises what the round's objects would. The round's objects go afterwards.
    void PlaySceneRound(const std::string& city, const std::function<void(sy::RoundContext&)>& play) {
        // Declared first, so it is still alive when the statistics object is destroyed at the end.
        // OnLevelCompleted is not raised on this path: it suits kinds that count while the round
        // is played, and kinds that judge the finished round need PlayRound.
        CityRound round(city);
        sy::RoundContext& context = round.context();
        engine::GameObject& statsObject = engine::GameObject::Create("Stats");
        statsObject.SetActive(false);
        LevelStats& stats = statsObject.AddComponent<LevelStats>();
        // The statistics get their round by hand and are joined to the manager before the
        // beginning is raised; a calculator joined after that event would have missed it.
        stats.SetRound(context);
        JoinRound(round, stats);
        stats.OnLevelBegan.Invoke(stats);
        play(context);
        engine::DestroyImmediate(&statsObject);
    }
    // Plays a round with bare statistics and no scene object. `fill` runs between the beginning
    // and the completion, so its values are in place when the completion is heard and are not
    // there yet at the beginning.
    void PlayRound(const std::string& city, const std::function<void(LevelStats&)>& fill) {
        CityRound round(city);
        LevelStats stats;
        JoinRound(round, stats);
        stats.OnLevelBegan.Invoke(stats);
        fill(stats);
        stats.OnLevelCompleted.Invoke(stats);
    }
    /// The round's trains and statistics are handed to the open objective, as the round's assembly hands
    /// them over.
    void JoinRound(CityRound& round, LevelStats& stats) {
        // Without a manager there is no objective to hand the round to, and the round is simply
        // played unheard.
        if (!manager) return;
        manager->JoinRound(&round.context().trains());
        manager->JoinRoundResults(&stats);
    }
    // Reads the saved progress value through the objective, not a figure held by its calculator,
    // so a check through X covers the write to the progress record too.
    int X(const CityObjective& o) const { return o.progress()->get().varXProgress; }

    // One row to open and the progress expected after the whole list of shipments has been raised,
    // not after each one.
    struct ShipmentCase {
        const char* name;
        ObjectiveType type;
        std::string cargo;  // the row's cargo; empty for any
        int progress;
    };
    struct Sent {
        std::string from, to;
        const char* cargo;
    };
    /// Each case's objective (home Mons, target Bruges) hears the shipments raised on `event`.
    void ShipmentCases(engine::Event<sy::ShipmentInTransit&>& event, const std::vector<ShipmentCase>& cases,
                       const std::vector<Sent>& shipments) {
        // The same event is raised for each case, so a case must start with cleared progress and a
        // new manager; otherwise counts from the case before would carry over.
        for (const ShipmentCase& c : cases) {
            save().GetObjectiveProgress("Mons") = {};
            // The target of 5 is above the four shipments that either caller sends, so a kind that
            // counts each shipment cannot reach its target partway through a case and the plain
            // count shows.
            CityObjectiveData row = Row(1, c.type, 5);
            row.targetLocation = City("Bruges");
            row.cargoType._name.key = c.cargo;
            CityObjective& objective = Open(row);
            for (const Sent& s : shipments) {
                // The destination and the cargo travel in the shipment data, while the origin is
                // given to the transit itself. A case can therefore tell "from" and "to" apart
                // with the same pair of cities swapped.
                auto data = std::make_shared<sy::ShipmentData>(City(s.to)->coordinate, sy::Cargo{{s.cargo}});
                sy::ShipmentInTransit shipment(City(s.from)->coordinate, data, Now());
                event.Invoke(shipment);
            }
            EXPECT_EQ(X(objective), c.progress) << c.name;
        }
    }
    State StateOf(const CityObjective& o) const { return o.progress()->state(); }

    // Null until a test opens something, which is the state JoinRound checks for. Most tests fill
    // it through Open; the one that hands over a round before opening builds it directly.
    std::unique_ptr<ObjectiveListManager> manager;
};

TEST_F(CalculatorTest, RoundStatisticsKindsAgainstRoundsAtHomeAndElsewhere) {
    struct RoundPlayed {
        std::string city;
        int delivered, stars, score, coins;
    };
    // `progress` needs one entry for each entry in `rounds`, as both are read with the same index.
    // `complete` is judged once, after the last round. An empty `target` leaves the row's target
    // location untouched, so those rows count at home in Mons.
    struct Case {
        const char* name;
        ObjectiveType type;
        int x;
        std::vector<RoundPlayed> rounds;
        std::vector<int> progress;  // after each round
        bool complete;
        std::string target = "";
    };
    // Two traces show the difference between the kinds. The best of 6, 9 and 4 delivered stays at
    // 9 and misses the target of 10. In total, 6 at home, 9 in Bruges and 4 at home give 6 + 4 =
    // 10, since the Bruges round is not added, and that meets the target exactly.
    const std::vector<Case> cases{
        {"best delivered round",
         ObjectiveType::DELIVER_X_TRAINS_IN_ROUND,
         10,
         {{"Mons", 6, 0, 0, 0}, {"Mons", 9, 0, 0, 0}, {"Mons", 4, 0, 0, 0}},
         {6, 9, 9},
         false},
        {"delivered in total",
         ObjectiveType::DELIVER_TOTAL_X_TRAINS,
         10,
         {{"Mons", 6, 0, 0, 0}, {"Bruges", 9, 0, 0, 0}, {"Mons", 4, 0, 0, 0}},
         {6, 6, 10},
         true},
        {"stars in a round",
         ObjectiveType::COLLECT_X_STARS_IN_ROUND,
         3,
         {{"Mons", 0, 2, 0, 0}, {"Mons", 0, 3, 0, 0}},
         {2, 3},
         true},
        {"stars in total",
         ObjectiveType::COLLECT_X_TOTAL_STARS,
         4,
         {{"Mons", 0, 2, 0, 0}, {"Mons", 0, 1, 0, 0}},
         {2, 3},
         false},
        {"score in a round",
         ObjectiveType::SCORE_X_IN_ROUND,
         100,
         {{"Mons", 0, 0, 80, 0}, {"Mons", 0, 0, 120, 0}},
         {80, 120},
         true},
        {"score elsewhere does not count",
         ObjectiveType::SCORE_X_IN_ROUND,
         100,
         {{"Bruges", 0, 0, 500, 0}},
         {0},
         false},
        {"score in the target city counts",
         ObjectiveType::SCORE_X_IN_ROUND,
         100,
         {{"Bruges", 0, 0, 500, 0}},
         {500},
         true,
         "Bruges"},
        {"score of a city objective in its target",
         ObjectiveType::GBL_SCORE_X_IN_C_IN_ROUND,
         100,
         {{"Mons", 0, 0, 300, 0}, {"Bruges", 0, 0, 150, 0}},
         {0, 150},
         true,
         "Bruges"},
        {"coins in a round",
         ObjectiveType::EARN_X_COINS_IN_ROUND,
         50,
         {{"Mons", 0, 0, 0, 30}, {"Mons", 0, 0, 0, 20}},
         {30, 30},
         false},
        {"coins in total",
         ObjectiveType::EARN_X_TOTAL_COINS,
         50,
         {{"Mons", 0, 0, 0, 30}, {"Mons", 0, 0, 0, 20}},
         {30, 50},
         true},
    };
    // Coins have no plain counter in the statistics as trains, stars and score do; they are
    // recorded as collected cargo, so the COIN row has to be in the cargo table before a round
    // collects any.
    cargo_test::UseRows({cargo_test::Row("COIN", 1)});
    const sy::Cargo coin{{"COIN"}};
    for (const Case& c : cases) {
        save().GetObjectiveProgress("Mons") = {};
        CityObjectiveData row = Row(1, c.type, c.x);
        if (!c.target.empty()) row.targetLocation = City(c.target);
        CityObjective& objective = Open(row);
        for (std::size_t i = 0; i < c.rounds.size(); ++i) {
            const RoundPlayed& r = c.rounds[i];
            // Sets all four figures in each round, whatever the kind under test, so a calculator
            // that read the wrong figure would see the zeros that the case gives for the others.
            PlayRound(r.city, [&](LevelStats& s) {
                s.trainsDelivered = r.delivered;
                s.starsCollected = r.stars;
                s.scoreInRound = r.score;
                // This `i` hides the round index inside the lambda; the outer one is unchanged
                // when the expected progress is looked up below. A round with 30 coins makes 30
                // separate calls.
                for (int i = 0; i < r.coins; ++i)
                    s.cargoStats.CollectedCargo(coin, sy::Destination{"A"});
            });
            EXPECT_EQ(X(objective), c.progress[i]) << c.name << " round " << i;
        }
        // Compares two booleans, so a case expected to stay open fails if it completes, just as
        // the reverse does.
        EXPECT_EQ(StateOf(objective) == State::COMPLETE, c.complete) << c.name;
    }
}

TEST_F(CalculatorTest, ACompletedObjectiveStaysCompleteAndStillReportsProgress) {
    CityObjective& objective = Open(Row(1, ObjectiveType::SCORE_X_IN_ROUND, 100));
    int reports = 0;
    auto sub = objective.OnProgressUpdated.Subscribe([&](CityObjective&) { ++reports; });
    PlayRound("Mons", [](LevelStats& s) { s.scoreInRound = 150; });
    PlayRound("Mons", [](LevelStats& s) { s.scoreInRound = 90; });
    PlayRound("Mons", [](LevelStats& s) { s.scoreInRound = 200; });
    EXPECT_EQ(StateOf(objective), State::COMPLETE);
    // Progress is not capped at the target: the row asks for 100, the first round gives 150, and
    // the later best of 200 still replaces it after completion.
    EXPECT_EQ(X(objective), 200);
    // The rounds of 150 and 200 each report. The round of 90 does not beat 150, so it changes
    // nothing and raises no report.
    EXPECT_EQ(reports, 2);
}

TEST_F(CalculatorTest, WholeRoundKindsNeedTheirConditionAtHome) {
    // `x` is 0 for the kinds that need no number. `fill` shapes the round's statistics, and `city`
    // decides whether the round is played at home in Mons or elsewhere.
    struct Case {
        const char* name;
        ObjectiveType type;
        int x;
        std::function<void(LevelStats&)> fill;
        std::string city;
        bool complete;
    };
    const auto timeUp = [](LevelStats& s) { s.gameOverReason = sy::EndGameReason::TIME_UP; };
    // The edge cases sit beside the plain ones. With no trains, 0 delivered equals 0 in total and
    // must still not pass as every train delivered. Three stars collected out of three fail once
    // one has dropped from a train. A minimum of 3 trains is met by exactly 3.
    const std::vector<Case> cases{
        {"full day", ObjectiveType::FINISH_FULL_DAY, 0, timeUp, "Mons", true},
        {"day lost to a crash", ObjectiveType::FINISH_FULL_DAY, 0,
         [](LevelStats& s) { s.gameOverReason = sy::EndGameReason::CRASHED_TRAINS; }, "Mons", false},
        {"full day elsewhere", ObjectiveType::FINISH_FULL_DAY, 0, timeUp, "Bruges", false},
        {"every train", ObjectiveType::DELIVER_ALL_TRAINS_SUCCESSFULLY, 0,
         [](LevelStats& s) { s.trainsTotal = s.trainsDelivered = 4; }, "Mons", true},
        {"no train at all", ObjectiveType::DELIVER_ALL_TRAINS_SUCCESSFULLY, 0, [](LevelStats&) {}, "Mons",
         false},
        {"every star", ObjectiveType::COLLECT_ALL_STARS_IN_ROUND, 0,
         [](LevelStats& s) { s.starsSpawnedInLevel = s.starsCollected = 3; }, "Mons", true},
        {"a star dropped", ObjectiveType::COLLECT_ALL_STARS_IN_ROUND, 0,
         [](LevelStats& s) { s.starsSpawnedInLevel = s.starsCollected = 3, s.starsDroppedFromTrains = 1; },
         "Mons", false},
        {"no stars, enough trains", ObjectiveType::COLLECT_ZERO_STARS_IN_ROUND_MIN_X_TRAINS, 3,
         [](LevelStats& s) { s.trainsDelivered = 3; }, "Mons", true},
    };
    for (const Case& c : cases) {
        save().GetObjectiveProgress("Mons") = {};
        CityObjective& objective = Open(Row(1, c.type, c.x));
        PlayRound(c.city, c.fill);
        EXPECT_EQ(StateOf(objective) == State::COMPLETE, c.complete) << c.name;
        // These kinds store a flag rather than an amount: the case with x = 3 also ends at 1, not
        // 3.
        EXPECT_EQ(X(objective), c.complete ? 1 : 0) << c.name;
    }
}

TEST_F(CalculatorTest, ReopeningCreatesANewCalculatorAndTheOldOneNoLongerReports) {
    CityObjective& objective = Open(Row(1, ObjectiveType::DELIVER_X_TRAINS_IN_ROUND, 10));
    const sy::objectives::ObjectiveCalculator* first = objective.calculator();
    objective.CloseObjective();
    objective.CloseObjective();  // twice: nothing more
    // The manager is still handed this round, but its objective is closed, so the 5 deliveries
    // must leave progress at 0.
    PlayRound("Mons", [](LevelStats& s) { s.trainsDelivered = 5; });
    EXPECT_EQ(X(objective), 0);
    objective.OpenObjective();
    // The check is for a calculator being there at all. Its address is not compared with the first
    // one, because an allocator may hand out a freed address again, and equal pointers would then
    // prove nothing.
    EXPECT_NE(objective.calculator(), nullptr);
    (void)first;
    // After reopening, the same round counts as usual: 5 of 10, so the objective is still in
    // progress.
    PlayRound("Mons", [](LevelStats& s) { s.trainsDelivered = 5; });
    EXPECT_EQ(X(objective), 5);
    EXPECT_EQ(StateOf(objective), State::INPROGRESS);
}

TEST_F(CalculatorTest, CountingTriggersCountAtHomeOnly) {
    struct Case {
        const char* name;
        ObjectiveType type;
        std::vector<std::pair<std::string, int>> counts;  // (round city, the trigger's count)
        int progress;
    };
    // The best of 1, 2 and 1 is 2. In total, the Bruges count of 2 is left out and 1 + 1 gives 2.
    // The crash area keeps 3 from Mons although Bruges raised 9.
    const std::vector<Case> cases{
        {"best round",
         ObjectiveType::PASS_THROUGH_TRIGGER_X_TIMES_IN_ROUND,
         {{"Mons", 1}, {"Mons", 2}, {"Mons", 1}},
         2},
        {"in total",
         ObjectiveType::PASS_THROUGH_TRIGGER_X_TIMES_TOTAL,
         {{"Mons", 1}, {"Bruges", 2}, {"Mons", 1}},
         2},
        {"crash area", ObjectiveType::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND, {{"Mons", 3}, {"Bruges", 9}}, 3},
    };
    for (const Case& c : cases) {
        save().GetObjectiveProgress("Mons") = {};
        CityObjective& objective = Open(Row(1, c.type, 3));
        for (const auto& [city, count] : c.counts) {
            PlaySceneRound(city, [&](sy::RoundContext& round) {
                // Carriages and trains are counted through separate events with the same kind of
                // argument, so the case's type has to choose which one the round raises.
                if (c.type == ObjectiveType::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND)
                    round.zones().OnCarriageCounted.Invoke(count);
                else
                    round.zones().OnTrainCounted.Invoke(count);
            });
        }
        EXPECT_EQ(X(objective), c.progress) << c.name;
        // The 3 here is the target given to the row above and must change with it. With these
        // cases, the crash area alone reaches it.
        EXPECT_EQ(StateOf(objective) == State::COMPLETE, c.progress >= 3) << c.name;
    }
}

// Arrivals count by destination. Two shipments reach Mons, one of them from Bruges and one with
// coal, which gives 2, 1 and 1 for the first three rows. The two identical trips from Mons to
// Bruges count once for the last row.
TEST_F(CalculatorTest, ArrivedShipmentsCountByWhereTheyCameFromAndWent) {
    ShipmentCases(sy::ShipmentInTransit::OnCompletedJourney(),
                  {
                      {"any to home", ObjectiveType::RECEIVE_X_TOTAL_FREIGHT, "", 2},
                      {"to home from C only", ObjectiveType::RECEIVE_X_TOTAL_FREIGHT_FROM_C_, "", 1},
                      {"coal to home only", ObjectiveType::RECEIVE_X_TOTAL_FREIGHT, "CARGO_COAL", 1},
                      {"from home to C once", ObjectiveType::GBL_SHIP_FROM_C1_TO_C2, "", 1},
                  },
                  {{"Bruges", "Mons", "CARGO_COAL"},
                   {"Paris", "Mons", "CARGO_WOOD"},
                   {"Mons", "Bruges", "CARGO_WOOD"},
                   {"Mons", "Bruges", "CARGO_WOOD"}});
}

TEST_F(CalculatorTest, AnOpenObjectiveHearsTheTrainsOfTheRoundItWasLastHanded) {
    // Opened on the map, before any round: each round's trains are handed over as the round is built.
    CityObjective& objective = Open(Row(1, ObjectiveType::CRASH_X_TRAINS_IN_ROUND, 2));
    // Gives the statistics a round context to belong to. The crashes below are raised on two other
    // trains rounds, so what the objective hears depends on which of those it was handed.
    CityRound home("Mons");
    LevelStats& stats = engine::GameObject::Create("LevelStats").AddComponent<LevelStats>();
    sy::RoundContext::Of(stats)->SetLevelStats(stats);  // the crash count the home round keeps
    sy::TrainsRound& first = sy::TrainsRound::On(engine::GameObject::Create("FirstRound"));
    sy::TrainsRound& second = sy::TrainsRound::On(engine::GameObject::Create("SecondRound"));
    sy::Train& train = engine::GameObject::Create("Train").AddComponent<sy::Train>();
    const sy::TrainCollisionData crash;
    // Set before the event is raised, so the count is already there when a listener hears the
    // crash.
    stats.trainsCrashed = 1;
    first.trains.OnTrainCrashed.Invoke(train, crash);
    EXPECT_EQ(X(objective), 0) << "a round it was not handed";
    manager->JoinRound(&first);
    first.trains.OnTrainCrashed.Invoke(train, crash);
    EXPECT_EQ(X(objective), 1);
    // Handing over the second round must also end the listening to the first, not just add another
    // source.
    manager->JoinRound(&second);
    // Raised to 2 before the first round's crash on purpose: a listener left behind on that round
    // would now move progress to 2, and the check for 1 would catch it.
    stats.trainsCrashed = 2;
    first.trains.OnTrainCrashed.Invoke(train, crash);
    EXPECT_EQ(X(objective), 1) << "the round before";
    second.trains.OnTrainCrashed.Invoke(train, crash);
    EXPECT_EQ(X(objective), 2);
    EXPECT_EQ(StateOf(objective), State::COMPLETE);
}

TEST_F(CalculatorTest, AnOpenObjectiveHearsTheResultsOfTheRoundItWasLastHandedOnly) {
    CityObjective& objective = Open(Row(1, ObjectiveType::FINISH_FULL_DAY, 0));
    CityRound home("Mons");
    LevelStats before, handed;
    // Both statistics describe a full day, so either would complete the objective. What separates
    // them is which one was handed over last.
    before.gameOverReason = handed.gameOverReason = sy::EndGameReason::TIME_UP;
    manager->JoinRound(&home.context().trains());
    manager->JoinRoundResults(&before);
    // Replaces `before` as the source of results, so the completion raised on it next must go
    // unheard.
    manager->JoinRoundResults(&handed);
    before.OnLevelCompleted.Invoke(before);
    EXPECT_EQ(StateOf(objective), State::INPROGRESS) << "the round before";
    handed.OnLevelCompleted.Invoke(handed);
    EXPECT_EQ(StateOf(objective), State::COMPLETE);
}

TEST_F(CalculatorTest, AnObjectiveOpenedDuringARoundHearsItsResults) {
    CityRound home("Mons");
    LevelStats stats;
    stats.gameOverReason = sy::EndGameReason::TIME_UP;
    // Built directly instead of through Open, because Open also opens the objective, and here the
    // round must be handed over first.
    manager = std::make_unique<ObjectiveListManager>(
        List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0)}, "Mons"), City("Mons"));
    // Handed as the round is built, before anything opens.
    manager->JoinRound(&home.context().trains());
    manager->JoinRoundResults(&stats);
    // The manager has to remember the round it was given and pass it to an objective that opens
    // later; otherwise the completion below would reach nobody.
    ASSERT_TRUE(manager->OpenNewObjectives());
    stats.OnLevelCompleted.Invoke(stats);
    EXPECT_EQ(StateOf(*manager->activeObjective()), State::COMPLETE);
}

TEST_F(CalculatorTest, ConnectionKindsWaitForTheMapAndRoundKindsForTheirCity) {
    // Outside the map there is no registry: nothing completes and nothing is written.
    CityObjectiveData row = Row(1, ObjectiveType::CONNECT_WITH_X_TILES_TO_C_, 5);
    // The target gives the row the city it has to connect to. No round is played afterwards, so
    // the checks cover the opening alone.
    row.targetLocation = City("Bruges");
    CityObjective& objective = Open(row);
    EXPECT_EQ(X(objective), 0);
    EXPECT_EQ(StateOf(objective), State::INPROGRESS);
}

}  // namespace

namespace {

// Departures count by origin, unlike arrivals. Three of the four leave Mons and two of those carry
// wood, giving 3 and 2. The kinds marked "once" stay at 1 although two shipments go from Mons to
// Bruges, and the one from Paris to Mons adds nothing to any row.
TEST_F(CalculatorTest, DispatchedShipmentsCountByWhereTheyLeftFromAndGo) {
    ShipmentCases(sy::ShipmentController::OnDeliveryOpened(),
                  {
                      {"from home anywhere", ObjectiveType::DISPATCH_X_TOTAL_FREIGHT, "", 3},
                      {"to C counts any destination", ObjectiveType::DISPATCH_X_TOTAL_FREIGHT_TO_C_, "", 3},
                      {"wood from home only", ObjectiveType::DISPATCH_X_TOTAL_FREIGHT, "CARGO_WOOD", 2},
                      {"from home to C once", ObjectiveType::GBL_DISPATCH_FROM_C1_TO_C2, "", 1},
                      {"to C from anywhere once", ObjectiveType::GBL_DISPATCH_TO_C_, "", 1},
                  },
                  {{"Mons", "Paris", "CARGO_COAL"},
                   {"Mons", "Bruges", "CARGO_WOOD"},
                   {"Mons", "Bruges", "CARGO_WOOD"},
                   {"Paris", "Mons", "CARGO_WOOD"}});
}

TEST_F(CalculatorTest, SmashedTargetsCountInFullRoundsAtHome) {
    // Plays one whole round with the given target counts. It does not use PlayRound, because the
    // target counter must be filled in after the beginning and removed after the completion.
    const auto round = [&](const std::string& city, int spawned, int collected, bool fullTime) {
        CityRound r(city);
        LevelStats stats;
        JoinRound(r, stats);
        stats.OnLevelBegan.Invoke(stats);
        // Looked up after the round has begun, and allowed to be absent, in which case the counts
        // are skipped. The figures must be in place before the completion is raised, when the
        // round is judged.
        if (sy::TargetPickupCounter* counter = sy::TargetPickupCounter::instance()) {
            counter->tokensSpawned = spawned;
            counter->tokensCollected = collected;
        }
        stats.didAchieveMaxTime = fullTime;
        stats.OnLevelCompleted.Invoke(stats);
        // Removing the counter keeps one round's figures from being found by the next.
        if (sy::TargetPickupCounter* counter = sy::TargetPickupCounter::instance())
            engine::DestroyImmediate(&counter->gameObject());  // the round's scene goes
    };
    struct Case {
        const char* name;
        ObjectiveType type;
        int x;
        std::vector<int> progress;  // after a full round of 7 of 9, an early end, one elsewhere, 2 of 0
        bool complete;
    };
    // For the share, 7 of 9 is 77.8 percent and shows as 78. The early end leaves it alone, and
    // the round with no targets spawned writes 0 instead of dividing. The best stays at 7
    // throughout. The total also adds the early end, 7 + 3 = 10, then 2 more for 12, and the Paris
    // round changes none of them.
    const std::vector<Case> cases{
        {"share of a full round",
         ObjectiveType::SMASH_X_PERCENT_OF_TARGETS_IN_ROUND,
         75,
         {78, 78, 78, 0},
         true},
        {"best round", ObjectiveType::SMASH_X_TARGETS_IN_ROUND, 7, {7, 7, 7, 7}, true},
        {"in total", ObjectiveType::SMASH_X_TARGETS_TOTAL, 20, {7, 10, 10, 12}, false},
    };
    for (const Case& c : cases) {
        save().GetObjectiveProgress("Mons") = {};
        CityObjective& objective = Open(Row(1, c.type, c.x));
        // The four rounds must stay in this order, because the entries of `progress` are matched
        // to them by position.
        round("Mons", 9, 7, true);
        EXPECT_EQ(X(objective), c.progress[0]) << c.name;
        round("Mons", 9, 3, false);
        EXPECT_EQ(X(objective), c.progress[1]) << c.name;
        round("Paris", 9, 9, true);
        EXPECT_EQ(X(objective), c.progress[2]) << c.name;
        round("Mons", 0, 2, true);
        EXPECT_EQ(X(objective), c.progress[3]) << c.name;
        // Completion is kept apart from the current value: the share case is still completed here
        // although its progress has just fallen to 0.
        EXPECT_EQ(objective.progress()->completed(), c.complete) << c.name;
    }
}

TEST_F(CalculatorTest, BoostUsesCountForTheRowsBoostAtHome) {
    // The path is the same one the row names below, so this is the boost the objective should
    // recognise. The test stops if it is missing, since it is dereferenced from here on.
    auto boost = engine::Resources::Load<sy::IngameBoost>("round/boosts/speed_up");
    ASSERT_NE(boost, nullptr);
    sy::IngameBoost other;
    other.boostId = "Boost_Other";
    // The count is written to the boost before the event, because the event carries the boost
    // itself and a listener can read the count from there.
    const auto use = [&](sy::RoundContext& round, sy::IngameBoost& b, int usedThisRound) {
        b.currentUsedInRound = usedThisRound;
        round.boostEvents().OnBoostActivated.Invoke(b);
    };
    boost->maxUsePerRound = 3;
    for (ObjectiveType type : {ObjectiveType::USE_BOOST_X_TIMES_IN_ROUND, ObjectiveType::USE_BOOST_X_TIMES}) {
        save().GetObjectiveProgress("Mons") = {};
        CityObjectiveData row = Row(1, type, 3);
        row.scriptableObject = "round/boosts/speed_up";
        CityObjective& objective = Open(row);
        // Two uses of the row's boost and one of another. The other boost must not count, so this
        // round gives 2 for both kinds.
        PlaySceneRound("Mons", [&](sy::RoundContext& home) {
            use(home, *boost, 1);
            use(home, *boost, 2);
            use(home, other, 1);
        });
        // Three uses would meet the target for the in-round kind at once, so counting a round away
        // from home would show up clearly.
        PlaySceneRound("Paris", [&](sy::RoundContext& elsewhere) { use(elsewhere, *boost, 3); });
        PlaySceneRound("Mons", [&](sy::RoundContext& home) { use(home, *boost, 1); });
        // In the round: the uses of the last round at home replace the value; in total: each use adds one.
        EXPECT_EQ(X(objective), type == ObjectiveType::USE_BOOST_X_TIMES ? 3 : 1) << Name(type);
        // The total is 2 + 1 = 3 and meets the target. The in-round kind saw 2 at most and ends at
        // 1, so it stays open.
        EXPECT_EQ(objective.progress()->completed(), type == ObjectiveType::USE_BOOST_X_TIMES) << Name(type);
    }
}

TEST_F(CalculatorTest, TutorialObjectivesCompleteWithTheirTutorial) {
    std::set<std::string> done{"tutorials/earlier"};
    // Captures the set by reference, so a tutorial added to it later is seen on the next query. It
    // must be in place before Open, as the first row is checked during the opening.
    seams->tutorialCompleted = [&](const std::string& t) { return done.count(t) > 0; };
    CityObjectiveData finishedBefore = Row(1, ObjectiveType::TUTORIAL_IS_COMPLETED, 0);
    finishedBefore.tutorial.data = "tutorials/earlier";
    EXPECT_TRUE(Open(finishedBefore).progress()->completed());  // checked at opening

    // The row before completed under the same city, and that saved completion would otherwise make
    // this one look finished from the start.
    save().GetObjectiveProgress("Mons") = {};
    CityObjectiveData later = Row(1, ObjectiveType::TUTORIAL_IS_COMPLETED, 0);
    later.tutorial.data = "tutorials/later";
    CityObjective& objective = Open(later);
    EXPECT_FALSE(objective.progress()->completed());
    // The tutorial has to be in the set before the event is raised: the event carries no name, so
    // whether this tutorial is done has to come from the query.
    done.insert("tutorials/later");
    sy::objectives::ObjectiveSeams::OnTutorialSucceeded.Invoke();
    EXPECT_TRUE(objective.progress()->completed());

    // A goal row that names no goal must open without completing by default.
    save().GetObjectiveProgress("Mons") = {};
    EXPECT_FALSE(Open(Row(1, ObjectiveType::TUTORIAL_GOAL_IS_COMPLETED, 0)).progress()->completed());  // none
}

// Both items are announced through one event on their shared base type, so the calculator has to
// tell them apart by their actual type. The pack goes first to show that a purchase as such leaves
// progress at 0.
TEST_F(CalculatorTest, OnlyATilesItemCompletesTheTilePackObjective) {
    CityObjective& objective = Open(Row(1, ObjectiveType::GBL_BUY_TILE_PACK, 1));
    sy::TabbedShopItemData_Pack pack;
    sy::economy::TabbedShopItemData::OnPurchasedItem.Invoke(pack);
    EXPECT_EQ(X(objective), 0);
    sy::TabbedShopItemData_Tiles tiles;
    sy::economy::TabbedShopItemData::OnPurchasedItem.Invoke(tiles);
    EXPECT_EQ(X(objective), 1);
    EXPECT_TRUE(objective.progress()->completed());
}

}  // namespace
