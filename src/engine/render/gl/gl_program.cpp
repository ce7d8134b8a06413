/*
 * Builds a linked program from two GLSL sources and fills the uniform table once, so later lookups
 * never ask the driver. A failure at any stage is logged and leaves program_ at 0, which valid()
 * reports. The GL context must be current while a program is made and destroyed.
 */
#include "engine/render/gl/gl_program.h"

#include <vector>

#include "engine/log/log.h"

namespace engine::gl {

namespace {
// Returns 0 after a failed compile, with the shader already deleted, so the caller owns only
// non-zero names.
GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    const GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the closing null and may be 0; one character is then kept
        // so the string is still printable.
        std::string log(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error("Shader '{0}' ({1}) does not compile: {2}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    // Both stages compile before either is checked, so one run logs the errors of both.
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader lives on until its program is deleted, so this only gives up our own hold
    // on it, whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::string log(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(p, len, nullptr, log.data());
        Log::Error("Shader '{0}' does not link: {1}", name, log.c_str());
        glDeleteProgram(p);
        return;
    }
    program_ = p;

    GLint count = 0, maxLen = 0;
    glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(p, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLen);
    std::vector<char> buf(static_cast<std::size_t>(maxLen > 0 ? maxLen : 1));
    for (GLint i = 0; i < count; ++i) {
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p, static_cast<GLuint>(i), maxLen, &len, &size, &type, buf.data());
        // GL reports an array uniform as "name[0]", so that is the key it is found under.
        std::string uniformName(buf.data(), static_cast<std::size_t>(len));
        uniforms_[uniformName] = Uniform{glGetUniformLocation(p, uniformName.c_str()), type};
    }
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

const GlProgram::Uniform* GlProgram::Find(std::string_view uniformName) const {
    const auto it = uniforms_.find(uniformName);
    return it == uniforms_.end() ? nullptr : &it->second;
}

}  // namespace engine::gl
