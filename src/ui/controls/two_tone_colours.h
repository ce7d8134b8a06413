#pragma once
// Shared steps of the two-colour controls: cross-fading lists of graphics, the flash phase, and scaling a
// colour by a colour block's multiplier.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {
class Graphic;
}

namespace sy {

/// Interface of what can flash (alternate its two colours) to draw the player's attention.
class IFlashable {
  public:
    virtual ~IFlashable() = default;
    virtual void StartFlashing() = 0;
    virtual void StopFlashing() = 0;
};

namespace two_tone {

/// Each live graphic cross-fades to `colour` over `duration` (unscaled time, with alpha); 0 is at once.
void CrossFade(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics, const engine::Color& colour,
               float duration);
void CrossFade(engine::ui::Graphic* graphic, const engine::Color& colour, float duration);
/// 0 or 1, each lasting 1 / speed seconds of scaled game time; all controls of one speed flash in step.
int FlashPhase(float speed);
engine::Color Scaled(const engine::Color& c, float multiplier);
/// The colour of `state` in a block; Selected takes the highlighted colour.
engine::Color ColourOf(const engine::ui::ColorBlock& block, engine::ui::SelectionState state);

}  // namespace two_tone
}  // namespace sy
