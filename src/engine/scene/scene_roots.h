#pragma once
// Scene-wide services live as one component on a root object of their scene: these find one there, or
// give an object the one it may hold.
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

/// The first `T` on a root object of `scene`, or null.
template <typename T>
T* FindOnSceneRoots(const Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (T* found = root ? root->GetComponent<T>() : nullptr) return found;
    return nullptr;
}

/// The `T` of `object`, added when it has none.
template <typename T>
T& GetOrAddComponent(GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

}  // namespace engine
