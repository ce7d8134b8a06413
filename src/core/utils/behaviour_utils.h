#pragma once
// BehaviourUtils: null-safe operations on components that may have been destroyed.
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace sy {

class BehaviourUtils {
  public:
    /// Activates or deactivates the component's object when the component exists.
    template <typename C>
    static void SetGameObjectActiveSafe(const engine::Ref<C>& component, bool value) {
        if (C* c = component.Get()) c->gameObject().SetActive(value);
    }

    /// The component and its object exist and that object carries a T.
    template <typename T, typename C>
    static bool HasComponent(const engine::Ref<C>& component) {
        C* c = component.Get();
        if (!c || !engine::IsAlive(c->gameObject().id())) return false;
        return c->gameObject().template GetComponent<T>() != nullptr;
    }
};

}  // namespace sy
