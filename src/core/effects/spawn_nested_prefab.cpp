/*
 * Reading loads the template and waking instantiates it, so Read has to run before Awake for an
 * instance to appear.
 */
#include "core/effects/spawn_nested_prefab.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_COMPONENT(SpawnNestedPrefab);

void SpawnNestedPrefab::Read(const engine::FieldReader& r) {
    const std::string path = r.Get<std::string>("prefab");
    prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) r.Fail("prefab", "no object template at '" + path + "'");
}

void SpawnNestedPrefab::Awake() {
    if (!prefab) return;
    engine::Transform& own = transform();
    engine::GameObject& go = engine::Instantiate(*prefab, own.parent());
    // The local values can be copied unchanged because both objects have the same parent: an own
    // local position of (2, 0, 0) means the same place for the instance.
    go.transform().localPosition = own.localPosition;
    go.transform().localRotation = own.localRotation;
    go.transform().localScale = own.localScale;
    spawned_ = &go;
}

}  // namespace sy
