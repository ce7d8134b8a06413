#pragma once
// TrainColourTinting: tints the locomotive with the active tint of the highest priority, cycling through
// its gradient. Other components add and remove tints; the tints are cleared when the locomotive exits.
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "trains/component_base/train_component.h"
#include "trains/environment/game_effects.h"

namespace sy {

class ComponentTrainColourTintingData;

class TrainColourTinting : public TrainComponentUpdate {
  public:
    static constexpr GameEffects TINT_EFFECT = GameEffects::TrainTintingEffects;

    /// The active tints in the order added; duplicates allowed.
    std::vector<std::shared_ptr<const ComponentTrainColourTintingData>> tintDatas;
    /// Seconds into the current pass through the gradient.
    float tintTime = 0.0f;

    void AddTint(std::shared_ptr<const ComponentTrainColourTintingData> tint);
    /// Removes one occurrence when present. The colour last painted stays until the next paint.
    void RemoveTint(const ComponentTrainColourTintingData* tint);
    /// The first tint whose priority is above every earlier one's; the lowest int priority never wins.
    const ComponentTrainColourTintingData* GetHighestPriorityTint() const;
    /// Paints the locomotive: its default colour times `colour` (Multiplicative) or plus it (Additive).
    void SetLocomotiveTint(const engine::Color& colour);
    void ResetLocomotiveTint();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    void HandleLocomotiveExited();

    engine::Subscription postInitialiseSubscription_;
    engine::Subscription locomotiveExitedSubscription_;
};

}  // namespace sy
