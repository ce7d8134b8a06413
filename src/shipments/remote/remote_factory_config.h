#pragma once
// RemoteFactoryConfig: the door through which the factories read remote configuration, which lives in a
// module above this one. The platform services fill it at boot; empty, it answers that nothing has synced
// and never calls back.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/event.h"

namespace sy {

struct RemoteFactoryConfig {
    struct Source {
        std::function<bool()> hasSynced;
        std::function<std::optional<nlohmann::json>(const std::string& key)> getJson;
        /// Calls the handler after each remote update (and at once when a configuration exists); the
        /// subscription ends with the returned handle.
        std::function<engine::Subscription(std::function<void()>)> subscribeUpdates;
    };
    static Source& source();
    static void Reset();
    static bool HasSynced();
    static std::optional<nlohmann::json> GetJSON(const std::string& key);
    [[nodiscard]] static engine::Subscription SubscribeUpdates(std::function<void()> handler);
};

}  // namespace sy
