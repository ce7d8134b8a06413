/*
 * Looks up single keys in the configuration held by the remote configuration's service and
 * converts them leniently, since a value may arrive as a boolean, number or string. The getters do
 * not test HasSynced themselves; nullopt means the key is missing or its type cannot be converted.
 */
#include "game/platform/remoteconfig/remote_config_round_link.h"

#include "mapscreens/states/map_state_event_controller.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "ui/windows/simple_state.h"

namespace sy {

namespace {

const nlohmann::json* RoundLinkValue(const std::string& key) {
    const nlohmann::json& config = ZintuRemoteConfig::Service().Config();
    if (!config.is_object()) return nullptr;
    const auto it = config.find(key);
    // The pointer leads into the service's own configuration, so the getters read it at once and
    // do not keep it.
    return it == config.end() ? nullptr : &*it;
}

}  // namespace

bool RemoteConfigRoundLink::HasSynced() const {
    return ZintuRemoteConfig::HasSynced();
}

std::optional<bool> RemoteConfigRoundLink::GetBool(const std::string& key) const {
    const nlohmann::json* v = RoundLinkValue(key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0.0;
    // The match is exact: "TRUE" or "yes" gives false, not nullopt.
    if (v->is_string()) return v->get<std::string>() == "true" || v->get<std::string>() == "1";
    return std::nullopt;
}

std::optional<int> RemoteConfigRoundLink::GetInt(const std::string& key) const {
    const nlohmann::json* v = RoundLinkValue(key);
    if (!v) return std::nullopt;
    // The fraction is cut off, so 3.9 gives 3.
    if (v->is_number()) return static_cast<int>(v->get<double>());
    if (v->is_string()) {
        try {
            // Leading digits are enough, so "12abc" gives 12; text without a number, or one too
            // large for an int, throws and becomes nullopt.
            return std::stoi(v->get<std::string>());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void RemoteConfigRoundLink::HandleConfigUpdated() {
    if (MapStateEventController* queue = MapStateEventController::instance()) queue->SignalReadiness();
}

}  // namespace sy
