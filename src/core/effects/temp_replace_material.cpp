/*
 * Swaps a renderer's shared material list and later restores it from a saved copy, with replaced_
 * telling whether that copy is in force. A swap starts either in OnEnable, when replacementMtl is
 * set, or by a direct ReplaceMaterial call, as the tree-wide helper makes; OnDisable undoes both.
 */
#include "core/effects/temp_replace_material.h"

#include <algorithm>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(TempReplaceMaterial);

TempReplaceMaterial::ReplacementData TempReplaceMaterial::ReplacementData::Read(
    const engine::FieldReader& r) {
    const engine::FieldReader m = r.Child("newMaterial");
    ReplacementData data;
    data.newMaterial = std::make_shared<engine::Material>(m.Get<std::string>("shader", "Standard"));
    data.newMaterial->name = "TempReplaceMaterial";
    data.newMaterial->SetColor(m.Get<engine::Color>("color", engine::Color::White()));
    return data;
}

std::vector<TempReplaceMaterial*> TempReplaceMaterial::ReplacementData::ReplaceAllMaterialsOnGameObject(
    engine::GameObject& root) const {
    std::vector<engine::MeshRenderer*> renderers = root.GetComponentsInChildren<engine::MeshRenderer>(true);
    // Descendants first, the root's own last.
    std::stable_partition(renderers.begin(), renderers.end(),
                          [&root](const engine::MeshRenderer* r) { return &r->gameObject() != &root; });
    std::vector<TempReplaceMaterial*> added;
    for (engine::MeshRenderer* r : renderers) {
        auto& swap = r->gameObject().AddComponent<TempReplaceMaterial>();
        swap.renderer = engine::Ref<engine::Renderer>(*r);
        // The new component's replacementMtl is not set, so this call makes the swap. The renderer
        // has to be assigned before it, or Target would look one up on the object.
        swap.ReplaceMaterial(newMaterial);
        added.push_back(&swap);
    }
    return added;
}

engine::Renderer* TempReplaceMaterial::Target() {
    if (!renderer.IsSet()) {
        if (auto* own = GetComponent<engine::Renderer>()) renderer = engine::Ref<engine::Renderer>(*own);
    }
    return renderer.Get();
}

void TempReplaceMaterial::ReplaceMaterial(std::shared_ptr<engine::Material> material) {
    engine::Renderer* r = Target();
    if (!r || !material) return;
    // Only the first swap saves the list. Going from A to B and then to C still restores A; saving
    // again at the second swap would keep B as the original.
    if (!replaced_) previousMaterials = r->sharedMaterials;
    replaced_ = true;
    // The replacement fills as many slots as the renderer had, so three materials become three
    // references to the same one. An empty list still gets one slot.
    std::vector<std::shared_ptr<engine::Material>> shown(std::max<std::size_t>(1, previousMaterials.size()),
                                                         std::move(material));
    r->sharedMaterials = std::move(shown);
}

void TempReplaceMaterial::OnEnable() {
    if (replacementMtl) ReplaceMaterial(replacementMtl);
}

void TempReplaceMaterial::OnDisable() {
    if (!replaced_) return;
    if (engine::Renderer* r = renderer.Get()) r->sharedMaterials = previousMaterials;
    // Clearing the flag lets the next swap save the renderer's materials afresh.
    replaced_ = false;
}

}  // namespace sy
