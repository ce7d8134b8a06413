#pragma once
// SimpleState: one UI state of the world map's state stack, a scene object in a tree of states under the
// state manager's root. It is active (its object active) from its entry to its exit and focused while it is
// the top of the stack; it tells of each change through its four events.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class SimpleState : public engine::Behaviour {
  public:
    std::string stateName;  // the object's name when empty

    engine::Event<SimpleState&> OnGainedFocus;
    engine::Event<SimpleState&> OnLostFocus;
    engine::Event<SimpleState&> OnEnabled;
    engine::Event<SimpleState&> OnDisabled;

    void Read(const engine::FieldReader& r);
    const std::string& name() const;
    bool active() const;
    bool focused() const { return focused_; }
    /// The nearest state above this one in the tree, or null for the root.
    SimpleState* parentState() const;

  private:
    friend class StateManager;
    void Enter();
    void Exit();
    void GainFocus();
    void LoseFocus();

    bool focused_ = false;
};

}  // namespace sy
