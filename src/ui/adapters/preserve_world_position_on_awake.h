#pragma once
// PreserveWorldPositionOnAwake: puts its object at a stored world position and scale under its parent,
// before its first frame and whenever `apply` is set. `editorCopyPosition` stores the current placement
// (an authoring aid).
#include "engine/assets/field_reader.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy {

class PreserveWorldPositionOnAwake : public engine::Behaviour {
  public:
    engine::Vector3 worldPosition{0.0f};
    engine::Vector3 approximateWorldScale{1.0f};
    bool editorCopyPosition = false;
    bool apply = false;

    void Start() override { Place(); }
    void Update() override;
    void Place();
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
