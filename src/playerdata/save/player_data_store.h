#pragma once
// PlayerDataStore: the player's whole progress, one record held by the save owner (PlayerProgression).
// Its 38 saved fields are listed once in Fields(), in the order they are written; the JSON codec and the
// field-by-field merge both work from that table.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/device/per_device_int.h"
#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "playerdata/ab/ab_group.h"
#include "playerdata/device/consent_log.h"
#include "playerdata/device/device_info.h"
#include "playerdata/map_coord.h"
#include "playerdata/merge/merging.h"
#include "playerdata/records/objective_save_records.h"
#include "playerdata/records/other_save_records.h"
#include "playerdata/records/progress_records.h"
#include "playerdata/records/tile_save_records.h"
#include "playerdata/save/save_codec.h"

namespace sy {

template <>
struct SaveCodec<PerDeviceInt> {
    static SaveJson Write(const PerDeviceInt& v) {
        SaveJson j;
        to_json(j, v);
        return j;
    }
    static void Read(const SaveJson& j, PerDeviceInt& v) { from_json(j, v); }
};

/// Why loading a save text gave what it gave.
enum class SaveLoadOutcome {
    Loaded,           // the text's own record
    Empty,            // no text: a first start
    Unreadable,       // broken text or a reader error
    VersionMismatch,  // a readable record of another format version
};

class PlayerDataStore : public VerifiedFieldMergeable<PlayerDataStore> {
  public:
    static constexpr std::int32_t VERSION = 10;
    static constexpr const char* PRE_1_3_VERSION_NUMBER = "1.2.787";

    struct IntKeys {
        static constexpr const char* NEGATIVE_PREVENT_CRASHES_REMAINING = "PREVENT_CRASHES_REMAINING";
    };
    struct CloudVersions {
        static constexpr int Default = 0;
        static constexpr int CanLoadCompressTilesAndObjectives = 1;
        static constexpr int CompressedTilesAndObjectives = 2;
        static constexpr int SupportsArrowAndCornerCrossTiles = 3;
        static constexpr int PortSlotsWithPlatinumSupport = 3;
        static constexpr int Unused = 4;
        static constexpr int StarRewardLevels = 5;
        static constexpr int AddedPlatinumTiles = 6;
        static constexpr int CURRENT = 5;
        static constexpr int SUPPORTED = 6;
    };

    /// Raised when loading fell back to a new player (not for a version mismatch).
    static inline engine::Event<PlayerDataStore&> OnNewPlayerCreated;

    // The saved fields, in JSON order.
    MapCoord lastPlayedLocation;
    std::int32_t totalTrains = 0;
    std::int32_t savedVersion = 0;
    std::int32_t savedCloudVersion = 0;
    std::string lastPlayedBuildVersion;
    std::string buildVersionOfFirstInstall;
    bool isNewPlayer = false;
    std::string lastUsedPlayfabDeviceID;
    RuntimePlatform platform = DeviceInfo::Platform();
    SaveDict<PerDeviceInt> currencyBalance;
    SaveDict<LevelProgress> levelProgress;
    SaveDict<FactoryProgressData> factoryProgress;
    HighscoreTable playerHighscores;
    ShipmentTrainData shipmentTrains;
    SaveDict<RiggedBagPullData> riggedBagData;
    SaveDict<TileBagSavedData> tileBagSaveData;
    ObjectiveProgressMap objectiveProgress;
    TileTraderSaveData tileTraderSaveData;
    TutorialProgressData tutorialProgress;
    std::vector<TileDefinition> tiles;
    DailyProgress dailyProgress = DailyProgress::Create();
    RandomSeeds playerSeeds;
    QueuedContainerRewards queuedContainerRewards;
    ObjectiveDistributorSaveData objSaveData = ObjectiveDistributorSaveData::Create();
    SaveDict<CustomObjectiveDistributorSaveData> customObjSaveData;
    UnlockedTrainCosmetics cosmeticsData;
    SaveDict<PerDeviceInt> gachaResultData;
    SaveDict<PerDeviceInt> iapTransactionMemory;
    SaveDict<std::int32_t> gachaPityCounter;
    SaveDict<std::string> stringDataStore;
    SaveDict<std::int32_t> intDataStore;
    SaveDict<float> floatDataStore;
    SaveDict<bool> boolDataStore;
    SaveDict<DateTime> timeStampKeyStore;
    StoredTrackTileBridges builtTileBridges;
    ABGroup abGroup = ABGroup::Unassigned;
    ConsentLog consentLog;
    PlayerDataInfo saveInfoData;

    static constexpr auto Fields() {
        using P = PlayerDataStore;
        return std::tuple{SavedField("lastPlayedLocation", &P::lastPlayedLocation),
                          SavedField("totalTrains", &P::totalTrains),
                          SavedField("savedVersion", &P::savedVersion),
                          SavedField("savedCloudVersion", &P::savedCloudVersion),
                          SavedField("lastPlayedBuildVersion", &P::lastPlayedBuildVersion),
                          SavedField("buildVersionOfFirstInstall", &P::buildVersionOfFirstInstall),
                          SavedField("isNewPlayer", &P::isNewPlayer),
                          SavedField("lastUsedPlayfabDeviceID", &P::lastUsedPlayfabDeviceID),
                          SavedField("platform", &P::platform),
                          SavedField("currencyBalance", &P::currencyBalance),
                          SavedField("levelProgress", &P::levelProgress),
                          SavedField("factoryProgress", &P::factoryProgress),
                          SavedField("playerHighscores", &P::playerHighscores),
                          SavedField("shipmentTrains", &P::shipmentTrains),
                          SavedField("riggedBagData", &P::riggedBagData),
                          SavedField("tileBagSaveData", &P::tileBagSaveData),
                          SavedField("objectiveProgress", &P::objectiveProgress),
                          SavedField("tileTraderSaveData", &P::tileTraderSaveData),
                          SavedField("tutorialProgress", &P::tutorialProgress),
                          SavedField("tiles", &P::tiles),
                          SavedField("dailyProgress", &P::dailyProgress),
                          SavedField("playerSeeds", &P::playerSeeds),
                          SavedField("queuedContainerRewards", &P::queuedContainerRewards),
                          SavedField("objSaveData", &P::objSaveData),
                          SavedField("customObjSaveData", &P::customObjSaveData),
                          SavedField("cosmeticsData", &P::cosmeticsData),
                          SavedField("gachaResultData", &P::gachaResultData),
                          SavedField("iapTransactionMemory", &P::iapTransactionMemory),
                          SavedField("gachaPityCounter", &P::gachaPityCounter),
                          SavedField("stringDataStore", &P::stringDataStore),
                          SavedField("intDataStore", &P::intDataStore),
                          SavedField("floatDataStore", &P::floatDataStore),
                          SavedField("boolDataStore", &P::boolDataStore),
                          SavedField("timeStampKeyStore", &P::timeStampKeyStore),
                          SavedField("builtTileBridges", &P::builtTileBridges),
                          SavedField("ABGroup", &P::abGroup),
                          SavedField("consentLog", &P::consentLog),
                          SavedField("saveInfoData", &P::saveInfoData)};
    }

    /// lastUsedPlayfabDeviceID "" and the running platform; the rest zero or empty until
    /// RunInitialisationCheck.
    PlayerDataStore() = default;

    // Creation, reading, writing.
    static PlayerDataStore CreateNewPlayer();
    struct LoadResult;
    /// The save of a stored text: a bad, empty or outdated text gives a new player (logged).
    static PlayerDataStore Load(const std::string& text);
    /// Load, also telling what happened, so the owner can keep an unreadable text before replacing it.
    static LoadResult LoadWithOutcome(const std::string& text);
    /// The record of a text, repaired; none for an empty or null text. Throws SaveReadError for a text
    /// that is not a save.
    static std::optional<PlayerDataStore> FromJSON(const std::string& text);
    std::string ToJSON();
    /// MD5 of ToJSON's text, 32 lower-case hexadecimal digits.
    std::string ComputeHash();
    void RunInitialisationCheck();
    static bool IsCloudVersionSupported(int version) { return version < 7; }
    bool IsPlayerPre_1_3() const { return buildVersionOfFirstInstall == PRE_1_3_VERSION_NUMBER; }
    static constexpr std::size_t MergeableFieldCount() { return SavedFieldCount<PlayerDataStore>(); }

    // Merging (the rules live in merge/save_merge_rules.cpp).
    /// A new player's record merged from the two copies; throws MergeError (the copies stay untouched).
    static PlayerDataStore FromMerging(const PlayerDataStore& local, const PlayerDataStore& server,
                                       MergingInfo info);
    /// One rule per saved field, in the order they run, bound to this record.
    MergerList<PlayerDataStore> CreateMergers();
    static std::size_t MergerCount();
    static bool DoAllFieldsHaveMergers() { return MergerCount() == MergeableFieldCount(); }

    // Location progress.
    LevelProgress& GetLocationProgressFromCityName(const std::string& city);
    FactoryProgressData& GetLocationProgressFromFactoryName(const std::string& factory);
    std::vector<std::string> GetAllConnectedLocationNames() const;
    int CountConnectedLocations() const;
    int CountTotalRoundsPlayed() const;
    ObjectiveProgressMap& GetObjectiveProgress() { return objectiveProgress; }
    ObjectiveProgressMap& GetObjectiveProgress(const std::string& city) {
        return GetLocationProgressFromCityName(city).objectiveProgress;
    }

    // Other records.
    HighscoreTable& GetHighscoreTable() { return playerHighscores; }
    DailyProgress& GetDailyProgress() { return dailyProgress; }
    TileTraderSaveData& GetTileTraderSaveData() { return tileTraderSaveData; }
    TutorialProgressData& GetTutorialProgress() { return tutorialProgress; }
    ShipmentTrainData& GetShipmentTrains() { return shipmentTrains; }
    UnlockedTrainCosmetics& GetCosmeticsData() { return cosmeticsData; }
    SaveDict<std::int32_t>& GetGachaPityCounters() { return gachaPityCounter; }
    QueuedContainerRewards& QueuedRewards() { return queuedContainerRewards; }
    ObjectiveDistributorSaveData& ObjectiveSaveData() { return objSaveData; }
    std::vector<TileDefinition>& PlayerTiles() { return tiles; }
    void SetPlayerTiles(std::vector<TileDefinition> list) { tiles = std::move(list); }
    SaveDict<DateTime>& EditorGetTimeStore() { return timeStampKeyStore; }
    StoredTrackTileBridges& GetBuiltBridges() { return builtTileBridges; }
    bool HasEverHadABridge() const { return builtTileBridges.HasEverHadABridge(); }
    int GetTotalTileCount() const;

    // Keyed records, created on first access.
    CustomObjectiveDistributorSaveData& GetCustomObjectivesSaveData(const std::string& name) {
        return customObjSaveData[name];
    }
    TileBagSavedData& GetShuffleBagSavedData(const std::string& bag) { return tileBagSaveData[bag]; }
    RiggedBagPullData& GetRiggedBagPull(const std::string& name) { return riggedBagData[name]; }
    void ClearRiggedBagPull(const std::string& name) { riggedBagData[name] = RiggedBagPullData{}; }

    // Currencies by name.
    PerDeviceInt& GetCurrency(const std::string& currency) { return currencyBalance[currency]; }
    /// Never negative: an impossible balance is logged and repaired (PerDeviceInt::Balance).
    std::int64_t GetBalance(const std::string& currency) { return GetCurrency(currency).Balance(currency); }
    void SetBalance(const std::string& currency, std::int64_t value) {
        GetCurrency(currency).SetValue(value);
    }

    // Gacha and purchase counters.
    std::int64_t GetGachaItemPulledAmount(const std::string& id) { return gachaResultData[id].Value(); }
    void RecordGachaItemPulled(const std::string& id);
    void ClearGachaItemsPulled(const std::string& id) { gachaResultData[id] = PerDeviceInt(); }
    PerDeviceInt& GetIAPTransactionCounter(const std::string& id) { return iapTransactionMemory[id]; }
    std::vector<std::string> GetIAPTransactionIds() const;
    std::int64_t GetIAPTransactionTotalCredits() const;

    // General stores.
    void SetString(const std::string& key, std::string value) { stringDataStore[key] = std::move(value); }
    void SetInt(const std::string& key, std::int32_t value) { intDataStore[key] = value; }
    void SetFloat(const std::string& key, float value) { floatDataStore[key] = value; }
    void SetBool(const std::string& key, bool value) { boolDataStore[key] = value; }
    std::string GetString(const std::string& key, const std::string& fallback) const;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    void SetSeed(const std::string& key, std::int32_t seed) { playerSeeds.SetValue(key, seed); }
    std::int32_t GetSeed(const std::string& key, std::int32_t fallback) const {
        return playerSeeds.GetValue(key, fallback);
    }
    ABGroup GetABGroup() const { return abGroup; }
    void SetABGroup(ABGroup group) { abGroup = group; }

    // Time stamps (UTC).
    void SetTimeStamp(const std::string& name, const DateTime& utc) { timeStampKeyStore[name] = utc; }
    /// The stored stamp, repaired (and stored back) when it lies more than ten years ahead.
    DateTime GetTimeStamp(const std::string& name, const DateTime& fallback);
    DateTime GetTimeStamp(const std::string& name) {
        return GetTimeStamp(name, DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    }
};

struct PlayerDataStore::LoadResult {
    PlayerDataStore store;
    SaveLoadOutcome outcome = SaveLoadOutcome::Loaded;
    std::string error;  // what was wrong, for Unreadable and VersionMismatch
};

}  // namespace sy
