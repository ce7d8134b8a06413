/*
 * Runs a countdown in fadeTime and shows what is left of it as the alpha of a private material.
 * OnEnable must have made that material, or Show does nothing.
 */
#include "core/effects/material_fade_out.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/shader_library.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(MaterialFadeOut);

void MaterialFadeOut::Read(const engine::FieldReader& r) {
    r.Read("materialColorName", materialColorName);
}

void MaterialFadeOut::OnEnable() {
    // Made once and reused on later enables. Without a material to copy it stays null, and the
    // next enable tries again.
    if (!fadeMaterial) {
        auto* r = GetComponent<engine::Renderer>();
        const std::shared_ptr<engine::Material> shared = r ? r->sharedMaterial() : nullptr;
        if (!shared) return;  // nothing drawn yet to fade
        fadeMaterial = std::make_shared<engine::Material>(*shared);
        // Blended, so that its alpha shows.
        if (!fadeMaterial->IsTransparent()) fadeMaterial->SetRenderQueue(engine::render_queue::TRANSPARENT);
        r->SetSharedMaterial(fadeMaterial);
    }
    // Enabling again stops a running fade and returns to full alpha.
    fadeTime = 0.0f;
    Show(1.0f);
}

void MaterialFadeOut::FadeOut(float time) {
    if (time <= 0.0f) {
        fadeTime = 0.0f;
        invFadeTime = 0.0f;
        Show(0.0f);
        return;
    }
    fadeTime = time;
    invFadeTime = 1.0f / time;
    Show(1.0f);
}

float MaterialFadeOut::alpha() const {
    return fadeMaterial ? fadeMaterial->GetColor(materialColorName).a : 1.0f;
}

void MaterialFadeOut::Update() {
    if (fadeTime <= 0.0f) return;
    // After FadeOut(2), half a second leaves 1.5, and 1.5 * 0.5 shows alpha 0.75. Stopping at 0
    // lets the last step show exactly 0 before Update goes idle.
    fadeTime = std::max(0.0f, fadeTime - engine::Time::deltaTime());
    Show(std::clamp(fadeTime * invFadeTime, 0.0f, 1.0f));
}

void MaterialFadeOut::Show(float a) {
    // Red, green and blue are set to 1, so a tint copied from the shared material is replaced.
    if (fadeMaterial) fadeMaterial->SetColor(materialColorName, engine::Color(1.0f, 1.0f, 1.0f, a));
}

}  // namespace sy
