/*
 * Start records the menu's scale and the particle system's authored multipliers, and LateUpdate
 * rescales those recorded values by how far the menu's scale has moved since.
 */
#include "ui/components/scale_ui_particles_with_menu_state.h"

#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleUIParticlesWithMenuState);

engine::Event<bool>& ScaleUIParticlesWithMenuState::OnMapEditModeChanged() {
    // Created on first use and never deleted, so it outlives any subscriber, even at program exit.
    static auto* event = new engine::Event<bool>();
    return *event;
}

void ScaleUIParticlesWithMenuState::Start() {
    if (!particleSys.IsAlive()) particleSys = GetComponent<engine::ParticleSystem>();
    if (!parentScalarObject.IsAlive()) {
        engine::Transform* top = transform().parent();
        // Climbs to the topmost ancestor; an object without a parent measures against itself.
        while (top && top->parent())
            top = top->parent();
        parentScalarObject = top ? top : &transform();
    }
    if (engine::Transform* scalar = parentScalarObject.Get()) parentScalarDefault = scalar->localScale;
    if (engine::ParticleSystem* system = particleSys.Get()) {
        defaultParticleSize = system->startSizeMultiplier();
        defaultParticleSpeed = system->startSpeedMultiplier();
    }
    editMode_ = OnMapEditModeChanged().Subscribe([this](bool) { ClearParticles(); });
}

void ScaleUIParticlesWithMenuState::LateUpdate() {
    engine::Transform* scalar = parentScalarObject.Get();
    engine::ParticleSystem* system = particleSys.Get();
    if (!scalar || !system) return;
    // Lengths reduce the three axes to one number: from (1, 1, 1) to (0.5, 0.5, 0.5) the ratio is
    // 0.5.
    const float base = glm::length(parentScalarDefault);
    // A menu made at scale zero has nothing to measure against: keep the authored sizes.
    const float ratio = base > 0.0f ? glm::length(scalar->localScale) / base : 1.0f;
    // Multiplies the recorded default, not the current value, so the scaling does not build up
    // from frame to frame.
    system->SetStartSizeMultiplier(ratio * defaultParticleSize);
    system->SetStartSpeedMultiplier(ratio * defaultParticleSpeed);
}

void ScaleUIParticlesWithMenuState::ClearParticles() {
    if (engine::ParticleSystem* system = particleSys.Get()) system->Clear(true);
}

}  // namespace sy
