#pragma once
// Material: a shader by name and the values of its named properties. Copying a material gives an
// independent material (a renderer's own copy); property blocks override values per draw without copying.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/assets/material_properties.h"
#include "engine/render/assets/shader_library.h"

namespace engine {

class Texture;

class Material {
  public:
    /// An unknown shader name is logged and falls back to DefaultShader().
    explicit Material(std::string_view shaderName = "Standard");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name = "Material";
    bool enableInstancing = true;

    const ShaderInfo& shader() const { return *shader_; }
    std::string_view shaderName() const { return shader_->name; }
    /// Switches shader, keeping the values set so far and adding the new shader's defaults.
    void SetShader(std::string_view shaderName);

    /// The explicit queue, or the shader's when none was set (-1 resets to the shader's).
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
    void SetRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }
    bool IsTransparent() const { return renderQueue() >= render_queue::TRANSPARENT_FROM; }

    /// True when the shader declares the property or a value was set for it.
    bool HasProperty(std::string_view property) const { return properties_.Has(property); }
    void SetFloat(std::string_view property, float v) { properties_.Set(property, v); }
    void SetColor(std::string_view property, const Color& c) { properties_.Set(property, c); }
    void SetVector(std::string_view property, const Vector4& v) { properties_.Set(property, v); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
        properties_.Set(property, std::move(t));
    }
    float GetFloat(std::string_view property) const { return properties_.GetFloat(property); }
    Color GetColor(std::string_view property) const { return properties_.GetColor(property); }
    Vector4 GetVector(std::string_view property) const { return properties_.GetVector(property); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const {
        return properties_.GetTexture(property);
    }

    /// "_Color" and "_MainTex", the properties most code touches.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    const MaterialProperties& properties() const { return properties_; }

  private:
    const ShaderInfo* shader_;
    int renderQueue_ = -1;
    MaterialProperties properties_;
};

/// Per-draw overrides of material properties ("_Color" for a highlight, "_MainTex" for a season), so that
/// many renderers share one material.
class MaterialPropertyBlock {
  public:
    void SetFloat(std::string_view property, float v) { properties_.Set(property, v); }
    void SetColor(std::string_view property, const Color& c) { properties_.Set(property, c); }
    void SetVector(std::string_view property, const Vector4& v) { properties_.Set(property, v); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
        properties_.Set(property, std::move(t));
    }
    float GetFloat(std::string_view property) const { return properties_.GetFloat(property); }
    Color GetColor(std::string_view property) const { return properties_.GetColor(property); }
    Vector4 GetVector(std::string_view property) const { return properties_.GetVector(property); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const {
        return properties_.GetTexture(property);
    }
    bool HasProperty(std::string_view property) const { return properties_.Has(property); }
    bool isEmpty() const { return properties_.Empty(); }
    void Clear() { properties_.Clear(); }

    const MaterialProperties& properties() const { return properties_; }

  private:
    MaterialProperties properties_;
};

}  // namespace engine
