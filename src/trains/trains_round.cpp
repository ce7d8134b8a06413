#include "trains/trains_round.h"

#include "engine/object/world.h"
#include "engine/scene/scene.h"
#include "trains/control/train_controller_round.h"

namespace sy {

TrainsRound& TrainsRound::On(engine::GameObject& round) {
    if (TrainsRound* existing = round.GetComponent<TrainsRound>()) return *existing;
    return round.AddComponent<TrainsRound>();
}

TrainsRound* TrainsRound::FindIn(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (TrainsRound* found = root ? root->GetComponent<TrainsRound>() : nullptr) return found;
    return nullptr;
}

TrainsRound& TrainsRound::InScene(engine::Scene& scene) {
    if (TrainsRound* found = FindIn(scene)) return *found;
    engine::GameObject& holder = engine::GameObject::Create("TrainsRound");
    if (holder.scene() != &scene)
        if (engine::World* world = engine::World::Current()) world->MoveToScene(holder, &scene);
    return holder.AddComponent<TrainsRound>();
}

void TrainsRound::SetControllerRound(ITrainControllerRound* services) {
    controllerRound_.Set(services);
}

const TrainControllerSettings& TrainsRound::controllerSettings() const {
    if (const ITrainControllerRound* services = controllerRound()) return services->settings();
    return ITrainControllerRound::DefaultSettings();
}

TrainsRound& TrainsRound::Of(const engine::Component& inScene) {
    engine::Scene* scene = inScene.gameObject().scene();
    if (scene) return InScene(*scene);
    return On(engine::GameObject::Create("TrainsRound"));
}

}  // namespace sy
