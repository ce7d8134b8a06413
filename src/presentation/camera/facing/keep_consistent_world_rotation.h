#pragma once
// KeepConsistentWorldRotation: holds its object at one world rotation however its parent turns, so a sign
// riding on a turning train lies the same way all along the track. The object stays its parent's child.
//
// Authored fields: "rotation" (a quaternion [x, y, z, w]).
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class KeepConsistentWorldRotation : public engine::Behaviour {
  public:
    engine::Quaternion rotation = engine::IdentityQuaternion();
    /// The parent it was last put back under.
    engine::Ref<engine::Transform> parent;

    void Read(const engine::FieldReader& r);
    /// Puts the object at `rotation` now.
    void Apply();

  protected:
    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace sy
