#pragma once
// TrainCollisionListener: the early warning of a train. Once the train stands on its track it puts a
// trigger capsule around its locomotive ("CollisionWarning", on the warning layer), enlarged from the
// locomotive's own collider, and reports a carriage of another entered, live, not exiting train coming
// into it through the round's TrainCrashEvents::OnCollisionImminent. The near-miss tracker follows it.
// The component leaves its train when the train crashes.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace engine {
class CapsuleCollider;
class Collider;
class GameObject;
}  // namespace engine

namespace sy {

class ComponentTrainCollisionListenerData;
class Train;
class TrainCollisionListener;

/// Hands the warning trigger's entries to its listener.
class CollisionWarningRelay : public engine::Behaviour {
  public:
    TrainCollisionListener* listener = nullptr;
    void OnTriggerEnter(engine::Collider& other) override;
};

class TrainCollisionListener : public TrainComponent {
  public:
    /// While set no warning is raised (touch playback sets it).
    static inline bool disableCollisionWarning = false;

    std::shared_ptr<ComponentTrainCollisionListenerData> data;
    engine::Ref<engine::GameObject> createdListener;
    engine::Ref<engine::CapsuleCollider> warningCollider;

    void DisableWarningSystem();
    void EnableWarningSystem();
    /// Builds the warning object under `carriage` (the locomotive).
    void AddCollisionListener(class Carriage& carriage);
    /// Adds to `target` a trigger capsule like `source`, radius and height scaled by the data.
    engine::CapsuleCollider& CopyCapsuleCollider(engine::GameObject& target,
                                                 const engine::Collider& source) const;
    void HandleOnTriggerEnter(engine::Collider& other);

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    Train* OwnTrain() const;

    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
