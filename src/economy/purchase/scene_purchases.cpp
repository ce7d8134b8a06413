/*
 * Finds the run's purchases from any component by way of its scene's root objects. Every missing
 * link, whether scene, hand-over or purchases, gives null instead of failing.
 */
#include "economy/purchase/scene_purchases.h"

#include "economy/purchase/purchases.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_roots.h"

namespace sy::economy {

ScenePurchases& ScenePurchases::On(engine::GameObject& root) {
    // Reuses a hand-over already on the root, so calling this again adds no second one.
    return engine::GetOrAddComponent<ScenePurchases>(root);
}

ScenePurchases* ScenePurchases::InScene(const engine::Scene& scene) {
    return engine::FindOnSceneRoots<ScenePurchases>(scene);
}

Purchases* ScenePurchases::Of(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    const ScenePurchases* found = scene ? InScene(*scene) : nullptr;
    return found ? found->purchases() : nullptr;
}

RewardedAdverts* ScenePurchases::AdvertsOf(const engine::Component& inScene) {
    const Purchases* purchases = Of(inScene);
    return purchases ? purchases->adverts() : nullptr;
}

}  // namespace sy::economy
