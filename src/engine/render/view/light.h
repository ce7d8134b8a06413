#pragma once
// Light: a directional light shining along its object's forward. The scene draws with the first enabled
// light on an active object; with none, surfaces get the ambient light only.
#include <vector>

#include "engine/object/component.h"
#include "engine/render/device/render_settings.h"

namespace engine {

class FieldReader;

class Light final : public Behaviour {
  public:
    Color color = Color::White();
    float intensity = 1.0f;
    /// Whether it casts shadows (at the resolution of the quality preset in force).
    bool shadows = true;

    /// Authored fields: "color", "intensity", "shadows".
    void Read(const FieldReader& r);
    /// This light as the value the device draws with.
    DirectionalLight Value() const;

    /// The light the scene draws with now, or nullptr.
    static Light* active();

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
