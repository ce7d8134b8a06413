#pragma once
// GLSL 330 sources of the engine's own shaders (see shader_library.h for what each one does).
#include "engine/render/assets/shader_library.h"

namespace engine::gl {

struct GlslSource {
    const char* vertex;
    const char* fragment;
};

GlslSource SourceFor(ShaderKind kind);

// Vertex attribute locations shared by every mesh and program.
inline constexpr unsigned ATTRIB_POSITION = 0;
inline constexpr unsigned ATTRIB_NORMAL = 1;
inline constexpr unsigned ATTRIB_COLOR = 2;
inline constexpr unsigned ATTRIB_UV0 = 3;
inline constexpr unsigned ATTRIB_UV1 = 4;
inline constexpr unsigned ATTRIB_MODEL = 6;  // a mat4: four locations, one per column, per instance

}  // namespace engine::gl
