/*
 * Keeps named shader values in a flat list, where Set holds each name to one entry and the typed
 * getters read through Find. A getter gives its fallback, or a null texture, when the name is
 * missing or the stored kind does not fit.
 */
#include "engine/render/assets/material_properties.h"

#include <algorithm>

namespace engine {

// Overwriting keeps the entry's place in the list but may change its kind: a float set over a
// colour makes GetColor return its fallback from then on.
void MaterialProperties::Set(std::string_view name, MaterialValue value) {
    for (Entry& e : entries_) {
        if (e.name == name) {
            e.value = std::move(value);
            return;
        }
    }
    entries_.push_back(Entry{std::string(name), std::move(value)});
}

// The pointer aims into the vector, so use it before the next Set, Remove or Clear, which may move
// or destroy the entry.
const MaterialValue* MaterialProperties::Find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e.value;
    }
    return nullptr;
}

bool MaterialProperties::Remove(std::string_view name) {
    return std::erase_if(entries_, [name](const Entry& e) { return e.name == name; }) > 0;
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const MaterialValue* v = Find(name);
    if (v) {
        if (const float* f = std::get_if<float>(v)) return *f;
    }
    return fallback;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const MaterialValue* v = Find(name);
    if (!v) return fallback;
    if (const Color* c = std::get_if<Color>(v)) return *c;
    if (const Vector4* q = std::get_if<Vector4>(v)) return Color(q->x, q->y, q->z, q->w);
    return fallback;
}

Vector4 MaterialProperties::GetVector(std::string_view name, Vector4 fallback) const {
    const MaterialValue* v = Find(name);
    if (!v) return fallback;
    if (const Vector4* q = std::get_if<Vector4>(v)) return *q;
    if (const Color* c = std::get_if<Color>(v)) return c->ToVector();
    return fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const MaterialValue* v = Find(name);
    if (v) {
        if (const auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    }
    return nullptr;
}

}  // namespace engine
