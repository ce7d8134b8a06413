#pragma once
// ParticleSystemExtension: operations on particle systems that effects share: emission on and off, one
// colour of the colour-over-lifetime gradient replaced, and a stop that removes the system's object once
// its last particle has died.
#include "engine/math/gradient.h"
#include "engine/math/types.h"

namespace engine {

class ParticleSystem;

class ParticleSystemExtension {
  public:
    static void SetEmission(ParticleSystem& system, bool enabled);
    /// `gradient` with the colour key at `index` given `colour` (its time kept); an index past the keys
    /// changes nothing. Alpha keys are kept.
    static Gradient ReplaceColorOverLifetime(const Gradient& gradient, const Color& colour, int index);
    /// The system's own colour over lifetime with one key's colour replaced.
    static void SetColorOverLifetime(ParticleSystem& system, const Color& colour, int index);
    /// `system`'s colour over lifetime becomes `copyFrom`'s with one key's colour replaced.
    static void SetColorOverLifetime(ParticleSystem& system, const ParticleSystem& copyFrom,
                                     const Color& colour, int index);
    /// Stops emitting and destroys the system's object once it has no live particle left (nothing more
    /// when the object goes first).
    static void StopAndDestroy(ParticleSystem& system);
};

}  // namespace engine
