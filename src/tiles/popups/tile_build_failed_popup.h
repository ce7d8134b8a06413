#pragma once
// TileBuildFailedPopup: the flashing marker on a cell that refused a tile: a red frame round the cell that
// flashes `flashesPerSecond` times a second and removes itself after `length` seconds. MakeMarker builds
// the map's marker (its frame drawn in the map's highlight material).
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
}

namespace sy {

class TileBuildFailedPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> popupAnimator;
    std::string startAnimation = "Flash";
    float length = 3.0f;

    float flashesPerSecond = 3.0f;

    void StartFlashing();
    bool flashing() const { return timeLeft_ >= 0.0f; }
    /// The frame's colour now (bright at the start of each flash).
    engine::Color flashColour() const;
    /// A new marker with its frame, one cell across, lying just above the ground at the object's place.
    static TileBuildFailedPopup& MakeMarker();

  protected:
    void Update() override;

  private:
    float timeLeft_ = -1.0f;
    void ApplyFlash();
};

}  // namespace sy
