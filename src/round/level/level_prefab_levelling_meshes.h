#pragma once
// LevelPrefabLevellingMeshes: scenery of a level that follows how far the player has levelled the city up.
// Each list of `meshLists` holds objects (named below this component's object) to switch on or off; when the
// component starts, the lists from 0 up to the city's level are applied in order, so a later list wins for
// an object listed in several. The level controller hands it the city's level when it builds the round.
//
// Authored: {"type": "LevelPrefabLevellingMeshes", "meshLists": [{"objectEnablePair":
//            [{"gameObject": "Flag", "shouldBeEnabled": false}]}, ...]}
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy {

class LevelPrefabLevellingMeshes : public engine::Behaviour {
  public:
    struct GameObjectEnablePair {
        std::string gameObject;  // the object's name below this one ("" is this object)
        bool shouldBeEnabled = true;
    };
    struct LevellingMeshList {
        std::vector<GameObjectEnablePair> objectEnablePair;
    };

    std::vector<LevellingMeshList> meshLists;
    /// The round's city level (completed levels); below 0 no list applies.
    int cityLevel = -1;

    void SetupCityMeshes(int level);

    void Read(const engine::FieldReader& r);

  protected:
    void Start() override { SetupCityMeshes(cityLevel); }
};

}  // namespace sy
