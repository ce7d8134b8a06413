/*
 * Queues calls behind a shared login and repeats a call once when its session is refused. Call
 * goes to Send, which passes through Login every time; with a session present that continues at
 * once, otherwise the call waits with the others. The callbacks capture this, so each also holds
 * alive_, which the destructor sets to false, and checks it before touching any member.
 */
#include "services/backendlink/backend_link.h"

#include "backend/back_end.h"
#include "engine/app/application.h"

namespace sy {

BackendLink::BackendLink(BackEndOptions options) {
    if (!options.url.empty() && !options.titleId.empty())
        client_ = std::make_unique<PlayFabClient>(std::move(options));
}

BackEndOptions BackendLink::DefaultOptions() {
    const engine::CommandLine& cl = engine::Application::commandLine();
    return BackEnd::ResolveOptions({cl.backendUrl, cl.backendTitleId, cl.backendAccount});
}

void BackendLink::Login(LoginDone done) {
    if (!client_) {
        if (done) done(false);
        return;
    }
    if (IsLoggedIn()) {
        if (done) done(true);
        return;
    }
    if (done) waiting_.push_back(std::move(done));
    // Only one login is in flight; later callers just join waiting_ and get its result.
    if (loggingIn_) return;
    loggingIn_ = true;
    auto finish = [this, alive = alive_](bool ok) {
        if (!*alive) return;
        loggingIn_ = false;
        std::vector<LoginDone> waiting;
        // The list is moved out and loggingIn_ cleared before any callback runs, so a callback may
        // call Login again without changing the list being walked.
        waiting.swap(waiting_);
        for (LoginDone& w : waiting)
            w(ok);
    };
    client_->Login(
        [this, alive = alive_, finish](const PlayFabClient::LoginResult& result,
                                       PlayFabClient::AuthenticationMethod) {
            if (!*alive) return;
            // Must be set before finish, because IsLoggedIn needs a player id and the waiting
            // callbacks may ask for it.
            playerId_ = result.playFabId;
            finish(true);
        },
        [finish](const PlayFabClient::Error&) { finish(false); });
}

void BackendLink::Logout() {
    playerId_.clear();
    if (client_) client_->ForgetAllCredentials();
}

void BackendLink::Call(const std::string& name, nlohmann::json body, Success onSuccess, Failure onFailure) {
    Send(name, std::move(body), std::move(onSuccess), std::move(onFailure), false);
}

void BackendLink::Send(const std::string& name, nlohmann::json body, Success onSuccess, Failure onFailure,
                       bool retried) {
    if (!client_) {
        // Status 0 marks failures raised here rather than answered by the server.
        if (onFailure) onFailure({0, "Offline", "no back end is configured"});
        return;
    }
    Login([this, alive = alive_, name, body = std::move(body), onSuccess = std::move(onSuccess),
           onFailure = std::move(onFailure), retried](bool ok) mutable {
        if (!*alive) return;
        if (!ok) {
            if (onFailure) onFailure({0, "LoginFailed", "could not log in to the back end"});
            return;
        }
        client_->Call(
            name, body, onSuccess,
            [this, alive, name, body, onSuccess, onFailure, retried](const PlayFabClient::Error& e) {
                if (!*alive) return;
                if (e.httpStatus == 401 && !retried) {
                    // Without this, IsLoggedIn could still hold and the repeat would reuse the
                    // refused session. Passing true for retried makes a second 401 go to onFailure
                    // instead of looping.
                    Logout();
                    Send(name, body, onSuccess, onFailure, true);
                    return;
                }
                if (onFailure) onFailure(e);
            });
    });
}

}  // namespace sy
