/*
 * Holds the state shared by drawable UI elements and rebuilds their vertices on demand. Setters
 * either mark the vertices dirty or only report a changed draw; vertices() then checks
 * verticesStale() and, if needed, refills the list and runs the mesh effects over it. Update
 * advances a running tint fade.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/render/assets/material.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine::ui {

// Fade state, vertex list and cached RectTransform keep their defaults: the copy builds its own
// list, and the cached pointers refer to the other graphic's object.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      raycastTarget(other.raycastTarget),
      material_(other.material_),
      color_(other.color_),
      tint_(other.tint_) {}

void Graphic::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    // The colour is written into the vertices, so they must be refilled. Layout is not marked,
    // since a colour changes no size.
    verticesDirty_ = true;
    MarkDrawChanged();
}

// The tint is not part of the vertices, so a fade can change it every frame without a rebuild.
void Graphic::SetTint(const Color& c) {
    if (c == tint_) return;
    tint_ = c;
    MarkDrawChanged();
}

void Graphic::MarkDrawChanged() const {
    rectTransform().MarkDrawChanged();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>("UI/Default");
        mat->name = "UI-Default";
        return mat;
    }();
    return m;
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    MarkDrawChanged();
}

const Material& Graphic::materialForRendering() const {
    return material_ ? *material_ : *DefaultMaterial();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) to.a = tint_.a;
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        SetTint(to);
        fading_ = false;
        return;
    }
    // Starting from the current tint lets a new fade take over midway without a jump: one
    // interrupted at alpha 0.4 goes on from 0.4.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color to = tint_;
    to.a = alpha;
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = fadeDuration_ > 0.0f ? fadeElapsed_ / fadeDuration_ : 1.0f;
    if (t >= 1.0f) {
        // Sets the exact target, so a long last frame does not overshoot.
        SetTint(fadeTo_);
        fading_ = false;
    } else {
        SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    }
}

void Graphic::OnEnable() {
    RectTransform::Of(gameObject());
    verticesDirty_ = true;
}

RectTransform& Graphic::rectTransform() const {
    // The version check also protects the pointer: after a component change it is looked up again
    // before use.
    if (rect_ && rectStamp_ == gameObject().componentsVersion()) return *rect_;
    rect_ = &RectTransform::Of(gameObject());
    rectStamp_ = gameObject().componentsVersion();
    return *rect_;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsRaycastLocationValid(Vector2 local) const {
    const Rect r = rectTransform().rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    vh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, color_);
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    MarkDrawChanged();
}

bool Graphic::verticesStale() const {
    if (verticesDirty_) return true;
    const RectTransform& rt = rectTransform();
    // The stamps tell cheaply that the rectangle is unchanged; when one moved (the element changed, or
    // the hierarchy did: a new parent changes the rectangle without touching the element), compare it.
    if (&rt != builtRectOwner_ || rt.version() != builtRectVersion_ ||
        HierarchyStamp::Current() != builtHierarchyStamp_) {
        // Only a real difference forces a rebuild. If the rectangle is equal, the new stamps are
        // stored below, so the next call takes the cheap path again.
        if (rt.rect() != builtRect_) return true;
        builtRectOwner_ = &rt;
        builtRectVersion_ = rt.version();
        builtHierarchyStamp_ = HierarchyStamp::Current();
    }
    return false;
}

const VertexHelper& Graphic::vertices() {
    if (!verticesStale()) return vh_;
    const RectTransform& rt = rectTransform();
    builtRectOwner_ = &rt;
    builtRectVersion_ = rt.version();
    builtHierarchyStamp_ = HierarchyStamp::Current();
    builtRect_ = rt.rect();
    // Cleared before the mesh is filled, so a SetVerticesDirty() made during filling still causes
    // another rebuild later.
    verticesDirty_ = false;
    ++verticesVersion_;
    vh_.Clear();
    OnPopulateMesh(vh_);
    // Effects run in component order, each one changing the result of those before it.
    for (const auto& c : gameObject().components()) {
        auto* effect = dynamic_cast<BaseMeshEffect*>(c.get());
        if (effect && effect->enabled() && !c->IsMarkedForDestroy()) effect->ModifyMesh(vh_);
    }
    return vh_;
}

void BaseMeshEffect::MarkGraphicDirty() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    MarkGraphicDirty();
}

void BaseMeshEffect::OnDisable() {
    MarkGraphicDirty();
}

}  // namespace engine::ui
