#pragma once
// LocalisedTextMesh: shows a key's 3D text mesh on its object's mesh holder, switched on every language
// change (or new key); a language may have its own mesh that replaces the table's whatever the key. When
// a scaler is set, the new mesh is refitted to its bounds.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/language_id.h"
#include "ui/localisation/text/localised_mesh_string.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace sy {

class ScaleMeshToFitParentBounds;

class LocalisedTextMesh : public engine::Behaviour {
  public:
    struct OverrideMeshForLanguage {
        LanguageId language = LanguageId::Unknown;
        std::shared_ptr<engine::Mesh> mesh;
    };

    LocalisedMeshString localisedString;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<ScaleMeshToFitParentBounds> meshScaler;
    std::vector<OverrideMeshForLanguage> overrides;

    void SetString(std::string key, std::shared_ptr<LocalisedMeshes> table);
    void UpdateText();

  protected:
    void Start() override;
};

}  // namespace sy
