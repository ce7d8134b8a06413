#pragma once
// PlayFabClient: the game's thin layer over the back end's HTTP calls (through the engine's HTTP module).
// Each operation sends one call through Call, which logs it and turns the answer into the operation's
// callbacks on the main thread. The session ticket lives in memory only; ForgetAllCredentials drops it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/remote_save_version.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

/// Where the back end is and which title the game is.
struct BackEndOptions {
    std::string url;      // e.g. http://127.0.0.1:8080; empty: offline
    std::string titleId;  // from the settings or the command line
    std::string account;  // the key of an account shared by the player's devices; empty: this install only
    double timeoutSeconds = 10.0;
};

class PlayFabClient {
  public:
    static constexpr std::size_t MAX_VALUE_SIZE = 51200;
    static constexpr std::size_t MAX_REQUEST_SIZE = 256000;
    static constexpr const char* LANGUAGE_KEY = "Language";
    static constexpr double DELAY_BEFORE_SENDING_USER_STATISTICS = 15.0;

    enum class AuthenticationMethod : std::int32_t {
        NONE = 0,
        DEVICE_ID = 1,
        GAMECENTER = 2,
        FACEBOOK = 3,
        GOOGLE_PLAY = 4
    };
    static const char* Name(AuthenticationMethod method);

    struct LoginResult {
        std::string playFabId;
        bool newlyCreated = false;
    };
    struct Error {
        long httpStatus = 0;  // 0: no answer came (the call may or may not have been carried out)
        std::string error;
        std::string message;
        bool NoAnswer() const { return httpStatus == 0; }
        std::string ToString() const;
    };
    using LoginCallback = std::function<void(const LoginResult&, AuthenticationMethod)>;
    using ErrorCallback = std::function<void(const Error&)>;
    using LoadedCallback = std::function<void(PlayerDataStore save, std::uint32_t dataVersion)>;
    /// Runs on every outcome of a load; `succeeded` is false when no answer or an error answer came.
    using LoadFinishedCallback = std::function<void(bool succeeded)>;
    /// The new version, or none when the upload failed.
    using SavedCallback = std::function<void(std::optional<RemoteSaveVersion>)>;

    explicit PlayFabClient(BackEndOptions options);
    ~PlayFabClient();

    /// A login with this install's generated id, or with the shared account's key when one is set.
    void Login(LoginCallback onLogin, ErrorCallback onError);
    void LoadProfile(std::uint32_t minimumVersion, LoadedCallback onLoaded, LoadFinishedCallback onFinished);
    void SaveProfile(PlayerDataStore& save, const std::string& playerId, SavedCallback onSaved);
    void UpdateDisplayName(const std::string& name);
    void LoadTitleData(std::function<void(const std::map<std::string, std::string>&)> onLoaded);
    void GetCatalogItems(std::function<void(const std::optional<nlohmann::json>&)> onResponse);
    /// Queued: pending updates are sent together 15 s (real time) after the first one.
    void UpdateUserStatistic(const std::string& name, std::int32_t value);
    void SetLanguage(std::int32_t language) { UpdateUserStatistic(LANGUAGE_KEY, language); }
    void RegisterForPushNotification(const std::string&) {}
    /// Sends the statistics when they are due (by the engine's real time).
    void Tick();
    void ForgetAllCredentials();
    bool HasSession() const { return !sessionTicket_.empty(); }
    /// The last call that finished got an answer (any answer): the back end could be reached. True before
    /// the first call.
    bool LastCallReachedServer() const { return *reachedServer_; }
    const BackEndOptions& options() const { return options_; }
    std::size_t PendingStatistics() const { return userStatisticsToUpdate.size(); }

    /// One call to the back end ("Client/<name>") with the session, logged; the answer's data or an error
    /// reaches the callbacks on the main thread.
    void Call(const std::string& name, const nlohmann::json& body,
              std::function<void(const nlohmann::json& data)> onSuccess, ErrorCallback onError);

  private:
    void SendStatistics();

    BackEndOptions options_;
    std::string sessionTicket_;
    std::vector<std::pair<std::string, std::int32_t>> userStatisticsToUpdate;
    std::optional<double> statisticsDueAt_;
    // Answers that arrive after the client is gone are ignored.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> reachedServer_ = std::make_shared<bool>(true);
};

}  // namespace sy
