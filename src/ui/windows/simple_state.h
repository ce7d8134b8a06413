#pragma once
// SimpleState: one UI state of the world map's state stack, a scene object in a tree of states under the
// state manager's root (a state's parent is the state on its object's direct parent). Entering the stack
// switches its object on and leaving it switches it off; it is focused while it is the top. It tells of
// each change through its events, and runs its own routines in "state time": they advance only while the
// state is the top of the stack.
#include <functional>
#include <memory>
#include <string>

#include "core/routines/coroutine_scheduler.h"
#include "core/statemachine/fsm_state.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class SimpleState : public engine::Behaviour, public IFSMState {
  public:
    using Handler = std::function<void(SimpleState&)>;
    /// The two subscriptions of a focus or active listener; dropping it forgets both.
    struct Listener {
        engine::Subscription first;
        engine::Subscription second;
    };

    std::string stateName;  // the object's name when empty

    engine::Event<SimpleState&> OnEnabled;
    engine::Event<SimpleState&> OnDisabled;
    engine::Event<SimpleState&> OnGainedFocus;
    engine::Event<SimpleState&> OnLostFocus;
    engine::Event<SimpleState&> OnUpdate;
    engine::Event<SimpleState&> OnUnfocusedUpdate;

    void Read(const engine::FieldReader& r);
    const std::string& name() const;
    /// The state's own object is switched on (whatever its parents are).
    bool active() const;
    bool focused() const { return focused_; }
    /// The state on the direct parent object, or null (a grandparent's state does not count).
    SimpleState* parentState() const;
    /// The state at the top of this state's tree.
    SimpleState* topParent();
    /// "Root -> Map -> Detail": the parents' names and this one's.
    std::string ToString() const override;
    /// This state when it has that name, else the state on the first descendant object of that name.
    SimpleState* GetChildByName(std::string_view name);

    /// Subscribes both handlers; with `callNow`, calls the one that matches the current focus at once.
    [[nodiscard]] Listener SetFocusListener(Handler gained, Handler lost, bool callNow);
    /// Subscribes to OnEnabled and OnDisabled; with `callNow`, calls the one that matches whether the
    /// object is active in the scene.
    [[nodiscard]] Listener SetActiveListener(Handler entered, Handler exited, bool callNow);

    std::shared_ptr<CoroutineNode> StartStateCoroutine(ScheduledRoutine routine);
    /// Runs `action` at the state's next update.
    void ExecuteEndOfFrame(std::function<void()> action);
    /// Runs `action` after `seconds` of the state's own time.
    void ExecuteAfterDelay(float seconds, std::function<void()> action);
    CoroutineScheduler& scheduler() { return scheduler_; }

    // The stack's calls.
    void StateEnter() override;
    void StateUpdate() override;
    void StateLateUpdate() override {}
    void StateUnfocusedUpdate() override;
    void StateExit() override;
    void StateLostFocus() override;
    void StateGainedFocus() override;

  private:
    CoroutineScheduler scheduler_;
    bool focused_ = false;
};

}  // namespace sy
