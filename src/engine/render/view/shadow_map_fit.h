#pragma once
// ShadowMapFit: the CPU side of the sun's shadows for one camera. It finds the lit surfaces the camera
// sees (the receivers: opaque draws of the lit and vertex-colour shaders on layers it shows, no further
// than the shadow distance), fits the light's orthographic view tightly round them, and lists the
// shadow casters that can throw a shadow onto them. The GL device draws the casters' depth from the light
// with the result; it is kept apart from the batching so either can change without the other.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/device/render_device.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/view/camera_params.h"

namespace engine {

struct ShadowCaster {
    const Mesh* mesh = nullptr;
    const Matrix4x4* matrices = nullptr;  // into the draw list (or its instanced matrices)
    std::uint32_t count = 0;
};

class ShadowMapFit {
  public:
    /// Fits the light's view for `camera` looking at `list`; false (nothing to draw) when there is no
    /// light, no shadow resolution, no receiver in view or no caster near one.
    bool Build(const CameraParams& camera, const DrawList& list, const Lighting& lighting);

    /// World to the light's clip space (x, y, z in -1..1 inside the shadow map).
    const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
    const std::vector<ShadowCaster>& casters() const { return casters_; }
    /// The width of one shadow-map texel in world units.
    float texelWorldSize() const { return texelWorldSize_; }
    int resolution() const { return resolution_; }

    /// Whether a draw of this material takes part (as receiver and, if it casts, as caster).
    static bool TakesPart(const Material& material);

  private:
    struct Candidate {
        ShadowCaster caster;
        Bounds bounds;  // world box of all its instances
    };
    std::vector<Candidate> candidates_;
    std::vector<ShadowCaster> casters_;
    Matrix4x4 lightViewProjection_{1.0f};
    float texelWorldSize_ = 0.0f;
    int resolution_ = 0;
};

}  // namespace engine
