#pragma once
// UIOpenCosmeticsShopButton: the map's button of the cosmetics window. Its badge counts the skins in the
// shop the player has never looked at; a click opens the window on the first of them.
#include <cstdint>
#include <vector>

#include "economy/cosmetics/train_cosmetics.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "ui/components/ui_btn_activate_state.h"

namespace sy {
class NotificationCircle;
}

namespace sy::economy {

class TrainCosmeticsScreen;

class UIOpenCosmeticsShopButton : public UIBtnActivateState {
  public:
    engine::Ref<NotificationCircle> notificationBadge;
    std::vector<TrainCosmeticSkin> skinsInShop{
        TrainCosmeticSkin::SteamTrains, TrainCosmeticSkin::DieselTrains, TrainCosmeticSkin::ElectroTrains,
        TrainCosmeticSkin::AeroTrains};
    bool badgeForUnseenCosmetics = false;
    /// The window the button opens, told which skins to show first.
    engine::Ref<TrainCosmeticsScreen> screen;

    std::int32_t GetUnseenCosmetics() const;
    void UpdateBadge();
    void OnClicked() override;

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
