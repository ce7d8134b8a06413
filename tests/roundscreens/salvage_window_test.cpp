// The salvage window after a crash that ended the round: with an advert ready it offers to salvage; the
// advert watched to the end clears the wreck, gives the lost cargo back and resumes the round; skipped, the
// round ends as usual; with no advert ready the window shows without buttons and the round ends. A round
// ended by a crash is counted as such, not as a normal round.
#include <gtest/gtest.h>

#include <functional>

#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "round/scoring/level_stats_services.h"
#include "round_screens_fixture.h"
#include "roundscreens/postgame/game_salvage_cargo_window.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace salvage_window_test {

using namespace roundscreens_test;
using sy::economy::AdvertResult;
using Window = sy::GameSalvageCargoWindow;

class CrashScreenOn final : public sy::LevelStatsScreens {
  public:
    bool CrashScreenEnabled() const override { return true; }
};

// An advert service run by hand: showing an advert only stores its callback, and a test decides
// the outcome and the moment by calling `pending` itself.
class FakeAdverts final : public sy::economy::RewardedAdverts {
  public:
    bool ready = true;
    // When false, a show request is refused: nothing is counted and no callback is kept, so no
    // result can follow.
    bool starts = true;
    int shown = 0;
    int offered = 0;
    float blockedFor = 0.0f;
    std::function<void(AdvertResult)> pending;
    engine::Event<> videoStarted;
    // Ready for this one placement only, so a window that asked under another name would make no
    // offer.
    bool IsReady(const std::string& placement) const override { return ready && placement == "crash_undo"; }
    bool ShowAdWithCallback(const std::string&, std::function<void(AdvertResult)> done) override {
        if (!starts) return false;
        ++shown;
        pending = std::move(done);
        return true;
    }
    void OfferShown(const std::string&) override { ++offered; }
    engine::Subscription OnVideoStarted(std::function<void()> started) override {
        return videoStarted.Subscribe(std::move(started));
    }
    void BlockInterstitialsFor(float seconds) override { blockedFor = seconds; }
};

class SalvageTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        // The round keeps a pointer to this fixture's member, so TearDown takes it back before the
        // fixture goes.
        sy::RoundContext::On(*round).SetStatsScreens(&crashScreen);
        Window::Services services;
        services.stats = stats;
        purchases.SetAdverts(&adverts);
        services.purchases = &purchases;
        services.offeredBefore = [] { return true; };
        // Read through `this` at each call, so a test can cut the network after the offer is made
        // and before the button is pressed.
        services.networkReachable = [this] { return network; };
        // The alert's answer is held rather than given, which lets a test look at the window while
        // the alert is still open.
        services.showNoNetworkAlert = [this](std::function<void()> answered) {
            alertAnswer = std::move(answered);
        };
        services.blockInterstitials = [this](float s) { adverts.BlockInterstitialsFor(s); };
        // The services are handed over at creation, so they have to be filled in before this line.
        screens = &sy::RoundScreens::Create(round->transform(), services);
        BeginInGame();
        // Six units at 2 coins each: 12 coins if all are banked, and 3 units lost when a crash
        // takes half. The tests below rest on both numbers.
        for (int i = 0; i < 6; ++i)
            Deliver("B", "2");
    }
    void TearDown() override {
        sy::RoundContext::On(*round).SetStatsScreens(nullptr);
        RoundScreensTest::TearDown();
    }
    /// Trains crash: the round waits for the crash, then ends by it into the count-up.
    void CrashEndsTheRound() {
        gsm->PushState(GameState::WaitForCrash);
        Frame();
        // The reason is set before the state changes, so it is already in place when the
        // count-up's first frame runs.
        stats->gameOverReason = sy::EndGameReason::CRASHED_TRAINS;
        gsm->ChangeState(GameState::CargoCountScreen);
        Frame();
        ASSERT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    }
    Window& window() { return *screens->salvage; }

    /// One press of the primary pointer, in its own frame.
    void Press() {
        // Down and up go in separate frames, so that each is seen as a change; one press therefore
        // takes two frames.
        engine::Input::QueueMouseButton(0, true, {5.0f, 5.0f});
        Frame();
        engine::Input::QueueMouseButton(0, false, {5.0f, 5.0f});
        Frame();
    }

    CrashScreenOn crashScreen;
    FakeAdverts adverts;
    sy::economy::Purchases purchases;
    bool network = true;
    std::function<void()> alertAnswer;
};

TEST_F(SalvageTest, WithoutAnAdvertTheWindowShowsWithoutButtonsAndTheRoundEndsAsACrash) {
    adverts.ready = false;
    CrashEndsTheRound();
    EXPECT_TRUE(window().shown());
    EXPECT_FALSE(window().offering());
    EXPECT_FALSE(window().adButton->gameObject().activeSelf());
    // The player is never left without a button: the skip button stays, as the way on.
    EXPECT_TRUE(window().skipButton->gameObject().activeSelf());
    // NORMAL means the count-up is not held for a choice; with an offer made it stands at
    // SALVAGE_OPTION instead.
    EXPECT_EQ(screens->countUp->sharedState.state, sy::PostGameCountUpCargo::CargoState::NORMAL);
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 15.0));
    EXPECT_TRUE(stats->hasFinished);
    EXPECT_EQ(stats->gameOverReason, sy::EndGameReason::CRASHED_TRAINS);
    EXPECT_EQ(stats->cargoStats.totalCrashed(), 3) << "half the unbanked cargo was lost in the crash";
}

TEST_F(SalvageTest, WithoutAnAdvertTheSkipButtonSaysWhyAndHurriesTheRoundsEndOn) {
    adverts.ready = false;
    CrashEndsTheRound();
    ASSERT_FALSE(window().offering());
    const auto* words = window().body.Get();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->localisedString.key, window().noOfferBodyKey) << "no word of a video that is not there";
    Seconds(0.5);
    ASSERT_TRUE(window().skipButton->IsInteractable());
    window().skipButton->onClick.Invoke();
    EXPECT_TRUE(screens->countUp->sharedState.quickFinish) << "the count-up hurries on";
    EXPECT_FLOAT_EQ(window().canvas->alpha, 0.0f) << "and the window is gone";
    // The limit is 6 s here against 15 s in the tests that do not hurry, so a count-up that
    // ignored the skip could run out of time.
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 6.0));
    EXPECT_EQ(stats->gameOverReason, sy::EndGameReason::CRASHED_TRAINS);
}

TEST_F(SalvageTest, ASkippedAdvertEndsTheRound) {
    CrashEndsTheRound();
    ASSERT_TRUE(window().offering());
    EXPECT_EQ(screens->countUp->sharedState.state, sy::PostGameCountUpCargo::CargoState::SALVAGE_OPTION);
    EXPECT_FALSE(stats->hasFinished) << "the round waits for the player's choice";
    // Two seconds without an answer must not move the round on: the offer holds the count-up until
    // the player chooses.
    Seconds(2.0);
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    window().adButton->onClick.Invoke();
    ASSERT_EQ(adverts.shown, 1);
    // The result acts inside the callback: the round is finished before another frame runs.
    adverts.pending(AdvertResult::Skipped);
    EXPECT_TRUE(stats->hasFinished);
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 15.0));
    EXPECT_EQ(stats->cargoStats.totalCrashed(), 3);
}

TEST_F(SalvageTest, AFinishedAdvertGivesTheCargoBackAndResumesTheRound) {
    CrashEndsTheRound();
    ASSERT_TRUE(window().offering());
    Seconds(2.0);
    window().adButton->onClick.Invoke();
    adverts.pending(AdvertResult::Finished);
    EXPECT_FALSE(window().offering());
    EXPECT_EQ(stats->cargoStats.totalCrashed(), 0) << "the lost cargo came back";
    ASSERT_TRUE(RunUntil(GameState::Game, 10.0));
    EXPECT_FALSE(stats->hasFinished) << "the round goes on";
    // 6 units at 2 coins make 12. The three that were lost and given back must be paid for, and
    // the three that survived must not be paid for twice.
    EXPECT_EQ(Balance("Coins"), 12) << "every delivered unit was banked once";
    // A second crash in the same round shows the window without the offer.
    CrashEndsTheRound();
    EXPECT_TRUE(window().shown());
    EXPECT_FALSE(window().offering());
}

TEST_F(SalvageTest, AFailedAdvertLetsThePlayerTryAgainOrSkip) {
    CrashEndsTheRound();
    Seconds(2.0);
    window().adButton->onClick.Invoke();
    // The button is locked while an advert is out, so a second one cannot be asked for before the
    // first reports.
    EXPECT_FALSE(window().adButton->interactable());
    // Unlike a skipped advert, a failed one does not end the round: both buttons unlock and the
    // choice is open again.
    adverts.pending(AdvertResult::Failed);
    EXPECT_TRUE(window().adButton->interactable());
    EXPECT_TRUE(window().skipButton->interactable());
    window().skipButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 15.0));
}

TEST_F(SalvageTest, WithoutNetworkAtTheCheckNothingIsOffered) {
    // Cut before the crash, because the window checks the network as it comes up; the next test
    // cuts it after that check.
    network = false;
    CrashEndsTheRound();
    EXPECT_TRUE(window().shown());
    EXPECT_FALSE(window().offering());
    EXPECT_EQ(adverts.offered, 0);
}

TEST_F(SalvageTest, WithoutNetworkAtThePressTheAlertIsShownAndTheButtonsComeBackWhenAnswered) {
    CrashEndsTheRound();
    ASSERT_TRUE(window().offering());
    EXPECT_EQ(adverts.offered, 1) << "the advert service hears of the offer";
    network = false;
    window().adButton->onClick.Invoke();
    ASSERT_TRUE(alertAnswer) << "the no-network alert was shown";
    EXPECT_EQ(adverts.shown, 0);
    EXPECT_FALSE(window().adButton->interactable());
    EXPECT_FALSE(window().skipButton->interactable());
    network = true;
    // Answering the alert only unlocks the buttons. It does not retry by itself, so the advert
    // needs a second press.
    alertAnswer();
    EXPECT_TRUE(window().adButton->interactable());
    EXPECT_TRUE(window().skipButton->interactable());
    window().adButton->onClick.Invoke();
    EXPECT_EQ(adverts.shown, 1);
    adverts.pending(AdvertResult::Finished);
    EXPECT_FLOAT_EQ(adverts.blockedFor, 240.0f) << "interstitials wait four minutes after a salvage";
}

TEST_F(SalvageTest, AnAdvertThatDoesNotStartGivesBackOnlyTheSkipButtonAMomentLater) {
    CrashEndsTheRound();
    adverts.starts = false;
    window().adButton->onClick.Invoke();
    EXPECT_FALSE(window().skipButton->interactable());
    // The skip button is still locked 0.7 s after the refusal and must be free by 1.0 s. The
    // advert button stays locked, leaving skipping as the way on.
    Seconds(0.7);
    EXPECT_FALSE(window().skipButton->interactable());
    Seconds(0.3);
    EXPECT_TRUE(window().skipButton->interactable());
    EXPECT_FALSE(window().adButton->interactable());
    EXPECT_FALSE(window().waitingForAdvert());
}

TEST_F(SalvageTest, AnAdvertThatNeverReportsLetsThePlayerSkipAfterTheWaitAndFourPresses) {
    CrashEndsTheRound();
    window().adButton->onClick.Invoke();
    ASSERT_TRUE(window().waitingForAdvert());
    Press();
    Press();
    // Together with the two presses before it, this takes the test past the wait, after which
    // presses begin to count.
    Seconds(5.0);
    // Five presses have been made by the end of this loop, but only these three came after the
    // wait. The next one is the fourth that counts, and it unlocks the skip button.
    for (int i = 0; i < 3; ++i)
        Press();
    EXPECT_FALSE(window().skipButton->interactable()) << "presses during the wait do not count";
    Press();
    EXPECT_TRUE(window().skipButton->interactable());
    EXPECT_FALSE(window().waitingForAdvert());
    window().skipButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 15.0));
}

TEST_F(SalvageTest, AVideoThatStartsPlayingEndsTheWaitForOne) {
    CrashEndsTheRound();
    window().adButton->onClick.Invoke();
    ASSERT_TRUE(window().waitingForAdvert());
    adverts.videoStarted.Invoke();
    EXPECT_FALSE(window().waitingForAdvert());
    // Longer than the wait, and followed by five presses where four would do, so the skip button
    // would unlock here if the video's start had not ended the wait.
    Seconds(5.5);
    for (int i = 0; i < 5; ++i)
        Press();
    EXPECT_FALSE(window().skipButton->interactable()) << "the advert plays; its result decides";
    // The callback still works after the wait has ended, and its result is what moves the round
    // on.
    adverts.pending(AdvertResult::Skipped);
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 15.0));
}

}  // namespace salvage_window_test
