#pragma once
// Plays what a bridge's building and falling ask for: each particle request is a short burst of dust at
// its position (warm sand for a bridge going up, grey rubble for one coming down) that clears itself, and
// each sound is the bridge's cue of the sound library (the bridge's own created chime is the track-laid
// chime). The cues are not placed in space. The map's assembly joins it to the World scene's map: the
// bridges are heard while that map's context lives.
#include "engine/math/types.h"
#include "tiles/bridges/bridge_effects.h"

namespace engine {
class GameObject;
}

namespace sy {

class MapContext;

struct BridgeEffectsLink {
    static constexpr float DUST_SECONDS = 1.2f;

    /// Hears the bridges as long as `map`'s context lives.
    static void JoinMap(MapContext& map);
    /// The sound group a bridge sound plays.
    static const char* SoundGroupOf(BridgeEffects::Sound sound);
    /// Starts a burst of dust at `at`; the object goes once the dust has settled.
    static engine::GameObject& Dust(BridgeEffects::Particles kind, engine::Vector3 at);
};

}  // namespace sy
