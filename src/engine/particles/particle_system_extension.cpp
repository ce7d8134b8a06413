/*
 * Edits a system's settings in place and lets finished effects remove themselves. The colour calls
 * build a changed copy of a gradient and assign it back, so a source system keeps its own.
 * StopAndDestroy turns emission off, then leaves a small watcher component on the object that
 * polls the live particle count every Update.
 */
#include "engine/particles/particle_system_extension.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

/// Waits, frame by frame, for its object's particle system to run out of particles, then removes the
/// object.
class DestroyWhenParticlesDie final : public Behaviour {
  public:
    Ref<ParticleSystem> system;
    void Update() override {
        const ParticleSystem* s = system.Get();
        // A null Get falls through as well, so the object is also destroyed when the system no
        // longer resolves.
        if (s && s->particleCount() > 0) return;
        Destroy(&gameObject());
    }
};

}  // namespace

void ParticleSystemExtension::SetEmission(ParticleSystem& system, bool enabled) {
    system.SetEmissionEnabled(enabled);
}

Gradient ParticleSystemExtension::ReplaceColorOverLifetime(const Gradient& gradient, const Color& colour,
                                                           int index) {
    Gradient out = gradient;
    // With two keys, index 2 or -1 returns the copy unchanged.
    if (index >= 0 && index < static_cast<int>(out.colorKeys.size()))
        out.colorKeys[static_cast<std::size_t>(index)].color = colour;
    return out;
}

void ParticleSystemExtension::SetColorOverLifetime(ParticleSystem& system, const Color& colour, int index) {
    system.settings.colorOverLifetime =
        ReplaceColorOverLifetime(system.settings.colorOverLifetime, colour, index);
}

void ParticleSystemExtension::SetColorOverLifetime(ParticleSystem& system, const ParticleSystem& copyFrom,
                                                   const Color& colour, int index) {
    system.settings.colorOverLifetime =
        ReplaceColorOverLifetime(copyFrom.settings.colorOverLifetime, colour, index);
}

void ParticleSystemExtension::StopAndDestroy(ParticleSystem& system) {
    // Emission goes off first: a looping system would otherwise keep refilling, and the count
    // might not reach zero.
    SetEmission(system, false);
    GameObject& go = system.gameObject();
    // A repeated call finds the watcher and adds no second one.
    if (go.GetComponent<DestroyWhenParticlesDie>()) return;
    go.AddComponent<DestroyWhenParticlesDie>().system = Ref<ParticleSystem>(system);
}

}  // namespace engine
