#pragma once
// TutorialLevelChoicePointer: the pointing hand of the level-choice tutorial. Made by the tutorial's last
// step (it outlives the tutorial), it moves itself into the location detail window's level row, so it
// shows whenever that window does: while the city shown has its next level open but not chosen, the hand
// points up at that level, bobbing a little. Once the player has chosen a level it pointed at, its work is
// done and it goes.
//
// Template: tutorials/templates/LevelChoicePointer (no fields).
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace sy {

class LocationLevelChoicePanel;

class TutorialLevelChoicePointer : public engine::Behaviour {
  public:
    static constexpr float BOB_PIXELS = 10.0f;
    static constexpr float BOB_SPEED = 5.0f;

    /// The row pointed into (found once, at the start, in the location detail window).
    engine::Ref<LocationLevelChoicePanel> row;
    engine::Ref<engine::GameObject> hand;

    /// The level pointed at: the shown city's open level above its chosen one; -1 when there is none.
    int TargetLevel() const;
    /// Where the fingertip points now (screen pixels); false while hidden.
    bool Tip(engine::Vector2& out) const;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    float time_ = 0.0f;
    int pointedAt_ = -1;
};

}  // namespace sy
