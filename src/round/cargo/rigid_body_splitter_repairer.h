#pragma once
// RigidBodySplitterRepairer: a piece of cargo broken up in a crash. Made when the crash hits the piece's
// train, it frees every rigid body under the piece's object with the crash velocity, remembering where each
// part belonged (its parent and local pose); later it freezes the parts and puts them back, at once or
// flying home with a tween. The piece's own object is only set loose, never put back: the cargo's owner
// moves it on reuse.
#include <vector>

#include "core/display/tween_additions.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace sy {

class TrainCargo;

class RigidBodySplitterRepairer {
  public:
    struct TRS {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation = engine::IdentityQuaternion();
        engine::Vector3 scale{1.0f};
    };
    struct OriginalPosition {
        engine::Ref<engine::Transform> tx;
        TRS position;
        engine::Ref<engine::Transform> parent;
    };

    /// Performs the split.
    RigidBodySplitterRepairer(TrainCargo& owner, const engine::Vector3& crashVelocity);

    /// The first recorded part when the owner's object has no body of its own, else the owner's object.
    engine::Transform* GetMainTransform() const;
    /// The owner's object first when it has a body of its own, then every recorded part in order.
    std::vector<engine::Transform*> GetAllFreeRigidBodies() const;
    /// Freezes every loose part: kinematic, no gravity, its collider off.
    void DisablePhysics();
    /// Freezes and restores every recorded part at once.
    void DisablePhysicsAndReset();
    /// Freezes, then flies every recorded part back from where it lies to its recorded pose.
    void DisablePhysicsAndReset(const GoTweenData& tween);

    const std::vector<OriginalPosition>& originalChildPositions() const { return originalChildPositions_; }

  private:
    engine::Ref<engine::Transform> ownerTransform_;
    std::vector<OriginalPosition> originalChildPositions_;
};

}  // namespace sy
