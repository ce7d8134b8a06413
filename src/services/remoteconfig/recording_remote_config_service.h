#pragma once
// The remote configuration service's recording twin: it keeps every fetch request with its attributes
// and answers only when told to.
#include <vector>

#include "services/remoteconfig/remote_config_service.h"

namespace sy {

class RecordingRemoteConfigService final : public IRemoteConfigService {
  public:
    struct Request {
        UserAttributes user;
        GameAttributes app;
    };

    void FetchConfigs(const UserAttributes& user, const GameAttributes& app) override {
        requests.push_back({user, app});
    }
    const nlohmann::json& Config() const override { return config_; }
    std::string EnvironmentId() const override { return "recording"; }

    /// Ends a fetch: a success replaces the configuration; every status raises FetchCompleted.
    void Complete(ConfigRequestStatus status, const nlohmann::json& config = nlohmann::json::object()) {
        if (status == ConfigRequestStatus::Success && IsValidConfig(config, "the recording"))
            config_ = config;
        FetchCompleted.Invoke(ConfigResponse{ConfigOrigin::Remote, status});
    }
    /// Values held before any fetch (a cache).
    void SetCached(const nlohmann::json& config) { config_ = config; }

    std::vector<Request> requests;

  private:
    nlohmann::json config_ = nlohmann::json::object();
};

}  // namespace sy
