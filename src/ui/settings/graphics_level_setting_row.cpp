#include "ui/settings/graphics_level_setting_row.h"

#include <array>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "trains/environment/game_effects.h"
#include "ui/localisation/localisation.h"

namespace sy {

namespace {
constexpr std::array<const char*, 4> kGraphicsLevelKeys{"UI_Graphics_Low", "UI_Graphics_Medium",
                                                        "UI_Graphics_High", "UI_Graphics_Highest"};
}  // namespace

GraphicsLevelSettingRow& GraphicsLevelSettingRow::Create(engine::Transform& area) {
    using engine::ui::RectTransform;
    engine::ui::Dropdown& list = engine::ui::DefaultControls::CreateDropdown(area);
    RectTransform& listRect = RectTransform::Of(list.gameObject());
    listRect.SetAnchoredPosition(engine::Vector2(0, 0));
    listRect.SetSizeDelta(RectTransform::Of(area.gameObject()).sizeDelta());
    if (list.captionText) list.captionText->SetFontSize(18);
    if (engine::ui::Text* item = list.itemText.Get()) {
        item->SetFontSize(18);
        if (engine::Transform* row = item->transform().parent())
            RectTransform::Of(row->gameObject()).SetSizeDelta(engine::Vector2(0, 28));
    }
    auto& row = area.gameObject().AddComponent<GraphicsLevelSettingRow>();
    row.dropdown = &list;
    return row;
}

void GraphicsLevelSettingRow::Start() {
    engine::ui::Dropdown* d = dropdown.Get();
    if (!d) return;
    changed_ = d->onValueChanged.Subscribe([this](int i) { OnDropdownValueChanged(i); });
    language_ = Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { Refresh(); });
    controller_ = IEffectsQuality::OnPostQualityControllerEnabled.Subscribe([this] { Refresh(); });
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
    d->ClearOptions();
    d->AddOptions(options);
    const IEffectsQuality* quality = IEffectsQuality::Current();
    const int level = quality ? quality->GraphicsLevel() : -1;
    d->SetValueWithoutNotify(level >= 0 ? level : 0);
    d->RefreshShownValue();
}

void GraphicsLevelSettingRow::OnDropdownValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(kGraphicsLevelKeys.size())) return;
    if (IEffectsQuality* quality = IEffectsQuality::Current()) quality->SetGraphicsLevel(index);
}

}  // namespace sy
