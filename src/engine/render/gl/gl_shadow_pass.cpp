/*
 * Renders shadow casters into a depth texture from the light's side, then passes that texture and
 * its matrix to the programs that sample it. Render must run before SetUniforms for the same
 * camera, since the fit, the map's size and active_ carry over from one to the other. The program
 * and the target are made on first need and kept, the target until the resolution changes. Any
 * failure on the way leaves active_ false, and the lit shaders then draw unshadowed.
 */
#include "engine/render/gl/gl_shadow_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/render/assets/material.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"

namespace engine::gl {

namespace {

// Depth only: the caster's position through the light's view and projection.
constexpr const char* SHADOW_DEPTH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 6) in mat4 a_Model;
uniform mat4 u_LightViewProj;
void main() {
    gl_Position = u_LightViewProj * (a_Model * vec4(a_Position, 1.0));
}
)";

// Empty because depth is written without it and the framebuffer has no colour to fill.
constexpr const char* SHADOW_DEPTH_FRAGMENT = R"(#version 330 core
void main() {
}
)";

}  // namespace

GlShadowPass::GlShadowPass(std::weak_ptr<const void> context) : context_(std::move(context)) {}

GlShadowPass::~GlShadowPass() {
    if (context_.expired()) return;
    depthProgram_.reset();
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool GlShadowPass::EnsureTarget(int resolution) {
    // The name is tested as well as the size because a failed attempt leaves size_ set but
    // framebuffer_ at 0.
    if (size_ == resolution && framebuffer_) return true;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    size_ = resolution;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler, filtered: every tap is a 2 x 2 blend of lit and shadowed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup yields 1 where the point is no farther from the light than the stored depth, that
    // is, lit. ShadowAmount counts on this sense when it subtracts the average from 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With no colour attachment, a draw or read buffer that names one would make the framebuffer
    // incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("The shadow map of {0} texels cannot be drawn into; shadows are off", resolution);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
        framebuffer_ = depth_ = 0;
        return false;
    }
    return true;
}

void GlShadowPass::Render(const CameraParams& camera, const DrawList& list, const Lighting& lighting,
                          const std::function<const GlMesh*(const Mesh&)>& meshOf, GLuint instanceBuffer,
                          RenderStats& stats) {
    // Cleared first, so each early return below switches shadows off for this camera instead of
    // reusing the last camera's map.
    active_ = false;
    if (!fit_.Build(camera, list, lighting)) return;
    if (!depthProgram_)
        depthProgram_ =
            std::make_unique<GlProgram>("ShadowDepth", SHADOW_DEPTH_VERTEX, SHADOW_DEPTH_FRAGMENT);
    if (!depthProgram_->valid() || !EnsureTarget(fit_.resolution())) return;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Of the state set from here on, only the polygon offset and the bindings are undone at the
    // end; later drawing must set its own viewport, blending, culling and depth state.
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed away from the light a little, so a surface does not shadow itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(depthProgram_->id());
    const Matrix4x4& lvp = fit_.lightViewProjection();
    glUniformMatrix4fv(depthProgram_->Location("u_LightViewProj"), 1, GL_FALSE, &lvp[0][0]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (const ShadowCaster& c : fit_.casters()) {
        const GlMesh* m = meshOf(*c.mesh);
        if (!m || m->indexCount == 0) continue;
        glBindVertexArray(m->vao);
        // The meshes' matrix attributes point at instanceBuffer, so refilling it feeds each draw
        // without touching the vertex array. If a batch held 100, a caster with 250 matrices would
        // go out as 100, 100 and 50.
        for (std::uint32_t first = 0; first < c.count; first += INSTANCE_BATCH_SIZE) {
            const auto n = static_cast<GLsizei>(std::min<std::size_t>(INSTANCE_BATCH_SIZE, c.count - first));
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Matrix4x4) * n), c.matrices + first,
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr, n);
            ++stats.shadowDrawCalls;
            stats.shadowTriangles += n * (m->indexCount / 3);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    active_ = true;
}

// The program must already be in use, since glUniform calls act on the current one. Texture unit
// SHADOW_UNIT is left active.
void GlShadowPass::SetUniforms(const GlProgram& p, const Lighting& lighting) const {
    const GLint on = p.Location("u_ShadowOn");
    if (on < 0) return;  // a shader that takes no shadows
    glUniform1i(on, active_ ? 1 : 0);
    const Color& c = lighting.settings.shadowColour;
    glUniform4f(p.Location("u_ShadowColour"), c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, active_ ? depth_ : 0);
    // Set even without a map: a shadow sampler left on unit 0 could share it with an ordinary
    // sampler2D, and GL refuses to draw with two sampler types on one unit.
    glUniform1i(p.Location("u_ShadowMap"), SHADOW_UNIT);
    if (!active_) return;
    // Clip space -1..1 to texture space 0..1.
    const Matrix4x4 bias = glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(0.5f)), Vector3(0.5f));
    // The scale acts first, then the shift: -1 becomes -0.5 + 0.5 = 0, and 0.5 becomes 0.75. Depth
    // is mapped the same way, to match the stored values.
    const Matrix4x4 m = bias * fit_.lightViewProjection();
    glUniformMatrix4fv(p.Location("u_ShadowMatrix"), 1, GL_FALSE, &m[0][0]);
    // x is one texel in texture space (1/1024 for a map of 1024) and spaces the taps; y is its
    // size in the world and sets the push along the normal.
    glUniform2f(p.Location("u_ShadowTexel"), 1.0f / static_cast<float>(size_), fit_.texelWorldSize());
}

}  // namespace engine::gl
