/*
 * A material points at a shader entry, the default one when the name is unknown, and holds its own
 * copy of the property values.
 */
#include "engine/render/assets/material.h"

#include "engine/log/log.h"

namespace engine {

namespace {
const ShaderInfo& Resolve(std::string_view shaderName) {
    if (const ShaderInfo* s = FindShader(shaderName)) return *s;
    Log::Error("Shader '{0}' not found; using '{1}'", shaderName, DefaultShader().name);
    return DefaultShader();
}
}  // namespace

Material::Material(std::string_view shaderName) : shader_(&Resolve(shaderName)) {
    properties_ = shader_->defaults;
}

void Material::SetShader(std::string_view shaderName) {
    shader_ = &Resolve(shaderName);
    for (const auto& e : shader_->defaults.entries()) {
        // Values already held win, even those that came from the previous shader's defaults.
        if (!properties_.Has(e.name)) properties_.Set(e.name, e.value);
    }
}

}  // namespace engine
