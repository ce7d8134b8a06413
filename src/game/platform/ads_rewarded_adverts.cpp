/*
 * Lets the economy show rewarded adverts by placement name, by translating names, results and
 * events to and from AdsHelper. Each call that takes a name looks it up first and stops there if
 * the name is unknown.
 */
#include "game/platform/ads_rewarded_adverts.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "services/ads_helper.h"

namespace sy {

SY_REGISTER_COMPONENT(AdsRewardedAdverts);

// Adds the helper only if the object has none, so a helper placed there beforehand is kept.
void AdsRewardedAdverts::Awake() {
    if (!gameObject().GetComponent<AdsHelper>()) gameObject().AddComponent<AdsHelper>();
}

bool AdsRewardedAdverts::IsReady(const std::string& placement) const {
    AdPlacement p{};
    if (!AdsHelper::GetPlacement(placement, p)) {
        // insert reports true just the first time a name goes in, so asking about one unknown name
        // a hundred times logs one error.
        if (reportedUnknown_.insert(placement).second)
            engine::Log::Error("AdsRewardedAdverts: no advert placement \"{0}\"; it is never ready",
                               placement);
        return false;
    }
    return AdsHelper::IsReady(p);
}

bool AdsRewardedAdverts::ShowAdWithCallback(const std::string& placement,
                                            std::function<void(economy::AdvertResult)> done) {
    AdPlacement p{};
    // On an unknown name the callback is dropped uncalled; the false result is the caller's only
    // answer.
    if (!AdsHelper::GetPlacement(placement, p)) return false;
    return AdsHelper::ShowAdWithCallback(p, [done = std::move(done)](AdShowResult result) {
        if (!done) return;
        switch (result) {
            case AdShowResult::Finished:
                done(economy::AdvertResult::Finished);
                return;
            case AdShowResult::Skipped:
                done(economy::AdvertResult::Skipped);
                return;
            // Failed leaves the switch, as would a value not listed, and ends in the call below,
            // so each result reaches the callback exactly once.
            case AdShowResult::Failed:
                break;
        }
        done(economy::AdvertResult::Failed);
    });
}

void AdsRewardedAdverts::OfferShown(const std::string& placement) {
    AdPlacement p{};
    if (AdsHelper::GetPlacement(placement, p)) AdsHelper::ShowVideoRewardAdOffer(p);
}

engine::Subscription AdsRewardedAdverts::OnVideoStarted(std::function<void()> started) {
    // The placement is discarded: the listener hears of each rewarded video, whichever offer
    // started it.
    return AdsHelper::OnRewardedVideoDidPlay.Subscribe([started = std::move(started)](AdPlacement) {
        if (started) started();
    });
}

engine::Subscription AdsRewardedAdverts::OnVideoBecameReady(std::function<void()> ready) {
    return AdsHelper::OnRewardedVideoBecameAvailable.Subscribe([ready = std::move(ready)](AdPlacement) {
        if (ready) ready();
    });
}

void AdsRewardedAdverts::BlockInterstitialsFor(float seconds) {
    AdsHelper::BlockAdsAfterSalvageForXSeconds(seconds);
}

}  // namespace sy
