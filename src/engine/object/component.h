#pragma once
// Components and behaviours: the code attached to scene objects, driven by the engine's callbacks.
#include <string>
#include <type_traits>

#include "engine/object/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <typename T>
    T* GetComponent() const;

  protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    /// Runs once, when the component first becomes part of an active object (inside Instantiate or
    /// AddComponent when its object is active, else when the object is first activated).
    virtual void Awake() {}
    virtual void OnDestroy() {}

    GameObject* gameObject_ = nullptr;

  private:
    friend class GameObject;
    friend class World;
    bool awoken_ = false;
    bool destroying_ = false;
};

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    /// False where the class is known to leave OnTriggerStay as Behaviour has it: the physics step then
    /// skips it for the pairs that stay touching, step after step. Noted where components are made from
    /// their class (AddComponent, the type registry; copies keep it); elsewhere true, so always called.
    bool handlesTriggerStay() const { return handlesTriggerStay_; }
    void NoteHandlesTriggerStay(bool value) { handlesTriggerStay_ = value; }

    // Lifecycle callbacks. Order within a frame: input, fixed steps (FixedUpdate, physics, triggers),
    // Update, routines, LateUpdate, the destroy queue, render.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), handlesTriggerStay_(other.handlesTriggerStay_) {}

  private:
    friend class World;
    bool enabled_ = true;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    int listIndex_ = -1;  // slot in the world's behaviour list while enabled
    bool startQueued_ = false;
    bool handlesTriggerStay_ = true;
};

namespace detail {
/// Notes on a new component of class T which of the behaviour callbacks its class leaves as they are.
template <typename T>
void NoteHandlers(T& c) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        using Inherited = void (Behaviour::*)(Collider&);
        c.NoteHandlesTriggerStay(!std::is_same_v<decltype(&T::OnTriggerStay), Inherited>);
    }
}
}  // namespace detail

}  // namespace engine
