#pragma once
// AnalyticsHelper: turns the game's events into analytics events. At creation it applies consent None
// (sending) and subscribes to the events of rounds, the save, the world map, tutorials, adverts,
// notifications, crash prevention, search-ads attribution and the rate prompt; the save's consent
// replaces it once the save is loaded and whenever it changes. Revoked consent sends nothing, queues
// nothing and empties the queue.
//
// The tutorial runners' events are heard once the game hands them over (ListenToTutorials); a new player
// created before this helper existed (the save is loaded before the platform services start) is reported
// when the helper is made; the map's stores and XP bar are handed over as each map is put together.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/platform/analytics/user_analytics_profile.h"
#include "playerdata/device/consent_log.h"
#include "round/scoring/level_stats.h"
#include "services/ad_placement.h"
#include "services/analytics/analytics_event_internal.h"

namespace sy::objectives {
class CityObjective;
}
namespace sy::economy {
class AutoPurchaseXPBar;
class TileShopScreen;
class TrainCosmeticsScreen;
}  // namespace sy::economy

namespace sy {

class MapTileLocation;
class RoundContext;
class TutorialData;
struct TutorialRunnerEvents;
struct iOSSearchAdsAttributionParams;

class AnalyticsHelper : public engine::Behaviour {
  public:
    static constexpr const char* FIRST_TUTE_NAME = "Tute_MonsIntro1_ConnectOnly";
    static constexpr const char* LAST_TUTE_OF_ONBOARDING = "Tute_BrugesIntroduction2";
    static constexpr int FIREBASE_MAX_PARAMETER_NAME_LENGTH = 24;
    static constexpr int FIREBASE_MAX_VALUE_LENGTH = 36;

    enum class RoundEndReason : std::int32_t { TimeUp = 0, CrashedTrains = 1, QuitToMap = 2, Restarted = 3 };
    enum class RoundTime : std::int32_t {
        Time_Before_10 = 0,
        Time_10_to_20 = 1,
        Time_20_to_30 = 2,
        Time_30_to_40 = 3,
        Time_After_40 = 4,
        Time_TimeUp = 5
    };
    static const char* ToString(RoundEndReason reason);
    static const char* ToString(RoundTime time);

    /// An objective as the events name it.
    struct ObjectiveInfo {
        std::int32_t uniqueId = -1;
        bool isCustom = false;
        std::string homeCity;
    };
    /// The price of the XP bar's item and the coins still missing; none without an XP bar.
    struct XpBarCost {
        std::int32_t cost = 0;
        std::int32_t remaining = 0;
    };
    /// Seams the objective system and the shop fill in: the round's objective and the XP bar's price.
    static inline std::function<std::optional<ObjectiveInfo>()> roundObjective;
    static inline std::function<std::optional<XpBarCost>()> xpBarCost;

    bool enableLogging = false;
    AnalyticsMode analyticsMode() const { return analyticsMode_; }
    AnalyticsEvent_Internal& analyticsEvent() { return analyticsEvent_; }

    void ApplyConsentStatus(ConsentStatus status);
    void SendEvent() { analyticsEvent_.SendEvent(enableLogging, analyticsMode_); }
    static RoundTime GetTimeBucket(const LevelStats& stats);

    /// A round was put together: its beginning, end and quitting are reported from now on (until the next
    /// round is joined, or this one goes).
    void JoinRound(RoundContext& round);
    /// Reports the tutorials the runners start and the steps they finish (until this helper goes).
    void ListenToTutorials(TutorialRunnerEvents& events);
    /// Reports each opening of the map's stores (until the next map's stores are handed over); either
    /// may be null.
    void ListenToStores(economy::TileShopScreen* tileShop, economy::TrainCosmeticsScreen* cosmetics);
    /// Reports each completed purchase of the XP bar's item and reads its price for the general
    /// parameters (until the next map's bar is handed over); null: none.
    void ListenToXpBar(economy::AutoPurchaseXPBar* bar);
    /// The objective as the events name it.
    static ObjectiveInfo InfoOf(const objectives::CityObjective& objective);

    // Handlers.
    void HandleLevelBegan(LevelStats& stats);
    /// Hears the crash prevention of the round that began (until the next one begins).
    void ListenToRound(RoundContext* round);
    void HandleLevelCompleted(LevelStats& stats);
    void HandleLevelQuit(LevelStats& stats, LevelStats::FinishLevelReason reason);
    void HandleCrashPreventionEnabled();
    void HandleRoundEndedPreventCrashes(int crashes, int roundsBefore, int roundsAfter);
    void HandleObjectiveCompleted(const ObjectiveInfo& objective);
    void HandleObjectiveSkipped(const ObjectiveInfo& objective);
    void HandleNewLocationAddedToNetwork(MapTileLocation& location);
    /// The locations' names: the new one and the first directly connected one (none: nothing is sent).
    void SendLocationConnected(const std::string& location, const std::string& connectedTo);
    void HandleXpBarFill();
    void HandleTutorialStarted(const std::string& tutorial);
    void HandleTutorialStepFinished(const std::string& tutorial, int sequence, int step);
    void HandleTutorialSucceeded(const std::string& tutorial);
    void HandleRewardedVideo(StandardAnalyticsType type, const char* name, AdPlacement placement);
    void HandleStoreOpened(const std::string& storeName);
    void HandleNotificationsEnabled();
    void HandleNewPlayerCreated(ABGroup group);
    void HandleReportDataSize(int size);
    void HandleSearchAdsAttribution(const iOSSearchAdsAttributionParams& params);
    void HandleRateAppResponse();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Begin(const std::string& name, StandardAnalyticsType type);
    void AddGeneral();
    void AddObjective(const std::optional<ObjectiveInfo>& objective);
    void AddRoundsInLocation(const std::string& city);
    void AddTiles();
    void AddRoundStatistics(const LevelStats& stats, RoundEndReason reason);
    void SendRoundEnded(LevelStats& stats, RoundEndReason reason);
    void AddAdvert(AdPlacement placement);

    AnalyticsEvent_Internal analyticsEvent_;
    AnalyticsMode analyticsMode_ = AnalyticsMode::Queued;
    UserAnalyticsProfile profile_;
    std::vector<engine::Subscription> subscriptions_;
    engine::SubscriptionSet tutorialSubscriptions_;
    engine::SubscriptionSet storeSubscriptions_;
    engine::Subscription xpBarSubscription_;
    std::vector<engine::Subscription> roundSubscriptions_;
    /// The joined round's results (its statistics' events).
    engine::SubscriptionSet resultsSubscriptions_;
    /// The statistics of the round that began last (its city names the round's events); null once gone.
    engine::Ref<LevelStats> roundStats_;
};

}  // namespace sy
