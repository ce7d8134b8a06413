/*
 * Finds the toggle beside it, subscribes to it and re-applies the whole list of objects on every
 * signal.
 */
#include "ui/components/enable_objects_when_toggled.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "ui/controls/two_tone_toggle.h"

namespace sy {

SY_REGISTER_COMPONENT(EnableObjectsWhenToggled);

void EnableObjectsWhenToggled::Awake() {
    Listen();
}

void EnableObjectsWhenToggled::Listen() {
    // Awake and OnEnable both call this; a live toggle means the subscriptions exist, so they are
    // not made twice.
    if (toggle_.IsAlive()) return;
    toggle_ = GetComponent<engine::ui::Toggle>();
    engine::ui::Toggle* t = toggle_.Get();
    if (!t) return;
    value_ = t->onValueChanged.Subscribe([this](bool) { Refresh(); });
    interactable_ = TwoToneToggle::OnChangeInteractable().Subscribe([this](TwoToneToggle& changed) {
        // The event is shared by the two-tone toggles, so changes to others are filtered out.
        if (&changed == toggle_.Get()) Refresh();
    });
}

void EnableObjectsWhenToggled::OnEnable() {
    Listen();  // a toggle added after this component
    Refresh();
}

void EnableObjectsWhenToggled::Refresh() {
    const engine::ui::Toggle* t = toggle_.Get();
    if (!t) return;
    const bool usable = t->IsInteractable();
    // With the toggle usable and off, entries whose enable is false are shown and the rest hidden.
    for (const EnableWhenOn& e : objects)
        if (engine::GameObject* go = e.obj.Get()) go->SetActive(usable && e.enable == t->isOn());
}

void EnableObjectsWhenToggled::OnDestroy() {
    value_.Reset();
    interactable_.Reset();
}

}  // namespace sy
