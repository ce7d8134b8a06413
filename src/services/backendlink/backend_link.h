#pragma once
// BackendLink: a logged-in connection to the game's back end for the platform services (remote
// configuration, sign-in, scores, achievements, event counters). It logs in with this install's id (or
// the shared account key) before the first call, and again after the server forgets the session.
// Without a back-end address or title id it is offline and every call fails at once.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/playfab_client.h"

namespace sy {

class BackendLink {
  public:
    using Success = std::function<void(const nlohmann::json& data)>;
    using Failure = std::function<void(const PlayFabClient::Error& error)>;
    using LoginDone = std::function<void(bool loggedIn)>;

    explicit BackendLink(BackEndOptions options);
    ~BackendLink() { *alive_ = false; }
    BackendLink(const BackendLink&) = delete;
    BackendLink& operator=(const BackendLink&) = delete;
    /// The address, title and account of the command line, else of the stored settings.
    static BackEndOptions DefaultOptions();

    bool IsOnline() const { return client_ != nullptr; }
    bool IsLoggedIn() const { return client_ && client_->HasSession() && !playerId_.empty(); }
    const std::string& playerId() const { return playerId_; }

    /// Logs in unless a session exists; `done` runs once on the main thread.
    void Login(LoginDone done);
    void Logout();
    /// Logs in first when needed. A call the server refuses for want of a session logs in once more
    /// and repeats.
    void Call(const std::string& name, nlohmann::json body, Success onSuccess, Failure onFailure);

  private:
    void Send(const std::string& name, nlohmann::json body, Success onSuccess, Failure onFailure,
              bool retried);

    std::unique_ptr<PlayFabClient> client_;
    std::string playerId_;
    bool loggingIn_ = false;
    std::vector<LoginDone> waiting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
