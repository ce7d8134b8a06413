#pragma once
// SpawnNestedPrefab: brings an object template into the scene beside itself when it is created: the
// instance gets this object's parent and its local position, rotation and scale, so a template can hold
// another template where it stands.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class GameObject;
class Prefab;
}  // namespace engine

namespace sy {

class SpawnNestedPrefab : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Prefab> prefab;

    SpawnNestedPrefab() = default;
    SpawnNestedPrefab(const SpawnNestedPrefab& other) : Behaviour(other), prefab(other.prefab) {}

    /// Authored: "prefab" (resource path); one that is not there is an error naming the field.
    void Read(const engine::FieldReader& r);
    /// The instance made, or null.
    engine::GameObject* spawned() const { return spawned_.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::GameObject> spawned_;
};

}  // namespace sy
