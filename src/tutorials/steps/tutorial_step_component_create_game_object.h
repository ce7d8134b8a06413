#pragma once
// TutorialStepComponentCreateGameObject: its step's start makes an object from a template on the tutorial's
// host window; it goes at the step's end (AFTER_STEP), as the tutorial ends (AFTER_TUTORIAL) or never
// (NEVER).
// Authored: "type": "TutorialStepComponentCreateGameObject", "prefabToCreate" (a template's resource path),
// "destroyGameObject" ("AFTER_STEP" | "AFTER_TUTORIAL" | "NEVER").
#include <string>

#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentCreateGameObject : public TutorialStepComponent {
  public:
    enum class DestroyReason { AFTER_STEP = 0, AFTER_TUTORIAL = 1, NEVER = 2 };

    std::string prefabToCreate;
    DestroyReason destroyGameObject = DestroyReason::AFTER_STEP;
    engine::Ref<engine::GameObject> created;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

  private:
    engine::Subscription tutorialFinished_;
};

}  // namespace sy
