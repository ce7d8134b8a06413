/*
 * Fills a dropdown with the localised level names and keeps it in step with the effects
 * controller. A choice goes out through OnDropdownValueChanged; language changes, controller
 * notifications and re-enabling come back through Refresh, which rebuilds the list and selects the
 * current level without firing the change event.
 */
#include "ui/settings/graphics_level_setting_row.h"

#include <array>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_window.h"

namespace sy {

namespace {
// A key's position is its level number: "UI_Graphics_High" is level 2. Reordering the keys would
// change which level a choice sets.
constexpr std::array<const char*, 4> kGraphicsLevelKeys{"UI_Graphics_Low", "UI_Graphics_Medium",
                                                        "UI_Graphics_High", "UI_Graphics_Highest"};
}  // namespace

GraphicsLevelSettingRow& GraphicsLevelSettingRow::Create(engine::Transform& area) {
    engine::ui::Dropdown& list =
        SettingsWindow::RowDropdown(area, engine::ui::RectTransform::Of(area.gameObject()).sizeDelta());
    auto& row = area.gameObject().AddComponent<GraphicsLevelSettingRow>();
    row.dropdown = &list;
    return row;
}

void GraphicsLevelSettingRow::Start() {
    engine::ui::Dropdown* d = dropdown.Get();
    if (!d) return;
    changed_ = d->onValueChanged.Subscribe([this](int i) { OnDropdownValueChanged(i); });
    language_ = Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { Refresh(); });
    // This is the one place that subscribes to the controller, so effectsQuality must be set
    // before Start for its changes to refresh the list.
    if (effectsQuality) controller_ = effectsQuality->SubscribeKnown([this] { Refresh(); });
    Refresh();
}

void GraphicsLevelSettingRow::OnEnable() {
    Refresh();  // the level may have changed while the window was hidden
}

void GraphicsLevelSettingRow::Refresh() {
    engine::ui::Dropdown* d = dropdown.Get();
    if (!d) return;
    std::vector<engine::ui::Dropdown::OptionData> options;
    for (const char* key : kGraphicsLevelKeys)
        options.push_back({Localisation::GetString(key), nullptr});
    // Without clearing first, each refresh would append the four names again.
    d->ClearOptions();
    d->AddOptions(options);
    const IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr;
    const int level = quality ? quality->GraphicsLevel() : -1;
    // With no source the level is -1 and entry 0 is selected. The silent setter keeps a refresh
    // from being handed back as a choice.
    d->SetValueWithoutNotify(level >= 0 ? level : 0);
    d->RefreshShownValue();
}

void GraphicsLevelSettingRow::OnDropdownValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(kGraphicsLevelKeys.size())) return;
    if (IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr)
        quality->SetGraphicsLevel(index);
}

}  // namespace sy
