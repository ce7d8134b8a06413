#pragma once
// ShowUserInfoPanel: who wrote the save waiting on the back end, on which device and when; refreshed every
// frame (an empty description while none waits).
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "mapscreens/states/merge/save_merge_source.h"

namespace engine::ui {
class Text;
}

namespace sy {

class ShowUserInfoPanel : public engine::Behaviour {
  public:
    /// A localised format: {0} the player's name, {1} the device's, {2} the time of the save.
    std::string formatKey = "UI_Welcome_SaveInfo";
    engine::Ref<engine::ui::Text> label;
    std::string unknownDeviceName = "UI_Merge_UnknownDevice";
    std::string unknownSaveTime = "UI_Merge_UnknownDate";
    std::shared_ptr<SaveMergeSource> source;

    static std::string Describe(const std::string& formatKey, const PlayerDataInfo& info,
                                const std::string& unknownDevice, const std::string& unknownTime);

  protected:
    void Update() override;
};

}  // namespace sy
