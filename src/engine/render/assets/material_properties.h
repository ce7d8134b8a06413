#pragma once
// Named shader properties (colours, floats, vectors, textures): what materials and property blocks hold.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Texture;

using MaterialValue = std::variant<float, Color, Vector4, std::shared_ptr<Texture>>;

class MaterialProperties {
  public:
    struct Entry {
        std::string name;
        MaterialValue value;
    };

    void Set(std::string_view name, MaterialValue value);
    const MaterialValue* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Remove(std::string_view name);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // Reads with conversion between colours and vectors; `fallback` when missing or of another kind.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Color GetColor(std::string_view name, Color fallback = Color::Black()) const;
    Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0.0f)) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

  private:
    std::vector<Entry> entries_;  // few per material: a flat list beats a map
};

}  // namespace engine
