/*
 * Animates a material colour by reading it once when the tween begins and writing start plus eased
 * change on each tick. The renderer and material are looked up anew each time, so a tick without
 * them does nothing.
 */
#include "engine/tween/material_color_tween_property.h"

#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"

namespace engine {
namespace {

Renderer* RendererOf(const Object* target) {
    // The tween has to change an object it was handed as const, hence the const_cast.
    if (auto* r = dynamic_cast<const Renderer*>(target)) return const_cast<Renderer*>(r);
    if (auto* t = dynamic_cast<const Transform*>(target)) return t->gameObject().GetComponent<Renderer>();
    return nullptr;
}

}  // namespace

MaterialColorTweenProperty::MaterialColorTweenProperty(const Color& to, std::string property, bool relative)
    : TweenProperty(relative), to_(to.ToVector()), property_(std::move(property)) {}

bool MaterialColorTweenProperty::ValidateTarget(const Object* target) const {
    return RendererOf(target) != nullptr;
}

Renderer* MaterialColorTweenProperty::FindRenderer() const {
    return RendererOf(target());
}

void MaterialColorTweenProperty::PrepareForUse() {
    Renderer* r = FindRenderer();
    Material* m = r ? r->material() : nullptr;
    start_ = m ? m->GetColor(property_).ToVector() : Vector4(1.0f);
    // From alpha 1, an absolute target alpha of 0 gives a change of -1; a relative -1 gives the
    // same.
    change_ = isRelative() ? to_ : to_ - start_;
}

void MaterialColorTweenProperty::Tick(float elapsed) {
    Renderer* r = FindRenderer();
    Material* m = r ? r->material() : nullptr;
    if (!m) return;
    const Vector4 v = start_ + change_ * EasedShare(elapsed);
    m->SetColor(property_, Color(v.x, v.y, v.z, v.w));
}

}  // namespace engine
