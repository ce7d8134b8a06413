/*
 * Keeps the list of cities that may hold an open objective, stored in the active save together
 * with the time the next slot is due and the time all slots should be full. CheckToOpenObjective
 * leads to GetLatestLocationsThatShouldHaveObjectives, which drops invalid slots, asks
 * GetNumberOfNewObjectivesToOpen how many are due and fills them from a stored preview city or a
 * shuffled choice. Several methods that look like queries therefore write to the save. The city
 * table and the callbacks have to be set before slots are handled, because a slot whose city
 * cannot be confirmed is erased.
 */
#include "objectives/objective_distributor_data.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/containers/list_utils.h"
#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "objectives/city_objective.h"
#include "objectives/objective_seams.h"
#include "playerdata/save/active_save.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(ObjectiveDistributorData);

namespace {

// Keeps fractions of a minute, so 1.5 becomes 90 seconds.
TimeSpan Minutes(double minutes) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

// Negative when `to` lies before `from`.
double MinutesBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double, std::ratio<60>>(to - from).count();
}

/// The local calendar date of an instant: year, month and day together.
std::tuple<int, int, int> LocalDate(DateTime instant) {
    const DateTime local = instant.ToLocalTime();
    return {local.Year(), local.Month(), local.Day()};
}

void ReadObjectiveGenerationData(const engine::FieldReader& g,
                                 ObjectiveDistributorData::ObjectiveGenerationData& out) {
    out.maxObjectivesActive = g.Get<int>("maxObjectivesActive", 3);
    if (out.maxObjectivesActive < 1) g.Fail("maxObjectivesActive", "at least one slot");
    // A block without this key gets 5 to 110 whichever tuning it fills, so it replaces the 5 to 40
    // that abTestGenerationData starts with. A missing curve, by contrast, leaves the one already
    // in `out`.
    const auto minutes = g.Get<std::vector<float>>("minutesBetweenNewObjective", {5.0f, 110.0f});
    if (minutes.size() != 2 || !(minutes[0] >= 0.0f) || minutes[1] < minutes[0])
        g.Fail("minutesBetweenNewObjective", "[least, most] minutes, 0 <= least <= most");
    out.minutesBetweenNewObjective = FloatRange(minutes[0], minutes[1]);
    const auto curve = g.Get<std::vector<std::vector<float>>>("dailyObjectiveTimeMultiplier", {});
    if (!curve.empty()) {
        if (curve.size() != 2 || curve[0].size() != 2 || curve[1].size() != 2)
            g.Fail("dailyObjectiveTimeMultiplier", "two keys [[slots, factor], [slots, factor]]");
        out.dailyObjectiveTimeMultiplier =
            engine::AnimationCurve::Linear(curve[0][0], curve[0][1], curve[1][0], curve[1][1]);
    }
}

}  // namespace

void ObjectiveDistributorData::Read(const engine::FieldReader& r) {
    fillAllObjectivesNMinutesAfterBecomingActive =
        r.Get<int>("fillAllObjectivesNMinutesAfterBecomingActive", 120);
    onlySkipFinishAttemptedObjectives = r.Get<bool>("onlySkipFinishAttemptedObjectives", false);
    if (r.Has("normalGenerationData"))
        ReadObjectiveGenerationData(r.Child("normalGenerationData"), normalGenerationData);
    if (r.Has("groupForSpecialData")) groupForSpecialData = ABGroupTest::Read(r.Child("groupForSpecialData"));
    if (r.Has("abTestGenerationData"))
        ReadObjectiveGenerationData(r.Child("abTestGenerationData"), abTestGenerationData);
    // The cached choice belongs to the previous group settings; the next ActiveData call asks the
    // test again.
    usesABTestData_.reset();
}

const ObjectiveDistributorData::ObjectiveGenerationData& ObjectiveDistributorData::ActiveData() const {
    if (!usesABTestData_) usesABTestData_ = groupForSpecialData.IsEnabled();
    return *usesABTestData_ ? abTestGenerationData : normalGenerationData;
}

ObjectiveDistributorData::SaveData* ObjectiveDistributorData::saveData() {
    PlayerDataStore* save = ActiveSave();
    return save ? &save->ObjectiveSaveData() : nullptr;
}

DateTime ObjectiveDistributorData::Never() {
    return DateTime::FromCivil(2222, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

// Scales both ends of the range by the curve's value for the day's slot count. With the built-in
// A/B tuning, a line from 0 at no slots to 1 at ten, the fifth slot has factor 0.5 and 5 to 40
// minutes becomes 2.5 to 20.
FloatRange ObjectiveDistributorData::GetMinutesBetweenNewObjectives(int numObjectivesToday) const {
    const float factor =
        ActiveData().dailyObjectiveTimeMultiplier.Evaluate(static_cast<float>(numObjectivesToday));
    const FloatRange& range = ActiveData().minutesBetweenNewObjective;
    return FloatRange(range.from * factor, range.to * factor);
}

bool ObjectiveDistributorData::AreObjectivesFull() const {
    const SaveData* data = saveData();
    // The limit is the smaller of connected cities and the maximum: with two connected cities and
    // a maximum of 3, two slots are full. Without a city table the limit is 0, so any save counts
    // as full.
    const int connected = cities ? cities->CountConnectedCities() : 0;
    return data && static_cast<int>(data->objectives.size()) >= std::min(connected, maxObjectivesActive());
}

bool ObjectiveDistributorData::AreNewObjectivesReady() const {
    const SaveData* data = saveData();
    return data && data->objectiveGenerationEnabled && !AreObjectivesFull() &&
           ZintuTime::UtcNow() >= data->nextUpdateTime;
}

// Takes effect once per save; later calls return false and leave the timers alone.
bool ObjectiveDistributorData::EnableObjectiveGeneration() {
    SaveData* data = saveData();
    if (!data || data->objectiveGenerationEnabled) return false;
    const DateTime start = ZintuTime::UtcNow() + Minutes(fillAllObjectivesNMinutesAfterBecomingActive);
    // Both times get the same instant, so the first check after it takes the fill branch of
    // GetNumberOfNewObjectivesToOpen and opens every available slot together. With the default of
    // 120, no timed slot opens for two hours.
    data->nextUpdateTime = start;
    data->utcTimeObjectivesWillBeFull = start;
    data->objectiveGenerationEnabled = true;
    return true;
}

void ObjectiveDistributorData::SpawnNewObjectivesNow(int numberOfObjectives) {
    SaveData* data = saveData();
    if (!data) return;
    // One second back rather than now, because the step loop in GetNumberOfNewObjectivesToOpen
    // opens a slot only when the due time is strictly past.
    const DateTime past = ZintuTime::UtcNow() - std::chrono::seconds(1);
    data->nextUpdateTime = past;
    // From 2 upwards the number itself is not used: a fill time in the past opens all available
    // slots. With 1 the due time alone moves, and the slots are worked out step by step.
    if (numberOfObjectives >= 2) data->utcTimeObjectivesWillBeFull = past;
}

void ObjectiveDistributorData::ClampObjectiveGenerationTime() {
    SaveData* data = saveData();
    if (!data) return;
    // The furthest the next slot may lie ahead: the longest interval times the maximum number of
    // slots, without the daily factor. With 110 minutes and 3 slots that is 330 minutes from now.
    const DateTime latest =
        ZintuTime::UtcNow() +
        Minutes(static_cast<double>(ActiveData().minutesBetweenNewObjective.Max()) * maxObjectivesActive());
    if (data->nextUpdateTime > latest) data->nextUpdateTime = latest;
}

std::shared_ptr<const CityLocation> ObjectiveDistributorData::CityAt(MapCoord coord) const {
    return cities ? cities->GetLocationAtCoord(coord) : nullptr;
}

bool ObjectiveDistributorData::IsValidLocation(MapCoord coord) const {
    const auto city = CityAt(coord);
    // Without the hasLevellingList callback no coordinate is valid, and GetValidSaveData would
    // then erase every stored slot.
    return city && hasLevellingList && hasLevellingList(*city);
}

bool ObjectiveDistributorData::CityHasObjectiveOpen(const CityLocation& city,
                                                    const std::vector<LocationObjective>& slots) {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const LocationObjective& s) { return s.coord == city.coordinate; });
}

// More than a test: fetching the latest locations may open slots that have become due and move the
// timers.
bool ObjectiveDistributorData::CheckToOpenObjective(const CityObjectiveData& objective) {
    if (!objective.fromLocation) return false;
    // These two types get a slot at their city whatever the timers, the maximum or the generation
    // switch say.
    if (objective.objective == ObjectiveType::TUTORIAL_IS_COMPLETED ||
        objective.objective == ObjectiveType::TUTORIAL_GOAL_IS_COMPLETED)
        EnsureObjectiveIsAvailableIn(*objective.fromLocation);
    const std::vector<LocationObjective>& slots =
        GetLatestLocationsThatShouldHaveObjectives(ZintuTime::UtcNow());
    return CityHasObjectiveOpen(*objective.fromLocation, slots);
}

// Adds the slot directly, without counting it towards the day's total or touching the timers. A
// city that already has one is left as it is.
void ObjectiveDistributorData::EnsureObjectiveIsAvailableIn(const CityLocation& location) {
    SaveData* data = saveData();
    if (data && !CityHasObjectiveOpen(location, data->objectives))
        data->objectives.push_back({location.coordinate, false});
}

ObjectiveDistributorData::SaveData& ObjectiveDistributorData::GetValidSaveData() {
    // Stands in when there is no save, so callers can still take a reference. It is blanked on
    // each such call, so nothing written to it lasts.
    static SaveData none;
    SaveData* data = saveData();
    if (!data) {
        none = SaveData{};
        return none;
    }
    // Runs backwards so that an erase shifts only entries already checked.
    for (std::size_t i = data->objectives.size(); i-- > 0;) {
        if (!IsValidLocation(data->objectives[i].coord))
            data->objectives.erase(data->objectives.begin() + static_cast<long>(i));
    }
    return *data;
}

// Cities that could take a new slot now: connected, without a slot, with a levelling list and with
// objectives left. A missing hasLevellingList rules out every city, while a missing
// hasRunOutOfObjectives rules out none.
std::vector<std::shared_ptr<const CityLocation>> ObjectiveDistributorData::GetRandomConnectedCities(
    const SaveData& data) const {
    std::vector<std::shared_ptr<const CityLocation>> out;
    if (!cities) return out;
    for (const MapCityData::LocationPair& pair : cities->cities) {
        const CityLocation& city = *pair.city;
        if (!city.IsConnectedToNetwork() || CityHasObjectiveOpen(city, data.objectives)) continue;
        if (!hasLevellingList || !hasLevellingList(city)) continue;
        if (hasRunOutOfObjectives && hasRunOutOfObjectives(city)) continue;
        out.push_back(pair.city);
    }
    ListUtils::Shuffle(out);
    return out;
}

std::shared_ptr<const CityLocation> ObjectiveDistributorData::GetNextLocation(
    SaveData& data, std::vector<std::shared_ptr<const CityLocation>>& options) const {
    // The preview goes first, so the city announced by GetNextObjectiveLocation is the one that
    // opens. It is also struck from the options, or the same pass could draw it a second time.
    if (data.nextLocation) {
        if (auto city = CityAt(data.nextLocation->coord)) {
            data.nextLocation.reset();
            std::erase(options, city);
            return city;
        }
    }
    // A preview whose coordinate no longer leads to a city is dropped, and the choice falls to the
    // shuffled options.
    data.nextLocation.reset();
    if (options.empty()) return nullptr;
    auto city = options.back();
    options.pop_back();
    return city;
}

std::vector<LocationObjective>& ObjectiveDistributorData::GetLatestLocationsThatShouldHaveObjectives(
    DateTime now) {
    SaveData& data = GetValidSaveData();
    std::vector<std::shared_ptr<const CityLocation>> options = GetRandomConnectedCities(data);
    // Negative when the save holds more slots than the maximum, for instance after
    // EnsureObjectiveIsAvailableIn; the count below then comes out as 0.
    const int slotsAvailable = std::min(maxObjectivesActive() - static_cast<int>(data.objectives.size()),
                                        static_cast<int>(options.size()));
    const int n = GetNumberOfNewObjectivesToOpen(data, now, slotsAvailable);
    if (n >= 1) {
        // Has to follow the count above, which adds the new slots to the day's earlier total
        // itself. Recorded first, they would be counted twice in the daily factor.
        RecordObjectivesOpened(data, n);
        for (int i = 0; i < n; ++i) {
            const auto city = GetNextLocation(data, options);
            if (city) data.objectives.push_back({city->coordinate, false});
        }
    }
    return data.objectives;
}

// Returns how many slots are due and moves both timers on to match, so a second call at the same
// moment does not normally grant them again. It tries three cases in turn: the fill time has
// passed, so much time has passed that every slot is surely due, or the slots are stepped through
// one by one.
int ObjectiveDistributorData::GetNumberOfNewObjectivesToOpen(SaveData& data, DateTime now,
                                                             int slotsAvailable) const {
    if (!data.objectiveGenerationEnabled || slotsAvailable < 1 || now < data.nextUpdateTime) return 0;
    const int today = GetNumObjectivesOpenedToday(data, now);
    if (now >= data.utcTimeObjectivesWillBeFull) {
        data.nextUpdateTime = now + Minutes(GetMinutesBetweenNewObjectives(today).RandomValue());
        data.utcTimeObjectivesWillBeFull = CalculateTimeToBeFull(data);
        return slotsAvailable;
    }
    const FloatRange range = GetMinutesBetweenNewObjectives(today + slotsAvailable);
    // If even the longest intervals for all slots fit into the overdue time, no stepping is
    // needed. With two slots and a longest interval of 110 minutes, being 220 minutes overdue
    // opens both, and the next interval is counted from now instead of from the old due time.
    if (static_cast<double>(range.Max()) * slotsAvailable <= MinutesBetween(data.nextUpdateTime, now)) {
        data.nextUpdateTime = now + Minutes(range.RandomValue());
        data.utcTimeObjectivesWillBeFull = CalculateTimeToBeFull(data);
        return slotsAvailable;
    }
    int i = 0;
    // Each pass opens one slot and moves the due time on by a random interval. With two slots, 100
    // minutes overdue and draws of 60 and 50, the due time goes to 40 minutes ago and then to 10
    // minutes ahead, so two slots open.
    while (i < slotsAvailable && now > data.nextUpdateTime) {
        data.nextUpdateTime =
            data.nextUpdateTime + Minutes(GetMinutesBetweenNewObjectives(today + i + 1).RandomValue());
        ++i;
    }
    // Keeps the next slot from landing too far beyond the real clock, which may differ from the
    // `now` passed in. The distance is cut to whole minutes before comparing: with a cap of 330, a
    // due time 330.9 minutes ahead stays and one 331 minutes ahead is pulled back to 330.
    const double cap =
        static_cast<double>(GetMinutesBetweenNewObjectives(today + i).Max()) * maxObjectivesActive();
    const DateTime clock = ZintuTime::UtcNow();
    if (cap < std::trunc(MinutesBetween(clock, data.nextUpdateTime)))
        data.nextUpdateTime = clock + Minutes(cap);
    // Comes after the cap because the fill time is built up from the final nextUpdateTime.
    data.utcTimeObjectivesWillBeFull = CalculateTimeToBeFull(data);
    return i;
}

DateTime ObjectiveDistributorData::CalculateTimeToBeFull(const SaveData& data) const {
    const int slots = static_cast<int>(data.objectives.size());
    // With no slot missing, a date far in the future keeps the fill branch from firing.
    if (slots >= maxObjectivesActive()) return Never();
    DateTime full = data.nextUpdateTime;
    // The first missing slot opens at nextUpdateTime itself, so only the others add an interval.
    // With a maximum of 3 and no slots, two random intervals are added.
    for (int k = 1; k <= maxObjectivesActive() - slots - 1; ++k)
        full =
            full +
            Minutes(GetMinutesBetweenNewObjectives(k + data.numberOfObjectivesGeneratedToday).RandomValue());
    return full;
}

// A count left from another local day reads as 0 here but stays in the save until
// RecordObjectivesOpened replaces it.
int ObjectiveDistributorData::GetNumObjectivesOpenedToday(const SaveData& data, DateTime utc) {
    return LocalDate(utc) == LocalDate(data.lastDayObjectivesOpenedUTC)
               ? data.numberOfObjectivesGeneratedToday
               : 0;
}

void ObjectiveDistributorData::RecordObjectivesOpened(SaveData& data, int opened) {
    const DateTime now = ZintuTime::UtcNow();
    if (LocalDate(data.lastDayObjectivesOpenedUTC) == LocalDate(now))
        data.numberOfObjectivesGeneratedToday += opened;
    else
        data.numberOfObjectivesGeneratedToday = opened;
    data.lastDayObjectivesOpenedUTC = now;
}

void ObjectiveDistributorData::RemoveObjective(const CityObjective& objective) {
    // The slot goes before the save is requested, so the saved state no longer holds it.
    if (objective.homeCity()) RemoveObjectiveAtLocation(*objective.homeCity());
    if (PlayerProgression::IsLoaded()) ObjectiveSeams::RequestSave(SavePriority::PRIORITY_MEDIUM);
}

void ObjectiveDistributorData::RemoveObjectiveAtLocation(const CityLocation& location) {
    SaveData* data = saveData();
    if (!data) return;
    const auto it = std::find_if(data->objectives.begin(), data->objectives.end(),
                                 [&](const LocationObjective& s) { return s.coord == location.coordinate; });
    if (it == data->objectives.end()) {
        engine::Log::Error("Cant remove objective {0} because that city is not open", location.name());
        return;
    }
    data->objectives.erase(it);
}

void ObjectiveDistributorData::SetLocationObjectiveAsAttempted(const CityObjective& objective) {
    if (SaveData* data = saveData(); data && objective.homeCity()) {
        for (LocationObjective& slot : data->objectives) {
            if (slot.coord == objective.homeCity()->coordinate) {
                slot.hasBeenAttempted = true;
                break;
            }
        }
    }
    ObjectiveSeams::RequestSave(SavePriority::PRIORITY_MEDIUM);
}

bool ObjectiveDistributorData::HasAttemptedLocationObjective(const CityObjective& objective) const {
    const SaveData* data = saveData();
    if (!data || !objective.homeCity()) return false;
    for (const LocationObjective& slot : data->objectives) {
        if (slot.coord == objective.homeCity()->coordinate) return slot.hasBeenAttempted;
    }
    return false;
}

// The returned list is a cache rebuilt on each call, so a reference kept from an earlier call
// changes with it. Slots that are no longer valid are removed from the save on the way.
const std::vector<std::shared_ptr<const CityLocation>>& ObjectiveDistributorData::GetActiveOpenLocations() {
    citiesListCache_.clear();
    for (const LocationObjective& slot : GetValidSaveData().objectives) {
        if (auto city = CityAt(slot.coord)) citiesListCache_.push_back(std::move(city));
    }
    return citiesListCache_;
}

std::shared_ptr<const CityLocation> ObjectiveDistributorData::GetNextObjectiveLocation() {
    SaveData* data = saveData();
    if (!data) return nullptr;
    if (data->objectives.empty() && data->objectiveGenerationEnabled) {
        // The choice is stored in the save, so repeated calls show the same city instead of
        // drawing a new one. It is drawn again only when the stored coordinate leads to no city.
        if (!data->nextLocation || !CityAt(data->nextLocation->coord))
            data->nextLocation = ObjectiveNextLocation{GetNextMapCoordForObjectives()};
        if (ZintuTime::UtcNow() < data->nextUpdateTime) return CityAt(data->nextLocation->coord);
    }
    // The preview is cleared when a slot exists, when generation is off, or when the due time has
    // come.
    data->nextLocation.reset();
    return nullptr;
}

MapCoord ObjectiveDistributorData::GetNextMapCoordForObjectives() const {
    if (!cities) return MapCoord::Invalid();
    std::vector<std::shared_ptr<const CityLocation>> order;
    for (const auto& city : cities->AllCities()) {
        if (city->IsConnectedToNetwork()) order.push_back(city);
    }
    ListUtils::Shuffle(order);
    if (customSeriesCities) {
        for (const auto& held : customSeriesCities()) {
            // Moving the cities held by custom series to the end means one is picked only if no
            // other connected city has objectives left. Erasing first avoids listing a city twice.
            std::erase(order, held);
            order.push_back(held);
        }
    }
    for (const auto& city : order) {
        // Needs the callback: without it no city qualifies and the result is the invalid
        // coordinate.
        if (hasRunOutOfObjectives && !hasRunOutOfObjectives(*city)) return city->coordinate;
    }
    return MapCoord::Invalid();
}

// Stricter than GetValidSaveData, which asks for a levelling list but not for a connection. It
// works on the record passed in, which need not be the active save's.
void ObjectiveDistributorData::HandlePostMerged(SaveData& data) const {
    const auto connected = [&](MapCoord coord) {
        const auto city = CityAt(coord);
        return city && city->IsConnectedToNetwork();
    };
    for (std::size_t i = data.objectives.size(); i-- > 0;) {
        if (!connected(data.objectives[i].coord))
            data.objectives.erase(data.objectives.begin() + static_cast<long>(i));
    }
    if (data.nextLocation && !connected(data.nextLocation->coord)) data.nextLocation.reset();
}

}  // namespace sy::objectives
