#include "presentation/camera/facing/keep_consistent_world_rotation.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(KeepConsistentWorldRotation);

void KeepConsistentWorldRotation::Read(const engine::FieldReader& r) {
    r.Read("rotation", rotation);
}

void KeepConsistentWorldRotation::Apply() {
    // The world rotation is set through the parent's, which is what taking the object off its parent,
    // turning it and putting it back comes to, without moving it among its siblings.
    parent = transform().parent();
    transform().SetRotation(rotation);
}

}  // namespace sy
