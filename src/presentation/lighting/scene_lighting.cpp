/*
 * Writes a scene's fog, ambient light and shadow colour into the engine's one active
 * RenderSettings. Each component reads its authored fields in Read and copies them out from Start;
 * fog and ambient light are copied again in every Update, the shadow colour is not. Those repeated
 * copies are what make animation work: a clip changes a component's field through the properties
 * registered at the end, and the next Update carries the value to the renderer. The settings are
 * shared with the other lighting components, so a later writer replaces these values.
 */
#include "presentation/lighting/scene_lighting.h"

#include "engine/anim/animated_properties.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "presentation/lighting/animated_colour.h"
#include "presentation/lighting/sun_animator.h"
#include "track/world/level_world.h"

namespace sy {

SY_REGISTER_COMPONENT(SetFogSettings);
SY_REGISTER_COMPONENT(SetAmbientColour);
SY_REGISTER_COMPONENT(SetShadowColour);

namespace {

// An absent key keeps the fallback, which the callers pass as the field's present value. A present
// key has to match one of the names exactly, case included.
template <typename E>
E ReadNamedEnum(const engine::FieldReader& r, const char* key, E fallback,
                std::initializer_list<std::pair<const char*, E>> names) {
    if (!r.Has(key)) return fallback;
    const std::string text = r.Get<std::string>(key);
    for (const auto& [name, value] : names)
        if (text == name) return value;
    // No return follows, so this relies on Fail not coming back.
    r.Fail(key, "unknown value '" + text + "'");
}

}  // namespace

void SetFogSettings::Read(const engine::FieldReader& r) {
    r.Read("fogColour", fogColour);
    r.Read("nearDistance", nearDistance);
    r.Read("farDistance", farDistance);
    r.Read("fogExpDensity", fogExpDensity);
    fogMode = ReadNamedEnum(r, "fogMode", fogMode,
                            {{"NONE", FVFogMode::NONE},
                             {"Linear", FVFogMode::Linear},
                             {"Exponential", FVFogMode::Exponential},
                             {"ExponentialSquared", FVFogMode::ExponentialSquared}});
    r.Read("useLevelPosition", useLevelPosition);
    r.Read("nearClipFudge", nearClipFudge);
    r.Read("nearClipFudgeIOS", nearClipFudgeIOS);
}

// Applies the new factor at once instead of waiting for the next Update.
void SetFogSettings::SetMultiplyNearClipDistance(float v) {
    nearClipFudge = v;
    UpdateFog();
}

void SetFogSettings::UpdateFog() {
    engine::RenderSettings& s = engine::RenderSettings::Active();
    // NONE has to leave before the cast below, since its value of -1 is a marker for no fog.
    // Colour, density and distances keep what was last written.
    if (fogMode == FVFogMode::NONE) {
        s.fog = false;
        return;
    }
    s.fog = true;
    // Converted by number, so the values of FVFogMode must stay equal to those of engine::FogMode.
    s.fogMode = static_cast<engine::FogMode>(static_cast<int>(fogMode));
    s.fogDensity = fogExpDensity;
    s.fogStartDistance = nearDistance;
    s.fogEndDistance = farDistance;
    s.fogColor = fogColour;
    // From here the distances just written are replaced by ones measured from the level. With no
    // level or no main camera d stays 0, which gives the plain distances again.
    if (!useLevelPosition) return;
    float d = 0.0f;
    const LevelWorld* level = engine::FindObjectOfType<LevelWorld>();
    const engine::Camera* camera = engine::Camera::main();
    if (level && camera) {
        // With the camera 100 from the level, a near clip plane of 2 and a factor of 0.5, d is 100
        // - 2 * 0.5 = 99; authored distances of 10 and 300 then become 109 and 399.
        d = glm::distance(level->transform().position(), camera->transform().position()) -
            camera->nearClipPlane * multiplyNearClipDistance();
    }
    s.fogStartDistance = d + nearDistance;
    s.fogEndDistance = d + farDistance;
}

void SetAmbientColour::Read(const engine::FieldReader& r) {
    ambientMode = ReadNamedEnum(r, "ambientMode", ambientMode,
                                {{"Skybox", AmbientMode::Skybox},
                                 {"Gradient", AmbientMode::Gradient},
                                 {"Flat", AmbientMode::Flat},
                                 {"Custom", AmbientMode::Custom}});
    r.Read("ambientLight", ambientLight);
    r.Read("ambientEquator", ambientEquator);
    r.Read("ambientGound", ambientGound);
    r.Read("ambientIntensity", ambientIntensity);
}

void SetAmbientColour::SetLights() {
    engine::RenderSettings& s = engine::RenderSettings::Active();
    // The engine blends sky, equator and ground for a gradient; everything else is one flat colour.
    s.ambientMode =
        ambientMode == AmbientMode::Gradient ? engine::AmbientMode::Trilight : engine::AmbientMode::Flat;
    // The one colour goes to both the flat and the sky slot, so ambientLight serves as the whole
    // light in flat mode and as the top of the blend in gradient mode.
    s.ambientLight = ambientLight;
    s.ambientSkyColor = ambientLight;
    s.ambientGroundColor = ambientGound;
    s.ambientEquatorColor = ambientEquator;
    s.ambientIntensity = ambientIntensity;
}

void SetShadowColour::Read(const engine::FieldReader& r) {
    r.Read("shadowColour", shadowColour);
}

// Runs once, so a later change to the field does not reach the renderer by itself.
void SetShadowColour::Start() {
    engine::RenderSettings::Active().shadowColour = shadowColour;
}

void RegisterLightingAnimatedProperties() {
    // What the sun and sky clips key: the light's strength and colour, the ambient light, the fog's colour
    // and the sun's own fields. Registering again replaces what was registered.
    engine::AnimatedProperties::Register<engine::Light>(
        "Light", "intensity", [](engine::Light& l, float v) { l.intensity = v; },
        [](const engine::Light& l) { return l.intensity; });
    RegisterAnimatedColour<engine::Light>("Light", "color",
                                          [](engine::Light& l) -> engine::Color& { return l.color; });
    // Red, green and blue can be keyed; alpha is not registered and keeps its authored value.
    RegisterAnimatedColour<SetAmbientColour>(
        "SetAmbientColour", "ambientLight",
        [](SetAmbientColour& c) -> engine::Color& { return c.ambientLight; });
    RegisterAnimatedColour<SetFogSettings>("SetFogSettings", "fogColour",
                                           [](SetFogSettings& c) -> engine::Color& { return c.fogColour; });
    SunAnimator::RegisterAnimatedProperties();
}

}  // namespace sy
