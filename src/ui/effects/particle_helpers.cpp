/*
 * Controls particle emission from per-frame checks. The scroll check turns emission on and off as
 * its object moves, whereas DestroyParticleSystem only turns it off, then destroys its object once
 * the particles have died out.
 */
#include "ui/effects/particle_helpers.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system_extension.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

SY_REGISTER_COMPONENT(HideUIParticlesOutsideScrollRange);
SY_REGISTER_COMPONENT(DestroyParticleSystem);
SY_REGISTER_COMPONENT(FakeClickParticles);

void HideUIParticlesOutsideScrollRange::Update() {
    // The found scroll view is kept; while there is none, the search through the parents repeats
    // each frame.
    if (!scrollRect.IsAlive()) scrollRect = gameObject().GetComponentInParent<engine::ui::ScrollRect>();
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    engine::ui::RectTransform* view = scroll->viewport.IsAlive()
                                          ? scroll->viewport.Get()
                                          : &engine::ui::RectTransform::Of(scroll->gameObject());
    const engine::Vector3 p = view->transform().InverseTransformPoint(transform().position());
    const engine::Rect r = view->rect();
    // The tests take the viewport's local origin as its top-left corner, with y falling downwards:
    // at height 400 and zero margins, y from -400 to 0 counts as inside.
    const bool outsideV = clipVertical && (p.y < marginTopBottom.to - r.height || p.y > marginTopBottom.from);
    const bool outsideH =
        clipHorizontal && (p.x < marginLeftRight.from || p.x > r.width - marginLeftRight.to);
    if (auto* ps = particles.Get()) engine::ParticleSystemExtension::SetEmission(*ps, !outsideV && !outsideH);
}

// The list is taken once, so a system added later is neither stopped here nor able to delay the
// removal.
void DestroyParticleSystem::Awake() {
    for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems_.emplace_back(ps);
    timeRemaining_ = stopEmittingAfterTime;
}

void DestroyParticleSystem::Update() {
    timeRemaining_ -= engine::Time::deltaTime();
    if (timeRemaining_ > 0.0f) return;
    timeRemaining_ = 0.0f;
    bool alive = false;
    for (auto& ref : particleSystems_) {
        engine::ParticleSystem* ps = ref.Get();
        if (!ps) continue;
        engine::ParticleSystemExtension::SetEmission(*ps, false);
        if (ps->particleCount() > 0) alive = true;
    }
    // Particles already emitted live out their time first; an empty list, or one whose systems are
    // all gone, ends the object as soon as the time is up.
    if (!alive) engine::Destroy(&gameObject());
}

}  // namespace sy
