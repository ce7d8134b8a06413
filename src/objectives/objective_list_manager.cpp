/*
 * Runs one list of objectives, either a city's or the global one, with at most one of them open at
 * a time. CheckForNewObjectives picks the next objective, asks the system for permission and opens
 * it; a finished state comes back through HandleOnStateChanged, which closes it and announces the
 * change. Progress records live in the save and are reached through a store, which ReloadSaveData
 * replaces. The last map, round and results joined are remembered, so an objective opened later
 * can still join them.
 */
#include "objectives/objective_list_manager.h"

#include "engine/log/log.h"
#include "objectives/objective_seams.h"
#include "objectives/objective_system_manager.h"
#include "objectives/objectives_list.h"
#include "playerdata/save/active_save.h"
#include "round/scoring/level_stats.h"
#include "tiles/map_context.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

// Returns a function instead of a map, so the active save is looked up at each use and no pointer
// into an old one is kept. A null city selects the global progress.
ObjectiveProgressMapSource ObjectiveListManager::GetObjectiveProgressData(
    std::shared_ptr<const CityLocation> city) {
    if (!city) {
        return [](bool) -> ObjectiveProgressMap* {
            PlayerDataStore* save = ActiveSave();
            return save ? &save->GetObjectiveProgress() : nullptr;
        };
    }
    return [name = city->name()](bool create) -> ObjectiveProgressMap* {
        PlayerDataStore* save = ActiveSave();
        if (!save) return nullptr;
        // A plain read searches without inserting, so looking at an untouched city adds no entry
        // to the save.
        if (!create) {
            const auto it = save->levelProgress.find(name);
            return it == save->levelProgress.end() ? nullptr : &it->second.objectiveProgress;
        }
        return &save->GetObjectiveProgress(name);
    };
}

ObjectiveListManager::ObjectiveListManager(std::shared_ptr<const ObjectivesList> list,
                                           std::shared_ptr<const CityLocation> location,
                                           std::shared_ptr<const ObjectiveSeams> seams)
    : list_(std::move(list)), location_(std::move(location)), seams_(std::move(seams)) {
    onlyShowWhenConnected_ = list_->onlyShowLocationsObjectivesWhenConnected;
    connectionObjectiveIndicies_ = list_->connectionObjectiveIndicies;
    progress_ = std::make_unique<ObjectiveProgressStore>(GetObjectiveProgressData(location_));
    if (ObjectiveProgressMap* map = progress_->map()) map->CompressCompletedObjectives();
    // The completion check below reads the objectives made here, so the order matters.
    CreateObjectiveList();
    CheckIfAllObjectivesAreCompleteAndResetToAfterTheLastThreeStarObjective();
}

ObjectiveListManager::~ObjectiveListManager() {
    // Unsubscribed first, so closing the objective cannot call back into a manager that is being
    // destroyed.
    activeSubscription_.Reset();
    if (active_) active_->CloseObjective();
}

void ObjectiveListManager::SetSeams(std::shared_ptr<const ObjectiveSeams> seams) {
    seams_ = std::move(seams);
    for (const auto& o : objectives_)
        o->SetSeams(seams_);
}

void ObjectiveListManager::CreateObjectiveList() {
    objectives_.clear();
    int order = 0;
    // Each row is a copy, so correcting its city below leaves the shared list asset unchanged.
    for (CityObjectiveData row : list_->objectiveData) {
        if (location_ && row.fromLocation != location_) {
            engine::Log::Error(
                "Creating objectives with incorrect host city data! Double-check objective data for: "
                "{0} / {1}",
                location_->name(), list_->resourcePath);
            row.fromLocation = location_;
        }
        // Stays null for an objective without a record; EnsureObjectiveProgressIsSet creates one
        // when it is needed.
        auto progress = progress_->GetOrNull(row.SaveKey());
        objectives_.push_back(std::make_shared<CityObjective>(std::move(row), std::move(progress), order++));
        objectives_.back()->SetSeams(seams_);
    }
}

// A custom objective at the city takes precedence. Otherwise the first eligible objective wins,
// unless failures have pushed it back: it then waits as the candidate while later ones are looked
// at. If the first is pushed back by 2 and the second by 0, the second is returned. If both are
// pushed back by 2, the third eligible one brings the countdown to 0 and the first is returned.
std::shared_ptr<CityObjective> ObjectiveListManager::GetNextObjective() const {
    ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
    if (location_ && system && system->HasCustomObjectiveAtLocation(*location_))
        return system->GetActiveCustomObjective(*location_);
    std::shared_ptr<CityObjective> candidate;
    int countdown = 0;
    for (const auto& o : objectives_) {
        if (!IsEligible(*o)) continue;
        if (candidate && --countdown == 0) return candidate;
        const int pushBack = o->progress() ? o->progress()->get().pushBackDueToFailure : 0;
        if (pushBack < 1) return o;
        // A later objective takes over as candidate only if its wait is shorter than what remains
        // of the current one.
        if (!candidate || pushBack < countdown) {
            candidate = o;
            countdown = pushBack;
        }
    }
    // Reached when the list ends before the countdown does, so a lone pushed-back objective is
    // still offered.
    return candidate;
}

std::shared_ptr<CityObjective> ObjectiveListManager::GetCurrentOrNextObjective() const {
    return active_ ? active_ : GetNextObjective();
}

bool ObjectiveListManager::OpenNewObjectives() {
    ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
    const bool blocked = system && system->IsOpeningNewObjectivesBlocked();
    const std::shared_ptr<CityObjective> next = GetNextObjective();
    if (blocked || !next) return false;
    if (active_) {
        if (active_ == next) return false;
        CloseObjective();
    }
    if (system && !system->CheckToOpenObjective(*next)) return false;
    SetActiveObjective(next);
    return true;
}

bool ObjectiveListManager::CheckForNewObjectives() {
    if (!OpenNewObjectives()) return false;
    DoOnObjectiveListDidChange();
    return true;
}

// Listeners hear of the change before the completion check. If that check finishes the objective,
// HandleOnStateChanged closes it and this method runs again.
void ObjectiveListManager::DoOnObjectiveListDidChange() {
    OnObjectiveListDidChange.Invoke(*this);
    if (active_) active_->CheckIfComplete();
}

void ObjectiveListManager::SetActiveObjective(std::shared_ptr<CityObjective> objective) {
    active_ = std::move(objective);
    // An objective that has not been played may have no record yet, and one has to exist before it
    // opens.
    EnsureObjectiveProgressIsSet(*active_);
    activeSubscription_ =
        active_->OnStateChanged.Subscribe([this](CityObjective& o) { HandleOnStateChanged(o); });
    active_->OpenObjective();
    // JoinMap, JoinRound and JoinRoundResults pass their argument only to the objective open at
    // that moment, so one opened later receives the remembered values here.
    active_->JoinMap(map_.Get());
    active_->JoinRound(round_.Get());
    active_->JoinRoundResults(results_.Get());
}

void ObjectiveListManager::JoinMap(MapContext* map) {
    map_ = map;
    if (active_) active_->JoinMap(map);
}

void ObjectiveListManager::JoinRound(TrainsRound* round) {
    round_ = round;
    if (active_) active_->JoinRound(round);
}

void ObjectiveListManager::JoinRoundResults(LevelStats* results) {
    results_ = results;
    if (active_) active_->JoinRoundResults(results);
}

void ObjectiveListManager::CloseObjective() {
    if (!active_) return;
    // Held here: the system's handlers may look the objective up while it closes.
    const std::shared_ptr<CityObjective> closing = active_;
    ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
    // The system is told only while it is initialised and the player's progress is loaded; at
    // other times the objective closes within this list alone.
    if (system && system->IsInitialised() && PlayerProgression::IsLoaded())
        system->ClearObjectiveFromList(*closing);
    closing->CloseObjective();
    activeSubscription_.Reset();
    // Cleared before the announcement, so listeners find nothing open and the completion check is
    // not run on the closed objective.
    active_.reset();
    DoOnObjectiveListDidChange();
}

void ObjectiveListManager::CloseObjective(const CityObjective& objective) {
    // Compares addresses, so an objective that is not the open one is ignored.
    if (active_.get() == &objective) CloseObjective();
}

void ObjectiveListManager::HandleOnStateChanged(CityObjective& objective) {
    if (objective.IsFinished() && active_.get() == &objective) CloseObjective();
}

// Unlike GetObjectiveById, which only searches, this also adds a missing progress record.
CityObjective* ObjectiveListManager::GetObjectiveByID(int uniqueObjectiveId) {
    CityObjective* found = GetObjectiveById(uniqueObjectiveId);
    if (found) EnsureObjectiveProgressIsSet(*found);
    return found;
}

CityObjective* ObjectiveListManager::GetObjectiveById(int uniqueId) const {
    for (const auto& o : objectives_) {
        if (o->data().uniqueId == uniqueId) return o.get();
    }
    return nullptr;
}

void ObjectiveListManager::EnsureObjectiveProgressIsSet(CityObjective& objective) {
    if (!objective.progress()) objective.SetProgress(progress_->Add(objective.data().SaveKey()));
}

bool ObjectiveListManager::HasFutureObjectives() const {
    for (const auto& o : objectives_) {
        if (IsEligible(*o) && !o->IsOpened()) return true;
    }
    return false;
}

void ObjectiveListManager::ReloadSaveData() {
    // The store comes first, because the reset check and the loop below both read the newly loaded
    // progress through it.
    progress_ = std::make_unique<ObjectiveProgressStore>(GetObjectiveProgressData(location_));
    if (active_) {
        // The open objective is let go without CloseObjective, so neither the system nor the
        // listeners are told; the loop below closes it together with the rest.
        activeSubscription_.Reset();
        active_.reset();
    }
    // Runs before the records are handed out, so objectives that are to be repeated receive their
    // cleared state.
    CheckIfAllObjectivesAreCompleteAndResetToAfterTheLastThreeStarObjective();
    for (const auto& o : objectives_)
        o->UpdateProgressAndCloseObjective(progress_->GetOrNull(o->data().SaveKey()));
}

bool ObjectiveListManager::AreLastXObjectivesComplete(const ObjectiveProgressStore& progress,
                                                      const std::vector<std::shared_ptr<CityObjective>>& list,
                                                      int x) {
    // A list shorter than x is finished when all of it is (not at once: that would repeat a list the
    // player has not started and report it at every start).
    const std::size_t from =
        list.size() > static_cast<std::size_t>(x) ? list.size() - static_cast<std::size_t>(x) : 0;
    // With ten objectives and x of 3, indices 7 to 9 are checked. An empty list counts as
    // complete.
    for (std::size_t i = from; i < list.size(); ++i) {
        if (!progress.IsObjectiveFullyComplete(list[i]->data().SaveKey())) return false;
    }
    return true;
}

int ObjectiveListManager::GetLastObjectiveIndexOfType(const std::vector<std::shared_ptr<CityObjective>>& list,
                                                      ObjectiveType type) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<std::size_t>(i)]->data().objective == type) return i;
    }
    return -1;
}

// Lets a finished city list repeat its tail. If the last objective of the star type is at index 6
// of ten, the records of 7, 8 and 9 are cleared and the earlier ones stay. The global list has no
// city and is left out, as is any list without a progress map.
void ObjectiveListManager::CheckIfAllObjectivesAreCompleteAndResetToAfterTheLastThreeStarObjective() {
    if (!location_ || !progress_->map() || !AreLastXObjectivesComplete(*progress_, objectives_, 3)) return;
    const int index =
        GetLastObjectiveIndexOfType(objectives_, ObjectiveType::ACHIEVE_100_PERCENT_STAR_LEVEL_X_);
    // With no objective of that type there is no point to restart from, so the progress stays as
    // it is.
    if (index < 0) {
        engine::Log::Error("Can't find '{0}' in {1} Objectives",
                           Name(ObjectiveType::ACHIEVE_100_PERCENT_STAR_LEVEL_X_), location_->name());
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < objectives_.size(); ++i)
        progress_->ClearProgressForObjective(objectives_[i]->data().SaveKey());
}

}  // namespace sy::objectives
