#pragma once
// RemoteConfigGameLink: what the game tells the remote configuration, from a component on the
// configuration's own game object: the attributes the service's rules test, read at each fetch, and that a
// new configuration arrived (after the configuration's own update event has run). Without one a fetch
// sends empty attributes.
#include "engine/object/component.h"
#include "services/remoteconfig/remote_config_service.h"

namespace sy {

class RemoteConfigGameLink : public engine::Behaviour {
  public:
    virtual UserAttributes CurrentUserAttributes() const = 0;
    virtual GameAttributes CurrentGameAttributes() const = 0;
    virtual void HandleConfigUpdated() = 0;
};

}  // namespace sy
