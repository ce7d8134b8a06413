#pragma once
// PlayerProgression: the owner of the one active save for the whole run. It loads the save at start,
// gives every subsystem access to it, writes it when a request becomes due (after a frame, never while a
// round or a tutorial plays or while a block reason is set, and at once when the application pauses or
// quits)
// and hands an immediate save on to the back end as a remote save.
//
// A save it cannot read is never lost: before a new player can be written over it, its text is kept
// beside the settings file ("PlayerOne.unreadable.<UTC time>.json", else under a stored key of that name)
// and logged, and the previous good settings file's copy of the save is tried first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/singleton_resource.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/settings/settings.h"
#include "playerdata/device/consent_log.h"
#include "playerdata/player_game_settings.h"
#include "playerdata/save/player_data_store.h"
#include "playerdata/save/save_clock.h"
#include "playerdata/save/save_conditions.h"
#include "playerdata/save/save_seams.h"

namespace sy {

enum class SavePriority : std::int32_t {
    PRIORITY_LOW = 1,
    PRIORITY_MEDIUM = 2,
    PRIORITY_HIGH = 4,
    PRIORITY_IMMEDIATE = 16,
};

class PlayerProgression : public SingletonResource<PlayerProgression> {
  public:
    static constexpr const char* kResourceName = "PlayerProgression";
    static constexpr float HIGH_SAVE_LIMIT = 10.0f;
    static constexpr float DELAYED_SAVE_SECONDS = 30.0f;

    enum ReasonsToBlockSaving : std::int32_t {
        NONE = 0,
        RUNNING_TILE_TRADER = 1,
        RUNNING_ALLOY_TILES_TUTORIAL = 2,
        CLEAR_FACTORIES = 4,
        GACHA_REWARD_UNLOCK = 8,
    };

    enum class LoadDeviceIdMethod : std::int32_t {
        USE_CURRENT_ID = 0,
        USE_SAVEDATA_ID = 1,
        GENERATE_NEW_ID = 2
    };

    struct PlayerPrefsKeys {
        static constexpr const char* PLAYER_DATA = "PlayerOne";
        static constexpr const char* DEVICE_SETTINGS = "DeviceSettings";
        static constexpr const char* LAST_REMOTE_SAVE_VERSION = "RemoteDataVersion";
        static constexpr const char* UNVERIFIED_REMOTE_HASH = "UnverifiedRemoteHash";
        /// Set with every save written (in the same write), cleared once the server has that save.
        static constexpr const char* REMOTE_UPLOAD_OWED = "RemoteUploadOwed";
        static constexpr const char* INSTALL_ID = "InstallID";
        static constexpr const char* LAST_SIZE_REPORT = "LastSizeReport";
        static constexpr const char* QUEUED_ANALYTICS = "QueuedAnalytics";
    };
    /// Prefix of the kept copies of save texts that could not be read.
    static constexpr const char* UNREADABLE_SAVE_PREFIX = "PlayerOne.unreadable.";

    static inline engine::Event<PlayerProgression&> OnPlayerProgressionLoaded;
    static inline engine::Event<PlayerProgression&> OnPlayerProgressionMerged;
    static inline engine::Event<PlayerProgression&> OnDataWillSave;
    static inline engine::Event<int> OnReportDataSize;
    static inline engine::Event<PlayerProgression&> OnConsentChanged;
    static inline engine::Event<PlayerProgression&> OnSavingBecameUnblocked;

    PlayerProgression();
    ~PlayerProgression() override;

    // Set on the object (a new player's starting balances by currency name).
    std::vector<std::pair<std::string, std::int64_t>> openingBalances;
    /// The template's fields: "openingBalances", {"Coins": 500, ...}.
    void Read(const engine::FieldReader& r);

    // Access.
    PlayerDataStore* activePlayerData() { return activePlayerData_ ? &*activePlayerData_ : nullptr; }
    static bool IsLoaded();
    PlayerGameSettings& playerGameSettings() { return playerGameSettings_; }
    std::int32_t totalTrainsDelivered() const {
        return activePlayerData_ ? activePlayerData_->totalTrains : 0;
    }
    void SetTotalTrainsDelivered(std::int32_t total) { activePlayerData_->totalTrains = total; }
    std::int64_t GetBalance(const std::string& currency) { return activePlayerData_->GetBalance(currency); }
    void SetBalance(const std::string& currency, std::int64_t value);
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& fallback) const;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    void SetSeed(const std::string& key, std::int32_t seed);
    std::int32_t GetSeed(const std::string& key, std::int32_t fallback) const;
    /// Whole seconds since 1970 UTC under the key in the save's text store.
    static void SetDateTime(const std::string& key, const DateTime& date);
    static DateTime GetDateTime(const std::string& key, const DateTime& fallback);
    static bool HasDateTime(const std::string& key);
    static std::string DeviceId();

    // Saving.
    void DoSave(SavePriority priority);
    void Save();
    void SaveImmediately() { Save(); }
    bool IsSaveRequired() const;
    bool IsSavingOnUpdateEnabled() const;
    bool IsSaveTimeOverLimit(float limit) const;
    void BlockSavingOfPlayerData(std::int32_t reasons);
    void UnblockSavingOfPlayerData(std::int32_t reasons);
    bool IsSavingBlocked() const { return blockReason != NONE; }
    void QuickSaveGameSettings();
    /// The after-frame check: writes when a save is due and saving on update is enabled.
    void HandleEndOfFrame();

    // Remote.
    void ScheduleRemoteSave();
    bool HasSaveScheduled() const { return remoteSave_ && remoteSave_->HasSaveScheduled(); }
    std::string GetUnverifiedRemoteHash() const;
    void SetUnverifiedRemoteHash(const std::string& hash);
    void RemoveUnverifiedRemoteHash(const std::string& hash);
    void RemoveUnverifiedRemoteHash();
    /// A server or merged save replaces the active one (the remote version is the back end's to store).
    void SetActivePlayerData(PlayerDataStore save);
    bool IsRemoteSaving = false;

    // Consent.
    void GrantConsent();
    void RevokeConsent();
    ConsentStatus GetConsentStatus() const;
    static ConsentStatus SafeConsentStatus();

    // Analytics text (kept for the analytics service).
    static std::string GetQueuedAnalytics();
    static void SetQueuedAnalytics(const std::string& text);

    // Debug.
    std::string HackGetSavedData();

    // Seams for the subsystems above this one, and for tests.
    void SetRoundActivity(const ISavePlayActivity* round) { roundActivity_ = round; }
    void SetTutorialActivity(const ISavePlayActivity* tutorial) { tutorialActivity_ = tutorial; }
    void SetRemoteSave(IRemoteSave* remote) { remoteSave_ = remote; }
    void SetClock(std::shared_ptr<ISaveClock> clock);
    /// Loads the stored save again (as at creation).
    void LoadFromStoredSettings();

    float lastCloudSaveTime = 0.0f;
    std::int32_t blockReason = NONE;
    CountedSaveCondition immediateSave{1};
    TimedSaveCondition delayedSave;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    /// Quitting writes the save as pausing does: what was finished before (a round, while the next one
    /// blocks saving on update) is not lost with the window.
    void OnApplicationQuit() override;

  private:
    /// Keeps an unreadable save text before anything can be written over it; returns where.
    std::string KeepUnreadableSave(const std::string& text, const std::string& why);
    /// The save text in the previous good settings file, when there is one.
    std::optional<std::string> SaveTextOfBackupSettings() const;
    void LoadDeviceSettings();

    std::optional<PlayerDataStore> activePlayerData_;
    PlayerGameSettings playerGameSettings_;
    bool hasGameSettings_ = false;
    std::shared_ptr<ISaveClock> clock_;
    const ISavePlayActivity* roundActivity_ = nullptr;
    const ISavePlayActivity* tutorialActivity_ = nullptr;
    IRemoteSave* remoteSave_ = nullptr;
    engine::Subscription endOfFrame_;
    /// Writes the settings held here whenever one of their setters changes them.
    engine::Subscription settingsChanged_;
};

}  // namespace sy
