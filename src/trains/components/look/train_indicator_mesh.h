#pragma once
// TrainIndicatorMesh: the drawn parts of an indicator template. SetVisibilityOfMeshes switches every
// renderer of `meshes` on or off; SetMaterialOfMeshes gives every renderer of `meshesToColor` a material.
// The template's own animator calls them from its clips' events as the indicator's state changes, so the
// game's code never does.
//
// Authored: "meshes" and "meshesToColor" (paths of the template's objects below this one, "" for this
// object; each object's mesh renderer), "materials" ([{"name", "shader", "color"}]: the materials an
// animation event may name in its stringParameter; the first is given when the template starts).
// Animation events: "SetVisibilityOfMeshes" (intParameter 0 hides, else shows) and "SetMaterialOfMeshes"
// (stringParameter: the material's name).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Material;
class MeshRenderer;
}  // namespace engine

namespace sy {

class TrainIndicatorMesh : public engine::Behaviour {
  public:
    TrainIndicatorMesh() = default;
    /// A copy has the authored paths and materials; it finds its own renderers.
    TrainIndicatorMesh(const TrainIndicatorMesh& other);
    TrainIndicatorMesh& operator=(const TrainIndicatorMesh&) = delete;

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    std::vector<engine::Ref<engine::MeshRenderer>> meshesToColor;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Material>>> materials;

    void Read(const engine::FieldReader& r);
    void SetVisibilityOfMeshes(bool visible);
    void SetMaterialOfMeshes(const std::shared_ptr<engine::Material>& material);
    /// The authored material of that name, or null.
    std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) const;

  protected:
    void Start() override;

  private:
    void FindRenderers();

    std::vector<std::string> meshPaths_;
    std::vector<std::string> colourPaths_;
    bool found_ = false;
};

}  // namespace sy
