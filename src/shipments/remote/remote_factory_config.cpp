/*
 * Forwards each question to a callback held in one process-wide Source, testing it first because
 * calling an empty std::function throws; filling or resetting that Source changes the answers for
 * later callers at once.
 */
#include "shipments/remote/remote_factory_config.h"

namespace sy {

RemoteFactoryConfig::Source& RemoteFactoryConfig::source() {
    static Source s;
    return s;
}

void RemoteFactoryConfig::Reset() {
    source() = {};
}

bool RemoteFactoryConfig::HasSynced() {
    return source().hasSynced && source().hasSynced();
}

std::optional<nlohmann::json> RemoteFactoryConfig::GetJSON(const std::string& key) {
    if (!source().getJson) return std::nullopt;
    return source().getJson(key);
}

engine::Subscription RemoteFactoryConfig::SubscribeUpdates(std::function<void()> handler) {
    if (!source().subscribeUpdates) return {};
    return source().subscribeUpdates(std::move(handler));
}

}  // namespace sy
