#pragma once
// LocationSummaryWindow: the panel of the location detail state: the focused city's name, the level its
// next round plays, a Play button and, while a round may not start, the reason why (in place of playing).
// Its Close button (and the back key, through the detail state) leaves the detail. Built in code under
// the map's overlay canvas; it follows the detail state's focus and the language in use.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "ui/windows/ui_state_window.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class MapTileLocation;
class TwoToneButton;

class LocationSummaryWindow : public UIStateWindow {
  public:
    /// The window (a 360 x 230 panel at the right edge) under `canvas`, following the state named
    /// `detailState`.
    static LocationSummaryWindow& Create(engine::Transform& canvas, const std::string& detailState);

    engine::Ref<TwoToneButton> playButton;
    engine::Ref<TwoToneButton> closeButton;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> level;
    engine::Ref<engine::ui::Text> reason;

    /// Fills the window for `location`.
    void Fill(const MapTileLocation& location);
    /// The text that says why play is refused now; empty when it is allowed.
    static std::string RefusalText();
    /// The localisation key of that text; empty when play is allowed.
    static std::string RefusalKey();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}
    bool ProcessOKButton() override { return false; }
    bool ProcessCancelButton() override { return false; }

  private:
    void ShowRefusal();

    engine::Subscription focused_;
    engine::Subscription playClicked_;
    engine::Subscription closeClicked_;
};

}  // namespace sy
