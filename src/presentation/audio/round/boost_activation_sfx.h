#pragma once
// BoostActivationSFX: while a boost runs in a round, the melody pauses for the boost track and loops, the
// gameplay sounds glide up one pitch step (only once, however many boosts start) and the music buses play
// faster; when the boosted trains have all left, everything goes back.
#include "engine/object/component.h"

namespace sy {

class BoostActivationSFX : public engine::Behaviour {
  public:
    static constexpr float MUSIC_BOOST_PITCH = 1.3f;

    bool isBoosting = false;
    /// The one pitch step on "GameplaySFX" is in place.
    static inline bool hasAddedPitchOnGameplayBUS = false;

    void OnDisable() override;

    void HandleBoostActivated();
    void HandleAllBoostedTrainsExited();

  private:
    void RestorePitches();
};

}  // namespace sy
