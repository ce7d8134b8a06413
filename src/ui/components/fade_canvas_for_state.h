#pragma once
// FadeCanvasForState: a canvas group that takes the alpha and input of each round state.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "round/states/game_state_manager.h"

namespace engine::ui {
class CanvasGroup;
}

namespace sy {

class FadeCanvasForState : public engine::Behaviour {
  public:
    struct CanvasState {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycast = true;
    };
    std::vector<CanvasState> alphaForState;  // indexed by the round state's value
    engine::Ref<engine::ui::CanvasGroup> group;
    float delay = 0.0f;
    float duration = 0.3f;
    engine::EaseType ease = engine::EaseType::QuadOut;

    void GoTo(GameStateManager::GameState state);
    void KillActiveTween();
    bool hasActiveTween() const { return activeTween_.IsSet(); }

  protected:
    void Start() override;

  private:
    engine::Routine Tween(float to);
    engine::Subscription stateChanged_;
    engine::RoutineHandle activeTween_;
};

}  // namespace sy
