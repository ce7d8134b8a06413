#pragma once
// GlShadowPass: the sun's shadow map. Before a camera draws, it renders the depth of the shadow casters
// that ShadowMapFit found, seen from the light, into a depth texture; while the camera draws, it hands
// the lit shaders the map, the light's matrix and the shadow colour. Kept in its own files, apart from the
// device's batching.
#include <epoxy/gl.h>

#include <functional>
#include <memory>

#include "engine/render/device/render_device.h"
#include "engine/render/view/shadow_map_fit.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

class GlMesh;
class GlProgram;

class GlShadowPass {
  public:
    /// The texture unit the map is bound to, above those materials use.
    static constexpr GLint SHADOW_UNIT = 7;

    explicit GlShadowPass(std::weak_ptr<const void> context);
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    /// Draws the map for `camera` (leaving the frame buffer unbound); counts its draws in `stats`. Without
    /// anything to shadow, the camera draws without shadows.
    void Render(const CameraParams& camera, const DrawList& list, const Lighting& lighting,
                const std::function<const GlMesh*(const Mesh&)>& meshOf, GLuint instanceBuffer,
                RenderStats& stats);
    /// Sets the shadow uniforms of a program about to draw for the camera last rendered.
    void SetUniforms(const GlProgram& program, const Lighting& lighting) const;
    bool active() const { return active_; }

  private:
    bool EnsureTarget(int resolution);

    std::weak_ptr<const void> context_;
    ShadowMapFit fit_;
    std::unique_ptr<GlProgram> depthProgram_;
    GLuint framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
    bool active_ = false;
};

}  // namespace engine::gl
