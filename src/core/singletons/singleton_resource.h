#pragma once
// SingletonResource<T>: one component of T kept across scene loads, found in the loaded scenes or made
// from the object template stored as the resource named after T.
#include <memory>

#include "core/singletons/singleton_name.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"

namespace sy {

template <typename T>
class SingletonResource : public engine::Behaviour {
  public:
    /// The instance: the alive one, else the first active T in the scenes, else a copy of the template.
    /// Null (with a logged error) only when the template is missing.
    static T* instance() {
        if (IsLive(_instance.Get())) return _instance.Get();
        if (T* found = FindInScenes()) {
            _instance = found;
            KeepAcrossLoads(*found);
            return found;
        }
        return CreateFromTemplate();
    }

    static bool IsInitialised() { return IsLive(_instance.Get()); }

    /// The template, without making a copy; null when missing.
    static std::shared_ptr<engine::Prefab> GetPrefab() {
        const std::string name = SingletonName<T>();
        if (!engine::Resources::Exists(name)) return nullptr;
        return engine::Resources::Load<engine::Prefab>(name);
    }

    /// Makes the instance from the template unless one is alive; does not search the scenes.
    static void Init() {
        if (IsLive(_instance.Get())) return;
        CreateFromTemplate();
    }

    /// Finds or makes the instance and keeps it across scene loads; returns it (null when it could not be
    /// made).
    static T* SafeInit() {
        if (!IsLive(_instance.Get())) {
            if (T* found = FindInScenes()) {
                _instance = found;
            } else {
                CreateFromTemplate();
            }
        }
        if (T* t = _instance.Get()) KeepAcrossLoads(*t);
        return _instance.Get();
    }

  protected:
    // A later copy (the same object placed in the next scene) removes itself.
    void Awake() override {
        if (IsLive(_instance.Get())) {
            engine::Destroy(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
    }

  private:
    static bool IsLive(const T* t) {
        return t != nullptr && !t->IsMarkedForDestroy() && !t->gameObject().IsMarkedForDestroy();
    }

    static T* FindInScenes() {
        for (T* t : engine::FindObjectsOfType<T>()) {
            if (IsLive(t)) return t;
        }
        return nullptr;
    }

    static void KeepAcrossLoads(T& t) {
        if (engine::SceneManager* scenes = engine::SceneManager::Current())
            scenes->DontDestroyOnLoad(t.gameObject());
    }

    static T* CreateFromTemplate() {
        std::shared_ptr<engine::Prefab> prefab = GetPrefab();
        if (!prefab) {
            engine::Log::Error("Failed to find resource '{0}'", SingletonName<T>());
            return nullptr;
        }
        engine::GameObject& copy = engine::Instantiate(*prefab);
        T* t = copy.GetComponent<T>();
        if (!t) {
            engine::Log::Error("Resource '{0}' holds no {0} component", SingletonName<T>());
            engine::Destroy(&copy);
            return nullptr;
        }
        _instance = t;
        KeepAcrossLoads(*t);
        return t;
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace sy
