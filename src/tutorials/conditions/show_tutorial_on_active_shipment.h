#pragma once
// ShowTutorialOnActiveShipment: queues a tutorial (by the rules of ShowTutorialOnCondition) when the world
// map's main state gains the focus while at least one shipment is on its way. The guide explains the first
// delivery train this way.
//
// Fields (World scene): those of ShowTutorialOnCondition.
#include "engine/event/event.h"
#include "tutorials/conditions/show_tutorial_on_condition.h"

namespace sy {

class ShowTutorialOnActiveShipment : public ShowTutorialOnCondition {
  public:
    ShowTutorialOnActiveShipment() = default;
    ShowTutorialOnActiveShipment(const ShowTutorialOnActiveShipment& other)
        : ShowTutorialOnCondition(other) {}

    using ShowTutorialOnCondition::Read;
    /// The map's main state has the focus: queue when a shipment is in transit.
    void HandleMapStateGainedFocus();

  protected:
    void Awake() override;
    void Init() override {}
    void CleanUp() override { focus_ = {}; }

  private:
    engine::Subscription focus_;
};

}  // namespace sy
