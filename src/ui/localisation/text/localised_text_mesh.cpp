#include "ui/localisation/text/localised_text_mesh.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"
#include "ui/adapters/scale_mesh_to_fit_parent_bounds.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedTextMesh);

void LocalisedTextMesh::Start() {
    if (!meshFilter.IsSet()) meshFilter = GetComponent<engine::MeshFilter>();
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
    UpdateText();
}

void LocalisedTextMesh::SetString(std::string key, std::shared_ptr<LocalisedMeshes> table) {
    localisedString = LocalisedMeshString(std::move(key), std::move(table));
    UpdateText();
}

void LocalisedTextMesh::UpdateText() {
    engine::MeshFilter* filter = meshFilter.Get();
    if (!filter) return;
    // A language with its own mesh shows it whatever the key; the others show the table's.
    std::shared_ptr<engine::Mesh> chosen;
    bool overridden = false;
    const LanguageId language = Localisation::GetLanguage();
    for (const OverrideMeshForLanguage& o : overrides) {
        if (o.language == language) {
            chosen = o.mesh;
            overridden = true;
            break;
        }
    }
    if (!overridden) chosen = localisedString.mesh();
    if (chosen == filter->sharedMesh) return;
    filter->SetMesh(chosen);
    // A table's meshes are laid out on the world text font: draw them with its atlas.
    if (auto* renderer = GetComponent<engine::MeshRenderer>();
        renderer && renderer->sharedMaterials.empty() && localisedString.meshLookup)
        renderer->sharedMaterials.push_back(localisedString.meshLookup->material());
    if (ScaleMeshToFitParentBounds* scaler = meshScaler.Get()) scaler->Fit();
}

}  // namespace sy
