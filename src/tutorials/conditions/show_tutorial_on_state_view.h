#pragma once
// ShowTutorialOnStateView: queues a tutorial when one of the world map's UI states gains the focus, once it
// has not been completed, nothing else waits in the queue and (when asked) its flag condition holds. The
// world map's first-steps tutorial is queued this way as the player comes back to the map.
//
// Fields (World scene): "tutorialToPlay" (a tutorial's resource path), "showOnStates" (state names),
// "useTutorialFlagsToDelayTutorial" (false), "runTutorialFlags" (a tutorial flag condition).
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "tutorials/conditions/tutorial_flag_condition.h"
#include "tutorials/data/tutorial_data.h"
#include "ui/windows/state_manager.h"

namespace sy {

class ShowTutorialOnStateView : public engine::Behaviour {
  public:
    std::string tutorialToPlay;
    bool useTutorialFlagsToDelayTutorial = false;
    TutorialFlagCondition runTutorialFlags;
    std::vector<SimpleStateRef> showOnStates;

    ShowTutorialOnStateView() = default;
    ShowTutorialOnStateView(const ShowTutorialOnStateView& other);

    void Read(const engine::FieldReader& r);
    /// Queues the tutorial when it may be shown now; true when it was queued.
    bool AttemptShowTutorial();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet stateEvents_;
};

}  // namespace sy
