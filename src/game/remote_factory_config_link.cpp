// Gives the factories of the world map their door to remote configuration, before the first scene loads.
#include "engine/app/application.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "shipments/remote/remote_factory_config.h"

namespace sy {
namespace {

[[maybe_unused]] const bool kRemoteFactoryConfigLinked =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) {
        RemoteFactoryConfig::Source& s = RemoteFactoryConfig::source();
        s.hasSynced = [] { return ZintuRemoteConfig::HasSynced(); };
        s.getJson = [](const std::string& key) { return ZintuRemoteConfig::GetJSON(key); };
        s.subscribeUpdates = [](std::function<void()> handler) {
            return ZintuRemoteConfig::OnRemoteConfigUpdated_CallbackImmediateIfReady(
                [handler = std::move(handler)](ZintuRemoteConfig&) { handler(); });
        };
    });

}  // namespace
}  // namespace sy
