#pragma once
// RateTheAppController: decides when to ask the player for a store rating (after a location's level-up or
// new tiles, when progress is enough, a round was played, the device is online and no rating was asked in
// 270 days), runs the store's review flow, and opens the review page and a feedback e-mail.
//
// The world-map features that trigger it are in the subsystems above; they call the On… handlers below.
// On the desktop there is no in-app review, so the automatic request never starts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"

namespace engine {
class FieldReader;
}

namespace sy {

class RoundLevelController;

class RateTheAppController : public SingletonBehaviour<RateTheAppController> {
  public:
    static constexpr const char* kResourceName = "RateTheAppController";
    static constexpr const char* APP_RATE_VERSION_KEY = "RateMyAppLastVersion";
    static constexpr const char* APP_RATE_DATE_KEY = "RateMyAppLastDate";
    static constexpr const char* LAST_VERSION_BEFORE = "17.0.0";

    enum class EmailType : std::int32_t { FEEDBACK = 0, ISSUES = 1 };

    static inline engine::Event<> OnRateAppResponse;

    /// Seams to the subsystems above: the progress condition, whether the device is online, whether the
    /// XP bar holds back a request, the back end's player id, and whether the automated player runs (no
    /// request is made while it does). Empty ones count as false / empty.
    static inline std::function<bool()> unlockConditionMet;
    static inline std::function<bool()> isOnline;
    static inline std::function<bool()> xpBarBusy;
    static inline std::function<std::string()> playerId;
    static inline std::function<bool()> isAutomatedPlayerRunning;

    /// The progress condition: any of these cities (by name) connected to the network.
    std::vector<std::string> orCityConnected;
    float askForNewRatingAfterDays = 270;
    std::string feedbackEmail;
    std::vector<std::string> feedbackSubject{"I'm having issues with Ferrovel"};
    std::string feedbackEmailContents = "\n\n\n\n\n{0}";
    std::string androidReviewUrlFormat;  // the store's review link with "{0}" for the app id
    std::string androidAppId;
    bool showAfterReceivedTiles = false;
    bool showAfterLocationLevelUp = true;
    bool playerDidJustReceiveNewTiles = false;
    std::int32_t gameRoundsPlayedInThisSession = 0;

    void Read(const engine::FieldReader& r);
    /// Any city of `orCityConnected` is connected (a name that names no city is logged and skipped).
    bool UnlockConditionMet() const;
    bool CanAskForAppRating() const;
    void AskForRating();
    static bool SupportsRequestReview();
    bool CanRateFromLastVersion() const;
    static bool HasRecordedRatingDate();
    static std::optional<std::string> lastVersionOfAppRated();
    static void SetLastVersionOfAppRated(const std::optional<std::string>& version);
    static DateTime lastDateAppWasRated();
    static void SetLastDateAppWasRated(const DateTime& date);
    static void RecordReviewDate();
    void OpenAppStoreReview();
    void OpenFeedbackEmail(EmailType type, const std::string& extra = {});
    std::string GetSubject(EmailType type) const;
    std::string GetContents(const std::string& extra) const;
    static std::string GetDeviceInfoString();

    // What the world map reports.
    void OnPlayerReceivedNewTiles() { playerDidJustReceiveNewTiles = true; }
    void OnRoundEnded() { ++gameRoundsPlayedInThisSession; }
    /// Counts the end of `level`'s round (the controller outlives every round; each joins it when it is
    /// built), instead of the round before.
    void JoinRound(RoundLevelController& level);
    void OnEndLevelUpAnimation();
    void OnMapStateGainedFocus();

  private:
    bool MayAskNow() const;
    engine::Subscription levelEnded_;
};

/// Registers the round part by which the controller joins each round as it is built (the game's assembly
/// calls it): it counts the rounds a player ends in a session.
void RegisterRateTheAppRoundPart();

}  // namespace sy
