/*
 * Keeps the save on this device in step with a copy on a PlayFab server. Without a usable address,
 * title or build configuration, no client is made and the game plays offline. Otherwise a loaded
 * save and the player's consent lead to a login, the login starts a profile load, and an upload
 * goes out only after a load has shown the server's copy. Replies can outlive this object, which
 * is what the shared alive_ flag is for. The end-of-frame Tick drives the schedulers, the delayed
 * actions and the client.
 */
#include "backend/back_end.h"

#include <algorithm>
#include <cmath>

#include "backend/back_end_log.h"
#include "backend/remote_player_data_updater.h"
#include "engine/app/command_line.h"
#include "engine/codec/md5.h"
#include "engine/engine.h"
#include "engine/settings/settings.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"
#include "playerdata/device/persistent_device_id.h"
#include "playerdata/player_progression.h"

namespace sy {

// Two classes spell out the same settings key. The build stops if they differ, since the owed mark
// would then be split between two entries.
static_assert(std::string_view(BackEnd::UPLOAD_OWED_KEY) ==
              PlayerProgression::PlayerPrefsKeys::REMOTE_UPLOAD_OWED);

namespace {

std::unique_ptr<BackEnd>& Slot() {
    static std::unique_ptr<BackEnd> backEnd;  // the process's one back end, made by Init
    return backEnd;
}

bool& OfflineSaid() {
    static bool said = false;  // "playing offline" is said once per run
    return said;
}

PlayerProgression* Owner() {
    return ExistingSaveOwner();
}

}  // namespace

// Null before Init and again after Shutdown.
BackEnd* BackEnd::instance() {
    return Slot().get();
}

BackEnd& BackEnd::Init(BackEndOptions options) {
    // The old back end must go before the new one is made: its destructor clears the save owner's
    // remote-save pointer, and if it ran later it would clear the one the new constructor has just
    // set.
    Slot().reset();
    Slot() = std::make_unique<BackEnd>(std::move(options));
    return *Slot();
}

void BackEnd::Shutdown() {
    Slot().reset();
}

BackEndOptions BackEnd::ResolveOptions(const BackEndOptions& commandLine) {
    const engine::Settings& s = engine::Settings::Main();
    // The command line wins: a setting fills only a field that was left empty.
    BackEndOptions o = commandLine;
    if (o.url.empty()) o.url = s.GetString(URL_SETTING, "");
    if (o.titleId.empty()) o.titleId = s.GetString(TITLE_ID_SETTING, "");
    if (o.account.empty()) o.account = s.GetString(ACCOUNT_SETTING, "");
    // Trailing slashes are dropped however many there are, so an address ending in two of them
    // loses both.
    while (!o.url.empty() && o.url.back() == '/')
        o.url.pop_back();
    return o;
}

std::shared_ptr<BackEndConfiguration> BackEnd::configuration() {
    return BackEndLog::Configuration();
}

// The checks run in order and the first reason found is the one reported. The null updater is in
// place from the start, so updater_ can be called without a null test before any login.
BackEnd::BackEnd(BackEndOptions options)
    : options_(std::move(options)), updater_(std::make_unique<NullPlayerDataUpdater>()) {
    const std::shared_ptr<BackEndConfiguration> config = configuration();
    std::string offline;
    if (options_.url.empty()) {
        offline = "no back end given (--backend URL or the setting \"BackendUrl\")";
    } else if (options_.url.rfind("http://", 0) != 0 && options_.url.rfind("https://", 0) != 0) {
        offline = "the back-end address " + options_.url + " is not an http or https address";
    } else if (options_.titleId.empty()) {
        offline = "no title id given (--backend-title ID or the setting \"BackendTitleId\")";
    } else if (!options_.account.empty() &&
               options_.account.size() < engine::CommandLine::MIN_BACKEND_ACCOUNT_LENGTH) {
        // Only the setting can hold one this short (the command line refuses it): every login would fail.
        offline = fmt::format("the setting \"{0}\" holds an account key shorter than {1} characters",
                              ACCOUNT_SETTING, engine::CommandLine::MIN_BACKEND_ACCOUNT_LENGTH);
        engine::Log::Error("Playing offline: {0}", offline);
    } else if (config->config == BackEndConfiguration::Configs::Invalid) {
        offline = "the build's back-end configuration is not a known one";
    } else if (!BuildVersionsData::ENABLE_CLOUD_SAVING()) {
        offline = "cloud saving is off in this build";
    }
    // Offline returns before the client and the subscriptions are made; the methods that would
    // reach the server test client_ and give up.
    if (!offline.empty()) {
        if (!OfflineSaid()) engine::Log::Info("Playing offline: {0}", offline);
        OfflineSaid() = true;
        return;
    }
    client_ = std::make_unique<PlayFabClient>(options_);
    // An upload still owed from an earlier run is picked up here and goes out after a successful
    // load.
    uploadOwed_ = engine::Settings::Main().GetBool(UPLOAD_OWED_KEY, false);
    if (engine::Engine* eng = engine::Engine::Current())
        subscriptions_.push_back(eng->onEndOfFrame.Subscribe([this] { Tick(); }));
    subscriptions_.push_back(PlayerProgression::OnPlayerProgressionLoaded.Subscribe(
        [this](PlayerProgression&) { HandleSaveLoaded(); }));
    subscriptions_.push_back(PlayerProgression::OnConsentChanged.Subscribe(
        [this](PlayerProgression&) { HandleConsentChanged(); }));
    if (PlayerProgression* owner = Owner()) owner->SetRemoteSave(this);
    // Set even while consent is still awaited, so GetState reports LoggingIn rather than None
    // until the login is answered or consent is revoked.
    loginInProgress_ = true;
    // A save loaded before the subscription above was made has already had its event, so it is
    // handled by hand.
    if (PlayerProgression::IsLoaded()) HandleSaveLoaded();
}

// Callbacks hold their own share of alive_, so a late one reads false and stops before touching
// this object. The save owner drops its pointer here for the same reason.
BackEnd::~BackEnd() {
    *alive_ = false;
    if (PlayerProgression* owner = Owner()) owner->SetRemoteSave(nullptr);
}

void BackEnd::HandleSaveLoaded() {
    // The owner may not have existed yet when the constructor ran, so it is told again.
    if (PlayerProgression* owner = Owner()) owner->SetRemoteSave(this);
    if (!ConsentUtils::Allowed(PlayerProgression::SafeConsentStatus())) return;  // waits for consent
    LoginToPlayFab();
}

void BackEnd::HandleConsentChanged() {
    const ConsentStatus status = PlayerProgression::SafeConsentStatus();
    if (status == ConsentStatus::Given && !IsLoggedIn()) {
        LoginToPlayFab();
    } else if (status == ConsentStatus::Revoked) {
        // Nothing more is sent: the session, the queued statistics and the pending retries all go.
        ForceLogOut();
        // ForceLogOut leaves this flag alone; still set, it would keep GetState at LoggingIn.
        loginInProgress_ = false;
    }
}

bool BackEnd::TryDoLoginToPlayFab() {
    LoginToPlayFab();
    return true;
}

void BackEnd::LoginToPlayFab() {
    // Consent is tested here as well as in the callers, because TryDoLoginToPlayFab comes here
    // without a test of its own.
    if (!client_ || !ConsentUtils::Allowed(PlayerProgression::SafeConsentStatus())) return;
    loginInProgress_ = true;
    // The updater of an earlier session is dropped before the new login begins; HandleLogin puts
    // in the real one.
    updater_ = std::make_unique<NullPlayerDataUpdater>();
    // No game-services sign-in exists on this platform: an account key shared by the player's devices
    // stands in for it, else the install's own id.
    client_->Login(
        [this, alive = alive_](const PlayFabClient::LoginResult& r, PlayFabClient::AuthenticationMethod m) {
            if (*alive) HandleLogin(r, m);
        },
        [this, alive = alive_](const PlayFabClient::Error& e) {
            if (!*alive) return;
            engine::Log::Warning("Back-end login failed: {0}", e.ToString());
            loginInProgress_ = false;
        });
}

void BackEnd::HandleLogin(const PlayFabClient::LoginResult& result,
                          PlayFabClient::AuthenticationMethod method) {
    BackEndLog::Info("Logged in using {0}{1}", PlayFabClient::Name(method),
                     result.newlyCreated ? " (new account)" : "");
    // The session's details are stored before LoadTitleData and BeginLoad run, since both lead to
    // methods that give up when IsLoggedIn is false.
    playFabId_ = result.playFabId;
    // PlayFab takes display names of 3 to 25 characters: "Al" is not sent, and a 40-letter name
    // goes as its first 25.
    if (const std::string name = DeviceInfo::UserName(); name.size() >= 3)
        client_->UpdateDisplayName(name.substr(0, 25));
    authenticationMethod_ = method;
    loginInProgress_ = false;
    firstLoadSucceeded_ = false;
    // While a retry waits, the count has to stay above zero: that is what stops ScheduleRemoteSave
    // and finished loads from uploading ahead of it.
    if (!retryWaiting_) failedUploads_ = 0;  // a new session: no back-off is running
    LoadTitleData();
    updater_ = std::make_unique<RemotePlayerDataUpdater>(playFabId_, loadScheduler,
                                                         [this] { LinkOtherAccounts(true); });
    updater_->BeginLoad(Loader());
    OnPlayFabLoginSuccessful.Invoke();
    PersistentDeviceID::SaveDeviceIDToKeyChain();
}

void BackEnd::ForceLogOut() {
    playFabId_ = PLAYFAB_ID_UNKNOWN;
    if (client_) client_->ForgetAllCredentials();
    updater_ = std::make_unique<NullPlayerDataUpdater>();
    // This also discards a waiting retry, so retryWaiting_ has to be cleared with it, or
    // UploadFailed would take a retry to be under way and never plan another. The owed mark is
    // left standing, so the save can still go up after a later login.
    delayed_.clear();
    retryWaiting_ = false;
    failedUploads_ = 0;
    firstLoadSucceeded_ = false;
}

BackEnd::State BackEnd::GetState() const {
    // The first match wins, so the order is the priority: a pending merge hides a running save,
    // and a failed upload shows only when nothing is under way.
    if (!IsLoggedIn()) return loginInProgress_ ? State::LoggingIn : State::None;
    if (IsProfileMergePending()) return State::MergePending;
    if (IsSaving()) return State::Saving;
    if (IsLoading()) return State::Loading;
    if (lastUploadFailed_) return State::SaveFailed;
    return State::LoggedIn;
}

PlayerDataLoader BackEnd::Loader() {
    // A call made after this object has gone does nothing: neither onLoaded nor onFinished is run.
    return [this, alive = alive_](std::uint32_t minimum,
                                  std::function<void(PlayerDataStore, std::uint32_t)> onLoaded,
                                  std::function<void(bool)> onFinished) {
        if (*alive) LoadProfile(minimum, std::move(onLoaded), std::move(onFinished));
    };
}

void BackEnd::LoadProfile(std::uint32_t minimumVersion,
                          std::function<void(PlayerDataStore, std::uint32_t)> onLoaded,
                          std::function<void(bool)> onFinished) {
    // A load that cannot start still reports false at once, so a caller waiting for the answer can
    // go on.
    if (!client_ || !IsLoggedIn()) {
        if (onFinished) onFinished(false);
        return;
    }
    // Loads can overlap, so each one closes the very request it opened.
    const std::int32_t request = loadingCounter.OpenRequest();
    client_->LoadProfile(minimumVersion, std::move(onLoaded),
                         [this, alive = alive_, request, onFinished = std::move(onFinished)](bool succeeded) {
                             if (!*alive) return;
                             loadingCounter.CloseRequest(request);
                             if (succeeded) firstLoadSucceeded_ = true;
                             if (onFinished) onFinished(succeeded);
                             OnUpdatedPlayerData.Invoke();
                             // A save made while offline (or whose upload failed) goes up once a load allows
                             // it; a failed upload's retry waits out its back-off whatever loads come
                             // between.
                             if (succeeded && uploadOwed_ && failedUploads_ == 0 && CanSave())
                                 ScheduleRemoteSave();
                         });
}

void BackEnd::DoLoadProfileBeforeAction(std::function<void(bool)> onFinished) {
    // The result is passed on through delayed_ about 0.1 s later, so onFinished runs from Tick and
    // not inside the load's own callback. A logout in between empties the list, and onFinished is
    // then not called.
    updater_->PerformLoadNow(Loader(),
                             [this, alive = alive_, onFinished = std::move(onFinished)](bool succeeded) {
                                 if (*alive) After(0.1, [onFinished, succeeded] { onFinished(succeeded); });
                             });
}

void BackEnd::SaveProfile(PlayerDataStore& save,
                          std::function<void(std::optional<RemoteSaveVersion>)> onSaved) {
    // An empty version is how a failed save is reported, and having no session counts as one. If
    // this object goes before the reply, onSaved is not called.
    if (!client_ || !IsLoggedIn()) {
        if (onSaved) onSaved(std::nullopt);
        return;
    }
    const std::int32_t request = savingCounter.OpenRequest();
    client_->SaveProfile(
        save, playFabId_,
        [this, alive = alive_, request, onSaved = std::move(onSaved)](std::optional<RemoteSaveVersion> v) {
            if (!*alive) return;
            savingCounter.CloseRequest(request);
            if (onSaved) onSaved(std::move(v));
        });
}

void BackEnd::ScheduleRemoteSave() {
    // Marked before the tests below, so a save made offline or during a back-off is remembered;
    // the mark is also stored, so it lasts over a restart.
    SetUploadOwed(true);
    if (!client_ || !IsLoggedIn()) return;  // goes up after the next login's load
    // After a failed upload only the back-off's retry uploads (the newest save then): no load or save
    // in between may bring it forward.
    if (failedUploads_ > 0) return;
    ScheduleUpload();
}

void BackEnd::ScheduleUpload() {
    // The retry comes here directly, because the failure count that it waits on would turn it away
    // in ScheduleRemoteSave. The work then passes through the scheduler, a load and UploadStep,
    // each of which may find this object gone or the session ended.
    saveScheduler.Schedule([this, alive = alive_] {
        if (!*alive) return;
        DoLoadProfileBeforeAction([this, alive](bool loaded) {
            if (*alive) UploadStep(loaded);
        });
    });
}

void BackEnd::UploadStep(bool loadSucceeded) {
    PlayerProgression* owner = Owner();
    PlayerDataStore* save = owner ? owner->activePlayerData() : nullptr;
    // The save or the session can go while the load runs. This is not counted as a failure, and
    // the owed mark stays as it is.
    if (!save || !IsLoggedIn()) return;
    if (!loadSucceeded) {
        // The server copy could not be seen: uploading now could overwrite a newer one without a merge.
        UploadFailed();
        return;
    }
    if (!CanSave()) return;  // a merge is pending: the save after the player's choice uploads
    owner->IsRemoteSaving = true;
    // Cleared now, so a save made during the upload marks it again; the stored mark goes only once the
    // server has the save that is stored on this device.
    uploadOwed_ = false;
    // Taken from the save as it is sent, because the player's data can change before the reply
    // comes. It is compared below with the MD5 of the stored text, so ComputeHash has to give the
    // hash of that same text.
    const std::string uploaded = save->ComputeHash();
    SaveProfile(*save, [this, uploaded](std::optional<RemoteSaveVersion> version) {
        // The owner is looked up again, since it may have gone while the upload ran.
        if (PlayerProgression* p = Owner()) p->IsRemoteSaving = false;
        if (!version) {
            UploadFailed();
            return;
        }
        // Stored only after the server has answered with a version, so a failed upload leaves the
        // last known version alone.
        RemoteSaveVersion::StoreLastKnown(*version);
        // A save written to disk since (or before, when the upload took changes not yet written) differs
        // from the one the server has: it stays owed.
        const std::string stored =
            engine::Settings::Main().GetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "");
        // A save scheduled during the upload has set uploadOwed_ again, and the mark then stays.
        // If only the hashes differ, the stored mark stays true and is read back at the next
        // start.
        if (!uploadOwed_ && engine::Md5::Hex(stored) == uploaded) SetUploadOwed(false);
        lastUploadFailed_ = false;
        // Ends the back-off: ScheduleRemoteSave and finished loads may start uploads again.
        failedUploads_ = 0;
    });
}

void BackEnd::UploadFailed() {
    lastUploadFailed_ = true;
    SetUploadOwed(true);
    ++failedUploads_;
    // The wait doubles with each failure up to the longest allowed: the first failure waits
    // FIRST_RETRY_SECONDS, the second twice that, the third four times.
    const double wait =
        std::min(LONGEST_RETRY_SECONDS, FIRST_RETRY_SECONDS * std::pow(2.0, failedUploads_ - 1));
    engine::Log::Warning("Uploading the save failed ({0} time(s)); trying again in {1} s", failedUploads_,
                         wait);
    // The failure is still counted, but the retry already waiting keeps its time.
    if (retryWaiting_) return;  // one retry at a time
    retryWaiting_ = true;
    After(wait, [this] {
        // Cleared before the upload starts, so that a new failure can plan the next retry.
        retryWaiting_ = false;
        if (client_ && IsLoggedIn()) ScheduleUpload();
    });
}

void BackEnd::SetUploadOwed(bool owed) {
    uploadOwed_ = owed;
    engine::Settings& settings = engine::Settings::Main();
    // The value in memory is set in any case, but the settings are written only on a change,
    // because this runs for every scheduled save. Settings without a path have no file to write.
    if (settings.GetBool(UPLOAD_OWED_KEY) == owed) return;
    settings.SetBool(UPLOAD_OWED_KEY, owed);
    if (!settings.Path().empty()) settings.Save();
}

void BackEnd::OnApplicationResume() {
    if (!client_) return;
    // A live session loads again, in case the server's copy has changed in the meantime. Without
    // one a login is tried, unless one is already on its way.
    if (IsLoggedIn()) {
        updater_->BeginLoad(Loader());
        LoadTitleData();
    } else if (!loginInProgress_ && ConsentUtils::Allowed(PlayerProgression::SafeConsentStatus())) {
        LoginToPlayFab();
    }
}

void BackEnd::LoadTitleData() {
    // Also called on resume, so TitleDataUpdated can fire more than once in a session.
    if (!client_ || !IsLoggedIn()) return;
    client_->LoadTitleData([this, alive = alive_](const std::map<std::string, std::string>& data) {
        if (*alive) TitleDataUpdated.Invoke(data);
    });
}

void BackEnd::SetLanguage(std::int32_t language) {
    if (client_ && IsLoggedIn() && BuildVersionsData::ENABLE_CLOUD_SAVING()) client_->SetLanguage(language);
}

void BackEnd::RegisterForPushNotification(const std::string& token) {
    if (client_ && IsLoggedIn()) client_->RegisterForPushNotification(token);
}

void BackEnd::After(double seconds, std::function<void()> action) {
    // The action runs in the first Tick at or after its time. The list belongs to this object and
    // ForceLogOut empties it, so an action may also never run.
    delayed_.emplace_back(engine::Time::timeAsDouble() + seconds, std::move(action));
}

void BackEnd::Tick() {
    loadScheduler.Tick();
    saveScheduler.Tick();
    const double now = engine::Time::timeAsDouble();
    // Due actions are moved out first and run after the loop, because an action may call After or
    // ForceLogOut and so change delayed_ while it is being walked. Whatever an action adds waits
    // for a later Tick, even with no delay.
    std::vector<std::function<void()>> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->first <= now) {
            due.push_back(std::move(it->second));
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due)
        action();
    if (client_) client_->Tick();
}

}  // namespace sy
