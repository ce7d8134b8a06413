/*
 * Fills the three callbacks of RemoteFactoryConfig's source with calls to ZintuRemoteConfig. The
 * factories' update handler takes no argument, so it is wrapped in one that drops the
 * configuration object.
 */
#include "game/remote_factory_config_link.h"

#include "services/remoteconfig/zintu_remote_config.h"
#include "shipments/remote/remote_factory_config.h"

namespace sy {

void RemoteFactoryConfigLink::Install() {
    RemoteFactoryConfig::Source& s = RemoteFactoryConfig::source();
    s.hasSynced = [] { return ZintuRemoteConfig::HasSynced(); };
    s.getJson = [](const std::string& key) { return ZintuRemoteConfig::GetJSON(key); };
    s.subscribeUpdates = [](std::function<void()> handler) {
        return ZintuRemoteConfig::OnRemoteConfigUpdated_CallbackImmediateIfReady(
            [handler = std::move(handler)](ZintuRemoteConfig&) { handler(); });
    };
}

}  // namespace sy
