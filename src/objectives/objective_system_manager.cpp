/*
 * Decides when objectives may open, and keeps the global list, the city lists, the custom series
 * and the main distributor in step. Start loads the catalogue, and InitialiseSubManagers builds a
 * list manager for the global list and one for each city with a list. CheckForNewObjectives then
 * does the opening: at start, after list changes, after a save merge and when Update finds slots
 * due. The map, round and results are remembered when joined, so lists built later receive them
 * too. Launching and beginning a round act on the active objective of the round's city.
 */
#include "objectives/objective_system_manager.h"

#include <algorithm>
#include <optional>

#include "core/boot/boot_core_singletons.h"
#include "core/boot/loading_bar_display.h"
#include "economy/shop/queued_container_display.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "objectives/custom/custom_objective_distributor.h"
#include "objectives/objective_catalogue.h"
#include "objectives/objective_distributor_data.h"
#include "objectives/objective_list_manager.h"
#include "objectives/objective_seams.h"
#include "objectives/objectives_list.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "playerdata/save/active_save.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "round/scoring/special_event_manager.h"
#include "round/states/game_state_manager.h"
#include "tiles/map_context.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_city_data.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(ObjectiveSystemManager);
// The objectives are measured in the rounds and shown on the map: the system outlives every scene load.
SY_REGISTER_CORE_SINGLETON("ObjectiveSystemManager", [] {
    ObjectiveSystemManager::Init();
    ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!system || !scenes) return;
    system->transform().SetParent(nullptr);
    scenes->DontDestroyOnLoad(system->gameObject());
});

namespace {
/// Seconds between the manager's own checks for due slots.
constexpr float CHECK_INTERVAL = 1.0f;
}  // namespace

ObjectiveSystemManager::ObjectiveSystemManager() = default;

ObjectiveSystemManager::~ObjectiveSystemManager() {
    // The lists close their objectives first: closing must not reach a half-destroyed manager.
    listSubscriptions_.clear();
    cityObjectives_.clear();
    globalObjectives_.reset();
}

// Turns true as soon as the global list exists, which is before the city lists are built and
// before OnObjectiveSystemManagerInitialised is raised.
bool ObjectiveSystemManager::IsInitialised() {
    const ObjectiveSystemManager* self = instance();
    return self && self->globalObjectives_ != nullptr;
}

// Null until a catalogue is set, which is why callers that can run before Start test the answer.
ObjectiveDistributorData* ObjectiveSystemManager::distribution() const {
    return catalogue ? catalogue->objectiveDistribution.get() : nullptr;
}

// A catalogue that was set beforehand is kept. The series are registered before anything is
// subscribed or built, because the event handlers and the distributor's callbacks walk through
// them.
void ObjectiveSystemManager::Start() {
    if (!catalogue) catalogue = engine::Resources::Load<ObjectiveCatalogue>(ObjectiveCatalogue::RESOURCE);
    if (!catalogue) {
        engine::Log::Error("ObjectiveSystemManager: the catalogue {0} cannot be loaded; no objectives run",
                           ObjectiveCatalogue::RESOURCE);
        return;
    }
    // A series may have been added before Start ran; comparing the pointers keeps it from being
    // registered twice and asked twice.
    for (const auto& series : catalogue->customObjectiveDistributors)
        if (std::find(customObjectiveDistributors_.begin(), customObjectiveDistributors_.end(), series) ==
            customObjectiveDistributors_.end())
            AddCustomDistributor(series);
    Subscribe();
    // No list exists yet, so a switch-on here does not open anything; the checks at the end of
    // InitialiseSubManagers do that.
    if (PlayerDataStore* save = ActiveSave()) CheckToEnableObjectiveGeneration(save->GetTutorialProgress());
    InitialiseSubManagers();
}

void ObjectiveSystemManager::Subscribe() {
    subscriptions_ += LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes scene) {
        if (scene == Scenes::Game) HandleOnPreLoadGame();
    });
    subscriptions_ += WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe([this](
                                                                                     MapTileLocation& added) {
        // A city that joins the network gets its waiting custom objective at once instead of when
        // its time comes. Objectives that are ready already are left alone.
        if (added.isCity && added.locationData)
            for (const auto& custom : customObjectiveDistributors_)
                if (custom->HasObjectiveAtLocation(*added.locationData) &&
                    !custom->IsObjectiveReady(*added.locationData))
                    custom->MakeObjectiveAvailableNow(false, *added.locationData);
        if (added.isCity && added.locationData && catalogue && catalogue->openFirstObjectiveInConnectedCities)
            OpenObjectiveInLocation(added.locationData.get());
        // Tried for any new location, not just cities, since a global objective may open on the
        // strength of the new connection.
        if (globalObjectives_ && globalObjectives_->OpenNewObjectives())
            globalObjectives_->DoOnObjectiveListDidChange();
    });
    subscriptions_ += PlayerProgression::OnPlayerProgressionMerged.Subscribe(
        [this](PlayerProgression&) { HandleOnPlayerProgressionMerged(); });
    subscriptions_ += TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
        [this](TutorialProgressData& progress, TutorialCompleteFlags) {
            CheckToEnableObjectiveGeneration(progress);
        });
}

// Wires the distributor's callbacks first, because the slot clean-up and the opening further down
// depend on them. It can be run again: the lists are rebuilt from the catalogue and the save.
void ObjectiveSystemManager::InitialiseSubManagers() {
    if (!catalogue) return;
    ObjectiveDistributorData* distributor = distribution();
    distributor->cities = catalogue->cities;
    // Evaluated when the distributor asks, so series added after this point count too.
    distributor->customSeriesCities = [this] {
        std::vector<std::shared_ptr<const CityLocation>> held;
        for (const auto& custom : customObjectiveDistributors_)
            if (const auto* entry = custom->GetEarliestAvailableObjective(); entry && catalogue->cities)
                if (auto city = catalogue->cities->GetLocationAtCoord(entry->coord)) held.push_back(city);
        return held;
    };
    // Series added before the catalogue was loaded have no cities yet and receive them here.
    for (const auto& custom : customObjectiveDistributors_)
        custom->cities = catalogue->cities;
    distributor->hasLevellingList = [this](const CityLocation& city) {
        return catalogue->CityLevellingObjectives(city) != nullptr;
    };
    distributor->hasRunOutOfObjectives = [this](const CityLocation& city) {
        return LocationHasRunOutOfObjectives(city);
    };

    // Subscriptions go before the lists they listen to, so a list that closes its objective while
    // it is destroyed cannot call back into a half-cleared manager.
    listSubscriptions_.clear();
    cityObjectives_.clear();
    // An empty list takes the place of an absent one, so globalObjectives_ is set after this call
    // whatever the catalogue holds. Elsewhere a null globalObjectives_ can therefore be read as
    // "not initialised".
    const std::shared_ptr<const ObjectivesList> global =
        catalogue->gameObjectives ? catalogue->gameObjectives : std::make_shared<GameObjectives>();
    globalObjectives_ = std::make_unique<ObjectiveListManager>(global, nullptr, seams_);
    // The map, round and results may have been joined before the lists existed; null ones are
    // passed on as "none".
    globalObjectives_->JoinMap(map_.Get());
    globalObjectives_->JoinRound(round_.Get());
    globalObjectives_->JoinRoundResults(results_.Get());
    listSubscriptions_.push_back(globalObjectives_->OnObjectiveListDidChange.Subscribe(
        [this](ObjectiveListManager&) { HandleObjectiveListDidChange(); }));
    for (const auto& city : catalogue->CitiesWithLists()) {
        auto manager =
            std::make_unique<ObjectiveListManager>(catalogue->CityLevellingObjectives(*city), city, seams_);
        manager->JoinMap(map_.Get());
        manager->JoinRound(round_.Get());
        manager->JoinRoundResults(results_.Get());
        listSubscriptions_.push_back(manager->OnObjectiveListDidChange.Subscribe(
            [this](ObjectiveListManager&) { HandleObjectiveListDidChange(); }));
        cityObjectives_.emplace_back(city, std::move(manager));
    }
    // A saved slot whose city has no list, or no objectives left in it, is given up before
    // anything new is opened.
    if (ObjectiveDistributorData::saveData()) {
        // A copy: removing slots refills the distributor's cached list.
        const auto open = distributor->GetActiveOpenLocations();
        for (const auto& city : open) {
            if (LocationHasRunOutOfObjectives(*city)) distributor->RemoveObjectiveAtLocation(*city);
        }
    }
    // Finished tutorial objectives are claimed and taken out first, so that the checks below can
    // already open what follows them.
    FinaliseTutorialObjectives();
    if (catalogue->openFirstObjectiveInConnectedCities) OpenFirstObjectivesInConnectedCities();
    // Changes raised during a pass cannot start a nested one, because CheckForNewObjectives
    // returns at once while it runs. The second pass gives lists visited early in the first
    // another try after later lists have changed.
    CheckForNewObjectives();
    CheckForNewObjectives();
    UpdateObjectivesList();
    // Raised last, so listeners find the lists built and the first objectives opened.
    OnObjectiveSystemManagerInitialised.Invoke(*this);
}

// Makes an objective available just in connected cities without any history. A city with no stored
// records but one compressed id has finished something before and is skipped. The opening itself
// is left to the check that follows in InitialiseSubManagers.
void ObjectiveSystemManager::OpenFirstObjectivesInConnectedCities() {
    PlayerDataStore* save = ActiveSave();
    if (!save) return;
    for (const auto& [city, manager] : cityObjectives_) {
        const ObjectiveProgressMap& map = save->GetObjectiveProgress(city->name());
        if (city->IsConnectedToNetwork() && map.objectives.empty() &&
            map.compressedCompletedObjectives.empty())
            distribution()->EnsureObjectiveIsAvailableIn(*city);
    }
}

void ObjectiveSystemManager::FinaliseTutorialObjectives() {
    // A copy is needed here too: ClearObjectiveFromList removes slots while the loop runs.
    const auto open = distribution()->GetActiveOpenLocations();
    for (const auto& city : open) {
        ObjectiveListManager* manager = GetObjectiveManagerForLocation(*city);
        if (!manager) continue;
        const std::shared_ptr<CityObjective> objective = manager->GetCurrentOrNextObjective();
        if (!objective || !objective->progress()) continue;
        const ObjectiveType type = objective->data().objective;
        // COMPLETE means finished with the reward still to be collected. An objective in progress
        // stays open, and a FINALIZED one is not paid again.
        if ((type == ObjectiveType::TUTORIAL_IS_COMPLETED ||
             type == ObjectiveType::TUTORIAL_GOAL_IS_COMPLETED) &&
            objective->progress()->state() == ObjectiveProgress::State::COMPLETE) {
            // At start the map may not have been joined yet; the reward is then claimed without a
            // container row.
            const MapContext* map = map_.Get();
            objective->ClaimRewards(&transform(), map ? map->containerRow() : nullptr);
            ClearObjectiveFromList(*objective);
        }
    }
}

// Gives the global list and then the city lists one try at opening, and answers whether any of
// them opened something. The flag stops recursion: an opened list raises its change event, whose
// handler calls this method again while the loop is still running. That inner call returns false,
// and the loop goes on to the remaining lists.
bool ObjectiveSystemManager::CheckForNewObjectives() {
    if (isCheckingForObjectives_ || !globalObjectives_) return false;
    openingObjectivesIsBlocked_ = false;
    isCheckingForObjectives_ = true;
    bool changed = false;
    if (globalObjectives_->OpenNewObjectives()) {
        globalObjectives_->DoOnObjectiveListDidChange();
        changed = true;
    }
    for (const auto& [city, manager] : cityObjectives_) {
        if (manager->OpenNewObjectives()) {
            manager->DoOnObjectiveListDidChange();
            changed = true;
        }
    }
    isCheckingForObjectives_ = false;
    return changed;
}

// When the change comes from inside a running check, the first call does nothing and just the
// update follows. The update stands second so that it sees whatever the check has opened.
void ObjectiveSystemManager::HandleObjectiveListDidChange() {
    CheckForNewObjectives();
    UpdateObjectivesList();
}

void ObjectiveSystemManager::Update() {
    // Slots fall due over real time; the manager looks for them itself once a second.
    sinceLastCheck_ += engine::Time::unscaledDeltaTime();
    // The counter keeps growing while there are no lists, so the first update after they are built
    // may check at once.
    if (sinceLastCheck_ < CHECK_INTERVAL || !globalObjectives_) return;
    // Set to zero instead of lowered by the interval: a frame of 3.5 seconds causes one check, not
    // three in a row.
    sinceLastCheck_ = 0.0f;
    // Objectives that must close are closed before the search for due slots, so the check that
    // follows works with the lists as they stand now.
    CheckForDisconnections();
    CheckForEndedEvents();
    if (AreNewObjectivesReady()) CheckForNewObjectives();
}

bool ObjectiveSystemManager::AreNewObjectivesReady() const {
    return distribution() && distribution()->AreNewObjectivesReady();
}

bool ObjectiveSystemManager::AreObjectivesFull() const {
    return distribution() && distribution()->AreObjectivesFull();
}

// Without distributor data in the save the answer is a default DateTime, which callers must not
// take for a real moment. GetFutureObjectiveTimeUTC does the same.
DateTime ObjectiveSystemManager::GetUTCTimeObjectivesWillBeFull() const {
    const auto* data = ObjectiveDistributorData::saveData();
    return data ? data->utcTimeObjectivesWillBeFull : DateTime{};
}

DateTime ObjectiveSystemManager::GetFutureObjectiveTimeUTC() const {
    const auto* data = ObjectiveDistributorData::saveData();
    return data ? data->nextUpdateTime : DateTime{};
}

std::shared_ptr<const CityLocation> ObjectiveSystemManager::GetFutureObjectiveLocation() {
    return distribution() ? distribution()->GetNextObjectiveLocation() : nullptr;
}

// The custom series are asked before the main distribution, and the first one to accept ends the
// search. A series looks at the whole objective, while the main distribution gets just its data
// row.
bool ObjectiveSystemManager::CheckToOpenObjective(const CityObjective& objective) {
    for (const auto& custom : customObjectiveDistributors_)
        if (custom->CheckToOpenObjective(objective)) return true;
    return distribution() && distribution()->CheckToOpenObjective(objective.data());
}

// The seams are stored as well as passed on, because InitialiseSubManagers and
// AddCustomDistributor give the stored ones to lists and series that arrive later.
void ObjectiveSystemManager::SetSeams(std::shared_ptr<const ObjectiveSeams> seams) {
    seams_ = std::move(seams);
    for (const auto& custom : customObjectiveDistributors_)
        custom->seams = seams_;
    if (globalObjectives_) globalObjectives_->SetSeams(seams_);
    for (const auto& [city, manager] : cityObjectives_)
        manager->SetSeams(seams_);
}

// Connects a series to the manager before it joins the list. Without a catalogue its cities stay
// unset until InitialiseSubManagers fills them in. Duplicates are not looked for here; Start does
// that before it calls.
void ObjectiveSystemManager::AddCustomDistributor(std::shared_ptr<CustomObjectiveDistributor> distributor) {
    if (!distributor) return;
    if (catalogue) distributor->cities = catalogue->cities;
    distributor->seams = seams_;
    // The series gets a callback, not a snapshot, since the occupied cities change whenever a
    // series or the main distribution moves on.
    distributor->occupiedCities = [this] { return OccupiedCities(); };
    customObjectiveDistributors_.push_back(std::move(distributor));
}

// Collects the cities where a series has its earliest objective, plus the one the main
// distribution has chosen next. The helper drops nulls and repeats, so two series heading for the
// same city yield one entry.
std::vector<std::shared_ptr<const CityLocation>> ObjectiveSystemManager::OccupiedCities() const {
    std::vector<std::shared_ptr<const CityLocation>> out;
    const auto add = [&out](std::shared_ptr<const CityLocation> city) {
        if (city && std::find(out.begin(), out.end(), city) == out.end()) out.push_back(std::move(city));
    };
    for (const auto& custom : customObjectiveDistributors_)
        if (const auto* entry = custom->GetEarliestAvailableObjective();
            entry && catalogue && catalogue->cities)
            add(catalogue->cities->GetLocationAtCoord(entry->coord));
    // The main distribution's previewed city, as saved (asking for it anew would choose again).
    if (const auto* data = ObjectiveDistributorData::saveData();
        data && data->nextLocation && catalogue && catalogue->cities)
        add(catalogue->cities->GetLocationAtCoord(data->nextLocation->coord));
    return out;
}

bool ObjectiveSystemManager::HasCustomObjectiveAtLocation(const CityLocation& city) const {
    for (const auto& custom : customObjectiveDistributors_)
        if (custom->HasObjectiveAtLocation(city) && custom->IsObjectiveReady(city)) return true;
    return false;
}

// Picks among the ready series by priority, then by the earlier time; on a full tie the one
// registered first stays. With priorities 2 at 12:00, 5 at 12:00 and 5 at 11:00, the second
// replaces the first, and the third replaces the second on time.
std::shared_ptr<CityObjective> ObjectiveSystemManager::GetActiveCustomObjective(
    const CityLocation& city) const {
    CustomObjectiveDistributor* best = nullptr;
    for (const auto& custom : customObjectiveDistributors_) {
        if (!custom->HasObjectiveAtLocation(city) || !custom->IsObjectiveReady(city)) continue;
        if (!best || custom->overridePriority > best->overridePriority ||
            (custom->overridePriority == best->overridePriority &&
             custom->NextCustomObjectiveTime(city.coordinate) <
                 best->NextCustomObjectiveTime(city.coordinate)))
            best = custom.get();
    }
    return best ? best->GetCityObjective(city) : nullptr;
}

// Counts just the series that are allowed to show what is coming. GetFutureCustomObjective does
// not look at that setting, so it can return an objective where this answers false.
bool ObjectiveSystemManager::HasFutureCustomObjective(const CityLocation& city) const {
    for (const auto& custom : customObjectiveDistributors_)
        if (custom->ShowFutureObjectives && custom->HasObjectiveAtLocation(city) &&
            !custom->IsObjectiveReady(city))
            return true;
    return false;
}

// The series are compared by time first, and a preview is made for the winner alone. On equal
// times the series registered first stays.
std::shared_ptr<CityObjective> ObjectiveSystemManager::GetFutureCustomObjective(
    const CityLocation& city) const {
    CustomObjectiveDistributor* soonest = nullptr;
    for (const auto& custom : customObjectiveDistributors_) {
        if (!custom->HasObjectiveAtLocation(city) || custom->IsObjectiveReady(city)) continue;
        if (!soonest || custom->NextCustomObjectiveTime(city.coordinate) <
                            soonest->NextCustomObjectiveTime(city.coordinate))
            soonest = custom.get();
    }
    return soonest ? soonest->CreateFutureObjective(city) : nullptr;
}

std::vector<std::pair<std::shared_ptr<CityObjective>, DateTime>>
ObjectiveSystemManager::GetFutureCustomObjectivesToBeShown(const CityLocation& city) const {
    std::vector<std::pair<std::shared_ptr<CityObjective>, DateTime>> out;
    for (const auto& custom : customObjectiveDistributors_) {
        if (!custom->ShowFutureObjectives || !custom->HasObjectiveAtLocation(city) ||
            custom->IsObjectiveReady(city))
            continue;
        // A series may have no preview to give and is then left out. The result follows the order
        // of the series, not their times, so a caller that wants the soonest first must sort it.
        if (auto preview = custom->CreateFutureObjective(city))
            out.emplace_back(std::move(preview), custom->NextCustomObjectiveTime(city.coordinate));
    }
    return out;
}

// Objectives that are ready stay where they are; just those still waiting in the city are replaced
// by their series' next one.
void ObjectiveSystemManager::MoveFutureCustomObjectiveToAnotherLocation(const CityLocation& city) {
    for (const auto& custom : customObjectiveDistributors_)
        if (custom->HasObjectiveAtLocation(city) && !custom->IsObjectiveReady(city))
            custom->RemoveObjectiveAndGenerateNextObjective(city.coordinate);
}

// Goes through the cities, not the series' own entries, to find the one whose objective comes
// first. On equal times the city listed earlier wins, so with two ready cities the first in
// AllCities is returned.
std::shared_ptr<const CityLocation> ObjectiveSystemManager::GetActiveOrNextFutureCustomObjectiveLocations(
    CustomObjectiveDistributor& distributor) const {
    if (!catalogue || !catalogue->cities) return nullptr;
    std::shared_ptr<const CityLocation> best;
    DateTime bestTime;
    for (const auto& city : catalogue->cities->AllCities()) {
        if (!city || !distributor.HasObjectiveAtLocation(*city)) continue;
        // A ready objective counts as the earliest time there is.
        const DateTime at = distributor.IsObjectiveReady(*city)
                                ? SaveMinDate()
                                : distributor.NextCustomObjectiveTime(city->coordinate);
        // The test for no best city yet comes first because bestTime holds nothing meaningful
        // until one has been taken.
        if (!best || at < bestTime) {
            best = city;
            bestTime = at;
        }
    }
    return best;
}

// Takes at most one city per series and drops repeats, so the result can be shorter than the
// number of series and cannot be matched to them by index.
std::vector<std::shared_ptr<const CityLocation>>
ObjectiveSystemManager::GetActiveOrNextFutureCustomObjectiveLocations() const {
    std::vector<std::shared_ptr<const CityLocation>> out;
    for (const auto& custom : customObjectiveDistributors_)
        if (auto city = GetActiveOrNextFutureCustomObjectiveLocations(*custom);
            city && std::find(out.begin(), out.end(), city) == out.end())
            out.push_back(std::move(city));
    return out;
}

// Answers for the first series that belongs to a special event, has generation enabled and holds
// an entry. One without an entry does not end the search; when none qualifies the answer is the
// invalid coordinate.
MapCoord ObjectiveSystemManager::FindLocationForActiveEvent() const {
    for (const auto& custom : customObjectiveDistributors_) {
        if (custom->specialEvent == SpecialEvent::Type::None || !custom->HasEnabledGeneration()) continue;
        if (const auto* entry = custom->GetEarliestAvailableObjective()) return entry->coord;
    }
    return MapCoord::Invalid();
}

// Unlike FindLocationForActiveEvent this goes through the city search, which puts a city with a
// ready objective ahead of one that is still waiting.
std::shared_ptr<const CityLocation> ObjectiveSystemManager::FindActiveOrFutureLocationForActiveEvent() const {
    for (const auto& custom : customObjectiveDistributors_) {
        if (custom->specialEvent == SpecialEvent::Type::None || !custom->HasEnabledGeneration()) continue;
        if (auto city = GetActiveOrNextFutureCustomObjectiveLocations(*custom)) return city;
    }
    return nullptr;
}

void ObjectiveSystemManager::MakeCustomObjectivesAvailableNow(bool) {
    for (const auto& custom : customObjectiveDistributors_)
        custom->MakeObjectivesAvailableNow(false);
}

void ObjectiveSystemManager::UnlockNextNCustomObjectives(int unitsToReceivePerPurchase) {
    for (const auto& custom : customObjectiveDistributors_)
        custom->UnlockNextNObjectives(unitsToReceivePerPurchase);
}

// The list manager is looked up before the slot is granted, so a city without a list does not take
// up a slot. The slot must come before OpenNewObjectives, which depends on the distribution's
// consent.
void ObjectiveSystemManager::OpenObjectiveInLocation(const CityLocation* location) {
    if (!location || !distribution()) return;
    ObjectiveListManager* manager = GetObjectiveManagerForLocation(*location);
    if (!manager) return;
    distribution()->EnsureObjectiveIsAvailableIn(*location);
    if (manager->OpenNewObjectives()) manager->DoOnObjectiveListDidChange();
}

// An objective stays open just as long as its city is connected. Closing is left to the list, so
// its saved progress is handled there and not here.
void ObjectiveSystemManager::CheckForDisconnections() {
    if (!distribution()) return;
    const auto open = distribution()->GetActiveOpenLocations();
    for (const auto& city : open) {
        if (city->IsConnectedToNetwork()) continue;
        if (ObjectiveListManager* manager = GetObjectiveManagerForLocation(*city)) manager->CloseObjective();
    }
}

void ObjectiveSystemManager::CheckForEndedEvents() {
    // Until the event manager is ready no event can be judged over, so nothing is closed before
    // then.
    if (!distribution() || !SpecialEventManager::IsReady()) return;
    const SpecialEventManager* events = SpecialEventManager::instance();
    const auto open = distribution()->GetActiveOpenLocations();
    for (const auto& city : open) {
        ObjectiveListManager* manager = GetObjectiveManagerForLocation(*city);
        CityObjective* active = manager ? manager->activeObjective() : nullptr;
        // Objectives not tied to an event carry None and are left open.
        if (!active || active->CustomEvent() == SpecialEvent::Type::None) continue;
        if (!events->IsEventActive(active->CustomEvent())) manager->CloseObjective();
    }
}

void ObjectiveSystemManager::DebugRefreshObjectives() {
    if (!seams_ || !seams_->DebugOptionsEnabled()) return;
    if (!WorldMap::IsInitialised()) return;
    for (const auto& [city, manager] : cityObjectives_)
        manager->CloseObjective();
    for (const auto& custom : customObjectiveDistributors_)
        custom->DebugRefreshObjectives();
    // A time long past makes the next slot count as due when the check below runs.
    if (auto* data = ObjectiveDistributorData::saveData())
        data->nextUpdateTime = DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    CheckForNewObjectives();
}

std::string ObjectiveSystemManager::GetDecorationForObjective(const CityObjective* objective) const {
    // Having no objective is a normal case: HandleOnPreLoadGame passes null when the city has none
    // open, and "None" then goes to the round as its decoration.
    if (!objective) return "None";
    std::string decoration = "None";
    for (const auto& custom : customObjectiveDistributors_) {
        if (custom->customObjectivesList &&
            custom->customObjectivesList->IsObjectiveInList(objective->data().uniqueId)) {
            decoration = custom->customObjectivesList->decorationSet;
            break;
        }
    }
    // The home city's own list wins over a series that holds the same row.
    if (catalogue && objective->homeCity())
        if (const auto list = catalogue->CityLevellingObjectives(*objective->homeCity());
            list && list->IsObjectiveInList(objective->data().uniqueId))
            decoration = list->decorationSet;
    return decoration;
}

// Goes through the cities with an open slot, so an objective of the global list is not closed by
// this call.
void ObjectiveSystemManager::CloseObjective(const CityObjective& objective) {
    if (!distribution()) return;
    const auto open = distribution()->GetActiveOpenLocations();
    for (const auto& city : open) {
        if (ObjectiveListManager* manager = GetObjectiveManagerForLocation(*city))
            manager->CloseObjective(objective);
    }
}

void ObjectiveSystemManager::ClearObjectiveFromList(CityObjective& objective) {
    // Listeners are told before the slot is given up, so they can still look up the objective and
    // its city.
    OnObjectiveRemoved.Invoke(objective);
    // The first series that recognises the objective replaces it and ends the call. If none does,
    // the main distribution is asked to remove it like an ordinary one.
    if (objective.IsCustomObjective()) {
        for (const auto& custom : customObjectiveDistributors_)
            if (custom->RemoveObjectiveAndGenerateNextObjective(objective)) return;
    }
    if (distribution()) distribution()->RemoveObjective(objective);
}

// The name is compared as well as the pointer, because the same city may be described by another
// CityLocation object. Null means the city has no levelling list.
ObjectiveListManager* ObjectiveSystemManager::GetObjectiveManagerForLocation(const CityLocation& city) const {
    for (const auto& [c, manager] : cityObjectives_) {
        if (c.get() == &city || c->name() == city.name()) return manager.get();
    }
    return nullptr;
}

// A city without a list counts as having run out, which lets InitialiseSubManagers clear its saved
// slot.
bool ObjectiveSystemManager::LocationHasRunOutOfObjectives(const CityLocation& city) const {
    const ObjectiveListManager* manager = GetObjectiveManagerForLocation(city);
    return !manager || !manager->HasFutureObjectives();
}

CityObjective* ObjectiveSystemManager::GetHighestPriorityHomeCityObjective(const CityLocation& city) const {
    const ObjectiveListManager* manager = GetObjectiveManagerForLocation(city);
    return manager ? manager->activeObjective() : nullptr;
}

// Includes the objective that is open now; a future one is returned just when the city has none
// open.
std::shared_ptr<CityObjective> ObjectiveSystemManager::GetFutureObjectiveForLocation(
    const CityLocation& city) const {
    const ObjectiveListManager* manager = GetObjectiveManagerForLocation(city);
    return manager ? manager->GetCurrentOrNextObjective() : nullptr;
}

// The global list is asked first, so it wins if an id is also in a city's list. The lookup may add
// a progress record to the save.
CityObjective* ObjectiveSystemManager::GetObjectiveByID(int id) {
    if (!globalObjectives_) return nullptr;
    if (CityObjective* found = globalObjectives_->GetObjectiveByID(id)) return found;
    for (const auto& [city, manager] : cityObjectives_) {
        if (CityObjective* found = manager->GetObjectiveByID(id)) return found;
    }
    return nullptr;
}

// The counterpart for callers that just look: it searches in the same order but adds no record.
CityObjective* ObjectiveSystemManager::FindObjectiveByID(int id) const {
    if (!globalObjectives_) return nullptr;
    if (CityObjective* found = globalObjectives_->GetObjectiveById(id)) return found;
    for (const auto& [city, manager] : cityObjectives_) {
        if (CityObjective* found = manager->GetObjectiveById(id)) return found;
    }
    return nullptr;
}

// Compares coordinates, not names, and the first city at the coordinate settles the answer even
// when that is false.
bool ObjectiveSystemManager::HasObjectiveAtLocation(const CityLocation& city, int uniqueId) const {
    for (const auto& [c, manager] : cityObjectives_) {
        if (c->coordinate == city.coordinate) return manager->HasObjectiveID(uniqueId);
    }
    return false;
}

// The lists own the objectives, so the pointers must not be kept past a close or a rebuild of the
// lists. The global objective, if there is one, comes first.
std::vector<CityObjective*> ObjectiveSystemManager::ActiveObjectives() const {
    std::vector<CityObjective*> out;
    if (!globalObjectives_) return out;
    if (CityObjective* active = globalObjectives_->activeObjective()) out.push_back(active);
    for (const auto& [city, manager] : cityObjectives_) {
        if (CityObjective* active = manager->activeObjective()) out.push_back(active);
    }
    return out;
}

std::vector<std::pair<std::shared_ptr<const CityLocation>, CityObjective*>>
ObjectiveSystemManager::GetActiveObjectivesInCities() const {
    std::vector<std::pair<std::shared_ptr<const CityLocation>, CityObjective*>> out;
    for (const auto& [city, manager] : cityObjectives_) {
        if (CityObjective* active = manager->activeObjective()) out.emplace_back(city, active);
    }
    return out;
}

// Returns the catalogue's own list and so may be null, although the global list manager then runs
// on an empty one.
std::shared_ptr<const ObjectivesList> ObjectiveSystemManager::GetGlobalObjectiveList() const {
    return catalogue ? catalogue->gameObjectives : nullptr;
}

// The first series that holds the row decides, even when it says no; the main distribution is
// asked just for rows that no series holds.
bool ObjectiveSystemManager::HasAttemptedLocationObjective(const CityObjective& objective) const {
    for (const auto& custom : customObjectiveDistributors_)
        if (custom->customObjectivesList &&
            custom->customObjectivesList->IsObjectiveInList(objective.data().uniqueId))
            return custom->HasAttemptedLocationObjective(objective);
    return distribution() && distribution()->HasAttemptedLocationObjective(objective);
}

// Each series is offered the objective until one reports that it took the mark. The main
// distribution records it otherwise, so the attempt is written in one place.
void ObjectiveSystemManager::SetLocationObjectiveAsAttempted(const CityObjective& objective) {
    for (const auto& custom : customObjectiveDistributors_)
        if (custom->SetLocationObjectiveAsAttempted(objective)) return;
    if (distribution()) distribution()->SetLocationObjectiveAsAttempted(objective);
}

// Gathers what the city needs to choose its cargo into a plain value, so the city's code does not
// have to know CityObjective. The last field depends on the city passed in, not just on the
// objective.
CityCargoObjective ObjectiveSystemManager::CargoObjectiveOf(const CityObjective& objective,
                                                            const CityLocation& city) const {
    CityCargoObjective answer;
    answer.customCargo = objective.CustomCargo();
    answer.singleAttempt = objective.data().isSingleAttemptObjective;
    answer.attempted = HasAttemptedLocationObjective(objective);
    answer.preventsCargo = objective.WillObjectivePreventCargoForLocation(city);
    return answer;
}

// True for an attempted single-attempt objective that is still in progress, that is, one that was
// tried and not won. A completed one keeps its reward, and a global objective, having no home
// city, does not qualify.
bool ObjectiveSystemManager::ShouldCloseSingleAttemptObjective(const CityObjective& objective) const {
    return objective.data().isSingleAttemptObjective && objective.homeCity() && objective.progress() &&
           objective.progress()->inProgress() && HasAttemptedLocationObjective(objective);
}

bool ObjectiveSystemManager::CheckToCloseSingleAttemptObjective(CityObjective& objective) {
    if (!ShouldCloseSingleAttemptObjective(objective)) return false;
    PushBackOpenObjective(objective, pushBackFailedObjectives);
    return true;
}

void ObjectiveSystemManager::PushBackOpenObjective(CityObjective& objective, int) {
    ObjectiveListManager* manager =
        objective.homeCity() ? GetObjectiveManagerForLocation(*objective.homeCity()) : nullptr;
    CityObjective* active = manager ? manager->activeObjective() : nullptr;
    if (!active || !active->progress()) return;
    // The record is written before the list closes and opens again. The reference points into the
    // save's map, whose storage moves when records are added, so it must not be used after that.
    ObjectiveProgress& record = active->progress()->get();
    // Failures add up: with a setting of 3, two failures on a fresh record give 6, and the
    // objective falls further behind the others. Clearing hasBeenSeen lets it be presented as new
    // when it returns.
    record.pushBackDueToFailure += pushBackFailedObjectives;
    record.hasBeenSeen = false;
    manager->CloseObjective();
    CheckForNewObjectives();
}

// An ordinary objective can be skipped while it is incomplete, if its row allows it and the
// distribution's demand for an earlier attempt, when switched on, is met.
bool ObjectiveSystemManager::CanSkipObjective(const CityObjective* obj) const {
    if (!obj || obj->IsCustomObjective() || !obj->data().IsSkippable(seams_.get())) return false;
    if (obj->progress() && obj->progress()->completed()) return false;
    if (distribution() && distribution()->onlySkipFinishAttemptedObjectives &&
        !HasAttemptedLocationObjective(*obj))
        return false;
    const ObjectiveListManager* manager =
        obj->homeCity() ? GetObjectiveManagerForLocation(*obj->homeCity()) : nullptr;
    // The city must have something left to move on to; a global objective has no home city and
    // cannot be skipped.
    return manager && manager->HasFutureObjectives();
}

// The id is kept in the save, so the purchase can be matched to its objective after this object
// has gone.
void ObjectiveSystemManager::StorePendingSkipPurchase(const CityObjective& objective) {
    if (auto* data = ObjectiveDistributorData::saveData())
        data->lastSkipPurchaseId = objective.data().uniqueId;
}

CityObjective* ObjectiveSystemManager::ConsumePendingSkipPurchase() {
    auto* data = ObjectiveDistributorData::saveData();
    if (!data) return nullptr;
    const int id = data->lastSkipPurchaseId;
    // Cleared before the lookup, so a purchase is handed out once: with id 42 stored, the first
    // call returns objective 42 and the next one null. The value -1 stands for no purchase.
    data->lastSkipPurchaseId = -1;
    return id == -1 ? nullptr : GetObjectiveByID(id);
}

void ObjectiveSystemManager::MarkObjectiveSeen(const CityLocation*, CityObjective& objective) {
    // Without a progress record there is nowhere to keep the mark, so listeners are not told
    // either.
    if (!objective.progress()) return;
    objective.progress()->get().hasBeenSeen = true;
    OnCityObjectiveMarkedAsSeen.Invoke(objective);
}

void ObjectiveSystemManager::CheckToEnableObjectiveGeneration(const TutorialProgressData& progress) {
    bool enabled = false;
    const auto* data = ObjectiveDistributorData::saveData();
    // The main distribution is switched on once; when the save already has it enabled, later
    // tutorial changes skip this step.
    if (distribution() && data && progress.IsSet(TutorialCompleteFlags::ObjectiveGenerationEnabled) &&
        !data->objectiveGenerationEnabled)
        enabled = distribution()->EnableObjectiveGeneration();
    // The call stands left of the || on purpose: with the operands swapped, the first series to be
    // enabled would keep the remaining ones from being asked.
    for (const auto& custom : customObjectiveDistributors_)
        enabled = custom->CheckEnableGeneration(progress) || enabled;
    if (enabled && globalObjectives_) CheckForNewObjectives();
}

void ObjectiveSystemManager::HandleOnGameStateChanged(int previous) {
    // Leaving PreGame marks the beginning of play; other state changes are ignored, so a round
    // counts as one attempt.
    if (previous != static_cast<int>(GameStateManager::GameState::PreGame)) return;
    // The round that has just begun: the one handed over last (the objectives outlive every round).
    const TrainsRound* trains = round_.Get();
    // Any link from the round to its city may be null, for instance with no round joined, and
    // nothing is then recorded.
    const RoundContext* context = trains ? RoundContext::Of(*trains) : nullptr;
    const RoundLevelController* round = context ? context->level() : nullptr;
    const RoundCity* roundCity = round ? round->cityLocation() : nullptr;
    if (!roundCity || !catalogue) return;
    // The round has its own city type, so the name leads back to the catalogue's city and from
    // there to its list.
    const auto city = catalogue->cities->LookupCityFromName(roundCity->name());
    ObjectiveListManager* manager = city ? GetObjectiveManagerForLocation(*city) : nullptr;
    CityObjective* active = manager ? manager->activeObjective() : nullptr;
    if (!active) return;
    // In the first round a single-attempt objective is not yet attempted, so it is marked below.
    // If it is still in progress when a second round begins, the panel is asked to remove it
    // instead. Other objectives are marked too, which CanSkipObjective may rely on.
    if (ShouldCloseSingleAttemptObjective(*active)) {
        if (seams_ && seams_->singleShotObjectiveNeedsToBeKilled)
            seams_->singleShotObjectiveNeedsToBeKilled(*active);
    } else {
        SetLocationObjectiveAsAttempted(*active);
    }
}

void ObjectiveSystemManager::HandleOnPreLoadGame() {
    if (!LevelController::HasStaticLaunchConfiguration() || !catalogue) return;
    LevelLaunchConfig& config = LevelController::StaticLaunchConfiguration();
    const auto& launchCity = config.CityLocation();
    const auto city = launchCity ? catalogue->cities->LookupCityFromName(launchCity->name()) : nullptr;
    ObjectiveListManager* manager = city ? GetObjectiveManagerForLocation(*city) : nullptr;
    CityObjective* active = manager ? manager->activeObjective() : nullptr;
    // The city picks the round's cargo first: the cargo waiting first may bring a level of its own.
    if (city) {
        // Without an active objective the city gets a null pointer and picks its cargo unaffected
        // by any objective.
        const std::optional<CityCargoObjective> cargoObjective =
            active ? std::optional(CargoObjectiveOf(*active, *city)) : std::nullopt;
        city->SetupNextRoundCargo(config, cargoObjective ? &*cargoObjective : nullptr);
    }
    // The launch configuration is shared between launches, so the other branch has to clear the
    // override; otherwise the level of an earlier objective would be used again.
    if (active && active->CanOverrideLevelDataForLocation(*active->homeCity()))
        config.OverrideLevelData(active->data().levelDataOverride);
    else
        config.ClearLevelDataOverride();
    // Called without an objective too, so "None" replaces the decoration of the round before.
    if (seams_ && seams_->setRoundDecoration) seams_->setRoundDecoration(GetDecorationForObjective(active));
}

// The lists are bound to the merged records before the distributor and the generation switch are
// brought up to date, and opening comes last, so it works on merged data throughout. Before the
// lists exist there is nothing to rebind.
void ObjectiveSystemManager::HandleOnPlayerProgressionMerged() {
    if (!globalObjectives_) return;
    globalObjectives_->ReloadSaveData();
    for (const auto& [city, manager] : cityObjectives_)
        manager->ReloadSaveData();
    if (auto* data = ObjectiveDistributorData::saveData()) distribution()->HandlePostMerged(*data);
    if (PlayerDataStore* save = ActiveSave()) CheckToEnableObjectiveGeneration(save->GetTutorialProgress());
    CheckForNewObjectives();
    UpdateObjectivesList();
}

// The map is kept as well as passed on, for lists built later and for rewards claimed by
// FinaliseTutorialObjectives.
void ObjectiveSystemManager::JoinMap(MapContext& map) {
    map_ = &map;
    if (globalObjectives_) globalObjectives_->JoinMap(&map);
    for (const auto& [city, manager] : cityObjectives_)
        manager->JoinMap(&map);
}

// The round kept here is the one HandleOnGameStateChanged reads, so a round must be joined before
// its states leave PreGame.
void ObjectiveSystemManager::JoinRound(TrainsRound& round) {
    round_ = &round;
    if (globalObjectives_) globalObjectives_->JoinRound(&round);
    for (const auto& [city, manager] : cityObjectives_)
        manager->JoinRound(&round);
}

// Takes a pointer, so null can be passed to take the objectives off the results.
void ObjectiveSystemManager::JoinRoundResults(LevelStats* results) {
    results_ = results;
    if (globalObjectives_) globalObjectives_->JoinRoundResults(results);
    for (const auto& [city, manager] : cityObjectives_)
        manager->JoinRoundResults(results);
}

void ObjectiveSystemManager::JoinRoundStates(GameStateManager& states) {
    // The single subscription is replaced on assignment, so joining a new round's states ends
    // listening to the earlier ones.
    roundStates_ = states.OnGameStateChanged.Subscribe(
        [this](GameStateManager::GameState previous, GameStateManager::GameState) {
            HandleOnGameStateChanged(static_cast<int>(previous));
        });
}

}  // namespace sy::objectives
