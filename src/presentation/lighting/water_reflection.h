#pragma once
// WaterReflection: the mirror on the map's open water. It gives the water's material (the terrain's,
// whose open-water tops are marked for mirroring) the sky to mirror - `dayColour` by day, `nightColour` by
// night - at `strength`, more toward grazing views. Switched off, the water shows its own colour only.
// `cullingMask` holds the layers the mirror is to show; the sky it mirrors belongs to none of them, so it
// is kept for what switches the reflection's detail (EffectsQualityDisableReflections).
//
// Authored fields: "dayColour", "nightColour", "strength", "cullingMask".
#include <cstdint>
#include <memory>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "ui/themes/day_night.h"

namespace engine {
class FieldReader;
class Material;
}  // namespace engine

namespace sy {

class WaterReflection : public engine::Behaviour {
  public:
    static constexpr const char* REFLECTION_PROPERTY = "_ReflectionColor";

    engine::Color dayColour{0.78f, 0.88f, 0.97f, 1.0f};
    engine::Color nightColour{0.12f, 0.16f, 0.30f, 1.0f};
    float strength = 0.6f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// The material that mirrors; the map's terrain material when not set.
    std::shared_ptr<engine::Material> material;

    void Read(const engine::FieldReader& r);
    /// Gives the material the mirror of the present time of day, or none while switched off.
    void Apply();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetMirror(bool on);

    engine::Subscription dayNight_;
};

}  // namespace sy
