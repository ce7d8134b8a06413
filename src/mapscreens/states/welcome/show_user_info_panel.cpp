/*
 * Each frame Update reads the waiting save's details from the source, has Describe turn them into
 * one localised text and writes that to the label.
 */
#include "mapscreens/states/welcome/show_user_info_panel.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/text/text.h"
#include "mapscreens/states/merge/show_user_save_data_panel.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowUserInfoPanel);

// An empty device name or time is replaced by the localised text of its fallback key; the player's
// name goes in as it comes.
std::string ShowUserInfoPanel::Describe(const std::string& formatKey, const PlayerDataInfo& info,
                                        const std::string& unknownDevice, const std::string& unknownTime) {
    const std::string device = info.DeviceName();
    const std::string time = ShowUserSaveDataPanel::SaveDateText(info.timeOfSave);
    return Localisation::Format(formatKey,
                                {FormatArg(info.PlayerName()),
                                 FormatArg(device.empty() ? Localisation::GetString(unknownDevice) : device),
                                 FormatArg(time.empty() ? Localisation::GetString(unknownTime) : time)});
}

void ShowUserInfoPanel::Update() {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    // A source set beforehand is kept; the back end's is the default.
    if (!source) source = SaveMergeSource::FromBackEnd();
    const PlayerDataInfo info = source->GetPendingSaveDataInfo().value_or(PlayerDataInfo{});
    const std::string shown = Describe(formatKey, info, unknownDeviceName, unknownSaveTime);
    // Compared first, so an unchanged description does not set the text every frame.
    if (text->text() != shown) text->SetText(shown);
}

}  // namespace sy
