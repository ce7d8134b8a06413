#include "shipments/remote/remote_factory_config.h"

#include "shipments/static_event.h"

namespace sy {

SY_SHIPMENTS_STATIC_EVENT(RemoteFactoryConfig, OnUpdated)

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

}  // namespace sy
