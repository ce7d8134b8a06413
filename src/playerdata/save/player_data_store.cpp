/*
 * Creates, loads, repairs and queries the player's saved record. A stored text runs through
 * FromJSON, and one that cannot be used is answered with a fresh record from CreateNewPlayer plus
 * the reason. Both ways of getting a record end in RunInitialisationCheck, so the totals below
 * start from repaired counts. Accessors that return a reference add a missing entry to its
 * dictionary, while the const lookups leave the dictionaries as they are.
 */
#include "playerdata/save/player_data_store.h"

#include "core/time/zintu_time.h"
#include "engine/codec/md5.h"
#include "engine/log/log.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression_helper.h"
#include "playerdata/save/map_records_repair.h"

namespace sy {

PlayerDataStore PlayerDataStore::CreateNewPlayer() {
    PlayerDataStore store;
    store.isNewPlayer = true;
    store.lastPlayedBuildVersion = BuildVersionsData::RunningBuildVersion();
    // Must be set before RunInitialisationCheck, which takes an empty first-install version as the
    // sign of an old save and would mark this player as pre-1.3.
    store.buildVersionOfFirstInstall = store.lastPlayedBuildVersion;
    store.savedVersion = VERSION;
    store.savedCloudVersion = CloudVersions::CURRENT;
    store.saveInfoData = PlayerDataInfo::CURRENT();
    store.abGroup = ABGroup::Unassigned;
    store.RunInitialisationCheck();
    return store;
}

std::optional<PlayerDataStore> PlayerDataStore::FromJSON(const std::string& text) {
    std::optional<PlayerDataStore> store = PlayerProgressionHelper::Deserialize<PlayerDataStore>(text);
    // Repair comes before LoadWithOutcome compares versions, so a record of another version is
    // repaired too and then dropped.
    if (store) store->RunInitialisationCheck();
    return store;
}

PlayerDataStore::LoadResult PlayerDataStore::LoadWithOutcome(const std::string& text) {
    // The save itself is never logged: it holds the player's ids and name.
    engine::Log::Info("Loading player data (version {0}, {1} bytes)", VERSION, text.size());
    std::optional<PlayerDataStore> read;
    try {
        read = FromJSON(text);
    } catch (const std::exception& e) {
        engine::Log::Error("Loading failed with exception: {0}", e.what());
        LoadResult result{CreateNewPlayer(), SaveLoadOutcome::Unreadable, e.what()};
        // Handlers get the very record that is returned, so what they change in it reaches the
        // caller.
        OnNewPlayerCreated.Invoke(result.store);
        return result;
    }
    if (!read) {
        LoadResult result{CreateNewPlayer(), SaveLoadOutcome::Empty, {}};
        OnNewPlayerCreated.Invoke(result.store);
        return result;
    }
    // Older and newer versions are both refused. A text without savedVersion keeps the
    // constructor's 0, which differs from 10 and ends here as well.
    if (read->savedVersion != VERSION) {
        engine::Log::Error("SAVED VERSION MISMATCH ({0} != {1}) - LOADING CLEAN DATA", read->savedVersion,
                           VERSION);
        return {CreateNewPlayer(), SaveLoadOutcome::VersionMismatch,
                "saved version " + std::to_string(read->savedVersion)};
    }
    return {std::move(*read), SaveLoadOutcome::Loaded, {}};
}

PlayerDataStore PlayerDataStore::Load(const std::string& text) {
    return LoadWithOutcome(text).store;
}

std::string PlayerDataStore::ToJSON() {
    // Stamps the record itself, which is why this method is not const; ComputeHash goes through
    // here and has the same side effect.
    savedVersion = VERSION;
    return PlayerProgressionHelper::Serialize(*this);
}

std::string PlayerDataStore::ComputeHash() {
    return engine::Md5::Hex(ToJSON());
}

namespace {

/// A count below zero (a hand-edited or damaged save) would make totals and unlocks go wrong.
void RepairCount(std::int32_t& count, const std::string& field) {
    if (count >= 0) return;
    // Logged before the reset, while the bad value is still there: a count of -3 is reported as -3
    // and then becomes 0.
    engine::Log::Warning("The save's {0} was {1}; repaired to 0", field, count);
    count = 0;
}

}  // namespace

void PlayerDataStore::RunInitialisationCheck() {
    // Missing records already read as empty ones; what is left is the repair of their contents.
    RepairCount(totalTrains, "totalTrains");
    for (auto& [name, city] : levelProgress) {
        city.RunInitialisationCheck();
        // The city's name goes into the path so that the warning tells which entry was repaired,
        // as in "levelProgress.X.rnds" for a city X.
        const std::string field = "levelProgress." + name + ".";
        RepairCount(city.totalTrains, field + "trns");
        RepairCount(city.totalFreightDelivered, field + "tfd");
        RepairCount(city.roundsPlayed, field + "rnds");
        RepairCount(city.totalCoinsEarned, field + "cns");
    }
    tutorialProgress.VerifyAllCompletedTutorials();
    dailyProgress.RunInitialisationCheck();
    playerSeeds.RunInitialisationCheck();
    RepairMapRecords(*this);
    // Reached with an empty version when the loaded text had none; from then on IsPlayerPre_1_3
    // returns true for this player, and the next save writes the value out.
    if (buildVersionOfFirstInstall.empty()) buildVersionOfFirstInstall = PRE_1_3_VERSION_NUMBER;
}

LevelProgress& PlayerDataStore::GetLocationProgressFromCityName(const std::string& city) {
    // An unknown name adds a default entry, which is then saved. The dictionary keeps its entries
    // in a vector, so adding another city can move them: don't hold this reference across such a
    // call.
    return levelProgress[city];
}

FactoryProgressData& PlayerDataStore::GetLocationProgressFromFactoryName(const std::string& factory) {
    return factoryProgress[factory];
}

// Cities come first, then factories, each in insertion order. The two dictionaries are not
// compared, so a name connected in both appears twice and counts as two in
// CountConnectedLocations.
std::vector<std::string> PlayerDataStore::GetAllConnectedLocationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, city] : levelProgress) {
        if (city.isConnected) names.push_back(name);
    }
    for (const auto& [name, factory] : factoryProgress) {
        if (factory.isConnectedToNetwork) names.push_back(name);
    }
    return names;
}

int PlayerDataStore::CountConnectedLocations() const {
    return static_cast<int>(GetAllConnectedLocationNames().size());
}

int PlayerDataStore::CountTotalRoundsPlayed() const {
    int total = 0;
    for (const auto& [name, city] : levelProgress)
        total += city.roundsPlayed;
    return total;
}

int PlayerDataStore::GetTotalTileCount() const {
    return TileDefinition::TotalCount(tiles);
}

void PlayerDataStore::RecordGachaItemPulled(const std::string& id) {
    // The first pull of an id creates its counter here, and the next line raises it by one.
    PerDeviceInt& counter = gachaResultData[id];
    counter.SetValue(counter.Value() + 1);
}

// Lists ids in insertion order, including those whose entry was only created by a call to
// GetIAPTransactionCounter.
std::vector<std::string> PlayerDataStore::GetIAPTransactionIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, counter] : iapTransactionMemory)
        ids.push_back(id);
    return ids;
}

std::int64_t PlayerDataStore::GetIAPTransactionTotalCredits() const {
    std::int64_t total = 0;
    for (const auto& [id, counter] : iapTransactionMemory)
        total += counter.totalCredits();
    return total;
}

std::string PlayerDataStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = stringDataStore.find(key);
    // A stored value wins even when it is empty; the fallback is for a missing key only and is not
    // stored. The other three typed getters work the same way.
    return it == stringDataStore.end() ? fallback : it->second;
}
std::int32_t PlayerDataStore::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto it = intDataStore.find(key);
    return it == intDataStore.end() ? fallback : it->second;
}
float PlayerDataStore::GetFloat(const std::string& key, float fallback) const {
    const auto it = floatDataStore.find(key);
    return it == floatDataStore.end() ? fallback : it->second;
}
bool PlayerDataStore::GetBool(const std::string& key, bool fallback) const {
    const auto it = boolDataStore.find(key);
    return it == boolDataStore.end() ? fallback : it->second;
}

DateTime PlayerDataStore::GetTimeStamp(const std::string& name, const DateTime& fallback) {
    const auto it = timeStampKeyStore.find(name);
    if (it == timeStampKeyStore.end()) return fallback;
    const DateTime valid = ZintuTime::ValidTimeIfCorrupt(it->second);
    // The kind is compared on its own so that a repair changing nothing but the kind is stored
    // too. Writing only on a difference leaves a good stamp untouched.
    if (!(valid == it->second) || valid.kind != it->second.kind) it->second = valid;
    return it->second;
}

}  // namespace sy
