#pragma once
// Objects made, shown and removed by a pair of named game events (one hook for each, listening while the
// component is enabled):
// - EnableDisableGameObjectOnEvent: `createEvent` activates `objectToEnable`; `destroyEvent` deactivates it,
//   after `delayOnDisable` seconds of game time when that is positive (a create event in between cancels
//   the pending deactivation).
// - AttachAndDestroyGameObjectOnEvents: `createEvent` makes a copy of `prefab` under `parentContainer`;
//   `destroyEvent` removes every copy made so far. A copy with particles stops emitting and goes once its
//   particles have died out; one without goes at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/events/ui_game_event.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

/// The shared part: two hooks that listen while enabled.
class TwoEventBehaviour : public engine::Behaviour {
  public:
    std::string createEvent, destroyEvent;

    TwoEventBehaviour() = default;
    TwoEventBehaviour(const TwoEventBehaviour& other)
        : Behaviour(other), createEvent(other.createEvent), destroyEvent(other.destroyEvent) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnCreateEvent() = 0;
    virtual void OnDestroyEvent() = 0;

  protected:
    void ReadEvents(const engine::FieldReader& r);

  private:
    UIGameEventHook create_, destroy_;
};

class EnableDisableGameObjectOnEvent : public TwoEventBehaviour {
  public:
    engine::Ref<engine::GameObject> objectToEnable;
    float delayOnDisable = 0.0f;

    void OnCreateEvent() override;
    void OnDestroyEvent() override;
    void Read(const engine::FieldReader& r);
};

class AttachAndDestroyGameObjectOnEvents : public TwoEventBehaviour {
  public:
    std::shared_ptr<engine::Prefab> prefab;
    engine::Ref<engine::Transform> parentContainer;

    void OnCreateEvent() override;
    void OnDestroyEvent() override;
    /// Authored: "prefab", a resource path.
    void Read(const engine::FieldReader& r);
    std::size_t copies() const { return copies_.size(); }

    /// Stops the object's particles and removes it once they are gone, or at once when it has none.
    static void DestroyWhenParticlesEnd(engine::GameObject& go);

  private:
    std::vector<engine::Ref<engine::GameObject>> copies_;
};

}  // namespace sy
