#pragma once
// AdsRewardedAdverts: what the shop's advert-priced items pay with, on the game's advert helper. It makes
// the helper on its own object and answers the economy's readiness and showing by placement name
// ("freeCoins", "dailyTile", ...). A placement name the helper does not know is never ready (logged once
// per name). On the desktop nothing is ever ready, so such a purchase is refused.
//
// Placed in the Preloader scene, kept with the other long-lived objects; the game's assembly hands it to
// the run's purchases once that scene has loaded.
#include <set>
#include <string>

#include "economy/purchase/rewarded_adverts.h"
#include "engine/object/component.h"

namespace sy {

class AdsRewardedAdverts : public engine::Behaviour, public economy::RewardedAdverts {
  public:
    bool IsReady(const std::string& placement) const override;
    bool ShowAdWithCallback(const std::string& placement,
                            std::function<void(economy::AdvertResult)> done) override;
    void OfferShown(const std::string& placement) override;
    engine::Subscription OnVideoStarted(std::function<void()> started) override;
    engine::Subscription OnVideoBecameReady(std::function<void()> ready) override;
    void BlockInterstitialsFor(float seconds) override;

  protected:
    void Awake() override;

  private:
    mutable std::set<std::string> reportedUnknown_;
};

}  // namespace sy
