/*
 * Runs a timed series of objectives that appear at one city after another. A pending objective is
 * an entry in the player's save with its city, the time it becomes ready and its progress; live_
 * holds the CityObjective objects built from entries, matched by coordinate.
 * CheckEnableGeneration() starts the series, GenerateNextCustomObjective() picks a wait and a city
 * for a new entry, and GetCityObjective() turns an entry into a live objective.
 * RemoveObjectiveAndGenerateNextObjective() then drops the entry and asks for the next one.
 */
#include "objectives/custom/custom_objective_distributor.h"

#include <algorithm>
#include <cmath>

#include "core/containers/list_utils.h"
#include "core/time/zintu_time.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "objectives/objective_seams.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "playerdata/save/active_save.h"
#include "round/scoring/special_event_manager.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(CustomObjectiveDistributor);

namespace {

// Lies after any realistic ready time, so an empty series sorts last when times are compared.
DateTime MaxDate() {
    return DateTime::FromCivil(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc);
}

// Rounds to the nearest millisecond: 0.001 gives 1 ms and 1.5 gives 1500 ms.
std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

}  // namespace

void CustomObjectiveDistributor::Read(const engine::FieldReader& r) {
    customObjectivesList = economy::ReadAssetField<CustomObjectivesList>(r, "customObjectivesList");
    r.Read("maxObjectivesActive", maxObjectivesActive);
    r.Read("canReUseLastLocation", canReUseLastLocation);
    r.Read("resetDaily", resetDaily);
    enableOnTutorial = economy::ReadFlagsField(r, "enableOnTutorial");
    r.Read("enableOnSpecialEvent", enableOnSpecialEvent);
    const int event = r.Get<int>("specialEvent", 0);
    if (event < 0 || event > 4) r.Fail("specialEvent", "expected 0 (none) to 4");
    specialEvent = static_cast<SpecialEvent::Type>(event);
    r.Read("canPurchaseRounds", canPurchaseRounds);
    r.Read("ShowFutureObjectives", ShowFutureObjectives);
    const int priority = r.Get<int>("overridePriority", 0);
    if (priority < -1 || priority > 2) r.Fail("overridePriority", "expected -1 (low) to 2 (important)");
    overridePriority = static_cast<OverridePriority>(priority);
    r.Read("scheduleNotifications", scheduleNotifications);
    r.Read("notificationAction", notificationAction);
    r.Read("notificationBody", notificationBody);
    // Action and body are needed together, but only when notifications are on.
    if (scheduleNotifications && (notificationAction.empty() || notificationBody.empty()))
        r.Fail("scheduleNotifications",
               "a series that schedules notifications needs notificationAction and "
               "notificationBody");
    if (customObjectivesList && customObjectivesList->resourcePath.empty())
        r.Fail("customObjectivesList", "the list must be a loaded asset");
}

// Looks the data up by the asset's name on each call, so the name ties a distributor to its saved
// series. Null without an active save.
CustomObjectiveDistributor::SaveData* CustomObjectiveDistributor::saveData() const {
    PlayerDataStore* save = ActiveSave();
    return save ? &save->GetCustomObjectivesSaveData(name) : nullptr;
}

// The pointer leads into the saved list, so it must not be kept across a call that adds or removes
// entries. The const covers the asset alone: the entry can be changed through the pointer.
CustomObjectiveDistributor::Entry* CustomObjectiveDistributor::EntryAt(MapCoord coord) const {
    SaveData* data = saveData();
    if (!data) return nullptr;
    for (Entry& e : data->objectives)
        if (e.coord == coord) return &e;
    return nullptr;
}

std::shared_ptr<const CityLocation> CustomObjectiveDistributor::CityAt(MapCoord coord) const {
    return cities ? cities->GetLocationAtCoord(coord) : nullptr;
}

bool CustomObjectiveDistributor::HasEnabledGeneration() const {
    const SaveData* data = saveData();
    return data && data->generationEnabled;
}

bool CustomObjectiveDistributor::HasObjectiveAtLocation(const CityLocation& city) const {
    return HasEnabledGeneration() && EntryAt(city.coordinate) != nullptr;
}

// Asking can change the series: an entry whose time has come at an unconnected city is removed and
// a next one requested, which makes earlier EntryAt() pointers stale. The ready time must have
// passed; the exact moment does not count.
bool CustomObjectiveDistributor::IsObjectiveReady(const CityLocation& city) {
    const Entry* entry = EntryAt(city.coordinate);
    if (!entry || !(ZintuTime::UtcNow() > entry->objectiveBecomesAvailableUTC)) return false;
    if (city.IsConnectedToNetwork()) return true;
    // Its time came at a city the player cannot play: it goes, and the next one is made.
    RemoveObjectiveAndGenerateNextObjective(city.coordinate);
    return false;
}

// Without an entry the answer is SaveMinDate(), whereas GetEarliestObjectiveTime() answers an
// empty series with a far future date.
DateTime CustomObjectiveDistributor::NextCustomObjectiveTime(MapCoord coord) const {
    const Entry* entry = EntryAt(coord);
    return entry ? entry->objectiveBecomesAvailableUTC : SaveMinDate();
}

DateTime CustomObjectiveDistributor::GetEarliestObjectiveTime() const {
    const Entry* earliest = GetEarliestAvailableObjective();
    return earliest ? earliest->objectiveBecomesAvailableUTC : MaxDate();
}

const CustomObjectiveDistributor::Entry* CustomObjectiveDistributor::GetEarliestAvailableObjective() const {
    const SaveData* data = saveData();
    if (!data) return nullptr;
    const Entry* earliest = nullptr;
    for (const Entry& e : data->objectives)
        if (!earliest || e.objectiveBecomesAvailableUTC < earliest->objectiveBecomesAvailableUTC)
            earliest = &e;
    return earliest;
}

// Serves both live objectives and previews; a preview passes a null record. Clone() marks the row
// as custom, and the home city comes from the entry, replacing the one in the list's row. If no
// city is found at the coordinate, the meshes stay unset.
std::shared_ptr<CityObjective> CustomObjectiveDistributor::MakeObjective(
    CityObjectiveData row, const Entry& entry, std::shared_ptr<ObjectiveProgressRecord> progress) const {
    row = row.Clone();
    row.fromLocation = CityAt(entry.coord);
    auto objective = std::make_shared<CityObjective>(std::move(row), std::move(progress), 0);
    objective->SetSeams(seams);
    if (customObjectivesList) {
        objective->customCargo = customObjectivesList->GetCargoType();
        if (const CityLocation* city = objective->homeCity()) {
            const LocationObjectiveSetup setup = customObjectivesList->GetSetupForLocation(*city);
            objective->customCityMesh = setup.cityMesh;
            objective->customLabelMesh = setup.labelMesh;
        }
    }
    objective->canPurchaseRounds = canPurchaseRounds;
    objective->specialEvent = specialEvent;
    objective->availableTime = entry.objectiveBecomesAvailableUTC;
    return objective;
}

std::shared_ptr<CityObjective> CustomObjectiveDistributor::GetCityObjective(const CityLocation& city) {
    // Repeated calls get the same object, so its calculator and subscribers are kept and the
    // series does not advance again.
    for (const auto& [coord, live] : live_)
        if (coord == city.coordinate) return live;
    Entry* entry = EntryAt(city.coordinate);
    SaveData* data = saveData();
    if (!entry || !data || !customObjectivesList) return nullptr;
    // An entry whose objective was already under way (the game was closed meanwhile) goes on with the
    // same objective and its saved progress; a fresh one takes the series' next objective.
    if (entry->objectiveProgress.state == ObjectiveProgress::State::UNOPENED) {
        // The series advances here: with lastObjective at 4, a fresh entry gets number 5.
        ++data->lastObjective;
        entry->objectiveProgress = ObjectiveProgress{};
    }
    const MapCoord coord = city.coordinate;
    // The function finds the entry by coordinate each time it is called, since entries can move in
    // memory when the list changes; after a removal it returns null. It holds `this`, so the
    // distributor must outlive the record.
    auto record = ObjectiveProgressRecord::InEntry([this, coord]() -> ObjectiveProgress* {
        Entry* saved = EntryAt(coord);
        return saved ? &saved->objectiveProgress : nullptr;
    });
    auto objective = MakeObjective(customObjectivesList->GetRawObjectiveNumber(data->lastObjective), *entry,
                                   std::move(record));
    live_.emplace_back(city.coordinate, objective);
    return objective;
}

std::shared_ptr<CityObjective> CustomObjectiveDistributor::CreateFutureObjective(
    const CityLocation& city) const {
    const Entry* entry = EntryAt(city.coordinate);
    const SaveData* data = saveData();
    if (!entry || !data || !customObjectivesList) return nullptr;
    // Looks one number ahead without advancing the counter or joining live_: with lastObjective at
    // 4 it shows number 5, the one a fresh entry would take next. It has no record, so it can't be
    // completed or claimed.
    auto preview =
        MakeObjective(customObjectivesList->GetRawObjectiveNumber(data->lastObjective + 1), *entry, nullptr);
    // A coming objective of the series wears the series' looks on the map.
    preview->SetupAesthetics(customObjectivesList->timerPrefab, customObjectivesList->textColor,
                             customObjectivesList->bubbleColor, customObjectivesList->headSprite);
    return preview;
}

bool CustomObjectiveDistributor::CheckToOpenObjective(const CityObjective& objective) const {
    return customObjectivesList && customObjectivesList->IsCustomObjective(objective.data().uniqueId);
}

bool CustomObjectiveDistributor::HasAttemptedLocationObjective(const CityObjective& objective) {
    if (!HasEnabledGeneration() || !objective.homeCity()) return false;
    const Entry* entry = EntryAt(objective.homeCity()->coordinate);
    if (!entry || !IsObjectiveReady(*objective.homeCity())) return false;
    entry = EntryAt(objective.homeCity()->coordinate);
    return entry && entry->hasBeenAttempted;
}

bool CustomObjectiveDistributor::SetLocationObjectiveAsAttempted(const CityObjective& objective) {
    for (const auto& [coord, live] : live_) {
        // Matched by address, so a preview from CreateFutureObjective() is not marked: it is not
        // in live_.
        if (live.get() != &objective) continue;
        if (Entry* entry = EntryAt(coord)) {
            entry->hasBeenAttempted = true;
            return true;
        }
    }
    return false;
}

// Erases the entry, remembers its city and drops the live objective, which is destroyed here if
// nothing else holds it. The remembered city is the reference for the next choice when no entry is
// left. No new entry is made here.
bool CustomObjectiveDistributor::RemoveObjective(MapCoord coord) {
    SaveData* data = saveData();
    if (!data) return false;
    const auto it = std::find_if(data->objectives.begin(), data->objectives.end(),
                                 [coord](const Entry& e) { return e.coord == coord; });
    if (it == data->objectives.end()) return false;
    data->objectives.erase(it);
    data->lastCompletedLocation = coord;
    std::erase_if(live_, [coord](const auto& l) { return l.first == coord; });
    return true;
}

bool CustomObjectiveDistributor::RemoveObjectiveAndGenerateNextObjective(const CityObjective& objective) {
    for (const auto& [coord, live] : live_) {
        if (live.get() != &objective) continue;
        const MapCoord at = coord;
        if (!RemoveObjective(at)) return false;
        if (objective.homeCity())
            if (SaveData* data = saveData()) data->lastCompletedLocation = objective.homeCity()->coordinate;
        GenerateNextCustomObjective(true);
        return true;
    }
    return false;
}

bool CustomObjectiveDistributor::RemoveObjectiveAndGenerateNextObjective(MapCoord coord) {
    if (!RemoveObjective(coord)) return false;
    GenerateNextCustomObjective(true);
    return true;
}

void CustomObjectiveDistributor::MakeObjectiveAvailableNow(bool, const CityLocation& city) {
    // One second in the past, because IsObjectiveReady() needs a time that has already gone by.
    if (Entry* entry = EntryAt(city.coordinate))
        entry->objectiveBecomesAvailableUTC = ZintuTime::UtcNow() - std::chrono::seconds(1);
}

void CustomObjectiveDistributor::MakeObjectivesAvailableNow(bool watchedAdForSkip) {
    if (watchedAdForSkip || !canPurchaseRounds) return;
    if (SaveData* data = saveData())
        for (Entry& e : data->objectives)
            e.objectiveBecomesAvailableUTC = ZintuTime::UtcNow() - std::chrono::seconds(1);
}

void CustomObjectiveDistributor::UnlockNextNObjectives(int n) {
    if (!canPurchaseRounds) return;
    if (SaveData* data = saveData()) {
        // Replaces the count and does not add to it. With n = 3, the waiting entries become ready
        // now and the next three made after a removal get the 1 ms wait in
        // GenerateNextCustomObjective().
        data->purchasedTimeCount = n;
        for (Entry& e : data->objectives)
            e.objectiveBecomesAvailableUTC = ZintuTime::UtcNow() - std::chrono::seconds(1);
    }
}

bool CustomObjectiveDistributor::CanEnable() const {
    if (!enableOnSpecialEvent || specialEvent == SpecialEvent::Type::None) return true;
    if (SpecialEventManager::IsReady()) return SpecialEventManager::instance()->IsEventActive(specialEvent);
    // Until the event manager is ready, a series that is already running counts as allowed; a
    // false here would make CheckEnableGeneration() wipe its saved data.
    return HasEnabledGeneration();
}

// Returns true only on the call that switches the series on. The tutorial gate comes first, so
// nothing is reset while that flag is unset; past it, a series that may not run has its save data
// cleared.
bool CustomObjectiveDistributor::CheckEnableGeneration(const TutorialProgressData& progress) {
    if (!progress.IsSet(enableOnTutorial)) return false;
    SaveData* data = saveData();
    if (!data) return false;
    if (!CanEnable()) {
        *data = SaveData{};  // the series and its counters go with its event
        live_.clear();
        return false;
    }
    if (data->generationEnabled) return false;
    data->generationEnabled = true;
    // False, because nothing has been finished yet: the generated count is not raised, so a
    // negative one can still select the default city.
    GenerateNextCustomObjective(false);
    return true;
}

bool CustomObjectiveDistributor::CanUseLocation(const CityLocation& city) const {
    return EntryAt(city.coordinate) == nullptr;
}

void CustomObjectiveDistributor::DebugRefreshObjectives() {
    // Made first, so that the loop below makes the new entry ready too.
    GenerateNextCustomObjective(true);
    if (SaveData* data = saveData())
        for (Entry& e : data->objectives)
            e.objectiveBecomesAvailableUTC = ZintuTime::UtcNow() - std::chrono::seconds(1);
}

// Joins the entries of two saves by city. Local entries keep their time and progress, entries only
// the server has are added, and an attempt on either side counts. With A on the local side, and A
// (attempted) and B on the server, the result is A marked as attempted, then B. An empty
// isConnected skips the last filter.
CustomObjectiveDistributor::SaveData CustomObjectiveDistributor::Merge(
    const SaveData& local, const SaveData& server, const std::function<bool(MapCoord)>& isConnected) {
    SaveData merged;
    merged.objectives = local.objectives;
    for (const Entry& theirs : server.objectives) {
        const auto mine = std::find_if(merged.objectives.begin(), merged.objectives.end(),
                                       [&](const Entry& e) { return e.coord == theirs.coord; });
        if (mine == merged.objectives.end())
            merged.objectives.push_back(theirs);
        else
            mine->hasBeenAttempted = mine->hasBeenAttempted || theirs.hasBeenAttempted;
    }
    if (isConnected) std::erase_if(merged.objectives, [&](const Entry& e) { return !isConnected(e.coord); });
    return merged;
}

float CustomObjectiveDistributor::GetSecondsToNextUnlock() {
    SaveData* data = saveData();
    float wait = customObjectivesList->GetSecondsBetweenGeneration(data->numberOfObjectivesGenerated);
    if (!resetDaily) return wait;
    const DateTime now = ZintuTime::UtcNow();
    // On first use the date is only stored; no count is reset.
    if (data->dailyObjectiveTimeUTC == SaveMinDate()) {
        data->dailyObjectiveTimeUTC = now + Millis(wait);
        return wait;
    }
    // Whole local calendar dates: a year later on the same day of the year is another day.
    if (ZintuTime::Now().Date() == data->dailyObjectiveTimeUTC.ToLocalTime().Date()) return wait;
    // The reset must come before the wait is read again: after 5 objectives on an earlier day, the
    // new day's first wait is the one for 0, not for 5. Without resetGenerationTimerDaily the
    // count and the wait stay as they were.
    if (customObjectivesList->resetGenerationTimerDaily) data->numberOfObjectivesGenerated = 0;
    wait = customObjectivesList->GetSecondsBetweenGeneration(data->numberOfObjectivesGenerated);
    data->dailyObjectiveTimeUTC = now;
    return wait;
}

void CustomObjectiveDistributor::GenerateNextCustomObjective(bool didFinishByUserAction) {
    SaveData* data = saveData();
    if (!data || !customObjectivesList) return;
    // A full list returns before any counter changes.
    if (static_cast<int>(data->objectives.size()) >= maxObjectivesActive) return;
    const bool bought = data->purchasedTimeCount > 0;
    // A bought unlock is spent in place of raising the generated count, so it does not move the
    // series on to its next wait. `bought` was read before the decrement, so the last one, going
    // from 1 to 0, still gets the short wait.
    if (didFinishByUserAction) {
        if (bought)
            --data->purchasedTimeCount;
        else
            ++data->numberOfObjectivesGenerated;
    }
    const float wait = bought ? 0.001f : GetSecondsToNextUnlock();
    const int connected = cities ? cities->CountConnectedCities() : 0;
    // Favours connected cities when the wait is bought or under 61 seconds, or while the series is
    // young: with garaunteeFirstXRounds at 3, counts 0, 1 and 2 qualify. The count is read after
    // GetSecondsToNextUnlock(), which may have reset it.
    bool forceConnected = bought || wait < 61.0f ||
                          data->numberOfObjectivesGenerated < customObjectivesList->garaunteeFirstXRounds;
    if (!forceConnected)
        forceConnected = data->unplayableObjectiveCount >=
                         static_cast<int>(std::lround(
                             customObjectivesList->pityTimerCurve.Evaluate(static_cast<float>(connected))));
    const auto city = SelectNextLocation(forceConnected);
    if (!city) return;  // no city can be chosen: the next removal tries again
    Entry entry;
    entry.coord = city->coordinate;
    entry.objectiveBecomesAvailableUTC = ZintuTime::UtcNow() + Millis(wait);
    data->objectives.push_back(entry);
    data->unplayableObjectiveCount = city->IsConnectedToNetwork() ? 0 : data->unplayableObjectiveCount + 1;
}

std::shared_ptr<const CityLocation> CustomObjectiveDistributor::SelectNextLocation(bool forceConnected) {
    SaveData* data = saveData();
    // A negative count means the default city is still due. Setting it to 0 keeps the next call
    // from choosing that city again by this path, which passes by the checks of
    // GetRandomNearbyCity().
    if (data->numberOfObjectivesGenerated < 0 && customObjectivesList->defaultLocation) {
        data->numberOfObjectivesGenerated = 0;
        return customObjectivesList->defaultLocation;
    }
    bool accessibleFirst = forceConnected;
    if (!forceConnected) {
        const int connected = cities ? cities->CountConnectedCities() : 0;
        // With a curve value of 0.7, a draw of 0.5 puts connected cities first, while a draw of
        // 0.9 leaves both kinds mixed.
        accessibleFirst = engine::Random::value() < customObjectivesList->chanceOfBeingAccessable.Evaluate(
                                                        static_cast<float>(connected));
    }
    return GetRandomNearbyCity(accessibleFirst);
}

// Builds one candidate list and takes its head, so the order is the preference: free cities, then
// occupied ones, then the held-back reference city.
std::shared_ptr<const CityLocation> CustomObjectiveDistributor::GetRandomNearbyCity(bool forceAccessable) {
    if (!cities) return nullptr;
    const SaveData* data = saveData();
    // The reference is the newest entry's city, or the last removed one when the list is empty.
    // Unless it may be reused, it is held back so that the series moves to another city when it
    // can.
    const MapCoord reference =
        data->objectives.empty() ? data->lastCompletedLocation : data->objectives.back().coord;
    std::shared_ptr<const CityLocation> heldBack;
    std::vector<std::shared_ptr<const CityLocation>> connected, unconnected;
    for (const auto& city : cities->AllCities()) {
        if (!city) continue;
        if (city->coordinate == reference && !canReUseLastLocation) {
            heldBack = city;
            continue;
        }
        if (customObjectivesList->IsBlackListed(*city) || EntryAt(city->coordinate)) continue;
        if (city->IsConnectedToNetwork()) {
            connected.push_back(city);
        } else if (city->HasBeenDiscovered()) {
            unconnected.push_back(city);
        }
    }
    ListUtils::Shuffle(connected);
    ListUtils::Shuffle(unconnected);
    std::vector<std::shared_ptr<const CityLocation>> candidates = connected;
    candidates.insert(candidates.end(), unconnected.begin(), unconnected.end());
    // Without this shuffle the connected cities stay ahead of the discovered ones; with it the two
    // kinds are mixed.
    if (!forceAccessable) ListUtils::Shuffle(candidates);
    if (occupiedCities) {
        const auto occupied = occupiedCities();
        // Occupied cities are taken out here and appended below, so that free ones are preferred.
        // The search in the loop keeps a city that is listed twice from being appended twice.
        std::erase_if(candidates, [&](const auto& c) {
            return std::find(occupied.begin(), occupied.end(), c) != occupied.end();
        });
        for (const auto& c : occupied)
            if (c && std::find(candidates.begin(), candidates.end(), c) == candidates.end())
                candidates.push_back(c);
    }
    if (heldBack) candidates.push_back(heldBack);
    return candidates.empty() ? nullptr : candidates.front();
}

}  // namespace sy::objectives
