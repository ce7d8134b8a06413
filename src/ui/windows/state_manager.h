#pragma once
// StateManager: the world map's UI state machine. A stack (on the core stack state machine) of
// SimpleStates holds the path from the root state down to the state the player is in, with overlay roots
// (each with a level) pushed on top of it. Showing a tree state pops overlays and whatever is not its
// ancestor, then pushes the missing chain down to it; showing an overlay pops overlays of higher levels
// and pushes it. The top has the focus. OnStateChanged follows every ShowState that changes the stack and
// every PopState.
//
// Fields (scene): "rootState": the root's object name (the state on the manager's own object when
// missing); "overStates": [{"state": name, "level": n}], the overlay roots; "defaultState": the state
// shown when the manager starts. A scene singleton: the first one made is the instance until destroyed.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/statemachine/state_machine.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/simple_state.h"

namespace sy {

/// A reference to a state by the name of its object, resolved through the state manager on first use and
/// kept; a failed look-up is tried again on the next use.
struct SimpleStateRef {
    SimpleStateRef() = default;
    explicit SimpleStateRef(std::string stateName) : name(std::move(stateName)) {}

    std::string name;

    SimpleState* state() const;
    const std::string& stateName() const { return name; }
    bool HasState() const { return cached_.IsSet(); }
    bool IsNotDestroyed() const { return cached_.IsAlive(); }
    /// Looks the state up; true when it exists and its object is switched on.
    bool IsActive() const;
    void ActivateState() const;

  private:
    mutable engine::Ref<SimpleState> cached_;
};

class StateManager : public engine::Behaviour {
  public:
    /// An overlay root and its level; an entry without a state is ignored.
    struct StateLevel {
        std::string stateName;
        int level = 0;
        engine::Ref<SimpleState> state;
        bool IsValid() const { return state.IsAlive(); }
    };

    StateManager() = default;
    StateManager(const StateManager& other)
        : Behaviour(other),
          rootStateName(other.rootStateName),
          overStates(other.overStates),
          defaultState(other.defaultState) {}

    static StateManager* instance() { return instance_.Get(); }
    static engine::Event<SimpleState&>& OnStateChanged();
    /// True while a chain push passes through a state that is not its target.
    static inline bool IsPushingHierarchy = false;

    std::string rootStateName;
    std::vector<StateLevel> overStates;
    SimpleStateRef defaultState;

    void Read(const engine::FieldReader& r);

    /// Makes `state` the top (nothing, and no event, when it already is) and raises OnStateChanged.
    void ShowState(SimpleState& state);
    /// Pops the top (never the root) and raises OnStateChanged with it.
    void PopState();
    SimpleState* GetTopState() const;
    /// The state of that name in the root's tree, else the first overlay tree holding it; null when none.
    SimpleState* FindStateByName(std::string_view name) const;
    /// The root, every tree state below it depth first, then the overlay roots.
    std::vector<SimpleState*> GetAllStates() const;
    /// The stack, bottom first, for logs.
    std::string GetActiveStateString() const { return fsm_.BuildStateStackString(); }
    bool ShowingOverlay() const;
    bool IsOverlay(const SimpleState* state) const;
    int GetOverlayLevel(const SimpleState* state) const;
    SimpleState* root() const { return root_.Get(); }
    /// Whether `state` is on the stack.
    bool IsOnStack(const SimpleState& state) const { return fsm_.HasState(&state); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { root_.Reset(); }

  private:
    void SetUp();
    void Push(SimpleState& state);
    void PopTop();

    FiniteStateMachine fsm_;
    engine::Ref<SimpleState> root_;
    bool setUp_ = false;
    static inline engine::Ref<StateManager> instance_;
};

/// Tree tests of the stack.
struct StateUtils {
    /// `state` is `node` or one of its ancestors; false without a node.
    static bool HierarchyContainsNode(const SimpleState* node, const SimpleState* state);
    /// The state on `node`'s ancestor path whose parent is `parent`; the topmost ancestor when `parent`
    /// is not an ancestor (or is null).
    static SimpleState* ChildInHierarchy(SimpleState* node, const SimpleState* parent);
};

}  // namespace sy
