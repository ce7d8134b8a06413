#pragma once
// ObjectiveCalculator: measures one open objective. Its objective creates a new one at every opening
// (ObjectiveCalculatorFactory); while open it listens to the game events that can move the objective
// forward, writes the record's X progress, marks the record complete when the goal is met and reports
// every change of the progress values. Closing undoes exactly what opening did.
#include <string>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "objectives/city_objective.h"

namespace sy {
class LevelStats;
class MapContext;
class TrainsRound;
}  // namespace sy

namespace sy::objectives {

class ObjectiveCalculator {
  public:
    explicit ObjectiveCalculator(CityObjective& objective) : obj(objective) {}
    virtual ~ObjectiveCalculator() = default;
    ObjectiveCalculator(const ObjectiveCalculator&) = delete;
    ObjectiveCalculator& operator=(const ObjectiveCalculator&) = delete;

    /// The X or Y progress value differs from the one last reported.
    engine::Event<> OnAchievedProgress;

    void OpenObjective();
    void CloseObjective();
    /// The world map the calculator listens to from now on (null: none); an open calculator leaves the
    /// one before. The objectives outlive each map: a new map is handed to them when it is built.
    void JoinMap(MapContext* map);
    /// The round whose trains the calculator listens to from now on (null: none); an open calculator
    /// leaves the one before. The objectives outlive each round: a new one is handed to them as it is built.
    void JoinRound(TrainsRound* round);
    /// The round whose results (its statistics' beginning, end and quitting) the calculator hears from now
    /// on (null: none); an open calculator leaves the one before. Handed over once the round's statistics
    /// are made, after its trains.
    void JoinRoundResults(LevelStats* results);
    /// Completes the record when the goal is met (never backwards), then reports changed progress.
    void CheckIfComplete();
    void CheckObjectiveProgress();
    bool IsOpen() const { return isOpened_; }
    bool TestForCompletionOfUnopenedObjective() { return IsCompleted(); }

    CityObjective& obj;

  protected:
    virtual bool IsCompleted() = 0;
    virtual void ObjectiveOpened() = 0;
    /// Ends the subscriptions made in ObjectiveOpened; calculators with more to undo extend it.
    virtual void ObjectiveClosed() { subscriptions_.Clear(); }
    /// While open, with a map: subscribes to what the map raises (into mapSubscriptions_).
    virtual void MapJoined(MapContext& /*map*/) {}
    /// While open, in a round: subscribes to what the round's trains raise (into roundSubscriptions_).
    virtual void RoundJoined(TrainsRound& /*round*/) {}
    /// While open, with a round's statistics: subscribes to their events (into resultsSubscriptions_).
    virtual void RoundResultsJoined(LevelStats& /*results*/) {}

    const CityObjectiveData& row() const { return obj.data(); }
    ObjectiveProgress& progress() { return obj.progress()->get(); }
    int& xProgress() { return progress().varXProgress; }
    /// The city name of the round it was handed last; empty outside a round (and once it has gone).
    std::string RoundCityName() const;
    /// The running round is played in the objective's home city.
    bool RoundIsAtHome() const;
    /// The running round is played in the row's target city.
    bool RoundIsAtTarget() const;
    static void SaveMedium();
    void LogUnknownType() const;

    engine::SubscriptionSet subscriptions_;
    /// Subscriptions to the joined map; they end with it, at a new map and at closing.
    engine::SubscriptionSet mapSubscriptions_;
    /// Subscriptions to the joined round; they end with it, at a new round and at closing.
    engine::SubscriptionSet roundSubscriptions_;
    /// Subscriptions to the joined round's statistics; they end with them, at a new round and at closing.
    engine::SubscriptionSet resultsSubscriptions_;

  private:
    engine::Ref<MapContext> map_;
    engine::Ref<TrainsRound> round_;
    engine::Ref<LevelStats> results_;
    bool isOpened_ = false;
    int lastRecordedProgressX_ = 0;
    int lastRecordedProgressY_ = 0;
};

}  // namespace sy::objectives
