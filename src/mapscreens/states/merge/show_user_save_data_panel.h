#pragma once
// ShowUserSaveDataPanel: one side of the save comparison: a save's tile counts by value, its bridges and
// destroyed bridges (each row with an arrow saying whether this save has more or fewer than the other),
// the device that wrote it and when. Selecting it (its button) raises OnSelected; a selected panel shows
// its arrows and its frame.
// ShowUserSaveDataTileValueIndicator: one such row.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/player_data_info_summary.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class ShowUserSaveDataTileValueIndicator : public engine::Behaviour {
  public:
    /// The label and its format key (a localised format with the value as {0}).
    engine::Ref<engine::ui::Text> label;
    std::string formatKey;
    engine::Ref<engine::GameObject> upIndicator;
    engine::Ref<engine::GameObject> downIndicator;
    bool boolShowing = false;
    std::int64_t intDelta = 0;

    void SetValue(std::int64_t value, std::int64_t otherValue);
    void Hide() { gameObject().SetActive(false); }
    void SetSelected(bool selected);

  private:
    void ShowArrows();
};

class ShowUserSaveDataPanel : public engine::Behaviour {
  public:
    engine::Ref<ShowUserSaveDataTileValueIndicator> wood, iron, alloy, platinum, bridges, deadBridges;
    std::string backupStringForNoDeviceName = "UI_Merge_UnknownDevice";
    engine::Ref<engine::ui::Text> deviceLabel;
    std::string backupStringForUnknownSaveDate = "UI_Merge_UnknownDate";
    engine::Ref<engine::ui::Text> dateLabel;
    /// The frame shown while the panel is selected (the selected look).
    engine::Ref<engine::ui::Image> selectedFrame;
    engine::Ref<engine::ui::Button> button;
    engine::Event<> OnSelected;

    bool selected() const { return selected_; }
    void SetSelected(bool selected);
    void LoadPanelWithUserData(const PlayerDataInfoSummary& self, const PlayerDataInfoSummary& other);

    /// The date the label shows for a save stamp: local time, or none for a year of 2000 or earlier.
    static std::string SaveDateText(const DateTime& utc);

  protected:
    void Start() override;

  private:
    bool selected_ = false;
    engine::Subscription clicked_;
};

}  // namespace sy
