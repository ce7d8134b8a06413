#pragma once
// TutorialStepComponentTakePolaroid: its step shows a picture of the player's railway (the template's
// screen, on the tutorial window) with the map dressed for it: the location labels and the factories' cargo
// stacks go, the connected factories' routes are drawn thick in `trackHighlightColor`, and the map stands
// at `worldScale`. Close takes it away at once, Share a second later, the
// step's end in any case; then the map is as it was. Finished once the picture has gone. Authored: "type":
// "TutorialStepComponentTakePolaroid", "polaroidPrefabToCreate" (a template's resource path), "worldScale"
// ({"x", "y", "z"}, 1, 1, 1), "trackHighlightColor" ([r, g, b, a], white).
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class MapContext;
class MapLocationBase;
class MapLocationFactory;
class WaitingCargoStacks;

class TutorialStepComponentTakePolaroid : public TutorialStepComponent {
  public:
    std::string polaroidPrefabToCreate;
    engine::Vector3 worldScale{1.0f};
    /// The colour of the connected factories' route lines in the picture, drawn thick.
    engine::Color trackHighlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> createdPolaroid;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    bool IsFinished() const override { return !createdPolaroid.IsAlive(); }
    void Read(const engine::FieldReader& r) override;

    /// Takes the picture away and puts the map back; nothing when no picture is shown.
    void CleanUp();

  private:
    void PrepareMap();
    engine::Ref<MapContext> map_;
    std::vector<engine::Ref<MapLocationBase>> labelsModifiedDuringSnapshot_;
    std::vector<engine::Ref<WaitingCargoStacks>> factoriesModifiedDuringSnapshot_;
    std::vector<engine::Ref<MapLocationFactory>> fatHighlights_;
    engine::SubscriptionSet pressed_;
};

}  // namespace sy
