#pragma once
// CityCargoBankBubble: the coin that floats over a location while it holds cargo worth banking. It grows
// with how full the fullest stack is (a small coin for a little cargo, the whole coin for a full stack)
// and wears a red rim once that stack is full, so a full factory can be seen from afar.
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace sy {

class CityCargoBankBubble : public engine::Behaviour {
  public:
    static constexpr float HEIGHT = 2.9f;
    /// The coin's scale for the smallest amount shown; a full stack shows it at 1.
    static constexpr float MIN_SCALE = 0.4f;

    CityCargoBankBubble() = default;
    CityCargoBankBubble(const CityCargoBankBubble& other)
        : Behaviour(other), minimumAmountToDisplay(other.minimumAmountToDisplay) {}

    /// The fewest units of waiting cargo worth showing the bubble for.
    int minimumAmountToDisplay = 1;

    /// Makes the bubble's object (inactive) with its coin and rim under `parent`.
    static CityCargoBankBubble& Create(engine::Transform& parent);

    /// Shows `units` out of a stack of `capacity`: the coin scales by the ratio, the rim shows when full.
    void SetFullness(int units, int capacity);
    float fullness() const { return fullness_; }
    bool isShowingFull() const { return full_; }

  private:
    engine::Ref<engine::GameObject> coin_;
    engine::Ref<engine::GameObject> rim_;
    float fullness_ = 0.0f;
    bool full_ = false;
};

}  // namespace sy
