#pragma once
// GameObjectToggle: a developer's aid that shows one child of its object at a time. It records each child's
// active state (`toggleSettings`, rebuilt from the children whenever their number changes); when first
// active it puts every child in its recorded state; each frame, a child recorded off takes its state into
// the record, and a child recorded on that has gone off is selected, becoming the only active child. With
// `enableGUI` a column of buttons, one per child and labelled with its name, stands at the screen's right
// (x from 0.82 of the width, 0.16 wide and 0.05 high, the first 0.3 of the height down, each next 0.06
// lower): pressing one selects that child. The debug options switch the buttons on.
//
// The map's boats carry one, so that each boat can be looked at alone.
//
// Authored fields: "enableGUI".
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace sy {

class GameObjectToggle : public engine::Behaviour {
  public:
    GameObjectToggle() = default;
    /// A copy takes the record and the switch; its buttons are its own.
    GameObjectToggle(const GameObjectToggle& other)
        : Behaviour(other), toggleSettings(other.toggleSettings), enableGUI(other.enableGUI) {}

    std::vector<bool> toggleSettings;
    bool enableGUI = false;

    void Read(const engine::FieldReader& r);
    /// Makes the child at `index` the only active child (and records it so).
    void SelectObject(int index);
    /// Shows or hides the buttons.
    void SetGUIEnabled(bool on);
    /// The buttons' object while they show.
    engine::GameObject* gui() const { return gui_.Get(); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Validate();
    void BuildGUI();

    engine::Ref<engine::GameObject> gui_;
    engine::SubscriptionSet clicks_;
};

}  // namespace sy
