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
    if (UIStateBlocks::purchaseInProgress && UIStateBlocks::purchaseInProgress()) return;
    if (blockIfTutorialIsRunning && UIStateBlocks::tutorialRunning && UIStateBlocks::tutorialRunning())
        return;
    if (checkIfSafeForPopups && UIStateBlocks::safeForPopups && !UIStateBlocks::safeForPopups()) return;
    state.ActivateState();
}

}  // namespace sy
