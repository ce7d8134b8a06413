/*
 * Turns the game's back-end operations into HTTP posts to PlayFab's client API and hands checked
 * values to callbacks. The operations build a JSON body and go through Call, which adds the
 * session ticket, sends the request and sorts the answer into success or error. Login stores the
 * ticket that later calls carry. SaveProfile leaves the upload's hash with the save owner until
 * the outcome is known, so a later load can recognise that upload. Statistics collect in a queue
 * that Tick empties once its time has come.
 */
#include "backend/playfab_client.h"

#include "backend/back_end_log.h"
#include "backend/player_data_adapter.h"
#include "backend/player_data_updater.h"
#include "engine/assets/json_text_check.h"
#include "engine/net/http.h"
#include "engine/settings/settings.h"
#include "playerdata/device/persistent_device_id.h"
#include "playerdata/player_progression.h"

namespace sy {

namespace {

using Json = nlohmann::json;

/// This install's id: a generated GUID kept in the stored settings (the machine's own id is shared by
/// every install on it and is no secret).
std::string InstallDeviceId() {
    const std::string id =
        engine::Settings::Main().GetString(PlayerProgression::PlayerPrefsKeys::INSTALL_ID, "");
    return id.empty() ? PersistentDeviceID::GetPersistentDeviceID() : id;
}

/// A text field of an answer; empty when it is missing or of another kind (never a throw: an answer is
/// outside input).
std::string TextField(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const char* PlayFabClient::Name(AuthenticationMethod method) {
    switch (method) {
        case AuthenticationMethod::DEVICE_ID:
            return "DEVICE_ID";
        case AuthenticationMethod::GAMECENTER:
            return "GAMECENTER";
        case AuthenticationMethod::FACEBOOK:
            return "FACEBOOK";
        case AuthenticationMethod::GOOGLE_PLAY:
            return "GOOGLE_PLAY";
        default:
            return "NONE";
    }
}

std::string PlayFabClient::Error::ToString() const {
    if (NoAnswer()) return "no answer: " + message;
    return fmt::format("{0} {1}: {2}", httpStatus, error, message);
}

PlayFabClient::PlayFabClient(BackEndOptions options) : options_(std::move(options)) {}

// Answers still under way hold their own share of this flag, so it outlives the client and tells
// them to stop. It is a plain bool without a lock, so the client has to be destroyed on the thread
// that delivers the answers.
PlayFabClient::~PlayFabClient() {
    *alive_ = false;
}

// An answer counts as success only with an OK status and a JSON object holding "data"; any other
// answer becomes an Error. Either callback may be null. If onSuccess throws, onError runs after
// it, so a caller can see both for one call.
void PlayFabClient::Call(const std::string& name, const Json& body,
                         std::function<void(const Json& data)> onSuccess, ErrorCallback onError) {
    BackEndLog::Info("Calling {0}", name);
    engine::HttpRequest request;
    request.method = "POST";
    request.url = options_.url + "/Client/" + name;
    request.headers = {{"Content-Type", "application/json"}};
    if (!sessionTicket_.empty()) request.headers.emplace_back("X-Authorization", sessionTicket_);
    request.body = body.dump();
    request.timeoutSeconds = options_.timeoutSeconds;
    try {
        // The handler captures no `this`: it works on copies and the two shared flags, since the
        // client may be gone when it runs. Once alive is false it returns before touching anything
        // else. A status such as 500 with an empty error text still marks the server as reached,
        // because an answer came.
        engine::Http::Send(std::move(request), [alive = alive_, reached = reachedServer_, name,
                                                onSuccess = std::move(onSuccess),
                                                onError = std::move(onError)](
                                                   const engine::HttpResponse& response) {
            if (!*alive) return;
            *reached = response.error.empty() && response.status != 0;
            // An answer nested too deep is refused like any answer that is not the back end's.
            const std::optional<std::string> tooDeep = engine::JsonTextCheck::NestingError(response.body);
            // Parsing runs with exceptions off, so broken text gives a discarded value. That, like
            // the null used for too deep nesting, is no object and drops to the error branch
            // below.
            const Json answer = tooDeep ? Json(nullptr) : Json::parse(response.body, nullptr, false);
            if (response.ok() && answer.is_object() && answer.contains("data")) {
                BackEndLog::Info("Call Finished: {0}", name);
                // Every reader checks each field's kind; should one still throw, the answer counts as
                // a bad one instead of the exception leaving the frame.
                try {
                    if (onSuccess) onSuccess(answer["data"]);
                    return;
                } catch (const std::exception& e) {
                    engine::Log::Error("The back end's answer to {0} cannot be read: {1}", name, e.what());
                }
                Error bad{response.status, "BadAnswer", "the answer cannot be read"};
                try {
                    if (onError) onError(bad);
                } catch (const std::exception& e) {
                    engine::Log::Error("Handling the back end's answer to {0} failed: {1}", name, e.what());
                }
                return;
            }
            Error error;
            // httpStatus stays 0 on this path. That is how NoAnswer() tells a call whose fate is
            // unknown from one the server turned down, and SaveProfile decides by it whether to
            // keep the hash.
            if (!response.error.empty() || response.status == 0) {
                error.message = response.error.empty() ? "the connection closed" : response.error;
            } else {
                error.httpStatus = response.status;
                // TextField gives an empty text when the answer is no JSON object; the message
                // then falls back to the first 200 characters of the body, which keeps a whole
                // HTML page out of the log.
                error.error = TextField(answer, "error");
                error.message =
                    answer.is_object() ? TextField(answer, "errorMessage") : response.body.substr(0, 200);
                // Later assignments win: an OK status that got here lacked usable data, so its
                // message is replaced, and too deep nesting replaces that in turn as the more
                // exact reason.
                if (response.ok()) error.message = "the answer is not a back-end answer";
                if (tooDeep) error.message = "the answer is " + *tooDeep;
            }
            BackEndLog::Warning("PlayFab error: {0}\nError Report: {1}", error.ToString(), name);
            try {
                if (onError) onError(error);
            } catch (const std::exception& e) {
                engine::Log::Error("Handling the back end's answer to {0} failed: {1}", name, e.what());
            }
        });
    } catch (const std::exception& e) {
        BackEndLog::Warning("Caught exception in call to {0}: {1}", name, e.what());
    }
    BackEndLog::Info("Call FINALIZE: {0}", name);
}

void PlayFabClient::Login(LoginCallback onLogin, ErrorCallback onError) {
    const bool shared = !options_.account.empty();
    const AuthenticationMethod method =
        shared ? AuthenticationMethod::GOOGLE_PLAY : AuthenticationMethod::DEVICE_ID;
    // With CreateAccount an id the server does not know gets a new account instead of an error,
    // and the answer reports that in "NewlyCreated".
    Json body{{"TitleId", options_.titleId}, {"CreateAccount", true}};
    if (shared) {
        body["CustomId"] = options_.account;
    } else {
        body["AndroidDeviceId"] = InstallDeviceId();
    }
    Call(
        shared ? "LoginWithCustomID" : "LoginWithAndroidDeviceID", body,
        [this, alive = alive_, method, onLogin = std::move(onLogin), onError](const Json& data) {
            if (!*alive) return;
            if (!data.contains("PlayFabId") || !data["PlayFabId"].is_string() ||
                !data.contains("SessionTicket") || !data["SessionTicket"].is_string()) {
                if (onError) onError({200, "BadAnswer", "the login answer has no player id or session"});
                return;
            }
            const auto created = data.find("NewlyCreated");
            if (created != data.end() && !created->is_boolean()) {
                engine::Log::Error("The back end's login answer has \"NewlyCreated\" of the wrong kind");
                if (onError)
                    onError({200, "BadAnswer", "the login answer's \"NewlyCreated\" is not true or false"});
                return;
            }
            // Stored after the last check and before onLogin, so a refused answer leaves the
            // session as it was, and calls made from inside onLogin already carry the new one.
            sessionTicket_ = data["SessionTicket"].get<std::string>();
            if (onLogin)
                onLogin({data["PlayFabId"].get<std::string>(), created != data.end() && created->get<bool>()},
                        method);
        },
        onError);
}

// Asks for the data only if it is newer than minimumVersion. With 7 passed and the server at 7,
// the data comes back empty and only onFinished(true) runs; at 9, onLoaded(save, 9) runs first and
// then onFinished(true). A caller that passes 0 gets whatever copy exists.
void PlayFabClient::LoadProfile(std::uint32_t minimumVersion, LoadedCallback onLoaded,
                                LoadFinishedCallback onFinished) {
    Call(
        "GetUserData", Json{{"IfChangedFromDataVersion", minimumVersion}},
        [minimumVersion, onLoaded, onFinished](const Json& data) {
            bool succeeded = true;
            try {
                const auto version = data.find("DataVersion");
                const auto entries = data.find("Data");
                // The parser stores non-negative whole numbers as unsigned, so -1 and 3.0 are
                // refused. The value is read as 64 bits before narrowing: 4294967295 still fits,
                // while 4294967296 would wrap to 0 and is refused.
                if (version == data.end() || !version->is_number_unsigned() ||
                    version->get<std::uint64_t>() > UINT32_MAX || entries == data.end() ||
                    !entries->is_object()) {
                    engine::Log::Warning("The back end's answer to a load has no data version or no data");
                    if (onFinished) onFinished(false);
                    return;
                }
                const auto remote = static_cast<std::uint32_t>(version->get<std::uint64_t>());
                if (!entries->empty()) {
                    BackEndLog::Info("Loaded data. Remote version {0}, local version {1}", remote,
                                     minimumVersion);
                    UserDataEntries values;
                    for (const auto& [key, record] : entries->items()) {
                        // One entry without text gives up the whole copy, because a save built
                        // from the remaining entries would silently miss part of the progress.
                        if (!record.is_object() || !record.contains("Value") || !record["Value"].is_string())
                            throw PlayerDataRebuildError("the user data entry \"" + key +
                                                         "\" has no text value");
                        values[key] = record["Value"].get<std::string>();
                    }
                    PlayerDataStore save = PlayFabPlayerDataAdapter::PlayerDataFromDictionary(values);
                    if (onLoaded) onLoaded(std::move(save), remote);
                } else {
                    BackEndLog::Info("No data to load. Remote version {0}, local version {1}", remote,
                                     minimumVersion);
                }
            } catch (const std::exception& e) {
                // Always logged: a server copy that cannot be read must never pass unnoticed. The server
                // did answer, so the load counts as done: the device's save (kept as it is) goes up at the
                // next upload and replaces the broken copy, instead of every upload waiting for a copy that
                // will never read.
                engine::Log::Warning(
                    "The back end's copy of the save cannot be read ({0}); the local save is kept and will "
                    "replace it",
                    e.what());
            }
            if (onFinished) onFinished(succeeded);
        },
        [onFinished](const Error&) {
            if (onFinished) onFinished(false);
        });
}

// The hash is left with the save owner before the request goes out. If the game stops or the
// connection drops after that, the next load can match the server's copy to it. onSaved gets the
// new version, or nothing when the answer is an error, is missing or has no version.
void PlayFabClient::SaveProfile(PlayerDataStore& save, const std::string& playerId, SavedCallback onSaved) {
    const UserDataEntries entries = PlayFabPlayerDataAdapter::DictionaryFromPlayerData(save);
    const std::string hash = save.ComputeHash();
    PlayerProgression* owner = ExistingSaveOwner();
    if (owner) owner->SetUnverifiedRemoteHash(hash);
    Json data = Json::object();
    for (const auto& [key, value] : entries)
        data[key] = value;
    Call(
        "UpdateUserData", Json{{"Data", data}},
        [playerId, hash, onSaved](const Json& answer) {
            const auto version = answer.find("DataVersion");
            if (version == answer.end() || !version->is_number_unsigned() ||
                version->get<std::uint64_t>() > UINT32_MAX) {
                engine::Log::Warning("The back end's answer to an upload has no data version");
                if (onSaved) onSaved(std::nullopt);
                return;
            }
            // Uses the player id captured when the upload began, so the version is filed under the
            // account that was uploaded to, whoever is logged in by now.
            const RemoteSaveVersion saved{playerId,
                                          static_cast<std::uint32_t>(version->get<std::uint64_t>())};
            BackEndLog::Info("Data saved with version {0}", saved.ToString());
            // The new version is handed on (and stored) before the hash goes, each in a write of its own:
            // a kill between the two leaves the hash or the version on disk, never neither, so the next
            // start still knows the server's copy as this device's own upload and offers no merge.
            if (onSaved) onSaved(saved);
            if (PlayerProgression* p = ExistingSaveOwner()) p->RemoveUnverifiedRemoteHash(hash);
        },
        [hash, onSaved](const Error& error) {
            // An error answer means the upload was not stored. Without an answer it may have been: the
            // hash stays, so the next load recognises this device's own upload instead of offering it as
            // a merge.
            if (!error.NoAnswer()) {
                if (PlayerProgression* p = ExistingSaveOwner()) p->RemoveUnverifiedRemoteHash(hash);
            }
            if (onSaved) onSaved(std::nullopt);
        });
}

void PlayFabClient::UpdateDisplayName(const std::string& name) {
    Call(
        "UpdateUserTitleDisplayName", Json{{"DisplayName", name}},
        [](const Json&) { BackEndLog::Info("Display name updated"); },
        [](const Error& e) {
            BackEndLog::Info("Failed to change display name.\nError {0}\nMessage{1}", e.error, e.message);
        });
}

// Hands on the entries that are text and skips the others; an answer without "Data" gives an empty
// map. On an error onLoaded does not run, and Call's log line is the only trace.
void PlayFabClient::LoadTitleData(std::function<void(const std::map<std::string, std::string>&)> onLoaded) {
    Call(
        "GetTitleData", Json::object(),
        [onLoaded](const Json& data) {
            std::map<std::string, std::string> values;
            if (const auto it = data.find("Data"); it != data.end() && it->is_object()) {
                for (const auto& [k, v] : it->items()) {
                    if (v.is_string()) values[k] = v.get<std::string>();
                }
            }
            if (onLoaded) onLoaded(values);
        },
        nullptr);
}

void PlayFabClient::GetCatalogItems(std::function<void(const std::optional<Json>&)> onResponse) {
    Call(
        "GetCatalogItems", Json{{"CatalogVersion", "1"}},
        [onResponse](const Json& data) {
            if (onResponse)
                onResponse(data.contains("Catalog") ? std::optional<Json>(data["Catalog"]) : std::nullopt);
        },
        [onResponse](const Error&) {
            if (onResponse) onResponse(std::nullopt);
        });
}

void PlayFabClient::UpdateUserStatistic(const std::string& name, std::int32_t value) {
    bool found = false;
    for (auto& [n, v] : userStatisticsToUpdate) {
        if (n == name) v = value, found = true;
    }
    if (!found) userStatisticsToUpdate.emplace_back(name, value);
    // A later update does not move the time. Updates at 100 s and 110 s leave together at the
    // first Tick from 115 s on.
    if (!statisticsDueAt_)
        statisticsDueAt_ = engine::Time::realtimeSinceStartup() + DELAY_BEFORE_SENDING_USER_STATISTICS;
}

// The queue has no timer of its own, so without regular ticks nothing is sent. The time is set
// exactly while the queue holds something, so an empty list is never sent.
void PlayFabClient::Tick() {
    if (statisticsDueAt_ && engine::Time::realtimeSinceStartup() >= *statisticsDueAt_) SendStatistics();
}

// Queue and due time are cleared together before the call, so an update made while it is under way
// starts a new batch with its own delay.
void PlayFabClient::SendStatistics() {
    statisticsDueAt_.reset();
    Json list = Json::array();
    for (const auto& [name, value] : userStatisticsToUpdate)
        list.push_back(Json{{"StatisticName", name}, {"Value", value}});
    userStatisticsToUpdate.clear();
    Call(
        "UpdatePlayerStatistics", Json{{"Statistics", list}},
        [](const Json&) { BackEndLog::Info("Update User Statistics Successful"); },
        [](const Error& e) {
            BackEndLog::Info("Update User Statistics Failed with error {0}\nError Code {1}", e.message,
                             e.httpStatus);
        });
}

// The queued statistics go as well, so values of one player are not sent under the session of the
// next. Afterwards HasSession() is false until another login succeeds.
void PlayFabClient::ForgetAllCredentials() {
    sessionTicket_.clear();
    userStatisticsToUpdate.clear();
    statisticsDueAt_.reset();
}

}  // namespace sy
