#pragma once
// TileBridgeControls: the bridges' controls on the world map's screen. Over every live bubble of the
// bubble controller it keeps a button at its bridge's place on the screen ("Build bridge" over a ghost,
// "Take down" over a built one tapped in edit mode) that presses the bubble; while the commit window is
// open it shows that window's panel: its title and disclaimer, the Build or the Take down button, and
// Cancel, wired to the window's handlers.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class MapCommitBridgeWindow;
class TileBridgeHoverButton;

class TileBridgeControls : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 35;

    TileBridgeControls() = default;
    TileBridgeControls(const TileBridgeControls& other) : Behaviour(other) {}
    TileBridgeControls& operator=(const TileBridgeControls&) = delete;

    /// The button shown over a bubble; null when the bubble has none (yet).
    engine::ui::Button* ButtonOf(const TileBridgeHoverButton& bubble) const;
    engine::ui::Button* buildButton() const { return build_.Get(); }
    engine::ui::Button* destroyButton() const { return destroy_.Get(); }
    engine::ui::Button* cancelButton() const { return cancel_.Get(); }
    bool panelShown() const;
    /// Matches the bubble buttons and the panel to the bubbles and the window now (also every frame).
    void Refresh();

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct BubbleButton {
        engine::Ref<TileBridgeHoverButton> bubble;
        engine::Ref<engine::ui::Button> button;
    };
    void RefreshBubbles();
    void RefreshPanel();
    MapCommitBridgeWindow* Window();

    engine::Ref<MapCommitBridgeWindow> window_;
    engine::Ref<engine::GameObject> bubbleCanvas_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::ui::Text> title_;
    engine::Ref<engine::ui::Text> disclaimer_;
    engine::Ref<engine::ui::Button> build_;
    engine::Ref<engine::ui::Button> destroy_;
    engine::Ref<engine::ui::Button> cancel_;
    std::vector<BubbleButton> bubbles_;
};

}  // namespace sy
