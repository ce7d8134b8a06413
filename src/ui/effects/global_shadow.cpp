/*
 * Converts one world-space direction into a local offset for the Shadow found at Start, and writes
 * it only when the offset or the colour differs from what the shadow holds.
 */
#include "ui/effects/global_shadow.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(GlobalShadow);

void GlobalShadow::Read(const engine::FieldReader& r) {
    r.Read("globalDirection", globalDirection);
    r.Read("globalColour", globalColour);
}

void GlobalShadow::Start() {
    shadow = GetComponent<engine::ui::Shadow>();
}

void GlobalShadow::Update() {
    engine::ui::Shadow* s = shadow.Get();
    if (!s) return;
    // A vector transform ignores position but undoes rotation and scale: on an element turned 90
    // degrees counter-clockwise, (2, -2) becomes the local offset (-2, -2).
    const engine::Vector3 local = transform().InverseTransformVector(engine::Vector3(globalDirection, 0.0f));
    const engine::Vector2 offset(local.x, local.y);
    // An element at rest stops here, so its vertices are not rebuilt every frame.
    if (offset == s->effectDistance && globalColour == s->effectColor) return;
    s->effectDistance = offset;
    s->effectColor = globalColour;
    // The shadow's fields are plain: its graphic is told that its vertices changed.
    if (auto* g = GetComponent<engine::ui::Graphic>()) g->SetVerticesDirty();
}

}  // namespace sy
