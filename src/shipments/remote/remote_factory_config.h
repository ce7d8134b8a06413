#pragma once
// RemoteFactoryConfig: the door through which the factories read remote configuration, which lives in a
// module above this one. The platform services fill it at boot and raise OnUpdated after each fetch;
// empty, it answers that nothing has synced.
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
    };
    static Source& source();
    static void Reset();
    static bool HasSynced();
    static std::optional<nlohmann::json> GetJSON(const std::string& key);
    /// Raised by the filler after each remote update.
    static engine::Event<>& OnUpdated();
};

}  // namespace sy
