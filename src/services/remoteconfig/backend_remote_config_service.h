#pragma once
// The desktop's remote configuration: fetched from the back end's title data when the game has a back
// end, and read from a local JSON file ("RemoteConfigFile" in the stored settings, else
// remote_config.json beside the settings file) when it plays offline. A broken answer or file is
// logged with its source and leaves the last good configuration in place.
#include <filesystem>
#include <memory>

#include "services/backendlink/backend_link.h"
#include "services/remoteconfig/remote_config_service.h"

namespace sy {

class BackendRemoteConfigService final : public IRemoteConfigService {
  public:
    static constexpr const char* FILE_SETTING = "RemoteConfigFile";
    static constexpr const char* DEFAULT_FILE_NAME = "remote_config.json";

    BackendRemoteConfigService(BackEndOptions options, std::filesystem::path offlineFile);
    ~BackendRemoteConfigService() override { *alive_ = false; }
    /// The back end of the command line or settings, and the offline file of the settings.
    static std::shared_ptr<BackendRemoteConfigService> CreateDefault();

    void FetchConfigs(const UserAttributes& user, const GameAttributes& app) override;
    const nlohmann::json& Config() const override { return config_; }
    std::string EnvironmentId() const override { return environmentId_; }

  private:
    void FetchFromFile();
    void Finish(ConfigOrigin origin, ConfigRequestStatus status);

    BackendLink link_;
    std::filesystem::path offlineFile_;
    nlohmann::json config_ = nlohmann::json::object();
    std::string environmentId_ = "offline";
    bool pending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
