#pragma once
// KeepConsistentWorldScale: holds its object at one world scale however its parent grows or shrinks, so
// what rides on a scaled object keeps its own size. The object stays its parent's child.
//
// Authored fields: "scale" ([x, y, z]).
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class KeepConsistentWorldScale : public engine::Behaviour {
  public:
    engine::Vector3 scale{1.0f};
    /// The parent it was last put back under.
    engine::Ref<engine::Transform> currentParent;

    void Read(const engine::FieldReader& r);
    /// Puts the object at `scale` now.
    void Apply();

  protected:
    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace sy
