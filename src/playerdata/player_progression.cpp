/*
 * Loads the player's save and device settings from the stored settings and writes them back on
 * request. DoSave and setters such as SetString only raise a request on immediateSave or
 * delayedSave; HandleEndOfFrame turns a due request into Save(), while pausing and quitting call
 * Save() directly. Save() serializes the save held in memory, puts its text and the upload mark
 * into the stored settings and, for an immediate request only, schedules a remote save. Setters
 * need a loaded save, whereas the text, number and seed getters answer their fallback without one.
 */
#include "playerdata/player_progression.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "core/time/zintu_time.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_file.h"
#include "playerdata/device/persistent_device_id.h"
#include "playerdata/player_progression_helper.h"
#include "playerdata/unreported_new_player.h"

namespace sy {

namespace {
// Set by each load and handed out once by TakeUnreportedNewPlayer.
bool g_unreportedNewPlayer = false;
}  // namespace

bool TakeUnreportedNewPlayer() {
    // Reading clears the flag, so a second call answers false until another load sets it again.
    return std::exchange(g_unreportedNewPlayer, false);
}

void SetUnreportedNewPlayer(bool made) {
    g_unreportedNewPlayer = made;
}

namespace {

engine::Settings& Prefs() {
    return engine::Settings::Main();
}

// Fixed-width fields without colons, fit for a file name: 5 March 2024, 07:08:09 gives
// 20240305T070809Z. The caller must pass UTC, since the Z is appended without converting.
std::string CompactUtc(const DateTime& utc) {
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                       utc.Minute(), utc.Second());
}

}  // namespace

PlayerProgression::PlayerProgression()
    : delayedSave(DELAYED_SAVE_SECONDS, [this] { return clock_->GameTime(); }),
      clock_(std::make_shared<EngineSaveClock>()) {}

PlayerProgression::~PlayerProgression() = default;

bool PlayerProgression::IsLoaded() {
    return IsInitialised() && instance()->activePlayerData_.has_value();
}

void PlayerProgression::SetClock(std::shared_ptr<ISaveClock> clock) {
    // Null brings back the engine clock, so clock_ can be used without a check.
    clock_ = clock ? std::move(clock) : std::make_shared<EngineSaveClock>();
}

void PlayerProgression::Awake() {
    SingletonResource::Awake();
    // An object already marked for destruction stops here: it must neither subscribe nor load, or
    // it would act on the stored save beside the real owner.
    if (gameObject().IsMarkedForDestroy()) return;
    if (engine::Engine* eng = engine::Engine::Current())
        endOfFrame_ = eng->onEndOfFrame.Subscribe([this] { HandleEndOfFrame(); });
    settingsChanged_ = PlayerGameSettings::OnGameSettingsChanged.Subscribe(
        [this](PlayerGameSettings&) { QuickSaveGameSettings(); });
    LoadFromStoredSettings();
}

void PlayerProgression::OnDestroy() {
    // Both handlers capture `this`, so the subscriptions end with the object.
    endOfFrame_ = engine::Subscription();
    settingsChanged_.Reset();
}

// Each failure on the way (no settings path, no backup, unreadable or undecodable text, no save
// entry, an entry that is not a string) gives nullopt, so the caller has just one case to handle.
std::optional<std::string> PlayerProgression::SaveTextOfBackupSettings() const {
    const std::filesystem::path& file = Prefs().Path();
    if (file.empty()) return std::nullopt;
    const std::filesystem::path bak = engine::settings_file::WithSuffix(file, ".bak");
    std::error_code ec;
    if (!std::filesystem::exists(bak, ec)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = engine::settings_file::ReadAll(bak, error);
    if (!text) return std::nullopt;
    std::optional<engine::settings_file::Values> values = engine::settings_file::Decode(*text, error);
    if (!values) return std::nullopt;
    const auto it = values->find(PlayerPrefsKeys::PLAYER_DATA);
    if (it == values->end()) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

// Tries a file beside the settings file first and falls back to a stored key. The returned string
// is the file's path or the key, depending on which one was used.
std::string PlayerProgression::KeepUnreadableSave(const std::string& text, const std::string& why) {
    const std::string name = UNREADABLE_SAVE_PREFIX + CompactUtc(ZintuTime::UtcNow().ToUniversalTime());
    const std::filesystem::path& settingsFile = Prefs().Path();
    if (!settingsFile.empty()) {
        std::filesystem::path file = settingsFile.parent_path() / (name + ".json");
        std::error_code ec;
        // Two texts kept within the same second share a name, so the later one gets ".2", then
        // ".3", and no kept copy is overwritten. A failing exists() answers false through `ec`,
        // which ends the loop.
        for (int n = 2; std::filesystem::exists(file, ec); ++n)
            file = settingsFile.parent_path() / (name + "." + std::to_string(n) + ".json");
        if (engine::settings_file::WriteAtomically(file, text, false)) {
            engine::Log::Error(
                "The stored save could not be read ({0}); its text is kept as {1} and a new player "
                "starts",
                why, file.string());
            return file.string();
        }
    }
    // No file could be written: keep the text in the stored settings, which are written with the save.
    std::string key = name;
    // Same numbering as for files, so an earlier kept text under this key survives.
    for (int n = 2; Prefs().HasKey(key); ++n)
        key = name + "." + std::to_string(n);
    Prefs().SetString(key, text);
    engine::Log::Error(
        "The stored save could not be read ({0}); its text is kept under the stored key {1} and a "
        "new player starts",
        why, key);
    return key;
}

void PlayerProgression::LoadFromStoredSettings() {
    // 1. The save.
    const std::string text = Prefs().GetString(PlayerPrefsKeys::PLAYER_DATA, "");
    // `loaded` carries a store whatever the outcome; unless the backup replaces it below, that
    // store becomes the active save.
    PlayerDataStore::LoadResult loaded = PlayerDataStore::LoadWithOutcome(text);
    // A missing or empty save entry is treated like an unreadable save (there is just no text to keep):
    // the previous good settings file may still hold the save.
    if (loaded.outcome != SaveLoadOutcome::Loaded) {
        // Kept before the backup is tried, so the text survives whether or not the backup can be
        // loaded.
        if (loaded.outcome != SaveLoadOutcome::Empty) KeepUnreadableSave(text, loaded.error);
        // A backup with the same text would only fail in the same way, and would be kept twice.
        if (std::optional<std::string> previous = SaveTextOfBackupSettings(); previous && *previous != text) {
            PlayerDataStore::LoadResult older = PlayerDataStore::LoadWithOutcome(*previous);
            if (older.outcome == SaveLoadOutcome::Loaded) {
                engine::Log::Warning("Restored the save from the previous settings file {0}.bak",
                                     Prefs().Path().string());
                loaded = std::move(older);
            } else if (older.outcome != SaveLoadOutcome::Empty) {
                // The new player's first save makes the current file the backup: the save the backup
                // holds is kept first.
                KeepUnreadableSave(*previous, "the previous settings file's save: " + older.error);
            }
        }
    }
    // Uses the final outcome: after a restore from the backup it is Loaded, so that player is not
    // flagged as new. Must come before the store is moved out of `loaded`.
    SetUnreportedNewPlayer(loaded.outcome == SaveLoadOutcome::Empty ||
                           loaded.outcome == SaveLoadOutcome::Unreadable);
    activePlayerData_ = std::move(loaded.store);
    PlayerDataStore& save = *activePlayerData_;

    // 2. Device settings.
    LoadDeviceSettings();

    // 3. A new player's opening balances, filed as the account's (not this device's): a second device of the
    // account that merges with the first brings no second opening.
    if (save.isNewPlayer) {
        for (const auto& [currency, amount] : openingBalances)
            save.GetCurrency(currency).SetOpeningBalance(amount);
        save.isNewPlayer = false;
    }
    // 4 - 6.
    save.lastUsedPlayfabDeviceID = PersistentDeviceID::GetPersistentDeviceID();
    save.dailyProgress.CheckForNewDay();
    save.saveInfoData.SetDeviceName(DeviceInfo::DeviceName());
    // Raised last, so handlers see the device settings, opening balances and day check already
    // applied.
    OnPlayerProgressionLoaded.Invoke(*this);
}

// Three results: readable text replaces the settings, unreadable text resets them to defaults, and
// no text keeps settings already held from an earlier load, using defaults only the first time.
void PlayerProgression::LoadDeviceSettings() {
    const std::string text = Prefs().GetString(PlayerPrefsKeys::DEVICE_SETTINGS, "");
    std::optional<PlayerGameSettings> read;
    if (!text.empty()) {
        try {
            read = PlayerProgressionHelper::Deserialize<PlayerGameSettings>(text);
        } catch (const SaveReadError& e) {
            engine::Log::Error("Device settings could not be read ({0}); using the defaults", e.what());
        }
    }
    if (read) {
        playerGameSettings_ = *read;
        hasGameSettings_ = true;
    } else if (!text.empty() || !hasGameSettings_) {
        playerGameSettings_ = PlayerGameSettings{};
        hasGameSettings_ = true;
    }
}

void PlayerProgression::SetBalance(const std::string& currency, std::int64_t value) {
    activePlayerData_->SetBalance(currency, value);
    // Passes a limit of 0 in place of the usual DELAYED_SAVE_SECONDS, yet stays a delayed request,
    // so by itself it leads to no remote save.
    delayedSave.RequestWithNewLimit(0.0f);
}

void PlayerProgression::SetString(const std::string& key, std::string value) {
    activePlayerData_->SetString(key, std::move(value));
    delayedSave.Request();
}
void PlayerProgression::SetInt(const std::string& key, std::int32_t value) {
    activePlayerData_->SetInt(key, value);
    delayedSave.Request();
}
void PlayerProgression::SetFloat(const std::string& key, float value) {
    activePlayerData_->SetFloat(key, value);
    delayedSave.Request();
}
std::string PlayerProgression::GetString(const std::string& key, const std::string& fallback) const {
    return activePlayerData_ ? activePlayerData_->GetString(key, fallback) : fallback;
}
std::int32_t PlayerProgression::GetInt(const std::string& key, std::int32_t fallback) const {
    return activePlayerData_ ? activePlayerData_->GetInt(key, fallback) : fallback;
}
float PlayerProgression::GetFloat(const std::string& key, float fallback) const {
    return activePlayerData_ ? activePlayerData_->GetFloat(key, fallback) : fallback;
}
void PlayerProgression::SetSeed(const std::string& key, std::int32_t seed) {
    activePlayerData_->SetSeed(key, seed);
    // An immediate request, unlike the other key setters, so the write that serves it also
    // schedules a remote save.
    immediateSave.Request();
}
std::int32_t PlayerProgression::GetSeed(const std::string& key, std::int32_t fallback) const {
    return activePlayerData_ ? activePlayerData_->GetSeed(key, fallback) : fallback;
}

void PlayerProgression::SetDateTime(const std::string& key, const DateTime& date) {
    // Floor rounds towards the past on both sides of 1970: 1.9 seconds after it stores "1", half a
    // second before it stores "-1".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date.ToUniversalTime().ticks).count();
    if (PlayerProgression* owner = instance()) owner->SetString(key, std::to_string(seconds));
}

DateTime PlayerProgression::GetDateTime(const std::string& key, const DateTime& fallback) {
    PlayerProgression* owner = instance();
    if (!owner) return fallback;
    const std::string text = owner->GetString(key, "");
    std::int64_t seconds = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one number: "12x" stops the parser before the end and a value too
    // large for 64 bits sets r.ec, and both give the fallback.
    if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size()) return fallback;
    return DateTime(std::chrono::seconds(seconds), DateTimeKind::Utc);
}

bool PlayerProgression::HasDateTime(const std::string& key) {
    PlayerProgression* owner = instance();
    // Tests only that some text is stored, without parsing it as GetDateTime does.
    return owner && !owner->GetString(key, "").empty();
}

std::string PlayerProgression::DeviceId() {
    return DeviceInfo::DeviceUniqueIdentifier();
}

// Writes nothing itself; the request waits for HandleEndOfFrame or the next direct Save(). Values
// outside the four priorities, such as 1 | 2 = 3, are ignored.
void PlayerProgression::DoSave(SavePriority priority) {
    switch (priority) {
        case SavePriority::PRIORITY_LOW:
            delayedSave.Request();
            break;
        case SavePriority::PRIORITY_MEDIUM:
            delayedSave.RequestWithNewLimit(0.0f);
            break;
        case SavePriority::PRIORITY_HIGH:
            // Limits how often high priority reaches the back end. With the last remote save at
            // 100 s, a call at 105 s or exactly 110 s becomes a delayed request, and one at 111 s
            // an immediate one.
            if (IsSaveTimeOverLimit(HIGH_SAVE_LIMIT)) {
                immediateSave.Request();
            } else {
                delayedSave.RequestWithNewLimit(0.0f);
            }
            break;
        case SavePriority::PRIORITY_IMMEDIATE:
            immediateSave.Request();
            break;
        default:
            break;
    }
}

bool PlayerProgression::IsSaveRequired() const {
    return immediateSave.IsRequired() || delayedSave.IsRequired();
}

// Gates only the end-of-frame write. Save() itself checks blockReason but not the round or
// tutorial, which is why pausing mid-round still writes. An activity that was not set does not
// block.
bool PlayerProgression::IsSavingOnUpdateEnabled() const {
    if (blockReason != NONE) return false;
    if (roundActivity_ && roundActivity_->IsCurrentlyPlaying()) return false;
    if (tutorialActivity_ && tutorialActivity_->IsCurrentlyPlaying()) return false;
    return true;
}

bool PlayerProgression::IsSaveTimeOverLimit(float limit) const {
    return clock_->RealTime() - lastCloudSaveTime > limit;
}

void PlayerProgression::BlockSavingOfPlayerData(std::int32_t reasons) {
    // Reasons are bits, not counters: blocking with 1 and 4 gives 5, and unblocking 1 leaves 4.
    // Blocking twice for one reason is undone by a single unblock.
    blockReason |= reasons;
}

void PlayerProgression::UnblockSavingOfPlayerData(std::int32_t reasons) {
    blockReason &= ~reasons;
    // Raised whenever no reason remains, also when nothing was blocked before the call.
    if (blockReason == NONE) OnSavingBecameUnblocked.Invoke(*this);
}

void PlayerProgression::QuickSaveGameSettings() {
    // Replaces the stored text without calling Prefs().Save(); PlayerProgression::Save() makes
    // that call later in the same run.
    Prefs().SetString(PlayerPrefsKeys::DEVICE_SETTINGS,
                      PlayerProgressionHelper::Serialize(playerGameSettings_));
}

void PlayerProgression::HandleEndOfFrame() {
    if (activePlayerData_ && IsSaveRequired() && IsSavingOnUpdateEnabled()) Save();
}

void PlayerProgression::OnApplicationPause(bool paused) {
    if (paused) {
        // Goes straight to Save(), due or not, because the process may not get another frame after
        // a pause.
        if (activePlayerData_) Save();
        return;
    }
    // The date may have changed while the application was paused.
    if (activePlayerData_) activePlayerData_->dailyProgress.CheckForNewDay();
    if (remoteSave_) remoteSave_->OnApplicationResume();
}

void PlayerProgression::OnApplicationQuit() {
    if (activePlayerData_) Save();
}

void PlayerProgression::Save() {
    if (!activePlayerData_) return;
    if (blockReason != NONE) {
        // A blocked save is not dropped: the request stays pending, and the end-of-frame check
        // writes it once saving is possible again. Being immediate, it then also goes to the back
        // end.
        immediateSave.Request();
        return;
    }
    // Read before Consume, which uses up the request; the remote step at the end depends on it.
    const bool wasImmediate = immediateSave.IsRequired();
    immediateSave.Consume();
    delayedSave.Consume();
    // Handlers run before serialization, so what they put into the save is part of this write. A
    // request they raise comes after the Consume calls and so stays for a later frame.
    OnDataWillSave.Invoke(*this);
    QuickSaveGameSettings();

    PlayerDataStore& save = *activePlayerData_;
    // These stamps describe the writer and must be set before Serialize, or the text would carry
    // those of the previous write.
    save.savedCloudVersion = PlayerDataStore::CloudVersions::CURRENT;
    save.saveInfoData = PlayerDataInfo::CURRENT();
    save.savedVersion = PlayerDataStore::VERSION;
    const std::string json = PlayerProgressionHelper::Serialize(save);

    const DateTime now = ZintuTime::Now();
    const std::int64_t lastReport = Prefs().GetInt64(PlayerPrefsKeys::LAST_SIZE_REPORT, 0);
    // The key is checked as well because the fallback of 0 is itself a valid time; without a
    // stored mark the size is reported right away.
    const bool reportedToday = Prefs().HasKey(PlayerPrefsKeys::LAST_SIZE_REPORT) &&
                               WholeDays(now - DateTime(TimeSpan(lastReport), DateTimeKind::Utc)) < 1;
    if (!reportedToday) {
        Prefs().SetInt64(PlayerPrefsKeys::LAST_SIZE_REPORT, now.ToUniversalTime().ticks.count());
        OnReportDataSize.Invoke(static_cast<int>(json.size()));
    }

    Prefs().SetString(PlayerPrefsKeys::PLAYER_DATA, json);
    // Written with the save in one write: whatever moment the process dies, a save on disk that the server
    // has not acknowledged is owed (the back end clears the mark only for the save it uploaded).
    Prefs().SetBool(PlayerPrefsKeys::REMOTE_UPLOAD_OWED, true);
    Prefs().Save();

    if (wasImmediate) {
        // Start of the interval that IsSaveTimeOverLimit measures. It is set when the remote save
        // is requested, not when an upload finishes, and also when no remote back end is set.
        lastCloudSaveTime = clock_->RealTime();
        ScheduleRemoteSave();
    }
}

void PlayerProgression::ScheduleRemoteSave() {
    if (remoteSave_) remoteSave_->ScheduleRemoteSave();
}

std::string PlayerProgression::GetUnverifiedRemoteHash() const {
    return Prefs().GetString(PlayerPrefsKeys::UNVERIFIED_REMOTE_HASH, "");
}

void PlayerProgression::SetUnverifiedRemoteHash(const std::string& hash) {
    Prefs().SetString(PlayerPrefsKeys::UNVERIFIED_REMOTE_HASH, hash);
    Prefs().Save();
}

void PlayerProgression::RemoveUnverifiedRemoteHash(const std::string& hash) {
    // Removes the hash only while it is still the stored one, so a late answer about an older hash
    // leaves a newer one in place.
    if (GetUnverifiedRemoteHash() == hash) RemoveUnverifiedRemoteHash();
}

void PlayerProgression::RemoveUnverifiedRemoteHash() {
    Prefs().SetString(PlayerPrefsKeys::UNVERIFIED_REMOTE_HASH, "");
    Prefs().Save();
}

void PlayerProgression::SetActivePlayerData(PlayerDataStore save) {
    // Taken before the move below replaces the old save; NotifyDataChanged needs the flags from
    // before the change.
    const TutorialCompleteFlags oldFlags =
        activePlayerData_ ? activePlayerData_->tutorialProgress.tutorialFlags : TutorialCompleteFlags::NONE;
    activePlayerData_ = std::move(save);
    activePlayerData_->SetTimeStamp("SaveTileUTC", ZintuTime::Clock().DeviceUtcNow());
    activePlayerData_->tutorialProgress.NotifyDataChanged(oldFlags);
    // Save() raises this event again unless saving is blocked, so handlers must tolerate running
    // twice for one replacement.
    OnDataWillSave.Invoke(*this);
    OnPlayerProgressionMerged.Invoke(*this);
    // Makes Save() treat this as immediate, so the new save is also scheduled for the back end.
    // Under a block reason the request simply stays pending.
    immediateSave.Request();
    Save();
}

void PlayerProgression::GrantConsent() {
    activePlayerData_->consentLog.GrantConsent();
    Prefs().Save();
    // Raised after the log has changed, so a handler asking GetConsentStatus gets the new answer.
    OnConsentChanged.Invoke(*this);
}

void PlayerProgression::RevokeConsent() {
    activePlayerData_->consentLog.RevokeConsent();
    Prefs().Save();
    OnConsentChanged.Invoke(*this);
}

ConsentStatus PlayerProgression::GetConsentStatus() const {
    return activePlayerData_ ? activePlayerData_->consentLog.GetConsentStatus() : ConsentStatus::None;
}

ConsentStatus PlayerProgression::SafeConsentStatus() {
    // Can be called before the singleton exists, when the answer is None.
    return IsInitialised() ? instance()->GetConsentStatus() : ConsentStatus::None;
}

std::string PlayerProgression::GetQueuedAnalytics() {
    return Prefs().GetString(PlayerPrefsKeys::QUEUED_ANALYTICS, "");
}

void PlayerProgression::SetQueuedAnalytics(const std::string& text) {
    Prefs().SetString(PlayerPrefsKeys::QUEUED_ANALYTICS, text);
    // Written at once, without waiting for a save request or being held up by a block reason.
    Prefs().Save();
}

std::string PlayerProgression::HackGetSavedData() {
    // Serializes the save as it is in memory, which may be ahead of the text last stored.
    return activePlayerData_ ? activePlayerData_->ToJSON() : "";
}

}  // namespace sy
