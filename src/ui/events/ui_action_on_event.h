#pragma once
// UIActionOnEvent: the base of UI components that do one thing when a named game event happens. It listens
// exactly while enabled, with a fresh hook each time: enabling runs OnInitialize and then starts the hook
// (so "Immediately" runs OnEvent once, during enabling); disabling stops the hook and runs
// OnDeinitialize, which runs once more when the component is destroyed.
#include <string>

#include "engine/object/component.h"
#include "ui/events/ui_game_event.h"

namespace engine {
class FieldReader;
}

namespace sy {

/// What a reaction does to its canvas group's input at the moment of the event.
enum class InteractableState { NO_CHANGE = 0, MAKE_INTERACTABLE = 1, MAKE_NON_INTERACTABLE = 2 };

class UIActionOnEvent : public engine::Behaviour {
  public:
    std::string notifyOnEvent;

    UIActionOnEvent() = default;
    /// A copy has the configuration and no hook.
    UIActionOnEvent(const UIActionOnEvent& other) : Behaviour(other), notifyOnEvent(other.notifyOnEvent) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDeinitialize(); }

    bool listening() const { return hook_.listening(); }

  protected:
    virtual void OnInitialize() {}
    virtual void OnDeinitialize() {}
    virtual void OnEvent() = 0;
    /// Reads "notifyOnEvent".
    void ReadEvent(const engine::FieldReader& r);
    /// Reads "interactable" as a name or number of InteractableState.
    static InteractableState ReadInteractable(const engine::FieldReader& r);

  private:
    UIGameEventHook hook_;
};

}  // namespace sy
