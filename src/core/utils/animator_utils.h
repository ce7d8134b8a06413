#pragma once
// Small links from game logic to the engine's animators: parameters set safely by name hash (0 means none),
// a bool mirrored into an animator, and three components that animations and code key.
#include <string>

#include "engine/anim/animator.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class AnimationUtils {
  public:
    /// Each does nothing when the hash is 0 or the animator is missing.
    static void SafeSetBool(const engine::Ref<engine::Animator>& animator, int hash, bool value);
    static void SafeSetTrigger(const engine::Ref<engine::Animator>& animator, int hash);
    static void SafeSetInt(const engine::Ref<engine::Animator>& animator, int hash, int value);
    static void SafeSetFloat(const engine::Ref<engine::Animator>& animator, int hash, float value);
};

/// A bool that writes itself into an animator's bool parameter whenever it changes.
struct AnimatorBoolParameter {
    bool _value = false;
    int parameter = 0;  // name hash
    engine::Ref<engine::Animator> animator;

    bool value() const { return _value; }
    void SetValue(bool v);
    explicit operator bool() const { return _value; }
};

/// The component's animator: the one named by "animator" (a child path; empty: this object).
engine::Animator* ResolveAnimator(const engine::Component& owner, const std::string& path);

/// Turns an animation clip's event into an event code can subscribe to.
class AnimationFireEvent : public engine::Behaviour {
  public:
    engine::Event<> OnAnimationEventFired;
    /// Called by the clip's event.
    void FireAnimationEvent();
};

/// Fires a trigger on the next frame after `triggerAnimator` is raised, once per raising.
class AnimationFireTrigger : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    int triggerName = 0;  // trigger hash
    bool triggerAnimator = false;

    /// Authored: "animator" (child path), "triggerName" (hash), "triggerAnimator".
    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;

  private:
    std::string animatorPath_;
};

/// Keeps an animator bool equal to `booleanValue`.
class AnimationSetBoolean : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    int booleanParamName = 0;  // bool hash
    bool booleanValue = false;
    bool previousValue = false;

    /// Authored: "animator" (child path), "booleanParamName" (hash), "booleanValue".
    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::string animatorPath_;
};

}  // namespace sy
