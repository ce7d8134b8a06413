#pragma once
// RewardedAdverts: what a purchase needs of the advert service: whether a rewarded placement is ready, and
// showing it with a result callback (called later, on the main thread), telling it an advert is offered,
// hearing that a rewarded video has started, and holding interstitials back for a while. The run's advert
// service is handed to the purchases (Purchases); without one no advert is ever ready.
#include <functional>
#include <string>

#include "engine/event/event.h"

namespace sy::economy {

enum class AdvertResult { Finished, Failed, Skipped };

class RewardedAdverts {
  public:
    RewardedAdverts() = default;
    RewardedAdverts(const RewardedAdverts&) = delete;
    RewardedAdverts& operator=(const RewardedAdverts&) = delete;
    virtual ~RewardedAdverts() = default;

    virtual bool IsReady(const std::string& placement) const = 0;
    /// False when refused (not ready, or already waiting for another advert's result).
    virtual bool ShowAdWithCallback(const std::string& placement, std::function<void(AdvertResult)> done) = 0;
    /// The placement's advert is being offered to the player.
    virtual void OfferShown(const std::string& /*placement*/) {}
    /// `started` hears every rewarded video that starts playing, any placement, while the subscription lives.
    virtual engine::Subscription OnVideoStarted(std::function<void()> /*started*/) { return {}; }
    /// `ready` hears every rewarded placement that becomes ready, while the subscription lives.
    virtual engine::Subscription OnVideoBecameReady(std::function<void()> /*ready*/) { return {}; }
    /// No interstitial advert for that many seconds from now.
    virtual void BlockInterstitialsFor(float /*seconds*/) {}
};

}  // namespace sy::economy
