#pragma once
// ShowTutorialOnStateView: queues a tutorial when one of the world map's UI states gains the focus (by the
// rules of ShowTutorialOnCondition). The world map's first-steps tutorial is queued this way as the player
// comes back to the map.
//
// Fields (World scene): those of ShowTutorialOnCondition and "showOnStates" (state names).
#include <vector>

#include "engine/event/event.h"
#include "tutorials/conditions/show_tutorial_on_condition.h"
#include "ui/windows/state_manager.h"

namespace sy {

class ShowTutorialOnStateView : public ShowTutorialOnCondition {
  public:
    std::vector<SimpleStateRef> showOnStates;

    ShowTutorialOnStateView() = default;
    ShowTutorialOnStateView(const ShowTutorialOnStateView& other)
        : ShowTutorialOnCondition(other), showOnStates(other.showOnStates) {}

    void Read(const engine::FieldReader& r);

  protected:
    void Init() override;
    void CleanUp() override;

  private:
    engine::SubscriptionSet stateEvents_;
};

}  // namespace sy
