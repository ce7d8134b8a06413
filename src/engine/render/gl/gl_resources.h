#pragma once
// GPU copies of meshes, textures and render targets, owned by the CPU-side resource's GpuSlot. Each knows
// its device's token: once the device (and its context) is gone, the names are not deleted again.
#include <epoxy/gl.h>

#include <memory>

#include "engine/render/device/gpu_resource.h"

namespace engine {
class Mesh;
class Texture2D;
}  // namespace engine

namespace engine::gl {

class GlResource : public GpuResource {
  protected:
    explicit GlResource(std::weak_ptr<const void> context) : context_(std::move(context)) {}
    bool ContextAlive() const { return !context_.expired(); }

  private:
    std::weak_ptr<const void> context_;
};

class GlMesh final : public GlResource {
  public:
    /// Uploads the mesh and points the per-instance matrix attributes at `instanceBuffer`.
    GlMesh(std::weak_ptr<const void> context, const Mesh& mesh, GLuint instanceBuffer);
    ~GlMesh() override;

    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

class GlTexture final : public GlResource {
  public:
    GlTexture(std::weak_ptr<const void> context, const Texture2D& texture);
    ~GlTexture() override;

    GLuint texture = 0;
};

class GlRenderTarget final : public GlResource {
  public:
    /// A colour texture with a depth buffer; `valid` is false when the framebuffer is incomplete.
    GlRenderTarget(std::weak_ptr<const void> context, int width, int height, bool linearFilter, bool repeat);
    ~GlRenderTarget() override;

    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    bool valid = false;
};

}  // namespace engine::gl
