#pragma once
// GraphicsLevelSettingRow: the settings row of the graphics level: a label and a list of the four levels
// ("Low", "Medium", "High", "Highest", by their localised names), showing the level in force. Picking one
// hands it to the effects-quality controller, which applies it at once (quality preset, resolution,
// effects) and stores it. Without a controller the list shows nothing and changes nothing.
// Create fills a control area (a settings row) with the dropdown.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
namespace ui {
class Dropdown;
}
}  // namespace engine

namespace sy {

class DeviceEffectsQuality;

class GraphicsLevelSettingRow : public engine::Behaviour {
  public:
    static constexpr const char* LABEL_KEY = "UI_Settings_Graphics";

    /// A 360 x 32 row centred at `position` under `parent`.
    static GraphicsLevelSettingRow& Create(engine::Transform& area);

    engine::Ref<engine::ui::Dropdown> dropdown;
    /// The device's effects quality, handed over by the window before the row starts; none: the list shows
    /// the lowest level and choosing does nothing.
    DeviceEffectsQuality* effectsQuality = nullptr;

    void Refresh();
    void OnDropdownValueChanged(int index);
    void Start() override;
    void OnEnable() override;

  private:
    engine::Subscription changed_, language_, controller_;
};

}  // namespace sy
