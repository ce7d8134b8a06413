#pragma once
// TileDragHintStep: the part the map's two tile-drag hints share. While its step runs on the world map the
// hint hand, placed on the tutorial's interface, drags from a drawer stack to where the player should drop
// its tile, again and again: a tile picked up (or the map dragged) stops it, and letting go brings it back
// soon after. Derived steps say where the drag starts and ends: points the hand sees through the map's
// camera, as the drawer's stacks, the map's cells and the trader's slots are.
// Authored fields of both: firstDelay (3), delayAfterTapToRepeat (0.2), repeatDelay (2), handOffset
// ([x, y, z], moves both ends of the drag), playAgainImmediatelyOnHintFinish (false).
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/hints/hint_step_delay.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class HandyHint;
class TrackTileDrawer;

class TileDragHintStep : public TutorialStepComponent {
  public:
    float firstDelay = 3.0f;
    float delayAfterTapToRepeat = 0.2f;
    float repeatDelay = 2.0f;
    engine::Vector3 handOffset{0.0f};
    bool playAgainImmediatelyOnHintFinish = false;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;

    HandyHint* handyHint() const { return handyHint_.Get(); }
    /// The drawer the hint starts from while its step runs; null outside it.
    TrackTileDrawer* tileDrawer() const { return tileDrawer_.Get(); }

  protected:
    void ReadCommon(const engine::FieldReader& r);
    /// Where the drag starts and ends, in the world; false: no hint now.
    virtual bool DragPoints(TrackTileDrawer& drawer, engine::Vector3& from, engine::Vector3& to) = 0;
    /// The map camera's events matter to the hint (a tile dropped on the map, not in a window).
    virtual bool FollowsMapCamera() const { return false; }
    const TutorialStepContext& context() const { return context_; }

  private:
    void DoHint();
    void HintAfter(float seconds);
    void StopHint();
    void HandleHintFinished();

    TutorialStepContext context_;
    engine::Ref<HandyHint> handyHint_;
    engine::Ref<TrackTileDrawer> tileDrawer_;
    HintStepDelay hintCorountine_;
    engine::SubscriptionSet events_;
    engine::Subscription handFinished_;
};

}  // namespace sy
