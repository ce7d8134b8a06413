#pragma once
// BackEnd: the game's one object for the back end. It logs the player in, owns the updater that loads and
// merges the server save, runs the loading and saving requests with their counters, uploads the save
// after each immediate local save (loading the server copy first), retries a failed upload with
// back-off, and reports one state for the screens.
//
// Without a back-end address (--backend URL or the stored setting "BackendUrl") or a title id, or with a
// build whose back-end configuration is not a known one, it stays offline: every request answers at once
// and nothing is sent. After the player revokes consent nothing more is sent.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/player_data_updater.h"
#include "backend/playfab_client.h"
#include "backend/remote_action_scheduler.h"
#include "backend/remote_save_version.h"
#include "engine/event/event.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/save/async_load_counter.h"
#include "playerdata/save/save_seams.h"

namespace sy {

class BackEnd : public IRemoteSave {
  public:
    enum class State : std::int32_t {
        None = 0,
        LoggingIn = 1,
        LoggedIn = 2,
        Saving = 3,
        Loading = 4,
        MergePending = 5,
        SaveFailed = 6,  // the last upload failed; a retry is waiting
    };
    static constexpr const char* PLAYFAB_ID_UNKNOWN = "PlayFab ID Unknown";
    static constexpr const char* URL_SETTING = "BackendUrl";
    static constexpr const char* TITLE_ID_SETTING = "BackendTitleId";
    static constexpr const char* ACCOUNT_SETTING = "BackendAccount";
    static constexpr double FIRST_RETRY_SECONDS = 2.0;
    static constexpr double LONGEST_RETRY_SECONDS = 60.0;

    /// The one back end, or null before Init.
    static BackEnd* instance();
    /// Makes the back end (replacing one that exists) and starts it: with a save loaded it logs in at once.
    static BackEnd& Init(BackEndOptions options);
    static void Shutdown();
    /// What is given on the command line, else what the stored settings hold.
    static BackEndOptions ResolveOptions(const BackEndOptions& commandLine);
    /// The back-end configuration of the active build configuration.
    static std::shared_ptr<BackEndConfiguration> configuration();

    explicit BackEnd(BackEndOptions options);
    ~BackEnd() override;
    BackEnd(const BackEnd&) = delete;
    BackEnd& operator=(const BackEnd&) = delete;

    static inline engine::Event<> OnPlayFabLoginSuccessful;
    static inline engine::Event<> OnUpdatedPlayerData;
    engine::Event<const std::map<std::string, std::string>&> TitleDataUpdated;
    AsyncLoadCounter loadingCounter;
    AsyncLoadCounter savingCounter;

    bool PlayFabEnabled() const { return client_ != nullptr; }
    /// The game can reach the network: a back end is configured and its last call got an answer.
    bool IsNetworkReachable() const { return client_ && client_->LastCallReachedServer(); }

    // Login.
    bool TryDoLoginToPlayFab();
    void LoginToPlayFab();
    void ForceLogOut();
    bool IsLoggedIn() const { return !playFabId_.empty() && playFabId_ != PLAYFAB_ID_UNKNOWN; }
    bool IsLoginInProgress() const { return loginInProgress_ || updater_->IsLoading(); }
    const std::string& playFabId() const { return playFabId_; }

    // State.
    State GetState() const;
    bool IsLoading() const { return loadingCounter.IsLoading(); }
    bool IsSaving() const { return savingCounter.IsLoading(); }
    /// At least one load got an answer; a load that failed does not count, so no upload can follow it.
    bool IsFirstLoadComplete() const { return firstLoadSucceeded_; }
    bool CanSave() const { return IsFirstLoadComplete() && !IsProfileMergePending(); }
    bool LastUploadFailed() const { return lastUploadFailed_; }
    int FailedUploadAttempts() const { return failedUploads_; }

    // Server save.
    void LoadProfile(std::uint32_t minimumVersion,
                     std::function<void(PlayerDataStore, std::uint32_t)> onLoaded,
                     std::function<void(bool)> onFinished);
    /// Loads at once; `onFinished` (whether the load succeeded) runs 0.1 s of game time after it ended.
    void DoLoadProfileBeforeAction(std::function<void(bool)> onFinished);
    void SaveProfile(PlayerDataStore& save, std::function<void(std::optional<RemoteSaveVersion>)> onSaved);
    void OnApplicationResume() override;

    // Merge, forwarded to the updater.
    bool IsProfileMergePending() const { return updater_->IsMergePending(); }
    bool IsProfileMergeSafe() const { return updater_->IsPendingMergeSafe(); }
    std::uint32_t GetRemoteMergeVersion() const { return updater_->GetRemoteMergeVersion(); }
    std::optional<PlayerDataInfo> GetPendingSaveDataInfo() const { return updater_->GetSaveDataInfo(); }
    const PlayerDataStore* GetRemotePlayerData() const { return updater_->GetPendingPlayerData(); }
    void MergeProfiles(MergeSourceFunction function) { updater_->MergeProfiles(function); }
    PlayerDataUpdater& updater() { return *updater_; }

    // Other requests.
    void LoadTitleData();
    void SetLanguage(std::int32_t language);
    void RegisterForPushNotification(const std::string& token);
    /// No other sign-in exists on this platform: nothing to link.
    void LinkOtherAccounts(bool) {}

    /// The stored setting that says an upload is owed (the save owner sets it with every save written).
    static constexpr const char* UPLOAD_OWED_KEY = "RemoteUploadOwed";

    // The save owner's remote save.
    void ScheduleRemoteSave() override;
    bool HasSaveScheduled() const override { return saveScheduler.IsScheduled(); }

    /// Runs the schedulers, the delayed steps and the statistics; the engine calls it once a frame.
    void Tick();

    RemoteActionScheduler loadScheduler;
    RemoteActionScheduler saveScheduler;

  private:
    void HandleSaveLoaded();
    void HandleConsentChanged();
    void HandleLogin(const PlayFabClient::LoginResult& result, PlayFabClient::AuthenticationMethod method);
    void UploadStep(bool loadSucceeded);
    void UploadFailed();
    /// Schedules a load and the upload after it, whatever failed before.
    void ScheduleUpload();
    /// Marks (or clears) the upload the server is owed, in the stored settings too: a device that quits
    /// before it could upload makes the upload after its next login.
    void SetUploadOwed(bool owed);
    void After(double seconds, std::function<void()> action);
    PlayerDataLoader Loader();

    BackEndOptions options_;
    std::unique_ptr<PlayFabClient> client_;
    std::unique_ptr<PlayerDataUpdater> updater_;
    std::string playFabId_ = PLAYFAB_ID_UNKNOWN;
    PlayFabClient::AuthenticationMethod authenticationMethod_ = PlayFabClient::AuthenticationMethod::NONE;
    bool loginInProgress_ = false;
    bool firstLoadSucceeded_ = false;
    bool lastUploadFailed_ = false;
    bool uploadOwed_ = false;    // a local save has not reached the server yet
    bool retryWaiting_ = false;  // a failed upload's retry is waiting out its back-off
    int failedUploads_ = 0;
    std::vector<std::pair<double, std::function<void()>>> delayed_;
    std::vector<engine::Subscription> subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
