#pragma once
// Haptic feedback. This build has none (a desktop has no vibration motor): feedback requests do nothing and
// the settings screen's haptics toggle hides itself. The player's choice is still stored.
#include <string>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class HapticControl {
  public:
    /// The platform's haptic patterns.
    enum class FeedbackType : int {
        Impact_Light = 0,
        Impact_Medium = 1,
        Impact_Heavy = 2,
        Notification_Error = 3,
        Notification_Warning = 4,
        Notification_Success = 5,
        Selection_Changed = 6,
    };
};

class HapticManager : public SingletonBehaviour<HapticManager> {
  public:
    static constexpr const char* kResourceName = "HapticManager";
    static constexpr const char* HAPTICS_DISABLED_TOGGLE_KEY = "hapticsDisabledToggle";

    static bool SupportsHaptics() { return false; }
    static void FireHapticFeedback(HapticControl::FeedbackType /*type*/) {}

    /// The stored choice to switch haptics off ("hapticsDisabledToggle", 1 or 0, default 0).
    bool HapticsDisabledToggle() const;
    void SetHapticsDisabledToggle(bool disabled);
};

/// The haptics switch on the settings screen. Without haptics it hides itself (or `parentToDisable`).
class HapticsToggle : public engine::Behaviour {
  public:
    bool invertedButton = false;
    std::string parentToDisable;  // the name of the scene object to hide; empty: this object

    /// Authored: "invertedButton", "parentToDisable".
    void Read(const engine::FieldReader& r);
    /// The toggle's value changed: stores `invertedButton` XOR `isOn` as the haptics-disabled choice.
    void OnToggleValueChanged(bool isOn);

    void Start() override;
};

/// Called by animation events to ask for haptic feedback.
class HapticAnimationEvent : public engine::Behaviour {
  public:
    static inline engine::Event<HapticControl::FeedbackType> OnAnimationEvent;
    void SendHapticEvent(HapticControl::FeedbackType type);
};

}  // namespace sy
