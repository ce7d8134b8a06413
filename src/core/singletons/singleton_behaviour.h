#pragma once
// SingletonBehaviour<T>: one registered component of T per scene, living and dying with its scene object.
//
// A T registers itself when its object is created, unless a registered one is alive; a second T then
// stays in the scene, working but unregistered. Init makes one on demand under the "GameManagers"
// object. Derived classes that override Awake or OnDestroy call the base's.
#include "core/singletons/singleton_name.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"

namespace sy {

/// The scene object every SingletonBehaviour made by Init is put under.
inline constexpr const char* GAME_MANAGERS_NAME = "GameManagers";

template <typename T>
class SingletonBehaviour : public engine::Behaviour {
  public:
    /// The registered object, or null. Never searches and never creates.
    static T* instance() { return _instance.Get(); }

    /// An instance is held (it may have been destroyed since).
    static bool IsInitialised() { return _instance.IsSet(); }

    /// The instance and its scene object are alive and not on their way out.
    static bool IsNotDestroyed() { return IsLive(_instance.Get()); }

    static void Init() {
        if (IsLive(_instance.Get())) {
            engine::Log::Error("SingletonBehaviour::Init() called more than once!");
            return;
        }
        engine::GameObject& go = engine::GameObject::Create(SingletonName<T>());
        T& created = go.AddComponent<T>();
        _instance = &created;
        go.transform().SetParent(&GameManagersObject().transform());
    }

    /// Destroys this object's scene object now and clears the registration, whichever object it held.
    void DestroyInstance() {
        engine::DestroyImmediate(&gameObject());
        _instance.Reset();
    }

  protected:
    void Awake() override {
        if (IsLive(_instance.Get())) return;
        _instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

  private:
    static bool IsLive(const T* t) {
        return t != nullptr && !t->IsMarkedForDestroy() && !t->gameObject().IsMarkedForDestroy();
    }

    // The parent is found by its name only; without one an empty parent of that name is made.
    static engine::GameObject& GameManagersObject() {
        if (engine::World* w = engine::World::Current()) {
            if (engine::GameObject* found = w->Find(GAME_MANAGERS_NAME)) return *found;
        }
        return engine::GameObject::Create(GAME_MANAGERS_NAME);
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace sy
