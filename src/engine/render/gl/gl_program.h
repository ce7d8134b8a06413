#pragma once
// GlProgram: one linked GLSL program and the uniforms it declares, by name.
#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

class GlProgram {
  public:
    struct Uniform {
        GLint location = -1;
        GLenum type = 0;
    };

    /// Compiles and links; on failure logs the compiler's message and returns an invalid program.
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    /// The uniform of that name, or nullptr when the program does not use it.
    const Uniform* Find(std::string_view uniformName) const;
    GLint Location(std::string_view uniformName) const {
        const Uniform* u = Find(uniformName);
        return u ? u->location : -1;
    }

    /// Which camera's values the program holds now (so they are set once per camera).
    std::uint64_t cameraStamp = 0;

  private:
    // Looked up by string_view on every draw, so without building strings.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    GLuint program_ = 0;
    std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace engine::gl
