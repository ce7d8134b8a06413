#pragma once
// Builds scene objects from their authored JSON form, shared by scene files and prefabs:
//   {"name": "Gate", "active": true, "layer": 0, "tag": "Untagged",
//    "position": [0,0,0], "rotation": [0,0,0] (Euler degrees), "scale": [1,1,1],
//    "components": [{"type": "TrackGate", "enabled": true, ...fields}],
//    "children": [ ...objects ], "prefab": "templates/signal" (an instance of a prefab)}
#include "engine/assets/field_reader.h"

namespace engine {

class GameObject;
class Transform;

/// Throws AssetError naming the file and field; on error nothing it made is left behind.
GameObject& BuildObject(const FieldReader& r, Transform* parent);

}  // namespace engine
