#pragma once
// Prefab: a template of objects to instantiate — authored JSON ({"type": "Prefab", "object": {...}}) or a
// build function written in code.
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"

namespace engine {

class GameObject;
class Transform;

class Prefab : public DataAsset {
  public:
    Prefab() = default;
    /// A template made in code: `build` fills the new root object (components, children).
    Prefab(std::string name, std::function<void(GameObject&)> build);

    void Read(const FieldReader& r) override;

    nlohmann::json object;  // the authored root object
    std::string file;       // names it in errors
    std::function<void(GameObject&)> build;
};

/// Builds a new object tree from the template. Awake and OnEnable run once the whole tree exists.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Copies a live object tree (its components must be registered copyable types).
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
