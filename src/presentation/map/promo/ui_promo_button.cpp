/*
 * Tests a button's conditions in turn, stopping at the first that fails, and keeps its active
 * state and its layout flag in step.
 */
#include "presentation/map/promo/ui_promo_button.h"

#include "engine/object/game_object.h"
#include "engine/ui/layout/layout_element.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

bool UIPromoButton_ShareMap::IsShowableFromSpecialCases() const {
    return !canWriteShareFile || canWriteShareFile();
}

bool UIPromoButton::IsShowable() const {
    if (!IsShowableFromSpecialCases()) return false;
    if (requiresInternet && !UIPlatformHooks::NetworkReachable()) return false;
    const auto need = static_cast<std::int32_t>(requiredTutorialFlags);
    if (need == 0) return true;
    PlayerDataStore* save = ActiveSave();
    const auto have = save ? static_cast<std::int32_t>(save->GetTutorialProgress().flags()) : 0;
    // Every needed bit must be set: need 6 with have 2 gives 2, not 6, so the answer is false.
    // Without a save, have is 0 and no needed bit can match.
    return (have & need) == need;
}

void UIPromoButton::SetInLayout(bool included) {
    auto* layout = GetComponent<engine::ui::LayoutElement>();
    if (!layout) layout = &gameObject().AddComponent<engine::ui::LayoutElement>();
    layout->ignore = !included;
}

void UIPromoButton::Show() {
    if (gameObject().activeSelf()) return;
    // Runs while the object is still inactive, so an override can prepare what will be seen.
    OnWillShow();
    SetInLayout(true);
    gameObject().SetActive(true);
}

void UIPromoButton::Hide() {
    SetInLayout(false);
    gameObject().SetActive(false);
}

}  // namespace sy
