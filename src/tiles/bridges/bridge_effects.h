#pragma once
// BridgeEffects: the particles and sounds of bridges, told as events. The tiles sit below the
// presentation that plays them: it listens here and plays each particle at the world position given and
// each sound (at that position when it is spatial). A built bridge's pieces burst when it is built and
// when it falls; the commit window's build plays the commit sound, then the created sound once and the
// single-tile sound once per tile the bridge took; a fall plays a tile-destroyed sound per piece, then
// the bridge-destroyed sound once.
#include "engine/event/event.h"
#include "engine/math/types.h"

namespace sy {

struct BridgeEffects {
    enum class Particles { Creation, Destruction };
    enum class Sound {
        CommitBridge,
        BridgeCreated,
        SingleTileInBridge,
        SingleTileInBridgeDestroyed,
        BridgeDestroyed
    };

    static inline engine::Event<Particles, engine::Vector3> OnParticles;
    static inline engine::Event<Sound, engine::Vector3> OnSound;

    static void Play(Particles p, engine::Vector3 at) {
        if (OnParticles.HasSubscribers()) OnParticles.Invoke(p, at);
    }
    static void Play(Sound s, engine::Vector3 at) {
        if (OnSound.HasSubscribers()) OnSound.Invoke(s, at);
    }
};

}  // namespace sy
