#pragma once
// AutoPlayerDecisionMaker: the base of the automated player's decision makers, one per scene. The
// controller calls PerformDecision when a decision is due, and tells the maker when its scene is left and
// when the player stops.
//
// Fields: "decisionMakingDelay" ({"from", "to"} seconds between decisions).
#include "core/containers/ranges.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class AutoPlayController;

class AutoPlayerDecisionMaker : public engine::Behaviour {
  public:
    AutoPlayerDecisionMaker() = default;
    AutoPlayerDecisionMaker(const AutoPlayerDecisionMaker& other)
        : Behaviour(other), decisionMakingDelay(other.decisionMakingDelay) {}
    AutoPlayerDecisionMaker& operator=(const AutoPlayerDecisionMaker&) = delete;

    FloatRange decisionMakingDelay{0.1f, 0.5f};

    void Init(AutoPlayController& controller);
    float GetDelayTilNextDecision() const { return decisionMakingDelay.RandomValue(); }
    AutoPlayController* controller() const;

    virtual void OnInit() = 0;
    virtual void OnChangeScene() = 0;
    virtual void PerformDecision() = 0;
    virtual void OnControllerStopped() = 0;

  protected:
    void ReadDelay(const engine::FieldReader& r);

  private:
    engine::Ref<AutoPlayController> controller_;
};

}  // namespace sy
