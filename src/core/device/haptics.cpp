/*
 * Stores the player's choice to switch haptics off and hides the toggle where haptics are not
 * supported. A toggle change goes through the HapticManager instance to
 * IOSSettingsConfig::DisableHaptics, while Start needs no instance because SupportsHaptics is
 * static. HapticAnimationEvent hands its type to the subscribers of one event shared by all its
 * instances.
 */
#include "core/device/haptics.h"

#include "core/device/ios_settings_config.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"

namespace sy {

SY_REGISTER_COMPONENT(HapticManager);
SY_REGISTER_COMPONENT(HapticsToggle);
SY_REGISTER_COMPONENT(HapticAnimationEvent);

bool HapticManager::HapticsDisabledToggle() const {
    return IOSSettingsConfig::DisableHaptics.Value();
}

void HapticManager::SetHapticsDisabledToggle(bool disabled) {
    IOSSettingsConfig::DisableHaptics.SetValue(disabled);
}

void HapticsToggle::Read(const engine::FieldReader& r) {
    r.Read("invertedButton", invertedButton);
    r.Read("parentToDisable", parentToDisable);
}

void HapticsToggle::OnToggleValueChanged(bool isOn) {
    HapticManager* manager = HapticManager::instance();
    if (!manager) {
        engine::Log::Error("No HapticManager to store the haptics choice");
        return;
    }
    // On two bools, != is XOR: isOn true stores true (disabled) for a plain toggle and false for
    // an inverted one.
    manager->SetHapticsDisabledToggle(invertedButton != isOn);
}

void HapticsToggle::Start() {
    if (HapticManager::SupportsHaptics()) return;
    engine::GameObject* target = &gameObject();
    if (!parentToDisable.empty()) {
        engine::World* world = engine::World::Current();
        // Having no current world is treated like a name that is not found: the error is logged
        // and the toggle's own object is hidden instead.
        engine::GameObject* found = world ? world->Find(parentToDisable) : nullptr;
        if (found) {
            target = found;
        } else {
            engine::Log::Error("HapticsToggle: '{0}' not found; hiding {1}", parentToDisable,
                               gameObject().name);
        }
    }
    target->SetActive(false);
}

void HapticAnimationEvent::SendHapticEvent(HapticControl::FeedbackType type) {
    OnAnimationEvent.Invoke(type);
}

}  // namespace sy
