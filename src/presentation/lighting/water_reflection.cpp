/*
 * Writes one reflection colour into the water's material, chosen by time of day, with the alpha
 * channel carrying the strength. Starting, enabling and a change between day and night all go
 * through Apply to SetMirror, which does nothing until a material is known. An enable that comes
 * before Start has found the terrain's material therefore has no effect, and Start applies again
 * to make up for it.
 */
#include "presentation/lighting/water_reflection.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/world.h"
#include "engine/render/assets/material.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(WaterReflection);

void WaterReflection::Read(const engine::FieldReader& r) {
    r.Read("dayColour", dayColour);
    r.Read("nightColour", nightColour);
    r.Read("strength", strength);
    r.Read("cullingMask", cullingMask);
    // The strength ends up as an alpha value, so it is held to 0..1: an authored 1.4 is stored as
    // 1.
    strength = std::clamp(strength, 0.0f, 1.0f);
}

void WaterReflection::Start() {
    // The map view builds its terrain when it starts; the mirror looks for it once everything has.
    if (!material)
        if (const WorldMapView* view = engine::FindObjectOfType<WorldMapView>())
            if (const WorldMeshInstancingRenderer* terrain = view->terrain()) material = terrain->material;
    Apply();
}

void WaterReflection::OnEnable() {
    dayNight_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay) { Apply(); });
    Apply();
}

void WaterReflection::OnDisable() {
    dayNight_.Reset();
    // Passes false outright, so the alpha drops to 0 whatever isActiveAndEnabled reports during
    // the disable.
    SetMirror(false);
}

void WaterReflection::Apply() {
    SetMirror(isActiveAndEnabled());
}

void WaterReflection::SetMirror(bool on) {
    if (!material) return;
    engine::Color mirror = DayNight::Current() == TimeOfDay::NIGHT ? nightColour : dayColour;
    mirror.a = on ? strength : 0.0f;
    material->SetColor(REFLECTION_PROPERTY, mirror);
}

}  // namespace sy
