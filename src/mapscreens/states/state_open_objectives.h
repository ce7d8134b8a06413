#pragma once
// State_OpenObjectives: opens the objectives whose opening was held back (while the location detail or the
// edit mode showed, or while a round started) once the map is back. It shows when the hold is on and none
// of its blocking states is active; on the state's first update the new objectives are opened (which lifts
// the hold) and the state is popped. Before answering it queues the map tutorial of an active objective
// that has one to play first. In the states of "alwaysOpenObjectivesInStates" it closes the objectives of
// disconnected locations every frame and opens new ones as soon as they are due.
//
// Fields (World scene): "statesToBlockOpening", "alwaysOpenObjectivesInStates" (state names).
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "mapscreens/states/i_state_runner.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapTutorialQueue;

class State_OpenObjectives : public IStateRunner {
  public:
    std::vector<SimpleStateRef> statesToBlockOpening;
    std::vector<SimpleStateRef> alwaysOpenObjectivesInStates;

    void Read(const engine::FieldReader& r);
    /// The tutorial queue it queues objective tutorials on (the map's assembly hands it over before the
    /// runner starts); none: it queues nothing.
    void SetTutorialQueue(MapTutorialQueue* queue) { tutorialQueue_ = queue; }
    MapTutorialQueue* tutorialQueue() const { return tutorialQueue_; }

    bool ShouldShow() override;
    void Init() override;
    void Show() override {}
    void Cleanup() override { subscriptions_.clear(); }

  private:
    void QueueObjectiveTutorials();
    void HandleOwnUpdate();
    static void HandleAlwaysOpenUpdate();

    std::vector<engine::Subscription> subscriptions_;
    MapTutorialQueue* tutorialQueue_ = nullptr;
};

}  // namespace sy
