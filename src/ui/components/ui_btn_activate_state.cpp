/*
 * Subscribes in Start to the click of the Button on the same object and, when it comes, activates
 * the configured state unless one of the supplied checks holds it back.
 */
#include "ui/components/ui_btn_activate_state.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/button.h"

namespace sy {

SY_REGISTER_COMPONENT(UIBtnActivateState);

void UIBtnActivateState::Start() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        clicked_ = button->onClick.Subscribe([this] { OnClicked(); });
    }
}

void UIBtnActivateState::OnClicked() {
    if (blocks.purchaseInProgress && blocks.purchaseInProgress()) return;
    // This check and the next need both their flag set and their function supplied; the purchase
    // check has no flag.
    if (blockIfTutorialIsRunning && blocks.tutorialRunning && blocks.tutorialRunning()) return;
    if (checkIfSafeForPopups && blocks.safeForPopups && !blocks.safeForPopups()) return;
    state.ActivateState();
}

}  // namespace sy
