#pragma once
// TutorialFlaggedAnimation: plays an object's animation when the player's flags come to satisfy its
// condition (on the change only, not again while it keeps holding), and, with `checkOnStartUp`, once as
// it starts when the condition already holds.
//
// Fields: "flagCondition" (a tutorial flag condition), "checkOnStartUp" (true); the animation is the
// object's own Animation component.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_flag_condition.h"

namespace engine {
class Animation;
class FieldReader;
}  // namespace engine

namespace sy {

class TutorialFlaggedAnimation : public engine::Behaviour {
  public:
    TutorialFlagCondition flagCondition;
    engine::Ref<engine::Animation> animation;
    bool checkOnStartUp = true;

    TutorialFlaggedAnimation() = default;
    TutorialFlaggedAnimation(const TutorialFlaggedAnimation& other)
        : engine::Behaviour(other),
          flagCondition(other.flagCondition),
          checkOnStartUp(other.checkOnStartUp) {}

    void Read(const engine::FieldReader& r);
    void PlayAnimation();

  protected:
    void Start() override;
    void OnDestroy() override { changed_.Reset(); }

  private:
    engine::Subscription changed_;
};

}  // namespace sy
