#pragma once
// ScenePurchases: where a scene's shop buttons, offers and panels find the run's purchases (Purchases), on
// a root object of the scene: the map's assembly puts it on the World scene's map, the round's part on the
// round's root. Without one (a scene nobody assembled) there are no adverts, so advert prices are
// unavailable.
#include "engine/object/component.h"
#include "engine/object/game_object.h"

namespace engine {
class Scene;
}

namespace sy::economy {

class Purchases;
class RewardedAdverts;

class ScenePurchases : public engine::Behaviour {
  public:
    /// The hand-over on `root`, made there when it has none yet.
    static ScenePurchases& On(engine::GameObject& root);
    /// The run's purchases as handed to the scene `inScene` sits in; null when none were.
    static Purchases* Of(const engine::Component& inScene);
    /// The run's advert service as handed to the scene `inScene` sits in; null without one.
    static RewardedAdverts* AdvertsOf(const engine::Component& inScene);
    static ScenePurchases* InScene(const engine::Scene& scene);

    /// `purchases` outlives the scene (the run's).
    void Set(Purchases* purchases) { purchases_ = purchases; }
    Purchases* purchases() const { return purchases_; }

  private:
    Purchases* purchases_ = nullptr;
};

}  // namespace sy::economy
