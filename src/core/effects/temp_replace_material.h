#pragma once
// TempReplaceMaterial: swaps its renderer's materials for one replacement while it is enabled and puts
// the renderer's own back when it is disabled or removed. ReplacementData does it for a whole object tree
// (a train and its carriages): one component per mesh renderer, removing them restores every material.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace sy {

class TempReplaceMaterial : public engine::Behaviour {
  public:
    /// A replacement material authored as {"newMaterial": {"shader": "Standard", "color": [r, g, b, a]}}.
    struct ReplacementData {
        std::shared_ptr<engine::Material> newMaterial;

        /// Reads "newMaterial" under `r`; a missing or malformed one is an AssetError naming the field.
        static ReplacementData Read(const engine::FieldReader& r);
        /// Adds a TempReplaceMaterial to every mesh renderer's object under `root` (descendants first, the
        /// root last) showing `newMaterial`; the added components, in that order.
        std::vector<TempReplaceMaterial*> ReplaceAllMaterialsOnGameObject(engine::GameObject& root) const;
    };

    std::shared_ptr<engine::Material> replacementMtl;
    std::vector<std::shared_ptr<engine::Material>> previousMaterials;
    /// The renderer swapped: the one on this object unless set.
    engine::Ref<engine::Renderer> renderer;

    TempReplaceMaterial() = default;
    /// A copy has the replacement and no swap of its own.
    TempReplaceMaterial(const TempReplaceMaterial& other)
        : Behaviour(other), replacementMtl(other.replacementMtl), renderer(other.renderer) {}

    /// Keeps the renderer's materials and shows `material` in their place.
    void ReplaceMaterial(std::shared_ptr<engine::Material> material);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Renderer* Target();
    bool replaced_ = false;
};

}  // namespace sy
