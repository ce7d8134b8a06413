#pragma once
// ShowObjectsToggleOnClick: a button that fans a group of child buttons out and folds them away again, one
// after another. A click shows them when none is usable and hides them otherwise; any change of the
// map's screen state, a tap on the map or the start of a map drag hides them. The children are shown and
// hidden only through their interactable state (their look follows it); each child's delay counts from
// the start of the show or hide, so a child with no delay behind a later one waits for it.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Button;
}

namespace sy {

class ShowObjectsToggleOnClick : public engine::Behaviour {
  public:
    struct ButtonAnimation {
        engine::Ref<engine::ui::Button> button;
        /// Seconds from the start of a show or hide.
        float animationDelay = 0.0f;
    };

    std::vector<ButtonAnimation> children;
    engine::Ref<engine::ui::Button> button;

    void HideAll();
    void ShowAll();
    /// Shows or hides the children in list order, each at its delay.
    engine::Routine SetButtonVisibility(bool visible);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void HandleClick();

    engine::Subscription click_, stateChanged_, mapClicked_, mapDragged_;
};

}  // namespace sy
