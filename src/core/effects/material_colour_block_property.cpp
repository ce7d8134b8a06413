/*
 * Init and Clear write a colour override to a renderer and take it away, driven by the enable,
 * disable and destroy callbacks.
 */
#include "core/effects/material_colour_block_property.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(MaterialColourBlockProperty);

void MaterialColourBlockProperty::Read(const engine::FieldReader& r) {
    r.Read("materialColorName", materialColorName);
    r.Read("colour", colour);
}

engine::Renderer* MaterialColourBlockProperty::Target() {
    if (!myRenderer.IsSet())
        if (auto* own = GetComponent<engine::Renderer>()) myRenderer = engine::Ref<engine::Renderer>(*own);
    return myRenderer.Get();
}

void MaterialColourBlockProperty::Init() {
    engine::Renderer* r = Target();
    if (!r) return;
    // Fetched first so that the renderer's other overrides survive the write back.
    r->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(materialColorName, colour);
    r->SetPropertyBlock(propertyBlock);
}

void MaterialColourBlockProperty::Clear() {
    propertyBlock = {};
    // Uses the stored reference rather than Target, so clearing never picks up a renderer that
    // Init had not.
    if (engine::Renderer* r = myRenderer.Get()) r->SetPropertyBlock(propertyBlock);
}

}  // namespace sy
