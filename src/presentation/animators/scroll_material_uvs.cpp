/*
 * Derives the offset from total game time each frame and writes it into the material's vector,
 * keeping the scale.
 */
#include "presentation/animators/scroll_material_uvs.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/render/assets/material.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(ScrollMaterialUVs);

engine::Vector2 ScrollMaterialUVs::OffsetAt(float time) const {
    // A speed of 0.5 at time 3 gives 1.5, stored as 0.5.
    return {std::fmod(time * scrollSpeedX, 1.0f), std::fmod(time * scrollSpeedY, 1.0f)};
}

void ScrollMaterialUVs::Update() {
    if (!material) return;
    const std::string property = textureName + "_ST";
    // Without the property, the scale starts at 1 and only the offset is filled in below.
    engine::Vector4 st =
        material->HasProperty(property) ? material->GetVector(property) : engine::Vector4(1, 1, 0, 0);
    const engine::Vector2 offset = OffsetAt(engine::Time::time());
    st.z = offset.x;
    st.w = offset.y;
    material->SetVector(property, st);
}

}  // namespace sy
