#pragma once
// Light: a directional light shining along its object's forward. Each camera draws with the enabled light
// on an active object that lights the most of the layers the camera sees (the first enabled of equals);
// with none, surfaces get the ambient light only. A light whose culling mask leaves out a layer gives a
// camera of that layer alone over to another light (a preview's own copy of the sun, say).
#include <cstdint>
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
    /// The layers it lights (bit n: layer n).
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    /// Authored fields: "color", "intensity", "shadows", "cullingMask".
    void Read(const FieldReader& r);
    /// This light as the value the device draws with.
    DirectionalLight Value() const;

    /// The first enabled light, or nullptr.
    static Light* active();
    /// The light a camera seeing `cameraMask` draws with: the enabled one lighting the most of those
    /// layers (the first enabled of equals), or nullptr when none lights any.
    static Light* activeFor(std::uint32_t cameraMask);
    /// Every enabled light on an active object, in the order they were enabled.
    static const std::vector<Light*>& enabledLights();

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
