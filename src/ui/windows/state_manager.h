#pragma once
// StateManager: the world map's UI state machine: a stack of SimpleStates from the tree under its root
// (the state on its own object). Showing a state pops what is not its ancestor, then enters its missing
// ancestors and itself; the top has the focus. OnStateChanged follows every ShowState and PopState.
//
// A scene singleton: the first one made is the instance until it is destroyed.
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/simple_state.h"

namespace sy {

class StateManager : public engine::Behaviour {
  public:
    static StateManager* instance() { return instance_.Get(); }
    static engine::Event<SimpleState&>& OnStateChanged();

    /// Makes `state` the top (nothing when it already is) and raises OnStateChanged with it.
    void ShowState(SimpleState& state);
    /// Pops the top (never the root) and raises OnStateChanged with it.
    void PopState();
    SimpleState* Top() const;
    /// The state of that name in the tree (inactive ones too), or null.
    SimpleState* FindState(std::string_view name) const;
    SimpleState* root() const { return GetComponent<SimpleState>(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Push(SimpleState& state);
    void PopTop();

    std::vector<engine::Ref<SimpleState>> stack_;
    static inline engine::Ref<StateManager> instance_;
};

/// A reference to a state by name, resolved through the state manager on first use and kept.
struct SimpleStateRef {
    std::string name;

    SimpleState* state() const;
    bool HasState() const { return cached_.IsSet(); }
    bool IsNotDestroyed() const { return cached_.IsAlive(); }
    void ActivateState() const;

  private:
    mutable engine::Ref<SimpleState> cached_;
};

}  // namespace sy
