#pragma once
// CopyLightObject: a light that stands in for the scene's sun on chosen layers. At start it finds the
// first other light lighting any layer outside `layer` and takes those layers off that light, so only
// this one lights them; every frame it copies the followed light's colour and intensity onto its own
// light (its own direction stays). A preview drawn on its own layer is so lit like the scene it sits in,
// from a direction that suits the preview. Until a light is found it is looked for each frame (the scene's
// weather brings its sun a little later); a newly followed light gives up the layers as well. Once the
// followed light is gone it is not looked for again.
#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/view/light.h"

namespace engine {
class FieldReader;
}

namespace sy {

class CopyLightObject : public engine::Behaviour {
  public:
    /// The layers this light takes over (bit n: layer n).
    std::uint32_t layer = 0;
    engine::Ref<engine::Light> myLight;
    engine::Ref<engine::Light> copyLight;

    CopyLightObject() = default;
    /// A copy has the configuration; it finds its lights when it starts.
    CopyLightObject(const CopyLightObject& other) : Behaviour(other), layer(other.layer) {}

    /// Authored: "layer" (a layer mask).
    void Read(const engine::FieldReader& r);

    /// The first enabled light other than this object's own that lights a layer outside `layer`, or null.
    engine::Light* FindLightsInScene() const;
    /// Copies `light`'s colour and intensity onto the own light.
    void CopyLightSettings(const engine::Light& light);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Follow(engine::Light* light);

    bool found_ = false;
    bool lost_ = false;
};

}  // namespace sy
