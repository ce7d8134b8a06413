#pragma once
// SettingsAnnouncementsHelpScreen: the pages of the settings window beyond the settings themselves (news,
// help), made once from templates the first time the window shows, each unless the remote configuration
// switches it off (RemoteTogglePanel); the window then opens on its most important page. It plays the
// panel sounds, keeps the view on its page when the screen's size changes, and watches a hidden gesture:
// coming to rest on the two gesture pages, again and again with no other page in between, switches on the
// trigger of the debug options.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace sy {

class CustomTabView;
class IRemoteConfigService;
class UIWindowCanvas;

class SettingsAnnouncementsHelpScreen : public engine::Behaviour {
  public:
    SettingsAnnouncementsHelpScreen() = default;
    /// Copies the settings; the copy has made no pages and listens to nothing.
    SettingsAnnouncementsHelpScreen(const SettingsAnnouncementsHelpScreen& o)
        : Behaviour(o),
          panels(o.panels),
          pingPongView(o.pingPongView),
          gesturePanelA(o.gesturePanelA),
          gesturePanelB(o.gesturePanelB),
          gestureRestsNeeded(o.gestureRestsNeeded) {}

    /// The page templates, in display order (after the pages already in the view).
    std::vector<std::shared_ptr<engine::Prefab>> panels;
    engine::Ref<engine::Transform> parentPanel;
    engine::Ref<UIWindowCanvas> window;
    engine::Ref<CustomTabView> tabView;
    /// A page index that neither counts towards the gesture nor resets it.
    int pingPongView = -1;
    /// The two pages of the hidden gesture, and how many rests on them it takes (more than this many).
    int gesturePanelA = 1;
    int gesturePanelB = 2;
    int gestureRestsNeeded = 5;
    /// The remote configuration, or nullptr when there is none (asked when the pages are made).
    std::function<const IRemoteConfigService*()> remoteConfig;
    /// Switches on the debug options' trigger.
    std::function<void()> switchOnDebugTrigger;

    bool hasCreatedPanels() const { return hasCreatedPanels_; }
    int pingPongCounter() const { return pingPongCounter_; }

    /// The window starts to show: the pages (first time only), the open sound, the jump to the best page.
    void HandleWindowWillShow();
    /// The view came to rest on page `index`: the hidden gesture's count.
    void HandleCameToRest(int index);

    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CreatePanels();

    bool hasCreatedPanels_ = false;
    int pingPongCounter_ = 0;
    bool realignNextFrame_ = false;
    engine::SubscriptionSet events_;
    void Update() override;
};

}  // namespace sy
