/*
 * Searches the enabled lights each frame until lost_ is set, and hands each result to Follow,
 * which keeps the state.
 */
#include "core/effects/copy_light_object.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(CopyLightObject);

void CopyLightObject::Read(const engine::FieldReader& r) {
    r.Read("layer", layer);
}

engine::Light* CopyLightObject::FindLightsInScene() const {
    const engine::Light* own = myLight.Get();
    // With layer 0b0100, a mask of 0b0100 is passed over and 0b0101 matches. Follow clears only
    // bits in `layer`, so a followed light still matches next frame.
    for (engine::Light* light : engine::Light::enabledLights())
        if (light != own && (light->cullingMask & ~layer) != 0) return light;
    return nullptr;
}

void CopyLightObject::CopyLightSettings(const engine::Light& light) {
    engine::Light* own = myLight.Get();
    if (!own) return;
    own->color = light.color;
    own->intensity = light.intensity;
}

void CopyLightObject::Follow(engine::Light* light) {
    if (light && copyLight.Get() != light) light->cullingMask &= ~layer;
    // Tests found_ before it is overwritten below. Finding nothing before the first success does
    // not end the search.
    if (!light && found_) lost_ = true;
    found_ = light != nullptr;
    copyLight = light;
}

void CopyLightObject::Start() {
    myLight = gameObject().GetComponent<engine::Light>();
    Follow(FindLightsInScene());
}

void CopyLightObject::Update() {
    if (!lost_) Follow(FindLightsInScene());
    if (const engine::Light* followed = copyLight.Get()) CopyLightSettings(*followed);
}

}  // namespace sy
