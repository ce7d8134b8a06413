// The flying indicator that confirms a good connection: its speeds, the breadcrumbs it drops while it
// flies and the train takes back as it passes them, a route change that clears them, and the exit-lock
// time its flight gives the gate watcher.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/pool/pool.h"
#include "train_fixture.h"
#include "trains/data/component_indicator_data.h"
#include "trains/feedback/flying_indicator.h"
#include "trains/feedback/train_flying_indicators.h"

namespace {

using sy::FlyingIndicator;
using Data = sy::FlyingIndicator::FlyingIndicatorData;

// With no acceleration and equal initial and top speeds the marker flies at a constant 2100 units
// per second, so 0.02 s covers 42 units. The multiplier is set to 1, which keeps the level's own
// value out of the figures.
nlohmann::json Record(bool stepped, float step) {
    return {{"acceleration", 0.0f},
            {"maxSpeed", 2100.0f},
            {"initialSpeed", 2100.0f},
            {"citySpeedMultiplier", 1.0f},
            {"steppedFlying", stepped},
            {"distanceToStep", step},
            {"indicatorPrefabs", {{{"destination", "2"}, {"asset", "trains/indicators/flying_indicator"}}}}};
}

class FlyingIndicatorsTest : public trains_testing::TrainTest {
  protected:
    // The data root and the pool must both be ready before a train is spawned, since a train
    // already on its target track fires its marker during the spawn, from the asset named in the
    // record and through the pool of this name.
    void SetUp() override {
        TrainTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::GameObject& go = engine::GameObject::Create("IndicatorPool");
        go.AddComponent<engine::Pool>().poolName = FlyingIndicator::SPAWN_POOL;
    }

    /// A train bound for "2" on track A (whose right exit leads to "2") with flying indicators.
    sy::Train& TrainWithIndicators(const nlohmann::json& record, const std::string& destination = "2") {
        auto def = Definition(2);
        auto flying = std::make_shared<sy::ComponentTrainFlyingIndicators>();
        flying->name = "Flying";
        flying->flyOnGoodConnection = record;
        // Added to the definition before the spawn, so the component is attached as part of
        // building the train and not afterwards.
        def->trainBuilder.components.push_back(flying);
        world = &TwoTracks();
        return Spawn(def, TrackAt(*world, 0), sy::Heading::Right, destination);
    }
    sy::LevelWorld* world = nullptr;
};

TEST(FlyingIndicatorData, TimeToLockTheExit) {
    // The result is the positive root of 4t² + 2t = 100, that is (sqrt(2² + 4 * 4 * 100) - 2) / (2
    // * 4), or about 4.756 s.
    EXPECT_NEAR(Data::TimeToLockExit(100.0f, 2.0f, 4.0f), (std::sqrt(1604.0f) - 2.0f) / 8.0f, 1e-5f);
    EXPECT_NEAR(Data::TimeToLockExit(100.0f, 2.0f, 4.0f), 4.756f, 1e-3f);
    EXPECT_FLOAT_EQ(Data::TimeToLockExit(0.0f, 2.0f, 4.0f), 0.0f);
    // The last argument is the divisor in that root, so zero is answered with 0 before dividing.
    EXPECT_FLOAT_EQ(Data::TimeToLockExit(100.0f, 2.0f, 0.0f), 0.0f) << "no launch speed: no division by 0";
}

TEST(FlyingIndicatorData, TopSpeedTakesTheLevelMultiplierWhenUnset) {
    Data d;
    d.maxSpeed = 100.0f;
    // No multiplier is set, so the callback supplies 1.5 and the result is 100 * 1.5 = 150. The
    // value is stored in the data, which is why the callback returning 3 further down no longer
    // matters.
    EXPECT_FLOAT_EQ(d.MaxSpeed([] { return 1.5f; }), 150.0f);
    EXPECT_FLOAT_EQ(d.citySpeedMultiplier, 1.5f) << "kept after the first read";
    EXPECT_FLOAT_EQ(d.MaxSpeed([] { return 3.0f; }), 150.0f);
    Data own;
    own.maxSpeed = 100.0f;
    // A multiplier set in the data wins over the callback: 100 * 2 = 200, not 300.
    own.citySpeedMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(own.MaxSpeed([] { return 3.0f; }), 200.0f);
    Data unset;
    unset.maxSpeed = 100.0f;
    EXPECT_FLOAT_EQ(unset.MaxSpeed(nullptr), 100.0f) << "no round: 1";
}

TEST(FlyingIndicatorData, ReadFromTheAuthoredRecord) {
    const Data d = Data::FromJson(Record(true, 10.0f), "test");
    EXPECT_FLOAT_EQ(d.initialSpeed, 2100.0f);
    EXPECT_TRUE(d.steppedFlying);
    EXPECT_FLOAT_EQ(d.distanceToStep, 10.0f);
    ASSERT_EQ(d.indicatorPrefabs.size(), 1u);
    EXPECT_TRUE(d.IsValid());
    // An empty record can still be read, but the result is not valid, so callers can tell it from
    // a usable one.
    EXPECT_FALSE(Data::FromJson(nlohmann::json{}, "empty").IsValid());
}

TEST_F(FlyingIndicatorsTest, OneUpdateOf35UnitsDropsThreeBreadcrumbsTenApart) {
    sy::Train& train = TrainWithIndicators(Record(true, 10.0f));
    auto* flying = train.GetTrainComponent<sy::TrainFlyingIndicators>();
    ASSERT_NE(flying, nullptr);
    FlyingIndicator* indicator = flying->currentFlyingIndicator.Get();
    ASSERT_NE(indicator, nullptr) << "a train already on its target track fires at once";
    const engine::Vector3 start = train.GetPosition();
    // Current speed and top speed are both set to 35, so one second of flight covers exactly 35
    // units and the cap does not alter it.
    indicator->currentSpeed = 35.0f;
    indicator->flyingData.maxSpeed = 35.0f;
    indicator->Fly(1.0f);
    ASSERT_EQ(flying->breadcrumbs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Transform* crumb = flying->breadcrumbs[i].second.Get();
        ASSERT_NE(crumb, nullptr);
        // Crumbs lie at exact multiples of the step from where the train stands, at 10, 20 and 30
        // units, although the whole distance was flown in one update.
        EXPECT_NEAR(crumb->position().x - start.x, 10.0f * static_cast<float>(i + 1), 1e-2f) << "crumb " << i;
    }
    EXPECT_NEAR(indicator->transform().position().x - start.x, 35.0f, 1e-2f);
    // 35 units less three steps of 10 leaves 5, which carries over so that spacing stays even
    // across updates of different length.
    EXPECT_NEAR(indicator->movedDistance, 5.0f, 1e-4f) << "the rest waits for the next step";
}

TEST_F(FlyingIndicatorsTest, TheTrainTakesBackAtMostOneBreadcrumbPerUpdateAsItPassesThem) {
    sy::Train& train = TrainWithIndicators(Record(true, 10.0f));
    auto* flying = train.GetTrainComponent<sy::TrainFlyingIndicators>();
    ASSERT_NE(flying->currentFlyingIndicator.Get(), nullptr);
    // At 2100 units per second this is 42 units, with crumbs at 10, 20, 30 and 40.
    flying->currentFlyingIndicator->Fly(0.02f);  // 42 units: four crumbs
    ASSERT_EQ(flying->breadcrumbs.size(), 4u);
    // Cancelling ends the marker but leaves the crumbs already dropped, which the train still has
    // to collect.
    flying->currentFlyingIndicator->CancelAndCleanUp();  // no more crumbs
    // The first value of each pair is the distance to the exit at which that crumb lies, so it
    // falls from front to back and the last crumb has the smallest.
    const float last = flying->breadcrumbs.back().first;
    // Moves the train to 1 unit beyond the last crumb. If the exit were 200 away and that crumb at
    // 160, this would move 41 units and leave 159.
    train.trackHistory().MoveForwards(train.GetDistanceToCurrentExit() - last + 1.0f);  // past them all
    Step();
    EXPECT_EQ(flying->breadcrumbs.size(), 3u) << "one per update";
    // Five updates are more than the three crumbs left need, so further updates with an empty list
    // are covered too.
    Step(5);
    EXPECT_TRUE(flying->breadcrumbs.empty());
}

TEST_F(FlyingIndicatorsTest, ARouteToTheWrongTrackClearsTheMarkerAndItsBreadcrumbsAtOnce) {
    sy::Train& train = TrainWithIndicators(Record(true, 10.0f));
    auto* flying = train.GetTrainComponent<sy::TrainFlyingIndicators>();
    ASSERT_NE(flying->currentFlyingIndicator.Get(), nullptr);
    flying->currentFlyingIndicator->Fly(0.02f);
    ASSERT_FALSE(flying->breadcrumbs.empty());
    // A connection on to track B, whose right exit leads to "4": the wrong way.
    sy::TrackConnection& c =
        Connect(TrackAt(*world, 0), 0.4f, sy::Heading::Right, TrackAt(*world, 1), 0.6f, sy::Heading::Right);
    train.trackHistory().AddConnection(&c);
    // Announced by hand because no update is run: the clearing has to happen in answer to the
    // route change itself.
    train.NotifyTrackChanged();
    EXPECT_FALSE(train.IsOnTargetTrack());
    EXPECT_TRUE(flying->breadcrumbs.empty());
    EXPECT_EQ(flying->currentFlyingIndicator.Get(), nullptr);
}

TEST_F(FlyingIndicatorsTest, ATrainBoundElsewhereFiresNothingAndAMissingTemplateIsLogged) {
    sy::Train& wrong = TrainWithIndicators(Record(false, 0.0f), "3");
    EXPECT_EQ(wrong.GetTrainComponent<sy::TrainFlyingIndicators>()->currentFlyingIndicator.Get(), nullptr);
    // Capturing starts after the first train, so the single error counted below belongs to the
    // train with the missing template.
    engine::LogCapture log;
    auto record = Record(false, 0.0f);
    // The only template is for "9" while the train is bound for "2", so the marker is due but
    // there is nothing to build it from.
    record["indicatorPrefabs"] = {{{"destination", "9"}, {"asset", "trains/indicators/flying_indicator"}}};
    TrainWithIndicators(record);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No Flying Indicator found for destination"), 1);
}

TEST_F(FlyingIndicatorsTest, TheMarkerGoesBackToItsPoolWhenItPassesTheExit) {
    sy::Train& train = TrainWithIndicators(Record(false, 0.0f));
    auto* flying = train.GetTrainComponent<sy::TrainFlyingIndicators>();
    // Kept as a plain pointer because the component lets go of its reference when the flight ends,
    // and the object is looked at once more after that.
    FlyingIndicator* indicator = flying->currentFlyingIndicator.Get();
    ASSERT_NE(indicator, nullptr);
    // Stops as soon as the marker is released; the limit of 120 updates keeps a marker that never
    // leaves from hanging the test.
    for (int i = 0; i < 120 && flying->currentFlyingIndicator.Get(); ++i)
        Step();
    EXPECT_EQ(flying->currentFlyingIndicator.Get(), nullptr);
    // The object still exists but is inactive, which is how a marker returned to its pool differs
    // from one that was destroyed.
    EXPECT_FALSE(indicator->gameObject().activeSelf());
}

}  // namespace
