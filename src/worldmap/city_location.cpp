/*
 * Loads and checks a city's asset, then answers from two sources: the asset's own fields and the
 * city's record in the active save, reached through progressData(). Without a save, questions
 * about the record fall back to false, 0 or null, and changes to it are dropped. The player's
 * choice, raised to the objective's minimum, gives a level number, which GetLevelLevelData turns
 * into level data unless the first waiting cargo brings a level of its own. SetupNextRoundCargo
 * brings the waiting list up to date before it picks the cargo for a round.
 */
#include "worldmap/city_location.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_manager.h"
#include "round/level/level_data.h"
#include "round/level/round_weather_set.h"
#include "round/spawning/spawn_data.h"
#include "worldmap/drawing/map_location_base.h"

namespace sy {

SY_REGISTER_DATA_ASSET(CityLocation);

std::shared_ptr<CityLocation> CityLocation::LoadCity(const std::string& name) {
    return engine::Resources::Load<CityLocation>(FOLDER + name);
}

void CityLocation::Read(const engine::FieldReader& r) {
    look.Read(r);
    levelDataPerScoreMilestone = r.Get<std::vector<std::string>>("levelDataPerScoreMilestone");
    if (levelDataPerScoreMilestone.empty())
        r.Fail("levelDataPerScoreMilestone", "a city needs at least one level");
    // The index goes into the field name so that a failure points at the exact entry: a bad second
    // path is reported as levelDataPerScoreMilestone[1].
    for (std::size_t i = 0; i < levelDataPerScoreMilestone.size(); ++i) {
        const std::string& path = levelDataPerScoreMilestone[i];
        const std::string field = "levelDataPerScoreMilestone[" + std::to_string(i) + "]";
        if (path.empty()) r.Fail(field, "is empty");
        // A misspelt level would only show when the round starts; it is refused with the city instead.
        if (!engine::Resources::Exists(path)) r.Fail(field, "no level data '" + path + "'");
    }
    r.Read("defaultDayLength", defaultDayLength);
    // Written as a negated comparison so that a NaN, for which every ordering test is false, is
    // refused too. The check on the maximum below works the same way but lets 0 through.
    if (!(defaultDayLength > 0.0f))
        r.Fail("defaultDayLength", "must be above 0, got " + std::to_string(defaultDayLength));
    r.Read("maximumDayLength", maximumDayLength_);
    if (!(maximumDayLength_ >= 0.0f))
        r.Fail("maximumDayLength", "must be 0 or more, got " + std::to_string(maximumDayLength_));
    r.Read("isStartingCity", isStartingCity);
    if (r.Has("starLevelRewards")) starLevelRewards = r.Get<std::vector<std::string>>("starLevelRewards");
    r.Read("tutorialToPlayOnFirstConnection", tutorialToPlayOnFirstConnection);
    r.Read("tutorialToPlayForClickingHiddenCity", tutorialToPlayForClickingHiddenCity);
    // The cell is optional: a file without one leaves `coordinate` as it was. Once given, both
    // column and row are read and the pair must be valid.
    if (r.Has("coordinate")) {
        const engine::FieldReader at = r.Child("coordinate");
        coordinate = {at.Get<std::int32_t>("c"), at.Get<std::int32_t>("r")};
        if (!coordinate.IsValid()) r.Fail("coordinate", "must be a cell with a column and row of 0 or more");
    }
    r.Read("isHiddenAtStart", isHiddenAtStart);
    r.Read("cityThatRevealsMe", cityThatRevealsMe);
    r.Read("hiddenRadius", hiddenRadius);
    r.Read("disconnectedVisionRadius", disconnectedVisionRadius);
    r.Read("visionRadius", visionRadius);
    if (r.Has("locationSendsCargo")) locationSendsCargo = Cargo{{r.Get<std::string>("locationSendsCargo")}};
    r.Read("maxWaitingCargo", maxWaitingCargo);
    r.Read("weatherPrefabSet", weatherPrefabSetPath);
    // Entries are appended below, so the list is emptied first; otherwise reading the asset again
    // would keep the earlier entries as well.
    levelDataForCargoTypes.clear();
    const std::vector<engine::FieldReader> cargoLevels = r.Array("levelDataForCargoTypes");
    for (std::size_t i = 0; i < cargoLevels.size(); ++i) {
        const engine::FieldReader& e = cargoLevels[i];
        const std::string field = "levelDataForCargoTypes[" + std::to_string(i) + "]";
        CargoBasedLevelData entry;
        entry.cargo = cargo::Make(e.Get<std::string>("cargo", ""));
        if (!entry.cargo.IsValid()) r.Fail(field + ".cargo", "is empty");
        entry.levelData = e.Get<std::string>("levelData", "");
        if (!engine::Resources::Exists(entry.levelData))
            r.Fail(field + ".levelData", "no level data '" + entry.levelData + "'");
        // A missing type counts as None, which is already the entry's default. The names must
        // match exactly, so "targets" is refused.
        const std::string round = e.Get<std::string>("specialRoundType", "None");
        if (round == "Targets")
            entry.specialRoundType = LevelData::SpecialRound::Targets;
        else if (round != "None")
            r.Fail(field + ".specialRoundType", "must be None or Targets, got '" + round + "'");
        levelDataForCargoTypes.push_back(std::move(entry));
    }
    // The three radii share one rule and are checked together after all of them have been read. 0
    // is accepted.
    for (const auto& [key, value] : {std::pair{"hiddenRadius", hiddenRadius},
                                     {"disconnectedVisionRadius", disconnectedVisionRadius},
                                     {"visionRadius", visionRadius}}) {
        if (value < 0) r.Fail(key, "must be 0 or more, got " + std::to_string(value));
    }
}

// The loaded flag is kept apart from the pointer because null is also a valid result. It is set
// after the first call whatever the outcome, so a failed load is neither retried nor logged again,
// and a path changed after that call has no effect. The cache members are mutable because this
// getter is const.
std::shared_ptr<const RoundWeatherSet> CityLocation::weatherPrefabSet() const {
    if (!weatherPrefabSetLoaded_ && !weatherPrefabSetPath.empty()) {
        weatherPrefabSet_ = engine::Resources::Load<RoundWeatherSet>(weatherPrefabSetPath);
        if (!weatherPrefabSet_)
            engine::Log::Error("City {0}: field 'weatherPrefabSet': no weather set at '{1}'", name(),
                               weatherPrefabSetPath);
    }
    weatherPrefabSetLoaded_ = true;
    return weatherPrefabSet_;
}

// Loads the levels in order and stops at the first with a leaderboard, so later levels are not
// loaded once one is found. A level that fails to load is passed over.
int CityLocation::GetLeaderboardId() const {
    for (const std::string& path : levelDataPerScoreMilestone) {
        const std::shared_ptr<LevelData> level = engine::Resources::Load<LevelData>(path);
        if (level && level->leaderboard != LevelData::LEADERBOARD_INVALID) return level->leaderboard;
    }
    return LevelData::LEADERBOARD_INVALID;
}

bool CityLocation::IsConnectedToNetwork() const {
    const LevelProgress* progress = progressData();
    // The starting flag is tested by itself, so a starting city counts as connected even without a
    // save or before its record says so.
    return isStartingCity || (progress && progress->isConnected);
}

bool CityLocation::IsRecordedAsConnected() const {
    const LevelProgress* progress = progressData();
    return progress && progress->isConnected;
}

void CityLocation::SetConnectedToNetwork(bool connected) {
    if (LevelProgress* progress = progressData()) progress->isConnected = connected;
}

bool CityLocation::HasBeenDiscovered() const {
    const LevelProgress* progress = progressData();
    return progress && progress->isDiscovered;
}

void CityLocation::SetHasBeenDiscovered(bool discovered) {
    if (LevelProgress* progress = progressData()) progress->isDiscovered = discovered;
}

float CityLocation::daylength(const RoundWorldMap* map) const {
    const std::shared_ptr<const LevelData> level = activeLevelData();
    // The map matters only to a level that overrides the day, which works out its length from it.
    // A level that could not be loaded falls back to the city's default day.
    if (level && level->ShouldOverrideDayLength()) return level->OverriddenDayLength(map);
    return defaultDayLength;
}

std::shared_ptr<const LevelData> CityLocation::activeLevelData() const {
    return GetLevelLevelData(CityLevelForCurrentObjective());
}

std::shared_ptr<SpawnData> CityLocation::activeSpawnData() const {
    const std::shared_ptr<const LevelData> level = activeLevelData();
    return level ? level->LoadSpawnData<SpawnData>() : nullptr;
}

std::shared_ptr<const LevelData> CityLocation::GetLevelLevelData(int level) const {
    // Waiting cargo with its own level wins whatever `level` is, so the number only counts when
    // there is no such cargo.
    if (const CargoBasedLevelData* cargoLevel = GetCurrentCargoBasedLevelData())
        return engine::Resources::Load<LevelData>(cargoLevel->levelData);
    if (levelDataPerScoreMilestone.empty()) return nullptr;
    // With 4 levels MaxLevel() is 3, so 7 plays level 3 and -1 plays level 0. The empty check
    // above must come first: without levels MaxLevel() would be -1 and the clamp's bounds would be
    // reversed.
    const int index = std::clamp(level, 0, MaxLevel());
    return engine::Resources::Load<LevelData>(levelDataPerScoreMilestone[static_cast<std::size_t>(index)]);
}

int CityLocation::LevelIndexOf(const LevelData& level) const {
    const auto found =
        std::find(levelDataPerScoreMilestone.begin(), levelDataPerScoreMilestone.end(), level.resourcePath);
    // A level without a resource path cannot be identified and never matches. If a path is listed
    // twice, the first position is returned.
    if (level.resourcePath.empty() || found == levelDataPerScoreMilestone.end()) return -1;
    return static_cast<int>(found - levelDataPerScoreMilestone.begin());
}

std::shared_ptr<const LevelData> CityLocation::GetLevelAfter(const LevelData& level) const {
    const int index = LevelIndexOf(level);
    // Covers both a level that is not the city's (-1) and the last one. With 4 levels, index 2
    // passes and leads to level 3, while index 3 gives null.
    if (index < 0 || index >= MaxLevel()) return nullptr;
    return GetLevelLevelData(index + 1);
}

bool CityLocation::HasRewardForStarlevel(int level) const {
    // An empty path marks a level without a reward, so a list can leave gaps: with an empty second
    // entry, level 1 has none while level 2 may.
    return level >= 0 && level < static_cast<int>(starLevelRewards.size()) &&
           !starLevelRewards[static_cast<std::size_t>(level)].empty();
}

bool CityLocation::HasReceivedRewardForStarLevel(int level) const {
    const LevelProgress* progress = progressData();
    // The top level has no entry in the record, so it falls outside this range and gives false.
    return progress && level >= 0 && level < static_cast<int>(progress->cityLevels.size()) &&
           progress->cityLevels[static_cast<std::size_t>(level)].claimedReward;
}

bool CityLocation::CanReceieveRewardForStarLevel(int level) const {
    if (!HasRewardForStarlevel(level)) return false;
    const LevelProgress* progress = progressData();
    // HasRewardForStarlevel has already refused negative levels, so only the upper bound is left
    // to check before indexing.
    if (!progress || level >= static_cast<int>(progress->cityLevels.size())) return false;
    const LevelProgress::CityLevelStats& entry = progress->cityLevels[static_cast<std::size_t>(level)];
    return entry.complete && !entry.claimedReward;
}

bool CityLocation::MarkRewardClaimed(int level) const {
    LevelProgress* progress = progressData();
    if (!progress || !HasRewardForStarlevel(level) || level >= static_cast<int>(progress->cityLevels.size()))
        return false;
    LevelProgress::CityLevelStats& entry = progress->cityLevels[static_cast<std::size_t>(level)];
    // An earlier claim gives false, so a caller that hands out the reward only on true does so
    // once per level.
    if (entry.claimedReward) return false;
    entry.claimedReward = true;
    return true;
}

// Gives direct access to the record in the save, so writing through the pointer changes the save
// data without asking for it to be written out. The entries are padded on every call, before any
// caller indexes them. A city with 4 levels passes 3, for levels 0 to 2.
LevelProgress* CityLocation::progressData() const {
    PlayerDataStore* save = ActiveSave();
    if (!save) return nullptr;
    LevelProgress& progress = save->GetLocationProgressFromCityName(name());
    // The top level keeps no entry; a city that gained levels gets new entries, not complete.
    LevelProgress::PopulateCityLevels(progress.cityLevels, MaxLevel());
    return &progress;
}

int CityLocation::UnlockedCityLevel() const {
    const LevelProgress* progress = progressData();
    return progress ? progress->GetNumberOfCompletedLevels() : 0;
}

int CityLocation::GetMinimumAllowedLevel() const {
    // The objectives answer through the map's hook; without them nothing is asked for.
    const auto& hook = MapLocationBase::MinimumAllowedLevel();
    return hook ? hook(*this) : 0;
}

int CityLocation::SelectedCityLevel() const {
    const LevelProgress* progress = progressData();
    if (!progress) return 0;
    const int unlocked = progress->GetNumberOfCompletedLevels();
    // A negative choice means the player follows the newest unlocked level. With 2 unlocked, -1
    // gives 2, 1 stays 1 and 5 is cut to 2.
    if (progress->selectedCityLevel < 0) return unlocked;
    return std::clamp(static_cast<int>(progress->selectedCityLevel), 0, unlocked);
}

// Points at the live list in the save, so edits through it take effect at once; only
// SetWaitingCargo also asks for a save.
std::vector<WaitingPlayableCargo>* CityLocation::WaitingCargo() const {
    LevelProgress* progress = progressData();
    return progress ? &progress->playableCargo : nullptr;
}

void CityLocation::SetWaitingCargo(std::vector<WaitingPlayableCargo> waiting) const {
    std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    if (!list) return;
    *list = std::move(waiting);
    // The list is replaced even when there is no progression to ask for a save. Initialisation is
    // tested before instance() is called.
    if (PlayerProgression::IsInitialised())
        if (PlayerProgression* progression = PlayerProgression::instance())
            progression->DoSave(SavePriority::PRIORITY_MEDIUM);
}

bool CityLocation::HasWaitingCargo() const {
    const std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    return list && !list->empty();
}

bool CityLocation::IsAtCargoCapacity() const {
    const std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    // Reaching the limit already counts as full: with a maximum of 5, 4 waiting gives false and 5
    // gives true. AddWaitingCargo does not consult this, so a caller that wants to keep to the
    // limit must ask first.
    return list && static_cast<int>(list->size()) >= maxWaitingCargo;
}

bool CityLocation::HasDuplicate(const Cargo& kind) const {
    const std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    return list && std::any_of(list->begin(), list->end(),
                               [&](const WaitingPlayableCargo& w) { return w.cargo && *w.cargo == kind; });
}

void CityLocation::AddWaitingCargo(const Cargo& kind) const {
    std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    if (!list) return;
    // Important cargo jumps the queue because the front entry is the one delivered next. With A
    // and B waiting, an important C gives C, A, B, and adding C again changes nothing; another
    // ordinary A is appended, since ordinary cargo may repeat.
    if (cargo::priority(kind) != CargoPriority::Important)
        list->push_back(WaitingPlayableCargo{kind});
    else if (!HasDuplicate(kind))
        list->insert(list->begin(), WaitingPlayableCargo{kind});
}

void CityLocation::RemoveImportantCargo() const {
    std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    if (!list) return;
    // Runs from the back so that an erase shifts only entries already looked at. The test comes
    // before the decrement takes effect in the body, so an empty list ends the loop at once
    // despite the unsigned index.
    for (std::size_t i = list->size(); i-- > 0;) {
        const WaitingPlayableCargo& w = (*list)[i];
        if (w.cargo && cargo::priority(*w.cargo) == CargoPriority::Important)
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The result points into the save's waiting list, so it must be used before cargo is added or
// removed. Nothing is taken off the list here.
const WaitingPlayableCargo* CityLocation::GetCargoDelivery(const CityCargoObjective* objective) const {
    const std::vector<WaitingPlayableCargo>* list = WaitingCargo();
    if (!list || list->empty()) return nullptr;
    if (objective && objective->preventsCargo) return nullptr;
    return &list->front();
}

// Only the front entry counts: cargo further back selects no level until it reaches the front. If
// two entries name the same cargo, the first is used.
const CargoBasedLevelData* CityLocation::GetCurrentCargoBasedLevelData(
    const CityCargoObjective* objective) const {
    if (levelDataForCargoTypes.empty()) return nullptr;
    const WaitingPlayableCargo* delivery = GetCargoDelivery(objective);
    if (!delivery || !delivery->cargo) return nullptr;
    for (const CargoBasedLevelData& entry : levelDataForCargoTypes)
        if (entry.cargo == *delivery->cargo) return &entry;
    return nullptr;
}

LevelData::SpecialRound CityLocation::GetNextCargoSpecialRoundType(
    const CityCargoObjective* objective) const {
    const CargoBasedLevelData* entry = GetCurrentCargoBasedLevelData(objective);
    return entry ? entry->specialRoundType : LevelData::SpecialRound::None;
}

// Can be called again for the same objective when its cargo is important, because AddWaitingCargo
// then refuses the duplicate.
void CityLocation::CheckObjectiveCargo(const CityCargoObjective* objective) const {
    // A single-attempt objective's cargo waits only until that one round has been played.
    if (objective && objective->customCargo.IsValid() && (!objective->singleAttempt || !objective->attempted))
        AddWaitingCargo(objective->customCargo);
    else
        RemoveImportantCargo();
}

void CityLocation::SetupNextRoundCargo(LevelLaunchConfig& config, const CityCargoObjective* objective) const {
    // Must come before the delivery is chosen: it can put the objective's cargo at the front or
    // take out important cargo that no longer applies, and either changes which entry is first.
    CheckObjectiveCargo(objective);
    if (const WaitingPlayableCargo* delivery = GetCargoDelivery(objective))
        config.AssignCargo(*delivery);
    else
        config.AssignCargo(DefaultCargo());
}

Cargo CityLocation::DefaultCargo() {
    // A missing manager and a manager with an invalid default both lead to the fixed kind below,
    // so a round without waiting cargo still gets one.
    if (const CargoManager* manager = CargoManager::instance();
        manager && manager->GetDefaultCargo().IsValid())
        return manager->GetDefaultCargo();
    return cargo::Make("CARGO_COAL");
}

}  // namespace sy
