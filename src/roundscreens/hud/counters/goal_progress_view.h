#pragma once
// GoalProgressView: a goal round's progress ("3 / 10"), shown only in rounds with a goal; it fires its
// animator's trigger each time progress is made. TimeOfDayView: the sun slider that crosses the HUD as the
// round's day goes by.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class GameGoal;

class GoalProgressView : public engine::Behaviour {
  public:
    /// A localisation key: {0} the progress made, {1} the progress needed.
    std::string goalString = "UI_Round_GoalProgress";
    engine::Ref<engine::ui::Text> valueLabel;
    engine::Ref<GameGoal> goal;
    int gotProgressTrigger = 0;
    engine::Ref<engine::Animator> progressAnimator;

    void TryAndSetGoal();
    void UpdateGoalProgress();
    /// How often progress was announced (the trigger fired, when there is an animator).
    int progressAnnounced() const { return triggers_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription progress_;
    engine::Subscription setup_;
    int triggers_ = 0;
};

class TimeOfDayView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Slider> sunSlider;
    float min = 0.13f;
    float max = 0.89f;
    float value = 0.0f;

    void OnGameUpdate();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnGameEnter() {}
};

}  // namespace sy
