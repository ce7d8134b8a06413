#pragma once
// AdsHelper: the game's one wrapper over the advertising service. The service's reports may arrive on any
// thread: they are only queued under a lock and run on the main thread in the next frame step, in arrival
// order, each on its own (one that fails is logged and drops no other). It turns them into the static
// events below and into the result of the one rewarded advert that is pending. An error or a finish
// always ends the pending rewarded advert, so one failure never locks every later one.
//
// The desktop has no advertising service: every placement reports not ready, and showing one answers
// Failed in the next frame.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "core/time/date_utils_date_time.h"
#include "core/time/time_units.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/platform/advert_service.h"
#include "playerdata/device/consent_log.h"
#include "services/ad_placement.h"

namespace sy {

class AdsHelper;

/// A source of interstitial adverts.
class IInterstitialHelper {
  public:
    virtual ~IInterstitialHelper() = default;
    virtual void Init() = 0;
    virtual bool ShowInterstitial(AdPlacement placement) = 0;
    virtual bool IsInterstitialReady(AdPlacement placement) = 0;
    virtual void Cleanup() = 0;
};

class ZintuInterstitialHelper final : public IInterstitialHelper {
  public:
    explicit ZintuInterstitialHelper(AdsHelper& listener) : adsListener(listener) {}
    void Init() override {}
    /// Shows it when ready; otherwise reports a failed finish through the normal road and returns false.
    bool ShowInterstitial(AdPlacement placement) override;
    bool IsInterstitialReady(AdPlacement placement) override;
    void Cleanup() override {}
    engine::Ref<AdsHelper> adsListener;
};

class AdsHelper : public SingletonBehaviour<AdsHelper>, public engine::AdvertListener {
  public:
    using ResultCallback = std::function<void(AdShowResult)>;
    using Action = std::function<void()>;

    static constexpr const char* kResourceName = "AdsHelper";
    static constexpr const char* ADS_GAME_ID = "switchyard-desktop";
    static constexpr bool ADS_TESTMODE = false;

    static inline engine::Event<bool> DidFinishShowingInterstitial;
    static inline engine::Event<AdPlacement> OnRewardedVideoBecameAvailable;
    static inline engine::Event<AdPlacement> OnRewardedVideoDidPlay;
    static inline engine::Event<AdPlacement, AdShowResult> OnRewardedVideoFinished;
    static inline engine::Event<AdPlacement> OnRewardedVideoOffered;

    /// Seams to the subsystems above this one: the automated player's "running" switch, and pausing all
    /// sound while an advert plays. Empty: not running, nothing to pause.
    static inline std::function<bool()> isAutomatedPlayerRunning;
    static inline std::function<void(bool paused)> pauseAllSound;

    std::vector<float> timesBetweenFirstXAds{5, 5, 10};
    /// When the last interstitial was shown (real seconds since the process started); -1 before the first
    /// loading screen of the process. Kept here, with the wrapper that lives as long as the process.
    double lastInterstitialShownTime = -1.0;
    /// Interstitials shown since the process started.
    int interstitialsViewedInSession = 0;
    TimeUnit timeUnit = TimeUnit::MINUTES;
    AdPlacement videoAdPlacement = AdPlacement::rewardedVideo;
    bool enableLogging() const { return false; }

    static bool IsReady(AdPlacement placement);
    static bool ShowAdWithCallback(AdPlacement zone, ResultCallback callback);
    static bool ShowInterstitialAd(AdPlacement placement);
    static bool IsInterstitialAdAvailable(AdPlacement placement);
    static void BlockAdsAfterSalvageForXSeconds(float seconds);
    static void ShowVideoRewardAdOffer(AdPlacement placement);
    static bool GetPlacement(const std::string& placementKey, AdPlacement& placement);
    static void PauseSound();
    static void ResumeSound();
    static DateTime salvageAdBlockingTime() { return salvageAdBlockingTime_; }
    /// Back to the smallest date (tests).
    static void ResetSalvageBlock() { salvageAdBlockingTime_ = {}; }

    float GetMinSecondsBetweenAds(int adsShownInSession) const;
    void ApplyConsentStatus(ConsentStatus) {}
    /// A rewarded advert is pending.
    bool IsWaitingForResult() const { return static_cast<bool>(waitingCallback); }
    IInterstitialHelper* interstitialHandler() { return interstitialHandler_.get(); }

    // The service's reports (any thread).
    void OnAdvertReady(const std::string& placementId) override;
    void OnAdvertError(const std::string& message) override;
    void OnAdvertStarted(const std::string& placementId) override;
    void OnAdvertFinished(const std::string& placementId, engine::AdvertResult result) override;

    /// Runs the queued reports; the frame step calls it.
    void UpdateActionQueue();
    void Update() override { UpdateActionQueue(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Enqueue(Action action);
    /// Reports the rewarded advert's end for `placement` (the one shown when the service did not say).
    void RewardedCompletion(AdShowResult result, std::optional<AdPlacement> placement = std::nullopt);

    ResultCallback waitingCallback;
    std::optional<AdPlacement> shownPlacement_;  // the rewarded advert being shown
    std::unique_ptr<IInterstitialHelper> interstitialHandler_;
    std::mutex queueLock_;
    std::vector<Action> mMainThreadWaitQueue;
    std::vector<Action> mCurrentlyProcessing;
    engine::SubscriptionSet consentSubscriptions_;
    bool registered_ = false;
    static inline DateTime salvageAdBlockingTime_{};
};

}  // namespace sy
