#pragma once
// MergeUserProfilesPanel: the window of the merge state. When the save on this device has the better map
// it offers one choice (merge, keeping this device's map); otherwise it shows both saves side by side and
// lets the player merge towards the server's map or keep only this device's save. Keeping only one save
// asks first, in the window itself. A merge reloads the World scene so the map is rebuilt from the merged
// save; keeping only the local save just closes the window.
//
// The window is built in code (Create) under the map's canvas and follows the merge state.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "mapscreens/states/menu_state_panel.h"
#include "mapscreens/states/merge/save_merge_source.h"
#include "playerdata/merge/merging.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace sy {

class ShowUserSaveDataPanel;

class MergeUserProfilesPanel : public MenuStatePanel {
  public:
    static constexpr const char* IGNORE_COUNT = "ignoreCount";
    static constexpr float WIDTH = 760.0f;
    static constexpr float HEIGHT = 470.0f;

    std::vector<engine::Ref<engine::ui::Button>> ignoreButtons;
    static inline bool hasIgnoredThisLoad = false;
    engine::Ref<engine::ui::CanvasGroup> simpleChoicePanel;
    engine::Ref<engine::ui::Button> simpleMergeLocalButton;
    engine::Ref<engine::ui::CanvasGroup> mergeChoicePanel;
    engine::Ref<ShowUserSaveDataPanel> localPanel;
    engine::Ref<engine::ui::Button> discardRemoteButton;
    engine::Ref<ShowUserSaveDataPanel> serverPanel;
    engine::Ref<engine::ui::Button> mergeRemoteButton;
    std::string alertAreYouSureTitle = "UI_Merge_Confirm";
    std::string alertAreYouSureMessage = "UI_Merge_Warning";
    std::string alertAreYouSureConfirm = "UI_YES";
    std::string alertAreYouSureCancel = "UI_NO";
    /// The confirmation asked before keeping only one save, with its two answers.
    engine::Ref<engine::ui::CanvasGroup> confirmPanel;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> cancelConfirmButton;

    /// Where the pending server copy and the device's save come from, and where the choice goes.
    std::shared_ptr<SaveMergeSource> source;
    /// Empties the tutorial queue before the World scene is reloaded; the map's tutorial queue when unset.
    std::function<void()> resetTutorialQueue;
    /// Reloads the World scene after a merge; the loading scene's load when unset.
    std::function<void()> reloadWorld;

    /// The window under `canvas`, following the state `stateName`.
    static MergeUserProfilesPanel& Create(engine::Transform& canvas, const std::string& stateName);

    /// The player chose to ignore the merge since the World scene was loaded (or a stored count of
    /// ignores is used up by one).
    static bool Ignoring();
    /// A merge button with its function: keeping only one save asks first, the others go on at once.
    void OnMergeButton(MergeSourceFunction function);
    void ProcessMerge(MergeSourceFunction function);
    void ProcessIgnore();
    bool IsAskingToConfirm() const { return pendingConfirm_.has_value(); }
    void AnswerConfirm(bool confirmed);

    SaveMergeSource& Source();

  protected:
    void Start() override;
    void WindowWillShow() override;
    void WindowDidShow() override;
    void WindowWillHide() override;

  private:
    void ShowConfirm(bool show);

    std::optional<MergeSourceFunction> pendingConfirm_;
    engine::SubscriptionSet buttons_;
    engine::Subscription localSelected_, serverSelected_, confirmClicked_, cancelClicked_;
};

}  // namespace sy
