#pragma once
// TileDragHintStep: the part the map's two tile-drag hints share. While its step runs on the world map the
// hint hand, placed on the tutorial's interface, drags from a drawer stack to where the player should drop
// its tile, again and again: a tile picked up (or the map dragged) stops it, and letting go brings it back
// soon after. Derived steps say where the drag starts and ends, as screen points; the hand moves over the
// interface between them.
// Authored fields of both: firstDelay (3), delayAfterTapToRepeat (0.2), repeatDelay (2), handOffset
// ([x, y, z], interface units: moves both ends of the drag), playAgainImmediatelyOnHintFinish (false).
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/hints/hint_step_delay.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace engine {
class Transform;
}

namespace sy {

class HandyHint;
class TrackTileDrawer;
class TrackTileDrawerSlot;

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
    /// Where an object shows on the screen: through its canvas (as drawn) or, outside any, the map camera.
    static engine::Vector2 ScreenPointOf(const engine::Transform& t);
    /// Where a drawer stack's tile shows (its attach point while it shows none); null without a stack.
    static const engine::Transform* StackPoint(const TrackTileDrawerSlot* slot);
    /// The drawer the hint starts from while its step runs; null outside it.
    TrackTileDrawer* tileDrawer() const { return tileDrawer_.Get(); }

  protected:
    void ReadCommon(const engine::FieldReader& r);
    /// Where the drag starts and ends, as screen points; false: no hint now.
    virtual bool DragPoints(TrackTileDrawer& drawer, engine::Vector2& from, engine::Vector2& to) = 0;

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
