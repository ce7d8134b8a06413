/*
 * Passes advert requests to the platform's service and turns its reports into events and results.
 * ShowAdWithCallback stores the callback; the later report is queued by Enqueue, run by
 * UpdateActionQueue and, for a rewarded advert, ended by RewardedCompletion. Finishes of the video
 * placement go to DidFinishShowingInterstitial instead. Awake has to run before interstitials are
 * requested, since it creates their handler and registers this object as the service's listener.
 */
#include "services/ads_helper.h"

#include <chrono>
#include <exception>
#include <utility>

#include "core/containers/list_utils.h"
#include "core/time/zintu_time.h"
#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "playerdata/player_progression.h"

namespace sy {

// --- interstitials ---

bool ZintuInterstitialHelper::ShowInterstitial(AdPlacement placement) {
    const std::string id(PlacementId(placement));
    if (IsInterstitialReady(placement)) {
        engine::PlatformServices::Adverts().Show(id);
        return true;
    }
    // Only queues the failure, so subscribers hear of it from a later UpdateActionQueue and not
    // inside this call.
    if (AdsHelper* listener = adsListener.Get()) listener->OnAdvertFinished(id, engine::AdvertResult::Failed);
    return false;
}

bool ZintuInterstitialHelper::IsInterstitialReady(AdPlacement placement) {
    return engine::PlatformServices::Adverts().IsReady(std::string(PlacementId(placement)));
}

// --- lifecycle ---

void AdsHelper::Awake() {
    SingletonBehaviour<AdsHelper>::Awake();
    engine::PlatformServices::Adverts().Initialise(ADS_GAME_ID, ADS_TESTMODE, this);
    registered_ = true;
    // Made here so that Start can initialise it; the static interstitial calls return false while
    // it is null.
    interstitialHandler_ = std::make_unique<ZintuInterstitialHelper>(*this);
}

void AdsHelper::Start() {
    ApplyConsentStatus(PlayerProgression::SafeConsentStatus());
    if (interstitialHandler_) interstitialHandler_->Init();
    // Captures this, which is why OnDestroy has to clear these subscriptions.
    auto apply = [this](PlayerProgression& p) { ApplyConsentStatus(p.GetConsentStatus()); };
    consentSubscriptions_ += PlayerProgression::OnConsentChanged.Subscribe(apply);
    consentSubscriptions_ += PlayerProgression::OnPlayerProgressionLoaded.Subscribe(apply);
}

void AdsHelper::OnDestroy() {
    SingletonBehaviour<AdsHelper>::OnDestroy();
    // No report may reach a destroyed listener.
    if (registered_) engine::PlatformServices::Adverts().RemoveListener(this);
    registered_ = false;
    consentSubscriptions_.Clear();
    // Cleanup needs the handler alive, so it comes before the reset.
    if (interstitialHandler_) interstitialHandler_->Cleanup();
    interstitialHandler_.reset();
}

// --- the static entry points ---

bool AdsHelper::IsReady(AdPlacement placement) {
    return engine::PlatformServices::Adverts().IsReady(std::string(PlacementId(placement)));
}

// True means the request was accepted, not that the advert was seen; the outcome comes through the
// callback. False means the callback was dropped and will not be called.
bool AdsHelper::ShowAdWithCallback(AdPlacement zone, ResultCallback callback) {
    if (isAutomatedPlayerRunning && isAutomatedPlayerRunning()) {
        // Here the callback runs before the function returns, without touching the service or the
        // pending state.
        if (callback) callback(AdShowResult::Finished);
        return true;
    }
    AdsHelper* self = instance();
    if (!self) {
        engine::Log::Warning("ShowAdWithCallback({0}, ...) failed - no advert helper", PlacementId(zone));
        return false;
    }
    // One callback slot serves all placements, so a second request is refused rather than
    // replacing the callback that still waits.
    if (self->waitingCallback) {
        engine::Log::Warning("ShowAdWithCallback({0}, ...) failed - we're currently waiting on an ad result",
                             PlacementId(zone));
        return false;
    }
    self->waitingCallback = std::move(callback);
    // Remembered for reports that carry no usable placement id, such as errors.
    self->shownPlacement_ = zone;
    engine::PlatformServices::Adverts().Show(std::string(PlacementId(zone)));
    return true;
}

bool AdsHelper::ShowInterstitialAd(AdPlacement placement) {
    AdsHelper* self = instance();
    if (!self || !self->interstitialHandler_) return false;
    return self->interstitialHandler_->ShowInterstitial(placement);
}

bool AdsHelper::IsInterstitialAdAvailable(AdPlacement placement) {
    // The block holds up to and including its end time. It is static, so it applies whichever
    // instance is live, and its initial smallest date blocks nothing.
    if (ZintuTime::UtcNow() <= salvageAdBlockingTime_) return false;
    AdsHelper* self = instance();
    return self && self->interstitialHandler_ && self->interstitialHandler_->IsInterstitialReady(placement);
}

void AdsHelper::BlockAdsAfterSalvageForXSeconds(float seconds) {
    // Goes through a double duration to keep fractions: 2.5 blocks for two and a half seconds. A
    // new call replaces the earlier end time, even with a sooner one.
    salvageAdBlockingTime_ =
        ZintuTime::UtcNow() + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

void AdsHelper::ShowVideoRewardAdOffer(AdPlacement placement) {
    OnRewardedVideoOffered.Invoke(placement);
}

bool AdsHelper::GetPlacement(const std::string& placementKey, AdPlacement& placement) {
    const auto parsed = ParsePlacement(placementKey);
    // On an unknown key the caller's variable is left untouched, so it may be read only after a
    // true return.
    if (parsed) placement = *parsed;
    return parsed.has_value();
}

void AdsHelper::PauseSound() {
    if (pauseAllSound) pauseAllSound(true);
}

void AdsHelper::ResumeSound() {
    if (pauseAllSound) pauseAllSound(false);
}

float AdsHelper::GetMinSecondsBetweenAds(int adsShownInSession) const {
    if (timesBetweenFirstXAds.empty()) return 0.0f;
    // The list is in timeUnit, the result in seconds: with the default {5, 5, 10} minutes, a count
    // of 2 gives 600.
    return TimeUnits::GetSecondsValue(timeUnit,
                                      ListUtils::GetClamped(timesBetweenFirstXAds, adsShownInSession));
}

// --- the service's reports: queued on any thread ---

void AdsHelper::Enqueue(Action action) {
    // The lock covers just the append, so a reporting thread does not wait for actions to run.
    std::lock_guard lock(queueLock_);
    mMainThreadWaitQueue.push_back(std::move(action));
}

void AdsHelper::OnAdvertReady(const std::string& placementId) {
    // The id is copied, because the caller's string may be gone when the action runs.
    Enqueue([placementId] {
        AdPlacement p;
        if (GetPlacement(placementId, p)) OnRewardedVideoBecameAvailable.Invoke(p);
    });
}

void AdsHelper::OnAdvertStarted(const std::string& placementId) {
    Enqueue([placementId] {
        AdPlacement p;
        if (GetPlacement(placementId, p)) OnRewardedVideoDidPlay.Invoke(p);
        PauseSound();
    });
}

void AdsHelper::OnAdvertFinished(const std::string& placementId, engine::AdvertResult result) {
    Enqueue([this, placementId, result] {
        // Relies on both enums giving Failed, Skipped and Finished the same numbers.
        const auto r = static_cast<AdShowResult>(result);
        // The video id alone marks an interstitial; any other id, known or not, is treated as a
        // rewarded finish.
        if (placementId == PlacementId(AdPlacement::video)) {
            if (DidFinishShowingInterstitial.HasSubscribers()) {
                DidFinishShowingInterstitial.Invoke(r == AdShowResult::Finished);
            }
        } else {
            AdPlacement p;
            // An id that does not parse is passed as nothing, and RewardedCompletion then falls
            // back to the placement it remembered.
            RewardedCompletion(r,
                               GetPlacement(placementId, p) ? std::optional<AdPlacement>(p) : std::nullopt);
        }
        // Queued behind the start report's pause, so sound comes back after the finish has been
        // announced.
        ResumeSound();
    });
}

void AdsHelper::OnAdvertError(const std::string& message) {
    Enqueue([this, message] {
        engine::Log::Error("Advert service error: {0}", message);
        // The pending rewarded advert will not finish now: it fails, and the next request is free.
        if (waitingCallback) RewardedCompletion(AdShowResult::Failed);
        ResumeSound();
    });
}

void AdsHelper::RewardedCompletion(AdShowResult result, std::optional<AdPlacement> placement) {
    // Cleared before anything is called, so a callback that throws cannot leave it pending.
    ResultCallback callback = std::exchange(waitingCallback, {});
    // Taken out along with the callback, so a new advert requested from a subscriber or the
    // callback keeps its own placement.
    const std::optional<AdPlacement> shown = std::exchange(shownPlacement_, std::nullopt);
    // The reported placement wins, then the remembered one, then videoAdPlacement. For example, an
    // error during a freeCoins advert is reported as freeCoins. Subscribers hear the result before
    // the requester's callback does.
    OnRewardedVideoFinished.Invoke(placement ? *placement : shown.value_or(videoAdPlacement), result);
    if (callback) callback(result);
}

void AdsHelper::UpdateActionQueue() {
    {
        std::lock_guard lock(queueLock_);
        // Most frames have no reports and leave here.
        if (mMainThreadWaitQueue.empty()) return;
        for (Action& a : mMainThreadWaitQueue)
            mCurrentlyProcessing.push_back(std::move(a));
        mMainThreadWaitQueue.clear();
    }
    // Outside the lock: an action may queue more reports, which run next frame.
    std::vector<Action> batch = std::exchange(mCurrentlyProcessing, {});
    for (const Action& a : batch) {
        if (!a) continue;
        // Caught per action, so the rest of the batch, already removed from the queue, still runs.
        try {
            a();
        } catch (const std::exception& e) {
            engine::Log::Error("Advert report failed: {0}", e.what());
        } catch (...) {
            engine::Log::Error("Advert report failed");
        }
    }
}

}  // namespace sy
