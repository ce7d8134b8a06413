#pragma once
// SettingsWindowLauncher: the persistent object that makes the settings window's own overlay canvas (with
// an event system when the scene has none) and opens or closes the window with F2, in every scene.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class DeviceEffectsQuality;
class SettingsWindow;

class SettingsWindowLauncher : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 100;  // above the screens of the game

    SettingsWindow* window() const { return window_.Get(); }
    /// Hands the device's effects quality to the window's rows (the game's assembly does, before they start).
    void SetEffectsQuality(DeviceEffectsQuality* quality);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<SettingsWindow> window_;
};

}  // namespace sy
