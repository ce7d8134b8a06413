/*
 * Keeps authored lists of object names with an on or off state and applies them cumulatively up to
 * a given level. Read stores names alone; SetupCityMeshes looks them up when it runs, so Read must
 * come first and the objects must already stand below the component.
 */
#include "round/level/level_prefab_levelling_meshes.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(LevelPrefabLevellingMeshes);

namespace levelling_meshes_detail {

engine::GameObject* FindBelow(engine::GameObject& root, const std::string& name) {
    if (name.empty()) return &root;
    // The first match wins, so a name shared by several objects switches just one of them.
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
}

}  // namespace levelling_meshes_detail

void LevelPrefabLevellingMeshes::Read(const engine::FieldReader& r) {
    meshLists.clear();
    for (const engine::FieldReader& list : r.Array("meshLists")) {
        LevellingMeshList& l = meshLists.emplace_back();
        for (const engine::FieldReader& pair : list.Array("objectEnablePair")) {
            GameObjectEnablePair& p = l.objectEnablePair.emplace_back();
            p.gameObject = pair.Get<std::string>("gameObject");
            pair.Read("shouldBeEnabled", p.shouldBeEnabled);
        }
    }
}

void LevelPrefabLevellingMeshes::SetupCityMeshes(int level) {
    // With three lists, level 1 applies lists 0 and 1, level 7 stops after list 2, and level -1
    // applies none.
    for (int i = 0; i <= level && i < static_cast<int>(meshLists.size()); ++i) {
        for (const GameObjectEnablePair& pair : meshLists[static_cast<std::size_t>(i)].objectEnablePair) {
            engine::GameObject* target = levelling_meshes_detail::FindBelow(gameObject(), pair.gameObject);
            if (!target) {
                engine::Log::Error(
                    "LevelPrefabLevellingMeshes on '{0}': list {1} names '{2}', which is not below it",
                    gameObject().name, i, pair.gameObject);
                // An unknown name skips its own pair; the rest still apply.
                continue;
            }
            target->SetActive(pair.shouldBeEnabled);
        }
    }
}

}  // namespace sy
