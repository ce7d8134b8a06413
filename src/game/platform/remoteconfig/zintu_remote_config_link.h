#pragma once
// ZintuRemoteConfigLink: the remote configuration's link to the game, on the configuration's own game
// object (made before it, so its first fetch already carries the attributes). It reads the attributes the
// service's rules test from the map and the active save, reports each growth of the player's network so a
// fetch follows, holds the configuration as the map's special events read it, and after each update asks
// the world map's event queue again.
#include "engine/event/event.h"
#include "game/platform/remoteconfig/remote_config_round_link.h"
#include "services/remoteconfig/remote_config_game_link.h"

namespace sy {

class ZintuRemoteConfigLink final : public RemoteConfigGameLink {
  public:
    UserAttributes CurrentUserAttributes() const override;
    GameAttributes CurrentGameAttributes() const override;
    void HandleConfigUpdated() override;

    /// The configuration as the map's special events read it (handed to them by the map's assembly).
    RoundRemoteConfig& specialEventsLink() { return roundLink_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription networkGrew_;
    RemoteConfigRoundLink roundLink_;
};

}  // namespace sy
