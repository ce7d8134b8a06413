/*
 * Opens held-back objectives by way of a short-lived state and keeps objectives up to date while
 * certain other states run. ShouldShow answers from the objective manager and feeds the tutorial
 * queue on the way; Init ties the two update handlers to their states, and Cleanup unties them.
 */
#include "mapscreens/states/state_open_objectives.h"

#include "engine/assets/type_registry.h"
#include "mapscreens/states/map_tutorial_queue.h"
#include "objectives/objective_system_manager.h"
#include "ui/windows/simple_state.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(State_OpenObjectives);

using objectives::ObjectiveSystemManager;

namespace {

std::vector<SimpleStateRef> ReadStates(const engine::FieldReader& r, std::string_view key) {
    std::vector<SimpleStateRef> states;
    for (const std::string& name : r.Get<std::vector<std::string>>(key, {}))
        states.push_back(SimpleStateRef{name});
    return states;
}

}  // namespace

void State_OpenObjectives::Read(const engine::FieldReader& r) {
    statesToBlockOpening = ReadStates(r, "statesToBlockOpening");
    alwaysOpenObjectivesInStates = ReadStates(r, "alwaysOpenObjectivesInStates");
}

bool State_OpenObjectives::ShouldShow() {
    // Tested before anything else, so no tutorial is queued while a blocking state is active.
    for (const SimpleStateRef& ref : statesToBlockOpening)
        if (ref.IsActive()) return false;
    const ObjectiveSystemManager* manager = ObjectiveSystemManager::instance();
    if (!manager) return false;
    // Queued whether or not the hold is on, so asking this question has a side effect even when
    // the answer is false.
    QueueObjectiveTutorials();
    return manager->IsOpeningNewObjectivesBlocked();
}

void State_OpenObjectives::QueueObjectiveTutorials() {
    MapTutorialQueue* queue = tutorialQueue_;
    const ObjectiveSystemManager* manager = ObjectiveSystemManager::instance();
    if (!queue || !manager) return;
    for (const objectives::CityObjective* objective : manager->ActiveObjectives()) {
        if (!objective) continue;
        const objectives::CityObjectiveData& data = objective->data();
        if (!data.HasTutorial() || data.tutorial.order != objectives::TutorialOrder::MAP_PRE_OBJECTIVE)
            continue;
        // The queue is asked afresh for each objective: while one tutorial waits, the others are
        // passed over and get their turn at a later ShouldShow.
        if (queue->IsCompleted(data.tutorial.data) || queue->HasTutorialQueued() ||
            !WorldMapLocations::IsInitialised())
            continue;
        queue->QueueTutorial(data.tutorial.data);
    }
}

void State_OpenObjectives::Init() {
    if (SimpleState* own = state())
        subscriptions_.push_back(own->OnUpdate.Subscribe([this](SimpleState&) { HandleOwnUpdate(); }));
    for (const SimpleStateRef& ref : alwaysOpenObjectivesInStates)
        if (SimpleState* s = ref.state())
            subscriptions_.push_back(s->OnUpdate.Subscribe([](SimpleState&) { HandleAlwaysOpenUpdate(); }));
}

void State_OpenObjectives::HandleOwnUpdate() {
    if (ObjectiveSystemManager* manager = ObjectiveSystemManager::instance())
        manager->CheckForNewObjectives();
    // Popped even without a manager, or the state would stay up. The objectives open first, while
    // this state is still showing.
    if (StateManager* states = StateManager::instance()) states->PopState();
}

void State_OpenObjectives::HandleAlwaysOpenUpdate() {
    ObjectiveSystemManager* manager = ObjectiveSystemManager::instance();
    if (!manager) return;
    // Disconnected objectives are dealt with before new ones are looked for, in the same update.
    manager->CheckForDisconnections();
    if (manager->AreNewObjectivesReady()) manager->CheckForNewObjectives();
}

}  // namespace sy
