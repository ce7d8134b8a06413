#pragma once
// MapCommitBridgeWindow: where the player confirms building a ghost bridge or destroying a built one. It
// opens when a bridge's bubble is pressed, with the bridge's tiles locked and the drawer out of the way,
// and offers only the button for what was asked (build or destroy) with its title and disclaimer. Build
// commits the bridge; Destroy takes a built one down; Cancel on a build gives the bridge up (its tiles go
// back to the drawer). The window's look and its state binding belong to the map screens; this object
// holds what it shows and answers its buttons.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class TileBridge;

class MapCommitBridgeWindow : public engine::Behaviour {
  public:
    enum class BuildAction { BUILD = 0, DESTROY = 1 };

    MapCommitBridgeWindow() = default;
    MapCommitBridgeWindow(const MapCommitBridgeWindow& other) : Behaviour(other) {}
    MapCommitBridgeWindow& operator=(const MapCommitBridgeWindow&) = delete;

    static constexpr const char* buildTitle = "UI_TileBridge_BuildTitle";
    static constexpr const char* buildDisclaimer = "UI_TileBridge_BuildDisclaimer";
    static constexpr const char* destroyTitle = "UI_TileBridge_DestroyTitle";
    static constexpr const char* destroyDisclaimer = "UI_TileBridge_DestroyDisclaimer";

    static inline engine::Event<> OnBuiltBridge;
    static inline engine::Event<> OnDestroyedBridge;

    /// Opens for the bridge: its tiles are locked while the window decides.
    void Show(TileBridge& bridge, BuildAction action);
    void HandleBuildButton();
    void HandleDestroyButton();
    /// OK never closes this window.
    bool ProcessOKButton() { return false; }
    bool ProcessCancelButton();

    bool isShowing() const { return showing_; }
    TileBridge* focusedBridge() const { return focused_.Get(); }
    BuildAction buildAction() const { return action_; }
    bool buildButtonShown() const { return showing_ && action_ == BuildAction::BUILD; }
    bool destroyButtonShown() const { return showing_ && action_ == BuildAction::DESTROY; }
    const char* titleKey() const { return action_ == BuildAction::BUILD ? buildTitle : destroyTitle; }
    const char* disclaimerKey() const {
        return action_ == BuildAction::BUILD ? buildDisclaimer : destroyDisclaimer;
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Close();

    engine::Ref<TileBridge> focused_;
    BuildAction action_ = BuildAction::BUILD;
    bool showing_ = false;
    bool drawerHidden_ = false;
    int dockBefore_ = 0;  // the drawer's docking before the window hid it
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
