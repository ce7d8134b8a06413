/*
 * Fetches the configuration from the back end when the link is online and from the local file
 * otherwise. Both paths check the data before replacing config_, and both end in Finish, which
 * raises FetchCompleted. A failed fetch therefore leaves the earlier values readable.
 */
#include "services/remoteconfig/backend_remote_config_service.h"

#include <fstream>
#include <sstream>

#include "engine/assets/json_text_check.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace sy {

using Json = nlohmann::json;

BackendRemoteConfigService::BackendRemoteConfigService(BackEndOptions options,
                                                       std::filesystem::path offlineFile)
    : link_(std::move(options)), offlineFile_(std::move(offlineFile)) {}

std::shared_ptr<BackendRemoteConfigService> BackendRemoteConfigService::CreateDefault() {
    engine::Settings& settings = engine::Settings::Main();
    std::filesystem::path file = settings.GetString(FILE_SETTING, "");
    // Only an empty setting falls back to the default name beside the settings file.
    if (file.empty()) file = settings.Path().parent_path() / DEFAULT_FILE_NAME;
    return std::make_shared<BackendRemoteConfigService>(BackendLink::DefaultOptions(), file);
}

// Offline, FetchCompleted is raised before this method returns, so listeners must subscribe first.
void BackendRemoteConfigService::FetchConfigs(const UserAttributes& user, const GameAttributes& app) {
    if (!link_.IsOnline()) {
        FetchFromFile();
        return;
    }
    if (pending_) return;  // the answer of the running fetch serves this request too
    // Set before the call, so that an answer arriving at once is not followed by a flag that stays
    // set and blocks later fetches.
    pending_ = true;
    link_.Call(
        "GetRemoteConfig", Json{{"User", user.ToJson()}, {"App", app.ToJson()}},
        [this, alive = alive_](const Json& data) {
            // The callback may outlive the service. It holds its own share of the flag, which the
            // destructor sets to false, so this test must come before any use of a member.
            if (!*alive) return;
            const auto config = data.find("Config");
            if (config == data.end() || !IsValidConfig(*config, "the back end")) {
                Finish(ConfigOrigin::Remote, ConfigRequestStatus::Failed);
                return;
            }
            // Stored before Finish, so listeners already read the new values.
            config_ = *config;
            // Optional: without a text here the previous id stays and the fetch still succeeds.
            if (const auto env = data.find("EnvironmentId"); env != data.end() && env->is_string())
                environmentId_ = env->get<std::string>();
            Finish(ConfigOrigin::Remote, ConfigRequestStatus::Success);
        },
        [this, alive = alive_](const PlayFabClient::Error& error) {
            if (!*alive) return;
            engine::Log::Warning("Remote configuration fetch failed: {0}", error.ToString());
            Finish(ConfigOrigin::Remote, ConfigRequestStatus::Failed);
        });
}

void BackendRemoteConfigService::FetchFromFile() {
    std::ifstream in(offlineFile_);
    if (!in) {
        // A missing file is the usual offline case: named without its folder, which differs per install.
        engine::Log::Info("Remote configuration: no offline file {0}; the defaults are used",
                          offlineFile_.filename().string());
        Finish(ConfigOrigin::Default, ConfigRequestStatus::Failed);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Tested on the raw text, so an overly nested file never reaches the parser.
    if (std::optional<std::string> tooDeep = engine::JsonTextCheck::NestingError(text.str())) {
        engine::Log::Error("Remote configuration file {0} is {1}; the last configuration is kept",
                           offlineFile_.string(), *tooDeep);
        Finish(ConfigOrigin::Cached, ConfigRequestStatus::Failed);
        return;
    }
    // The false argument turns off parse exceptions; broken or empty text gives a discarded value
    // instead.
    const Json config = Json::parse(text.str(), nullptr, false);
    if (config.is_discarded()) {
        engine::Log::Error("Remote configuration file {0} is not valid JSON; the last configuration is kept",
                           offlineFile_.string());
        Finish(ConfigOrigin::Cached, ConfigRequestStatus::Failed);
        return;
    }
    if (!IsValidConfig(config, offlineFile_.string())) {
        Finish(ConfigOrigin::Cached, ConfigRequestStatus::Failed);
        return;
    }
    config_ = config;
    environmentId_ = "offline";
    Finish(ConfigOrigin::Cached, ConfigRequestStatus::Success);
}

// The flag is cleared before the event, so a listener can start another fetch from its handler.
// Nothing touches the service after the event.
void BackendRemoteConfigService::Finish(ConfigOrigin origin, ConfigRequestStatus status) {
    pending_ = false;
    FetchCompleted.Invoke(ConfigResponse{origin, status});
}

}  // namespace sy
