/*
 * Runs the map events as a queue with a single slot. Most requests only set processQueue_;
 * LateUpdate turns the flag into one ProcessQueue run, which makes the first willing runner active
 * and shows it. While a runner is active a run does nothing. Its OnFinished frees the slot through
 * HandleOnFinished, which starts a routine that asks the queue again a frame later.
 */
#include "mapscreens/states/map_state_event_controller.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "ui/windows/simple_state.h"

namespace sy {

SY_REGISTER_COMPONENT(MapStateEventController);

void MapStateEventController::Read(const engine::FieldReader& r) {
    r.Read("stateOrdering", stateOrderingNames);
}

namespace {

IStateRunner* RunnerOnObjectNamed(const std::string& name) {
    for (IStateRunner* runner : engine::FindObjectsOfType<IStateRunner>(true))
        if (runner->gameObject().name == name) return runner;
    return nullptr;
}

engine::Routine AfterOneFrame(MapStateEventController& controller) {
    co_await engine::NextFrame{};
    controller.ProcessQueue();
}

}  // namespace

void MapStateEventController::Awake() {
    // The first controller to wake takes the static instance and a later one does not replace it;
    // OnDestroy clears the slot only for its holder.
    if (!instance_) instance_ = this;
    myState_ = GetComponent<SimpleState>();
    if (SimpleState* s = myState_.Get())
        gainedFocus_ = s->OnGainedFocus.Subscribe([this](SimpleState&) { processQueue_ = true; });
}

void MapStateEventController::Start() {
    // The runners are looked up once the whole scene is built (their objects may follow this one).
    for (const std::string& name : stateOrderingNames) {
        if (IStateRunner* runner = RunnerOnObjectNamed(name)) {
            stateOrdering.emplace_back(runner);
        } else {
            engine::Log::Error(
                "MapStateEventController: field 'stateOrdering' names '{0}', which has no runner", name);
        }
    }
    for (const engine::Ref<IStateRunner>& ref : stateOrdering) {
        IStateRunner* runner = ref.Get();
        if (!runner) continue;
        // Subscribed before Initialise, so that a runner signalling from its own Init already
        // finds a listener: SignalReadiness raises nothing without one.
        readiness_.push_back(
            runner->DidBecomeReady.Subscribe([this](IStateRunner&) { processQueue_ = true; }));
        runner->Initialise();
    }
    processQueue_ = true;
    OnQueueStarted.Invoke();
}

void MapStateEventController::LateUpdate() {
    if (!processQueue_) return;
    // Cleared first: a runner that becomes ready during this run is asked again in the next frame's run.
    processQueue_ = false;
    ProcessQueue();
}

void MapStateEventController::OnDestroy() {
    readiness_.clear();
    activeFinished_ = {};
    for (const engine::Ref<IStateRunner>& ref : stateOrdering)
        if (IStateRunner* runner = ref.Get()) runner->Cleanup();
    if (instance_ == this) instance_.Reset();
}

void MapStateEventController::ProcessQueue() {
    if (activeState_.IsAlive()) return;
    for (const engine::Ref<IStateRunner>& ref : stateOrdering) {
        IStateRunner* runner = ref.Get();
        if (!runner || !runner->ShouldShow()) continue;
        // Made active before it is shown: a state that ends during its own showing then still
        // reaches HandleOnFinished and frees the slot.
        MakeActive(*runner);
        runner->ShowState();
        return;
    }
}

void MapStateEventController::MakeActive(IStateRunner& runner) {
    activeState_ = &runner;
    activeFinished_ = runner.OnFinished.Subscribe([this](IStateRunner& r) { HandleOnFinished(r); });
}

void MapStateEventController::HandleOnFinished(IStateRunner&) {
    activeFinished_ = {};
    activeState_.Reset();
    // The routine calls ProcessQueue directly and leaves processQueue_ alone, so this wait by
    // itself does not make IsFocusedAndWaiting false.
    if (gameObject().activeInHierarchy()) engine::StartRoutine(*this, AfterOneFrame(*this));
}

// The old runner only loses its slot: its OnFinished is not raised and its state is not closed
// here. The new one is marked active but not shown, which is left to the caller. The routine
// started by HandleOnFinished does nothing a frame later if the new runner is still active.
void MapStateEventController::ChangeState(IStateRunner& runner) {
    if (IStateRunner* active = activeState_.Get()) HandleOnFinished(*active);
    MakeActive(runner);
}

bool MapStateEventController::IsFocusedAndWaiting() const {
    const SimpleState* s = myState_.Get();
    return s && s->focused() && !processQueue_;
}

}  // namespace sy
