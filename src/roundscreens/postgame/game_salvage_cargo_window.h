#pragma once
// GameSalvageCargoWindow: the window the cargo count-up shows when trains crashed and ended the round. It
// tells the player the round crashed and, when allowed, offers a rewarded advert: watched to the end, the
// wreck is cleared, the cargo lost in the crash comes back and the round goes on; skipped, the round ends
// as usual. The first offer a player ever sees waits for a round worth saving (CanFlash).
//
// Its round services (the statistics, the crash manager, the advert service, the save's memory of an
// earlier offer) are handed to it by the screens' builder.
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "roundscreens/postgame/crashed_carriage_animated_cleaner.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace sy {

class LevelStats;
class LocalisedUIText;
class TrainCrashManager;
namespace economy {
class Purchases;
class RewardedAdverts;
enum class AdvertResult;
}  // namespace economy

class GameSalvageCargoWindow : public engine::Behaviour {
  public:
    enum class CrashResult { DO_END_GAME = 0, CONTINUE_ROUND = 1 };
    static constexpr const char* CrashSalvagePlacement = "crash_undo";
    /// Save int: 1 once the player has been offered a salvage.
    static constexpr const char* OFFERED_KEY = "SHOWN_SALVAGE";

    struct Services {
        engine::Ref<LevelStats> stats;
        engine::Ref<TrainCrashManager> crashes;
        /// The run's purchases, whose advert service plays the salvage's advert; none without them.
        economy::Purchases* purchases = nullptr;
        /// The player has been offered a salvage before, and the way to remember the first offer.
        std::function<bool()> offeredBefore;
        std::function<void()> rememberOffer;
        /// The automated player drives the game: it answers the advert itself.
        std::function<bool()> automatedPlayer;
        std::function<float()> random01;
        /// Blocks interstitial adverts for that many seconds after a salvage.
        std::function<void(float)> blockInterstitials;
        /// Whether the network can be reached (taken as reachable when unset), and the alert that says it
        /// can not, which calls back when the player has answered it.
        std::function<bool()> networkReachable;
        std::function<void(std::function<void()> answered)> showNoNetworkAlert;
    };

    GameSalvageCargoWindow() = default;
    GameSalvageCargoWindow(const GameSalvageCargoWindow&) = delete;

    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::CanvasGroup> canvas;
    /// The window's words: the offer's when it offers, else the crash's end without one.
    engine::Ref<LocalisedUIText> body;
    std::string offerBodyKey = "UI_Salvage_Body";
    std::string noOfferBodyKey = "UI_Salvage_NoOffer";
    /// Where the skip button stands beside the advert button, and alone.
    float skipBesideAdvertX = 130.0f;
    CrashedCarriageAnimatedCleaner carriageCleaner;
    float delayBeforeCargoCollection = 0.0f;
    int maxTimesPerRound = 1;
    int timesShownThisRound = 0;
    int minimumCargoDeliveredToFlash = 10;
    float blockAdsSeconds = 240.0f;
    /// After an advert has started but never reported: the wait, then the presses that unlock skipping.
    float secondsToWaitAfterAttemptedWatchToEnableFailing = 5.0f;
    int numberOfTapsRequiredAfterWaiting = 4;
    /// How long after a refused advert the skip button comes back.
    static constexpr float SKIP_AFTER_REFUSED_ADVERT_SECONDS = 0.8333333f;
    std::string shownSound = SALVAGE_SHOWN_SOUND;
    std::string skippedSound = SALVAGE_ENDED_SOUND;
    std::string begunSound = SALVAGE_BEGUN_SOUND;

    /// The wreck starts being cleared after a watched advert.
    engine::Event<> salvageBegun;
    /// The window's work is over.
    engine::Event<CrashResult> salvageFinished;
    /// Shown without an offer, the player pressed on: the round's end goes on at once.
    engine::Event<> movedOn;

    /// Also points the wreck cleaner's carriage pops at the round's crash manager.
    void Bind(Services services);

    /// Shows the window, with the offer when it may be made; SALVAGE_OPTION when offered, else NORMAL.
    PostGameCountUpCargo::CargoState CheckToShowSalvageOption();
    bool CanShowSalvageWindow();
    bool CanFlash() const;
    bool HasVideoAdReady() const;
    bool offering() const { return offering_; }
    bool shown() const { return shown_; }
    /// The wait-and-presses for an advert that started but has not reported is running.
    bool waitingForAdvert() const { return waitingForAdToNotPlayRoutine_.IsSet(); }

    void OnSkipPressed();
    void OnWatchPressed();
    void OnFinishedWatchingAd(economy::AdvertResult result);
    /// The count-up has switched its boxes back: the carriages and the crashed cargo are collected.
    void StartWreckCollections();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    /// The run's advert service, or null when there is none (or it is gone).
    economy::RewardedAdverts* Adverts() const;
    void OnWaitForCrashEnter();
    void Show(bool withButtons);
    void Hide();
    void SetButtons(bool interactable);
    void Finish(CrashResult result);
    engine::Routine CleanUpRoutine();
    engine::Routine CarriageCollection();
    engine::Routine CargoCollection();
    engine::Routine SkipAfterRefusedAdvert();
    engine::Routine WaitForTapsToEnableSkip(float seconds, int taps);
    void StopWaitingForAdvert();

    Services services_;
    bool offering_ = false;
    bool shown_ = false;
    bool hasCollectedCargo = false;
    bool hasCollectedCarriages = false;
    engine::RoutineHandle waitingForAdToNotPlayRoutine_{};
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
