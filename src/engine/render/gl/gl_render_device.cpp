/*
 * Opens an SDL window with an OpenGL context, draws cameras into an off-screen frame and copies
 * that frame to the window. A frame runs BeginFrame, which sizes the off-screen frame, then
 * RenderCamera for each camera, then EndFrame. Meshes and textures get their GL objects on first
 * use, stored in the asset's GpuSlot under this device's token; a changed mesh or image version
 * makes a new object. GL state is shared by all of this code, so RenderCamera sets what it needs
 * and puts back what its batches changed.
 */
#include "engine/render/gl/gl_render_device.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <variant>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The GL driver keeps a few allocations of its own past unloading (seen with Mesa llvmpipe); they are not
// ours to report.
#define SY_DRIVER_ALLOCATIONS __lsan::ScopedDisabler driverAllocations
#else
#define SY_DRIVER_ALLOCATIONS
#endif

#include "engine/app/screen.h"
#include "engine/log/log.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/device/graphics_device_info.h"
#include "engine/render/drawing/draw_batcher.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/gl/gl_shadow_pass.h"

namespace engine {

using gl::GlMesh;
using gl::GlProgram;
using gl::GlRenderTarget;
using gl::GlTexture;

namespace {
// Sizes the program array, which is indexed by the ShaderKind value itself, so every kind must be
// below 6.
constexpr std::size_t SHADER_KINDS = 6;

// Gives 0 for null or another resource type; TextureOf then falls back to the white texture.
GLuint TextureName(const GpuResource* r) {
    if (const auto* t = dynamic_cast<const GlTexture*>(r)) return t->texture;
    if (const auto* t = dynamic_cast<const GlRenderTarget*>(r)) return t->color;
    return 0;
}
}  // namespace

struct GlRenderDevice::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Resources made by this device hold it weakly; reset before the context goes.
    std::shared_ptr<const void> token = std::make_shared<int>(0);

    // Made on first use and kept even when invalid, so a broken shader is compiled and logged
    // once, not on each draw.
    std::array<std::unique_ptr<GlProgram>, SHADER_KINDS> programs;
    // One buffer for the matrices of every batch. Each GlMesh records its name in its vertex
    // array, so it must keep that name as long as the device lives.
    GLuint instanceBuffer = 0;
    GLuint whiteTexture = 0;
    std::unique_ptr<GlRenderTarget> frame;  // what cameras without a target draw into
    DrawBatcher batcher;
    // Raised for each camera drawn and compared with GlProgram::cameraStamp. Both start at 0, but
    // it is raised before the first batch, so a new program always gets its values.
    std::uint64_t cameraStamp = 0;
    std::unique_ptr<gl::GlShadowPass> shadows;

    // Also cleans up after a Create that failed halfway. The order matters: programs and buffers
    // need the context, and the frame deletes its GL objects only while the token lives. Once the
    // token is gone, resources still held by assets skip their GL deletes, so they may outlive the
    // device.
    ~Impl() {
        SY_DRIVER_ALLOCATIONS;
        if (context) {
            programs = {};
            shadows.reset();
            frame.reset();
            if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
            if (whiteTexture) glDeleteTextures(1, &whiteTexture);
            token.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Size in pixels, which on a high-DPI display can exceed the window size. Each side is at
    // least 1, so no target is made with a zero side.
    Vector2Int DrawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {w > 0 ? w : 1, h > 0 ? h : 1};
    }

    // Remakes the frame only when its size changes. With a 1920 by 1080 window, a scale of 0.5
    // gives 960 by 540; a scale of 1 or more gives the full size. Sides are rounded to the nearest
    // pixel and never fall below 1.
    void EnsureFrame() {
        // A lower rendering resolution draws a smaller frame, stretched over the window when shown.
        const Vector2Int full = DrawableSize();
        const float scale = Screen::renderScale();
        const Vector2Int size = scale >= 1.0f
                                    ? full
                                    : Vector2Int(std::max(1, static_cast<int>(full.x * scale + 0.5f)),
                                                 std::max(1, static_cast<int>(full.y * scale + 0.5f)));
        if (!frame || frame->width != size.x || frame->height != size.y) {
            frame = std::make_unique<GlRenderTarget>(token, size.x, size.y, false, false);
        }
    }

    // Returns nullptr for a program that did not build, and the caller skips the draw. The name
    // serves the log only, so a failure carries the name of the first material that asked for this
    // kind.
    GlProgram* Program(ShaderKind kind, std::string_view name) {
        auto& p = programs[static_cast<std::size_t>(kind)];
        if (!p) {
            SY_DRIVER_ALLOCATIONS;
            const gl::GlslSource src = gl::SourceFor(kind);
            p = std::make_unique<GlProgram>(name, src.vertex, src.fragment);
        }
        return p->valid() ? p.get() : nullptr;
    }

    // The slot owns the result, so the pointer holds only until the slot is set again. The cast
    // relies on this device putting nothing but a GlMesh into a mesh's slot.
    GlMesh* MeshOf(const Mesh& mesh) {
        GpuSlot& slot = mesh.gpu();
        auto* m = static_cast<GlMesh*>(slot.Get(token));
        if (!m || slot.version != mesh.version()) {
            auto fresh = std::make_unique<GlMesh>(token, mesh, instanceBuffer);
            m = fresh.get();
            slot.Set(token, std::move(fresh), mesh.version());
        }
        return m;
    }

    // An incomplete target stays in the slot too, so its error is logged once and later calls just
    // return nullptr. Filter and wrap mode are read only when the target is made.
    GlRenderTarget* TargetOf(const RenderTexture& rt) {
        GpuSlot& slot = rt.gpu();
        auto* t = static_cast<GlRenderTarget*>(slot.Get(token));
        if (!t) {
            auto fresh = std::make_unique<GlRenderTarget>(token, rt.width(), rt.height(),
                                                          rt.filterMode == FilterMode::Bilinear,
                                                          rt.wrapMode == TextureWrapMode::Repeat);
            if (!fresh->valid) Log::Error("Render texture '{0}' cannot be drawn into", rt.name);
            t = fresh.get();
            slot.Set(token, std::move(fresh), 1);
        }
        return t->valid ? t : nullptr;
    }

    // Falls back to the white texture for null, an unknown texture type or an unusable render
    // target, so a sampler always has something bound.
    GLuint TextureOf(const Texture* texture) {
        if (!texture) return whiteTexture;
        if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
            const GlRenderTarget* t = TargetOf(*rt);
            return t ? t->color : whiteTexture;
        }
        const auto* t2 = dynamic_cast<const Texture2D*>(texture);
        if (!t2) return whiteTexture;
        GpuSlot& slot = t2->gpu();
        GpuResource* r = slot.Get(token);
        if (!r || slot.version != t2->version()) {
            auto fresh = std::make_unique<GlTexture>(token, *t2);
            r = fresh.get();
            slot.Set(token, std::move(fresh), t2->version());
        }
        const GLuint name = TextureName(r);
        return name ? name : whiteTexture;
    }

    // The program must already be in use, since glUniform writes to the current one. The stamp
    // limits this to once per program and camera: if three batches of a camera share a program,
    // only the first uploads. The lighting must therefore stay the same for the whole camera.
    void SetCameraUniforms(GlProgram& p, const CameraParams& camera, const Lighting& lighting) {
        if (p.cameraStamp == cameraStamp) return;
        p.cameraStamp = cameraStamp;
        const Matrix4x4 view = camera.worldToCameraMatrix();
        const Matrix4x4 proj = camera.projectionMatrix();
        // A uniform the program lacks has location -1, which GL ignores, so one list of calls
        // serves every shader kind.
        glUniformMatrix4fv(p.Location("u_View"), 1, GL_FALSE, &view[0][0]);
        glUniformMatrix4fv(p.Location("u_Proj"), 1, GL_FALSE, &proj[0][0]);

        const RenderSettings& s = lighting.settings;
        // With fog off the shader gets 0, otherwise the number of the FogMode value, so shader and
        // enum must agree.
        glUniform1i(p.Location("u_FogMode"), s.fog ? static_cast<int>(s.fogMode) : 0);
        glUniform4f(p.Location("u_FogColor"), s.fogColor.r, s.fogColor.g, s.fogColor.b, s.fogColor.a);
        glUniform3f(p.Location("u_FogParams"), s.fogDensity, s.fogStartDistance, s.fogEndDistance);

        const DirectionalLight& l = lighting.light;
        // Normalizing a zero vector would give NaN, so a direction without length points straight
        // down instead.
        const Vector3 dir = glm::length(l.direction) > 1e-6f ? glm::normalize(l.direction) : vec3::down;
        // A disabled light is sent as black, so the shader needs no separate switch. A red of 0.5
        // at intensity 2 goes up as 1.0.
        const float k = l.enabled ? l.intensity : 0.0f;
        glUniform3f(p.Location("u_LightDir"), dir.x, dir.y, dir.z);
        glUniform3f(p.Location("u_LightColor"), l.color.r * k, l.color.g * k, l.color.b * k);
        auto ambient = [&p, &s](const char* uniform, const Color& c) {
            glUniform3f(p.Location(uniform), c.r * s.ambientIntensity, c.g * s.ambientIntensity,
                        c.b * s.ambientIntensity);
        };
        glUniform1i(p.Location("u_AmbientMode"), s.ambientMode == AmbientMode::Trilight ? 1 : 0);
        ambient("u_AmbientFlat", s.ambientLight);
        ambient("u_AmbientSky", s.ambientSkyColor);
        ambient("u_AmbientEquator", s.ambientEquatorColor);
        ambient("u_AmbientGround", s.ambientGroundColor);
        // Falls under the same stamp, so the shadow pass must be finished before the camera's
        // first batch.
        if (shadows) shadows->SetUniforms(p, lighting);
    }

    /// Sets the program's uniforms from the properties; returns the next free texture unit.
    GLint ApplyProperties(const GlProgram& p, const MaterialProperties& props, GLint unit) {
        // Entries the program does not declare, or whose value does not fit the uniform's type,
        // are skipped without a message. Each texture takes a unit of its own: a material with two
        // textures starting at unit 0 uses 0 and 1 and returns 2.
        for (const auto& e : props.entries()) {
            const GlProgram::Uniform* u = p.Find(e.name);
            if (!u) continue;
            if (u->type == GL_FLOAT) {
                if (const float* f = std::get_if<float>(&e.value)) glUniform1f(u->location, *f);
            } else if (u->type == GL_FLOAT_VEC4) {
                // A vec4 accepts either type; the variant holds one value, so at most one of the
                // two checks matches.
                if (const Color* c = std::get_if<Color>(&e.value))
                    glUniform4f(u->location, c->r, c->g, c->b, c->a);
                if (const Vector4* v = std::get_if<Vector4>(&e.value))
                    glUniform4f(u->location, v->x, v->y, v->z, v->w);
            } else if (u->type == GL_SAMPLER_2D) {
                if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&e.value)) {
                    // The unit is selected before TextureOf runs, because making a texture binds
                    // it to the active unit and would push out the one bound there.
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                    glBindTexture(GL_TEXTURE_2D, TextureOf(t->get()));
                    glUniform1i(u->location, unit);
                    ++unit;
                }
            }
        }
        return unit;
    }
};

namespace {
bool g_anyCreated = false;  // whether this process ever started the GL driver
}

bool GlRenderDevice::AnyCreated() {
    return g_anyCreated;
}

std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(const WindowOptions& options, std::string* error) {
    // Set before the first step that can fail, so a failed attempt counts too.
    g_anyCreated = true;
    auto fail = [error](std::string why) -> std::unique_ptr<GlRenderDevice> {
        Log::Error("Cannot open the OpenGL window: {0}", why);
        if (error) *error = std::move(why);
        return nullptr;
    };
    SY_DRIVER_ALLOCATIONS;
    // This returns before Impl exists, so its destructor does not quit a subsystem that never
    // started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("SDL video: ") + SDL_GetError());
    auto impl = std::make_unique<Impl>();  // from here on, its destructor undoes what was made

    // SDL reads these attributes when it makes the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Each side falls back by itself: a width of 800 with a height of 0 opens 800 by 720.
    const int w = options.width > 0 ? options.width : 1280;
    const int h = options.height > 0 ? options.height : 720;
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl->window) return fail(std::string("window: ") + SDL_GetError());
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return fail(std::string("OpenGL 3.3 core context: ") + SDL_GetError());
    if (SDL_GL_MakeCurrent(impl->window, impl->context) != 0)
        return fail(std::string("context: ") + SDL_GetError());
    // epoxy gives the version as ten times the major plus the minor number, so 3.3 is 33. It asks
    // the current context, hence after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        return fail("OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version()));
    }
    // The result is not checked: a driver that refuses the swap interval does not stop the device
    // from opening.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

    glGenBuffers(1, &impl->instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, impl->instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Matrix4x4) * INSTANCE_BATCH_SIZE, nullptr, GL_STREAM_DRAW);
    glGenTextures(1, &impl->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, impl->whiteTexture);
    const Color32 white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // What attributes read when a mesh lacks the stream.
    glVertexAttrib3f(gl::ATTRIB_NORMAL, 0.0f, 0.0f, 0.0f);
    // These values belong to the context, not to a vertex array, so setting them once serves
    // meshes made later.
    glVertexAttrib4f(gl::ATTRIB_COLOR, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(gl::ATTRIB_UV0, 0.0f, 0.0f);
    glVertexAttrib2f(gl::ATTRIB_UV1, 0.0f, 0.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Made here already, so that a driver that cannot complete the frame buffer fails Create and
    // not the first draw.
    impl->EnsureFrame();
    if (!impl->frame->valid) return fail("the frame buffer is incomplete");
    impl->shadows = std::make_unique<gl::GlShadowPass>(impl->token);

    {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        GraphicsDeviceInfo::Set(renderer ? renderer : "", version ? version : "");
    }
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    auto device = std::unique_ptr<GlRenderDevice>(new GlRenderDevice(std::move(impl)));
    Log::Info("OpenGL device: {0}", device->Description());
    return device;
}

GlRenderDevice::GlRenderDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderDevice::~GlRenderDevice() = default;

SDL_Window* GlRenderDevice::window() const {
    return impl_->window;
}

std::string GlRenderDevice::Description() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " | " + (renderer ? renderer : "?");
}

// The window's size in pixels even when a render scale below 1 makes the frame itself smaller.
Vector2Int GlRenderDevice::FrameSize() const {
    return impl_->DrawableSize();
}

void GlRenderDevice::BeginFrame() {
    // The counters run from here to the next BeginFrame, so they can still be read after EndFrame.
    stats_ = RenderStats{};
    impl_->EnsureFrame();
}

void GlRenderDevice::RenderCamera(const CameraParams& cameraIn, const DrawList& list,
                                  const Lighting& lighting) {
    Impl& d = *impl_;
    // Copied because targetSize must hold the real target's size before pixelRect() is asked.
    CameraParams camera = cameraIn;
    const GlRenderTarget* target = d.frame.get();
    if (camera.targetTexture) {
        target = d.TargetOf(*camera.targetTexture);
        if (!target) return;
    }
    camera.targetSize = {target->width, target->height};
    const Rect r = camera.pixelRect();
    // Rounds to the nearest pixel: a width of 341.5 becomes 342, and one of 0.4 becomes 0, which
    // skips the camera before anything is drawn or counted.
    const auto x = static_cast<GLint>(r.x + 0.5f), y = static_cast<GLint>(r.y + 0.5f);
    const auto w = static_cast<GLsizei>(r.width + 0.5f), h = static_cast<GLsizei>(r.height + 0.5f);
    if (w <= 0 || h <= 0) return;

    // The sun's shadow map first: it draws into a target of its own.
    d.shadows->Render(
        camera, list, lighting, [&d](const Mesh& mesh) { return d.MeshOf(mesh); }, d.instanceBuffer, stats_);

    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor. Without it, a camera covering part of
    // the target would wipe the pictures of the others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // glClear leaves depth alone while depth writes are off.
    glDepthMask(GL_TRUE);
    // With any other flag neither buffer is cleared, so the camera draws over the colour and depth
    // already there.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // Run-time meshes come with either winding, so both faces are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    d.batcher.SetInstanceRepeats(instanceRepeats_);
    d.batcher.Build(camera, list);
    ++stats_.cameras;
    stats_.culled += d.batcher.culledCount();
    ++d.cameraStamp;

    // These two mirror the GL state, so calls are made only where a batch differs from the one
    // before. They must start out matching the state set just above.
    bool blending = false;
    bool hiddenOnly = false;
    glDisable(GL_BLEND);
    const GlProgram* current = nullptr;
    for (const DrawBatch& b : d.batcher.batches()) {
        GlProgram* p = d.Program(b.material->shader().kind, b.material->shaderName());
        if (!p) continue;
        if (p != current) {
            glUseProgram(p->id());
            current = p;
        }
        d.SetCameraUniforms(*p, camera, lighting);
        GLint unit = d.ApplyProperties(*p, b.material->properties(), 0);
        // Applied after the material, so a block value replaces the material's value of the same
        // name. Its textures go on from the next free unit.
        if (b.block) d.ApplyProperties(*p, b.block->properties(), unit);

        // Overlay draws show only what something nearer hides (a see-through silhouette): their faces
        // towards the camera, where the depth buffer holds something in front.
        const bool behind = b.renderQueue >= render_queue::OVERLAY;
        if (behind != hiddenOnly) {
            hiddenOnly = behind;
            glDepthFunc(behind ? GL_GREATER : GL_LEQUAL);
            // The world is left-handed: seen through the camera, outward faces wind clockwise. Pulled a
            // little towards the camera, a face does not count as hidden by itself.
            if (behind) {
                glEnable(GL_CULL_FACE);
                // GL counts counter-clockwise faces as front by default, so culling the front
                // keeps the clockwise, outward ones.
                glCullFace(GL_FRONT);
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-2.0f, -8.0f);
            } else {
                glDisable(GL_CULL_FACE);
                glDisable(GL_POLYGON_OFFSET_FILL);
            }
        }
        if (b.transparent != blending) {
            blending = b.transparent;
            if (blending) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                // Transparent faces are tested against depth but do not write it, so they cannot
                // hide what is drawn after them. An alpha of 0.25 mixes a quarter of the new
                // colour with three quarters of the old.
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        // Comes before the instance buffer is bound, since building a mesh binds buffers of its
        // own.
        const GlMesh* m = d.MeshOf(*b.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, d.instanceBuffer);
        // Replaces the whole store, so the driver need not wait for earlier draws still reading
        // the old one. The buffer keeps its name, so the vertex arrays stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Matrix4x4) * b.count), b.matrices,
                     GL_STREAM_DRAW);
        glBindVertexArray(m->vao);
        {
            SY_DRIVER_ALLOCATIONS;  // llvmpipe compiles its pipelines on the first draw
            glDrawElementsInstanced(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(b.count));
        }
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(b.count);
        // Three indices make a triangle: 10 instances of a mesh with 36 indices add 120.
        stats_.triangles += static_cast<int>(b.count) * (m->indexCount / 3);
    }
    // The last batch may have left blending, culling or the overlay depth test on, so all of it is
    // put back for whatever draws next.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderDevice::EndFrame() {
    Impl& d = *impl_;
    const Vector2Int size = d.DrawableSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frame->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A copy of equal size needs no filter; a smaller frame is smoothed as it is stretched. The
    // blit obeys the scissor test, which RenderCamera switches off after clearing.
    const bool stretched = d.frame->width != size.x || d.frame->height != size.y;
    glBlitFramebuffer(0, 0, d.frame->width, d.frame->height, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(d.window);
}

namespace {
// Rows arrive bottom first, as GL stores them. The image is replaced before the read, so its old
// content is gone even when this returns false.
bool ReadTarget(const GlRenderTarget& t, Image& out) {
    while (glGetError() != GL_NO_ERROR) {
    }  // only this read's errors count
    out = Image(t.width, t.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        Log::Error("Reading pixels back failed (OpenGL error {0:#x})", err);
        return false;
    }
    return true;
}
}  // namespace

// Reads the device's own frame, not the window, so the image has the rendering size.
bool GlRenderDevice::ReadFrame(Image& out) {
    impl_->EnsureFrame();
    return ReadTarget(*impl_->frame, out);
}

bool GlRenderDevice::ReadTexture(const RenderTexture& texture, Image& out) {
    const GlRenderTarget* t = impl_->TargetOf(texture);
    // An unusable target leaves the image untouched.
    if (!t) return false;
    return ReadTarget(*t, out);
}

}  // namespace engine
