#pragma once
// MaterialColourBlockProperty: a colour shown on one renderer without touching its materials, as a
// per-renderer property override: set while enabled, removed (with every other override of that
// renderer) when disabled or destroyed.
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/material.h"

namespace engine {
class FieldReader;
class Renderer;
}  // namespace engine

namespace sy {

class MaterialColourBlockProperty : public engine::Behaviour {
  public:
    std::string materialColorName = "_Color";
    engine::Color colour = engine::Color::White();
    /// The renderer coloured: the one on this object unless set.
    engine::Ref<engine::Renderer> myRenderer;
    engine::MaterialPropertyBlock propertyBlock;

    MaterialColourBlockProperty() = default;
    MaterialColourBlockProperty(const MaterialColourBlockProperty& other)
        : Behaviour(other), materialColorName(other.materialColorName), colour(other.colour) {}

    /// Authored: "materialColorName", "colour".
    void Read(const engine::FieldReader& r);
    /// Reads the renderer's overrides, sets the colour among them and writes them back.
    void Init();

    void OnEnable() override { Init(); }
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

  private:
    engine::Renderer* Target();
    void Clear();
};

}  // namespace sy
