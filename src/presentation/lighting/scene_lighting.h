#pragma once
// The small components that set the engine's global render settings for a scene:
//
//   SetFogSettings    fog; its distances may be measured from the level instead of the camera, so the
//                     fog starts at the same depth in front of the level however far the camera is
//                     pulled back. Applied when first active and every frame.
//   SetAmbientColour  the ambient light, when first active and every frame.
//   SetShadowColour   the colour of the game's own shadows ("_ShadowColour"), once when first active.
//
// When several are active in one scene the last writer of a frame wins.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class SetFogSettings : public engine::Behaviour {
  public:
    enum class FVFogMode { NONE = -1, Linear = 1, Exponential = 2, ExponentialSquared = 3 };

    engine::Color fogColour{0.5f, 0.5f, 0.5f, 1.0f};
    float nearDistance = 0.0f;
    float farDistance = 300.0f;
    float fogExpDensity = 0.01f;
    FVFogMode fogMode = FVFogMode::Linear;
    bool useLevelPosition = false;
    float nearClipFudge = 0.0f;
    float nearClipFudgeIOS = 0.5f;

    /// The near clip factor of the running graphics interface (OpenGL here: `nearClipFudge`).
    float multiplyNearClipDistance() const { return nearClipFudge; }
    void SetMultiplyNearClipDistance(float v);
    void UpdateFog();

    /// Authored: "fogColour", "nearDistance", "farDistance", "fogExpDensity", "fogMode" ("NONE", "Linear",
    /// "Exponential", "ExponentialSquared"), "useLevelPosition", "nearClipFudge", "nearClipFudgeIOS".
    void Read(const engine::FieldReader& r);
    void Start() override { UpdateFog(); }
    void Update() override { UpdateFog(); }
};

class SetAmbientColour : public engine::Behaviour {
  public:
    enum class AmbientMode { Skybox = 0, Gradient = 1, Flat = 3, Custom = 4 };

    AmbientMode ambientMode = AmbientMode::Flat;
    engine::Color ambientLight{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color ambientEquator{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color ambientGound{0.5f, 0.5f, 0.5f, 1.0f};
    float ambientIntensity = 0.0f;

    void SetLights();
    /// Authored: "ambientMode" ("Skybox", "Gradient", "Flat", "Custom"), "ambientLight", "ambientEquator",
    /// "ambientGound", "ambientIntensity".
    void Read(const engine::FieldReader& r);
    void Start() override { SetLights(); }
    void Update() override { SetLights(); }
};

class SetShadowColour : public engine::Behaviour {
  public:
    engine::Color shadowColour{0.0f, 0.0f, 0.0f, 1.0f};

    /// Authored: "shadowColour".
    void Read(const engine::FieldReader& r);
    void Start() override;
};

/// Registers what the sun and sky clips key (the light, the ambient light, the fog and the sun's fields),
/// before the first scene whose clips key them loads; again is harmless.
void RegisterLightingAnimatedProperties();

}  // namespace sy
