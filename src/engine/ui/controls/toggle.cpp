/*
 * Flips go through Toggle::Set, which may refuse to switch off a group's last toggle, then stores
 * the state, lets the group switch the others off, fades the graphic and raises the event. The
 * group calls back into the same setters, so one flip can run several nested Sets.
 */
#include "engine/ui/controls/toggle.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Toggle);
SY_REGISTER_COMPONENT(ToggleGroup);

// The copy keeps the state but joins no group until SetGroup is called on it.
Toggle::Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), isOn_(other.isOn_) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = g;
    if (g) {
        g->RegisterToggle(*this);
        // Joining while on switches off the group's other toggles, with their events raised.
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        const auto active = g->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    isOn_ = on;
    // The others go off first, so their events come before this toggle's own.
    if (on && g) g->NotifyToggleOn(*this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // The graphic takes its state at once, without a fade on appearing.
    ShowGraphic(true);
}

void ToggleGroup::RegisterToggle(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&t)) == toggles_.end())
        toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    std::erase(toggles_, Ref<Toggle>(&t));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (const Ref<Toggle>& r : toggles_) {
        Toggle* t = r.Get();
        if (!t || t == &toggle || !t->isOn()) continue;
        const bool keep = allowSwitchOff;
        allowSwitchOff = true;  // switching another off is always allowed
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
        allowSwitchOff = keep;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_) {
        // Counts a toggle that is on even if its object is inactive; expired refs are skipped.
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Without this, Set would refuse the last one: of three toggles on, two would go off and the
    // third would stay.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) {
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = keep;
}

}  // namespace engine::ui
