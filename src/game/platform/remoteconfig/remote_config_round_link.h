#pragma once
// RemoteConfigRoundLink: the remote configuration as the round and the map's special events read it (which
// events run, when they end). It answers from the configuration the remote configuration's service holds,
// and only once that configuration has synced. After each update it asks the world map's event queue
// again, so an event's window can show while the player stays on the map.
#include "round/scoring/special_event_manager.h"

namespace sy {

class RemoteConfigRoundLink final : public RoundRemoteConfig {
  public:
    bool HasSynced() const override;
    std::optional<bool> GetBool(const std::string& key) const override;
    std::optional<int> GetInt(const std::string& key) const override;

    /// The configuration changed: the map's queue runs again.
    static void HandleConfigUpdated();
};

}  // namespace sy
