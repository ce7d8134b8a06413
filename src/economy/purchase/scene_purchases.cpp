#include "economy/purchase/scene_purchases.h"

#include "economy/purchase/purchases.h"
#include "engine/scene/scene.h"

namespace sy::economy {

ScenePurchases& ScenePurchases::On(engine::GameObject& root) {
    if (ScenePurchases* existing = root.GetComponent<ScenePurchases>()) return *existing;
    return root.AddComponent<ScenePurchases>();
}

ScenePurchases* ScenePurchases::InScene(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (ScenePurchases* found = root ? root->GetComponent<ScenePurchases>() : nullptr) return found;
    return nullptr;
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
