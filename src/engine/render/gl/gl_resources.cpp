/*
 * Uploads meshes and images to GL and makes the targets that cameras draw into. The constructors
 * need a current context and leave their own bindings behind. Nothing is updated in place: a
 * changed asset gets a new object. Destructors delete only while the device's token lives, because
 * the names mean nothing once the context is gone.
 */
#include "engine/render/gl/gl_resources.h"

#include <cstdint>
#include <vector>

#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gl/gl_shader_sources.h"

namespace engine::gl {

namespace {
// Puts one stream behind the others and returns its starting byte. With 4 vertices, positions take
// 48 bytes, so normals start at 48 and colours at 96. An empty stream adds nothing, and its offset
// goes unused.
template <typename T>
GLintptr Append(std::vector<std::uint8_t>& bytes, const std::vector<T>& stream) {
    const auto offset = static_cast<GLintptr>(bytes.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(stream.data());
    bytes.insert(bytes.end(), p, p + stream.size() * sizeof(T));
    return offset;
}

void Attribute(GLuint location, GLint components, bool present, GLintptr offset) {
    if (!present) {
        // Missing streams read the constant attribute values the device sets once.
        glDisableVertexAttribArray(location);
        return;
    }
    glEnableVertexAttribArray(location);
    // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so the mesh's own buffer must be
    // bound. The last argument is a byte offset into it, and stride 0 means tightly packed.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
}
}  // namespace

GlMesh::GlMesh(std::weak_ptr<const void> context, const Mesh& mesh, GLuint instanceBuffer)
    : GlResource(std::move(context)) {
    const MeshData& d = mesh.data();
    std::vector<std::uint8_t> bytes;
    const GLintptr pos = Append(bytes, d.positions);
    const GLintptr nrm = Append(bytes, d.normals);
    const GLintptr col = Append(bytes, d.colors);
    const GLintptr uv0 = Append(bytes, d.uv0);
    const GLintptr uv1 = Append(bytes, d.uv1);

    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    Attribute(ATTRIB_POSITION, 3, !d.positions.empty(), pos);
    Attribute(ATTRIB_NORMAL, 3, !d.normals.empty(), nrm);
    Attribute(ATTRIB_COLOR, 4, !d.colors.empty(), col);
    Attribute(ATTRIB_UV0, 2, !d.uv0.empty(), uv0);
    Attribute(ATTRIB_UV1, 2, !d.uv1.empty(), uv1);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix attribute takes four locations, one per column. Column 2 starts at byte 32 of each
    // 64-byte matrix, and the divisor of 1 moves on once per instance, not per vertex.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(ATTRIB_MODEL + i);
        glVertexAttribPointer(ATTRIB_MODEL + i, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 16,
                              reinterpret_cast<const void*>(sizeof(float) * 4 * i));
        glVertexAttribDivisor(ATTRIB_MODEL + i, 1);
    }

    glGenBuffers(1, &ebo);
    // The vertex array remembers this binding, so it must be made while vao is bound; the draw
    // call then needs no index buffer of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint32_t)),
                 d.indices.data(), GL_STATIC_DRAW);
    indexCount = static_cast<GLsizei>(d.indices.size());
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    if (!ContextAlive()) return;
    glDeleteBuffers(1, &ebo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

namespace {
// Works on the texture bound now. Only level 0 is ever uploaded, so the minifying filter must be
// one without mipmaps, or the texture would be incomplete.
void SetSampling(bool linear, bool repeat) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

GlTexture::GlTexture(std::weak_ptr<const void> context, const Texture2D& t) : GlResource(std::move(context)) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetSampling(t.filterMode == FilterMode::Bilinear, t.wrapMode == TextureWrapMode::Repeat);
    // Image rows are packed without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Image& img = t.image();
    // An image without pixels becomes a single white one, so the texture can still be sampled.
    if (img.Empty()) {
        const Color32 white{255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.pixels.data());
    }
}

GlTexture::~GlTexture() {
    if (ContextAlive()) glDeleteTextures(1, &texture);
}

GlRenderTarget::GlRenderTarget(std::weak_ptr<const void> context, int w, int h, bool linearFilter,
                               bool repeat)
    : GlResource(std::move(context)), width(w), height(h) {
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    SetSampling(linearFilter, repeat);
    // Reserves storage only; the pixels are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Must match the colour texture in size. As a renderbuffer it serves the depth test but cannot
    // be sampled.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // An incomplete target still owns its three names, which the destructor frees; callers must
    // check this flag before drawing.
    valid = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves framebuffer 0 bound, whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderTarget::~GlRenderTarget() {
    if (!ContextAlive()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &color);
}

}  // namespace engine::gl
