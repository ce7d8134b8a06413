/*
 * Detaches the transform so that its local position and scale are the world ones, reads or writes
 * them in that state, then attaches it again; in Update the capture comes before the placement, so
 * with both flags set the object is placed at the values just captured.
 */
#include "ui/adapters/preserve_world_position_on_awake.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(PreserveWorldPositionOnAwake);

void PreserveWorldPositionOnAwake::Read(const engine::FieldReader& r) {
    r.Read("worldPosition", worldPosition);
    r.Read("approximateWorldScale", approximateWorldScale);
}

void PreserveWorldPositionOnAwake::Place() {
    engine::Transform& t = transform();
    // Must be read before the detach, which clears it.
    engine::Transform* parent = t.parent();
    t.SetParent(nullptr, true);
    t.localPosition = worldPosition;
    t.localScale = approximateWorldScale;
    t.SetParent(parent, true);
}

void PreserveWorldPositionOnAwake::Update() {
    if (editorCopyPosition) {
        engine::Transform& t = transform();
        engine::Transform* parent = t.parent();
        t.SetParent(nullptr, true);
        worldPosition = t.localPosition;
        approximateWorldScale = t.localScale;
        t.SetParent(parent, true);
        editorCopyPosition = false;
    }
    if (apply) {
        apply = false;
        Place();
    }
}

}  // namespace sy
