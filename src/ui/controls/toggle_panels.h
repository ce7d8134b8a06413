#pragma once
// TogglePanels: one page per toggle, shown exactly while its toggle is on, and two shared events that tell
// when every toggle went off and when one came on again.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Toggle;
}

namespace sy {

class TogglePanels : public engine::Behaviour {
  public:
    struct TogglePair {
        engine::Ref<engine::ui::Toggle> toggle;
        engine::Ref<engine::GameObject> page;
    };
    std::vector<TogglePair> toggles;

    TogglePanels() = default;
    /// A copy takes the pairs; its subscriptions are its own, made when it starts.
    TogglePanels(const TogglePanels& other) : Behaviour(other), toggles(other.toggles) {}

    static engine::Event<>& AllTogglesOff();
    static engine::Event<>& AToggleOn();

    void UpdatePanel();
    void CheckAllToggleStatusChange();
    bool AreAllOff() const;
    void SelectPanel(engine::ui::Toggle& toggle);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void HandleToggleValueChanged(bool on);

    bool areAllOff_ = false;
    bool initialised_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
