/*
 * Ties a named event hook to the enabled state of a component and parses the settings that its
 * subclasses share.
 */
#include "ui/events/ui_action_on_event.h"

#include "engine/assets/field_reader.h"

namespace sy {

void UIActionOnEvent::OnEnable() {
    hook_.StopListening();
    OnInitialize();
    hook_.StartListening(
        notifyOnEvent, [this] { OnEvent(); }, this);
}

void UIActionOnEvent::OnDisable() {
    // The hook ends first, so no event reaches a subclass that has already cleaned up.
    hook_.StopListening();
    OnDeinitialize();
}

void UIActionOnEvent::ReadEvent(const engine::FieldReader& r) {
    UIGameEvents::ReadName(r, "notifyOnEvent", notifyOnEvent);
}

InteractableState UIActionOnEvent::ReadInteractable(const engine::FieldReader& r) {
    if (!r.Has("interactable")) return InteractableState::NO_CHANGE;
    const nlohmann::json& v = r.json().at("interactable");
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s == "MAKE_INTERACTABLE") return InteractableState::MAKE_INTERACTABLE;
        if (s == "MAKE_NON_INTERACTABLE") return InteractableState::MAKE_NON_INTERACTABLE;
        if (s != "NO_CHANGE") r.Fail("interactable", "no interactable state is named \"" + s + "\"");
        return InteractableState::NO_CHANGE;
    }
    const int n = r.Get<int>("interactable");
    // The cast below relies on the enum running from 0 to 2 without gaps, so 2 becomes
    // MAKE_NON_INTERACTABLE; a new state needs this range and the names above extended.
    if (n < 0 || n > 2) r.Fail("interactable", "must be 0, 1 or 2");
    return static_cast<InteractableState>(n);
}

}  // namespace sy
