#pragma once
// MapMenuButtons: the map's menu, under the left column of buttons: a More button that fans out the
// Settings and How-to-play buttons beside it one after another, and folds them away again when pressed
// again, when the map's screen changes or when the map is tapped or dragged. A folded button fades out
// and takes no touches. Settings opens the settings window; How to play opens it on its help page.
// Shown only while the map is browsed (the state named "browsingState").
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "mapscreens/widgets/show_objects_toggle_on_click.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

namespace sy {

class MapMenuButtons : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 26;
    /// Seconds between one button fanning out and the next.
    static constexpr float STAGGER = 0.08f;

    SimpleStateRef browsingState;

    void Read(const engine::FieldReader& r);

    ShowObjectsToggleOnClick* menu() const { return menu_.Get(); }
    engine::ui::Button* menuButton() const { return menuButton_.Get(); }
    engine::ui::Button* settingsButton() const { return settings_.Get(); }
    engine::ui::Button* helpButton() const { return help_.Get(); }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void OpenSettings(bool onHelpPage);

    engine::Ref<engine::GameObject> group_;
    engine::Ref<ShowObjectsToggleOnClick> menu_;
    engine::Ref<engine::ui::Button> menuButton_, settings_, help_;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> fades_;
};

}  // namespace sy
