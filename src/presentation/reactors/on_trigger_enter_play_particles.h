#pragma once
// OnTriggerEnterPlayParticles: plays a particle system when something enters its object's trigger (a splash
// where a carriage meets water, dust where it meets sand).
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"

namespace sy {

class OnTriggerEnterPlayParticles : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particles;

    void OnTriggerEnter(engine::Collider&) override {
        if (engine::ParticleSystem* p = particles.Get()) p->Play();
    }
};

}  // namespace sy
