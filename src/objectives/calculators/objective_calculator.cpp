/*
 * Carries an objective from opening to closing while maps, rounds and results come and go. The
 * Join methods remember the new source, drop the handlers of the old one and call the matching
 * hook only while the objective is open; OpenObjective() makes up for sources that joined earlier.
 * Events handled by derived classes lead to CheckIfComplete(), which marks completion and then
 * announces progress that has changed.
 */
#include "objectives/calculators/objective_calculator.h"

#include "engine/log/log.h"
#include "objectives/objective_seams.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "round/scoring/level_stats.h"
#include "tiles/map_context.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

void ObjectiveCalculator::OpenObjective() {
    obj.progress()->OpenObjective();
    // Opening twice must not run the hooks again, since they would subscribe a second time; the
    // recorded progress below is still refreshed.
    if (!isOpened_) {
        ObjectiveOpened();
        isOpened_ = true;
        if (MapContext* map = map_.Get()) MapJoined(*map);
        if (TrainsRound* round = round_.Get()) RoundJoined(*round);
        if (LevelStats* results = results_.Get()) RoundResultsJoined(*results);
    }
    // Taken after the hooks, so progress they stored without a check becomes the starting point
    // and is not announced as a change later.
    lastRecordedProgressX_ = progress().varXProgress;
    lastRecordedProgressY_ = progress().varYProgress;
}

void ObjectiveCalculator::CloseObjective() {
    if (!isOpened_) return;
    // The hook runs before the sets are cleared. The remembered map, round and results stay, so
    // reopening can join them again.
    ObjectiveClosed();
    mapSubscriptions_.Clear();
    roundSubscriptions_.Clear();
    resultsSubscriptions_.Clear();
    isOpened_ = false;
}

void ObjectiveCalculator::JoinMap(MapContext* map) {
    map_ = map;
    mapSubscriptions_.Clear();
    if (isOpened_ && map) MapJoined(*map);
}

void ObjectiveCalculator::JoinRound(TrainsRound* round) {
    round_ = round;
    roundSubscriptions_.Clear();
    if (isOpened_ && round) RoundJoined(*round);
}

void ObjectiveCalculator::JoinRoundResults(LevelStats* results) {
    results_ = results;
    resultsSubscriptions_.Clear();
    if (isOpened_ && results) RoundResultsJoined(*results);
}

void ObjectiveCalculator::CheckIfComplete() {
    // Must come before the progress test, because IsCompleted() may itself write the progress as
    // it counts.
    if (IsCompleted()) obj.progress()->MarkObjectiveComplete();
    CheckObjectiveProgress();
}

void ObjectiveCalculator::CheckObjectiveProgress() {
    const ObjectiveProgress& p = progress();
    if (p.varXProgress == lastRecordedProgressX_ && p.varYProgress == lastRecordedProgressY_) return;
    // Recorded before the event goes out, so a listener that triggers another check finds no
    // change and the event does not repeat.
    lastRecordedProgressX_ = p.varXProgress;
    lastRecordedProgressY_ = p.varYProgress;
    OnAchievedProgress.Invoke();
}

std::string ObjectiveCalculator::RoundCityName() const {
    // The round it was handed, if any: the objectives outlive every round.
    const TrainsRound* trains = round_.Get();
    const RoundContext* round = trains ? RoundContext::Of(*trains) : nullptr;
    const RoundLevelController* level = round ? round->level() : nullptr;
    const RoundCity* city = level ? level->cityLocation() : nullptr;
    return city ? city->name() : std::string();
}

bool ObjectiveCalculator::RoundIsAtHome() const {
    const std::string city = RoundCityName();
    // The link is by name. The empty test keeps a location without a name from matching when there
    // is no round.
    return !city.empty() && row().fromLocation && row().fromLocation->name() == city;
}

bool ObjectiveCalculator::RoundIsAtTarget() const {
    const std::string city = RoundCityName();
    return !city.empty() && row().targetLocation && row().targetLocation->name() == city;
}

void ObjectiveCalculator::SaveMedium() {
    ObjectiveSeams::RequestSave(SavePriority::PRIORITY_MEDIUM);
}

void ObjectiveCalculator::LogUnknownType() const {
    engine::Log::Error("UNKNOWN OBJECTIVE : {0}", Name(row().objective));
}

}  // namespace sy::objectives
