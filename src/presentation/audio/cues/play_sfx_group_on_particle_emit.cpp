/*
 * Finds particle bursts by comparing the count with the one kept from the last update, and plays
 * the group at the particle system's transform when it has grown.
 */
#include "presentation/audio/cues/play_sfx_group_on_particle_emit.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnParticleEmit);

void PlaySFXGroupOnParticleEmit::Read(const engine::FieldReader& r) {
    r.Read("sfx_OnEmit", sfx_OnEmit);
}

void PlaySFXGroupOnParticleEmit::Awake() {
    if (!particleSystem) particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    // Starting from the present count keeps particles already alive from passing for a burst on
    // the first update.
    if (const engine::ParticleSystem* p = particleSystem.Get()) particleCountLastUpdate = p->particleCount();
}

void PlaySFXGroupOnParticleEmit::Update() {
    engine::ParticleSystem* p = particleSystem.Get();
    if (!p || !SFXVolumeControl::SFXActive) return;
    const int count = p->particleCount();
    // Only net growth counts: 10 then 14 plays once, while 10 then 10 is silent even if five died
    // and five were born.
    if (count > particleCountLastUpdate && !sfx_OnEmit.empty()) {
        if (engine::AudioManager* m = engine::AudioManager::Instance())
            m->PlaySound3DAtTransform(sfx_OnEmit, p->transform());
    }
    particleCountLastUpdate = count;
}

}  // namespace sy
