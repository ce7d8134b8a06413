/*
 * Fills one side of the save comparison. LoadPanelWithUserData gives each row its own value and
 * the other save's, and the row keeps the signed difference. Selection comes separately through
 * SetSelected, and each row combines the two in ShowArrows, so loading and selecting may happen in
 * either order. Widget refs are checked before use, so an unset one is skipped.
 */
#include "mapscreens/states/merge/show_user_save_data_panel.h"

#include <fmt/format.h>

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowUserSaveDataTileValueIndicator);
SY_REGISTER_COMPONENT(ShowUserSaveDataPanel);

// The difference is this save minus the other: 12 against 9 gives 3 and the up arrow once
// selected, while equal values show no arrow. It is kept even when there is no label to write to.
void ShowUserSaveDataTileValueIndicator::SetValue(std::int64_t value, std::int64_t otherValue) {
    if (engine::ui::Text* text = label.Get())
        text->SetText(formatKey.empty() ? std::to_string(value)
                                        : Localisation::Format(formatKey, {FormatArg(value)}));
    intDelta = value - otherValue;
    ShowArrows();
}

void ShowUserSaveDataTileValueIndicator::SetSelected(bool selected) {
    boolShowing = selected;
    ShowArrows();
}

void ShowUserSaveDataTileValueIndicator::ShowArrows() {
    if (engine::GameObject* up = upIndicator.Get()) up->SetActive(boolShowing && intDelta > 0);
    if (engine::GameObject* down = downIndicator.Get()) down->SetActive(boolShowing && intDelta < 0);
}

void ShowUserSaveDataPanel::Start() {
    if (engine::ui::Button* b = button.Get()) {
        // The panel is marked selected before OnSelected is raised, so handlers already see
        // selected() as true. Nothing here deselects another panel.
        clicked_ = b->onClick.Subscribe([this] {
            SetSelected(true);
            OnSelected.Invoke();
        });
    }
}

void ShowUserSaveDataPanel::SetSelected(bool selected) {
    selected_ = selected;
    if (engine::ui::Image* frame = selectedFrame.Get()) frame->SetEnabled(selected);
    // A hidden destroyed bridges row gets the flag too, so its arrows are right if a later load
    // shows it again.
    for (const auto* ref : {&wood, &iron, &alloy, &platinum, &bridges, &deadBridges})
        if (ShowUserSaveDataTileValueIndicator* indicator = ref->Get()) indicator->SetSelected(selected);
}

std::string ShowUserSaveDataPanel::SaveDateText(const DateTime& utc) {
    // The year is tested in UTC, before the conversion: 2000-12-31 23:30 UTC gives an empty text
    // even where the local year is already 2001.
    if (utc.Year() <= 2000) return {};
    const DateTime local = utc.ToLocalTime();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.Year(), local.Month(), local.Day(),
                       local.Hour(), local.Minute());
}

void ShowUserSaveDataPanel::LoadPanelWithUserData(const PlayerDataInfoSummary& self,
                                                  const PlayerDataInfoSummary& other) {
    if (auto* i = wood.Get()) i->SetValue(self.woodCount(), other.woodCount());
    if (auto* i = iron.Get()) i->SetValue(self.ironCount(), other.ironCount());
    if (auto* i = alloy.Get()) i->SetValue(self.alloyCount(), other.alloyCount());
    if (auto* i = platinum.Get()) i->SetValue(self.platinumCount(), other.platinumCount());
    if (auto* i = bridges.Get()) i->SetValue(self.bridgeCount, other.bridgeCount);
    if (auto* i = deadBridges.Get()) {
        // Equal counts, such as 3 and 3, hide the whole row. Since Hide deactivates its object,
        // the other branch must activate it again for a panel that is loaded twice.
        if (self.destroyedBridgeCount == other.destroyedBridgeCount) {
            i->Hide();
        } else {
            i->gameObject().SetActive(true);
            i->SetValue(self.destroyedBridgeCount, other.destroyedBridgeCount);
        }
    }
    if (engine::ui::Text* device = deviceLabel.Get()) {
        const std::string name = self.playerInfo.DeviceName();
        device->SetText(name.empty() ? Localisation::GetString(backupStringForNoDeviceName) : name);
    }
    if (engine::ui::Text* date = dateLabel.Get()) {
        // Starting in the year 2000 makes a summary without player data end up with an empty
        // SaveDateText, and so with the unknown date text.
        DateTime stamp = DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        if (self.playerData) {
            PlayerDataStore copy =
                *self.playerData;  // reading may repair a corrupt stamp: not in the summary
            stamp = copy.GetTimeStamp("SaveTileUTC");
        }
        const std::string text = SaveDateText(stamp);
        date->SetText(text.empty() ? Localisation::GetString(backupStringForUnknownSaveDate) : text);
    }
}

}  // namespace sy
