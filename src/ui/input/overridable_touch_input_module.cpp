/*
 * Puts one switch between the base touch module and the device: count, single touch and full list
 * all go through it, so the base class and derived modules read the same source. Injected touches
 * gather in a list that lasts until the next Process has run.
 */
#include "ui/input/overridable_touch_input_module.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace sy {

SY_REGISTER_COMPONENT(OverridableTouchInputModule);

int OverridableTouchInputModule::TouchCount() const {
    return usingOverriddenTouches_ ? static_cast<int>(overrideTouches_.size()) : engine::Input::touchCount();
}

FakedTouch OverridableTouchInputModule::GetTouch(int i) const {
    // An index outside the injected list falls through to the device even while the override is
    // on.
    if (usingOverriddenTouches_ && i >= 0 && i < static_cast<int>(overrideTouches_.size()))
        return overrideTouches_[static_cast<std::size_t>(i)];
    return FakedTouch::From(engine::Input::GetTouch(i));
}

std::vector<engine::Touch> OverridableTouchInputModule::CurrentTouches() const {
    std::vector<engine::Touch> out;
    const int n = TouchCount();
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(GetTouch(i).ToTouch());
    return out;
}

void OverridableTouchInputModule::Process(engine::ui::EventSystem& system) {
    TouchInputModule::Process(system);
    // Cleared after the base has read them, and regardless of the switch. A derived module that
    // needs the touches must read them before calling this.
    overrideTouches_.clear();
}

void OverridableTouchInputModule::OnDisable() {
    CancelTouches(engine::ui::EventSystem::current());
}

void OverridableTouchInputModule::CancelAllTouches() {
    engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    if (system == nullptr) {
        engine::Log::Error("Called CancelAllTouches() - but EventSystem is NULL");
        return;
    }
    engine::ui::BaseEventData e;
    engine::ui::ExecuteEvents::ExecuteHierarchy<engine::ui::ICancelHandler>(
        system->currentSelectedGameObject(), [&](engine::ui::ICancelHandler& h) { h.OnCancel(e); });
    // The call is virtual, so a multi-touch module found here also forgets its selected fingers.
    if (auto* module = system->GetComponent<OverridableTouchInputModule>()) module->CancelTouches(system);
}

}  // namespace sy
