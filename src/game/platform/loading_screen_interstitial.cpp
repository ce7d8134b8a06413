/*
 * Decides whether a loading screen may show an interstitial and keeps showingAd raised while one
 * is pending. CheckToShowInterstitial raises the flag; the finish event, or a touch once
 * dieOnTouch is set, lowers it. The last advert's time and the session count live in AdsHelper, so
 * the gap carries over between loading screens, while hasShownAd limits this component to one
 * attempt.
 */
#include "game/platform/loading_screen_interstitial.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "services/ads_helper.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadingScreenInterstitial);

void LoadingScreenInterstitial::Read(const engine::FieldReader& r) {
    if (r.Has("showInterstitialsFlags")) showInterstitialsFlags.Read(r.Child("showInterstitialsFlags"));
}

void LoadingScreenInterstitial::Start() {
    finished_ = AdsHelper::DidFinishShowingInterstitial.Subscribe([this](bool) { showingAd = false; });
    hasAddedEvents = true;
    // The first advert of a process waits the full gap, counted from the first loading screen.
    if (AdsHelper* ads = AdsHelper::instance(); ads && ads->lastInterstitialShownTime < 0.0)
        ads->lastInterstitialShownTime = engine::Time::realtimeSinceStartup();
}

void LoadingScreenInterstitial::Update() {
    if (dieOnTouch && engine::Input::touchCount() > 0) showingAd = false;
}

void LoadingScreenInterstitial::OnApplicationPause(bool paused) {
    // Fallback for a resume with the wait still on: the delay leaves time for the finish event
    // before touches can end it.
    if (!paused && showingAd) engine::StartRoutine(*this, DieOnTouchAfterResume());
}

engine::Routine LoadingScreenInterstitial::DieOnTouchAfterResume() {
    co_await engine::WaitSeconds{RESUME_GRACE_SECONDS};
    DieOnTouch();
}

bool LoadingScreenInterstitial::IsTimeToShowNextAd() const {
    const AdsHelper* ads = AdsHelper::instance();
    if (!ads) return false;
    const double since = engine::Time::realtimeSinceStartup() - ads->lastInterstitialShownTime;
    // The comparison is strict: with a gap of 60 and the last advert at 100, 160 is still too
    // early and 160.5 passes.
    return since > ads->GetMinSecondsBetweenAds(ads->interstitialsViewedInSession);
}

bool LoadingScreenInterstitial::ReadyToShowAd(int placement) const {
    if (AdsHelper::isAutomatedPlayerRunning && AdsHelper::isAutomatedPlayerRunning()) return false;
    return showInterstitialsFlags.CheckCondition() && AdsHelper::instance() && IsTimeToShowNextAd() &&
           AdsHelper::IsInterstitialAdAvailable(static_cast<AdPlacement>(placement));
}

bool LoadingScreenInterstitial::CheckToShowInterstitial(int placement) {
    if (hasShownAd || !ReadyToShowAd(placement)) return false;
    // Both flags are set before the show call, because a finish reported during it must be able to
    // clear showingAd; raising it afterwards would leave the wait stuck.
    showingAd = true;
    hasShownAd = true;
    // A wrapper that cannot show one reports a failed finish, which ends the wait.
    if (!AdsHelper::ShowInterstitialAd(static_cast<AdPlacement>(placement))) return true;
    // Reached only when the show call succeeded, so a failed attempt neither restarts the gap nor
    // raises the session count.
    if (AdsHelper* ads = AdsHelper::instance()) {
        ads->lastInterstitialShownTime = engine::Time::realtimeSinceStartup();
        ++ads->interstitialsViewedInSession;
    }
    return true;
}

}  // namespace sy
