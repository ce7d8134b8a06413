#pragma once
// MaterialFadeOut: fades its renderer to transparent over a given time. When enabled it gives the renderer
// a material of its own (a copy of the shared one, made once) shown opaque white under the colour
// property; FadeOut then takes the colour's alpha down to 0 over that many seconds of game time.
#include <memory>
#include <string>

#include "engine/object/component.h"

namespace engine {
class FieldReader;
class Material;
}  // namespace engine

namespace sy {

class MaterialFadeOut : public engine::Behaviour {
  public:
    std::string materialColorName = "_Color";
    std::shared_ptr<engine::Material> fadeMaterial;
    float fadeTime = 0.0f;
    float invFadeTime = 0.0f;

    MaterialFadeOut() = default;
    /// A copy fades a material of its own.
    MaterialFadeOut(const MaterialFadeOut& other)
        : Behaviour(other), materialColorName(other.materialColorName) {}

    /// Authored: "materialColorName".
    void Read(const engine::FieldReader& r);
    /// Starts the fade: alpha 1 now, 0 after `time` seconds (at once for a time of 0 or less).
    void FadeOut(float time);
    /// The alpha shown now.
    float alpha() const;

    void OnEnable() override;
    void Update() override;

  private:
    void Show(float alpha);
};

}  // namespace sy
