#include "presentation/camera/facing/keep_consistent_world_scale.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(KeepConsistentWorldScale);

void KeepConsistentWorldScale::Read(const engine::FieldReader& r) {
    r.Read("scale", scale);
}

void KeepConsistentWorldScale::Apply() {
    // The local scale that undoes the parents' (what taking the object off its parent, sizing it and
    // putting it back comes to, without moving it among its siblings). A parent squashed flat along an
    // axis leaves that axis as it is.
    engine::Transform* p = transform().parent();
    currentParent = p;
    const engine::Vector3 outer = p ? p->lossyScale() : engine::Vector3(1.0f);
    engine::Vector3& local = transform().localScale;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(outer[i]) > 1e-6f) local[i] = scale[i] / outer[i];
    }
}

}  // namespace sy
