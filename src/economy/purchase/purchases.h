#pragma once
// Purchases: what the run's purchases are made with beyond the player's currency: the advert service that
// pays for advert-priced items. The game's assembly owns the run's one and learns of the advert service
// once the first scene has made it; the scenes' assemblies hand it to their scene (ScenePurchases). Adverts
// that are a scene component read as none once the component is destroyed.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy::economy {

class RewardedAdverts;

class Purchases {
  public:
    Purchases() = default;
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    /// The adverts of a scene component (usually the component itself): none once it is destroyed.
    void SetAdverts(engine::Component& owner, RewardedAdverts& adverts);
    /// Adverts that are no scene object and outlive this (a test's stand-in); null for none.
    void SetAdverts(RewardedAdverts* adverts);
    /// The advert service, or null when there is none (or it is gone).
    RewardedAdverts* adverts() const;

  private:
    engine::Ref<engine::Component> owner_;  // unset for adverts that are no scene object
    RewardedAdverts* adverts_ = nullptr;
};

}  // namespace sy::economy
