/*
 * Keeps a number badge in step with the shop skins whose panels the player has not viewed, and
 * hands the same set to the cosmetics screen on a click. The set travels as a bit mask: the badge
 * shows how many bits are set, the screen gets the mask itself.
 */
#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"

#include <bit>

#include "economy/screens/cosmetics/train_cosmetics_panel.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "ui/badges/notification_circle.h"

namespace sy::economy {

void UIOpenCosmeticsShopButton::Start() {
    UIBtnActivateState::Start();
    if (TrainCosmeticsScreen* s = screen.Get())
        for (engine::Ref<TrainCosmeticsPanel>& p : s->cosmeticPanels)
            if (TrainCosmeticsPanel* panel = p.Get())
                subscriptions_ +=
                    panel->DidViewCosmeticPanel.Subscribe([this](TrainCosmeticSkin) { UpdateBadge(); });
    UpdateBadge();
}

std::int32_t UIOpenCosmeticsShopButton::GetUnseenCosmetics() const {
    // With the badge switched off the mask is 0, so a click then also names no panels to scroll
    // to.
    if (!badgeForUnseenCosmetics) return 0;
    std::int32_t mask = 0;
    for (TrainCosmeticSkin skin : skinsInShop)
        if (!TrainCosmetics::HasSeenCosmetic(skin)) mask = CosmeticHelper::SetFlag(mask, skin);
    return mask;
}

void UIOpenCosmeticsShopButton::UpdateBadge() {
    if (NotificationCircle* badge = notificationBadge.Get())
        badge->ShowValue(std::popcount(static_cast<std::uint32_t>(GetUnseenCosmetics())));
}

void UIOpenCosmeticsShopButton::OnClicked() {
    // Stored before the base class handles the click, so whatever that handler opens finds the
    // mask in place.
    if (TrainCosmeticsScreen* s = screen.Get()) s->scrollToShowPanelNextOpen = GetUnseenCosmetics();
    UIBtnActivateState::OnClicked();
}

}  // namespace sy::economy
