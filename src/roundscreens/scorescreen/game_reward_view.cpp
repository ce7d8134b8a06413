/*
 * Runs the score screen from the moment the ScoreScreen state is entered until the player leaves.
 * Bind stores the round and subscribes to that state; Start connects the buttons. On entry the
 * labels are filled, the window opens on the score tab, the listed panels are told, and
 * CheckForTutorials picks at most one follow-up. Both leave buttons go through CanLeave and share
 * leaving_, so the first accepted press shuts out the other.
 */
#include "roundscreens/scorescreen/game_reward_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/boot/loading_bar_display.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/text/text.h"
#include "round/cargo/cargo_currency.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/counters/hud_number_format.h"
#include "roundscreens/scorescreen/game_reward_cycling_star_count.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "roundscreens/scorescreen/game_reward_state_detail_panels.h"
#include "roundscreens/scorescreen/score_screen_tutorials.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "roundscreens/scorescreen/star_medal_city.h"
#include "ui/components/container_flashing.h"
#include "ui/controls/two_tone_button.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardView);

namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void FillLabels(const std::vector<engine::Ref<engine::ui::Text>>& labels, const std::string& text) {
    for (const auto& ref : labels)
        if (engine::ui::Text* label = ref.Get()) label->SetText(text);
}

/// "{0} of {1}" with the stars collected and placed; a broken format shows the two numbers plainly.
std::string FormatStarsCount(const std::string& format, int collected, int placed) {
    try {
        return fmt::format(fmt::runtime(format), collected, placed);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Score screen: the stars text '{0}' is not a valid format: {1}", format, e.what());
        return fmt::format("{0}/{1}", collected, placed);
    }
}

void ShowLabels(const std::vector<engine::Ref<engine::ui::Text>>& labels, bool show) {
    for (const auto& ref : labels)
        if (engine::ui::Text* label = ref.Get()) label->gameObject().SetActive(show);
}

// The object is activated before its group is changed and deactivated after, so it is never left
// active with the wrong settings. Hiding also turns off input, not only the alpha.
void ShowWindow(engine::ui::CanvasGroup& group, bool show) {
    if (show) group.gameObject().SetActive(true);
    group.alpha = show ? 1.0f : 0.0f;
    group.interactable = show;
    group.blocksRaycasts = show;
    if (!show) group.gameObject().SetActive(false);
}

}  // namespace

void GameRewardView::Bind(ScoreScreenRound round, GameStateManager& states) {
    round_ = std::move(round);
    states_ = &states;
    // Binding again replaces the round but must not subscribe twice, or each entry would run the
    // handler twice.
    if (!subscribed_)
        subscribed_ = GameStateManager::SubscribeToEvent(GameState::ScoreScreen, EventToSubscribe::EventEnter,
                                                         this, &GameRewardView::OnGameRewardStateBegan);
}

void GameRewardView::Start() {
    if (FlashWhileContainersAvailable* flash = flashWithContainersComponent.Get()) {
        // Asked anew on each call, so it follows the present state and round. An unset
        // xpBarHasContainer counts as no container.
        flash->containersWaiting = [this] {
            return QuitFlashCanShowInCurrentState() && round_.xpBarHasContainer && round_.xpBarHasContainer();
        };
    }
    if (engine::ui::Button* b = playAgainButton.Get())
        playAgainClick_ = b->onClick.Subscribe([this] { HandlePlayAgainButtonOnClick(); });
    if (engine::ui::Button* b = quitButton.Get())
        clicks_ += b->onClick.Subscribe([this] { HandleQuitButtonOnClick(); });
    if (engine::ui::Button* b = scoreTabButton.Get())
        clicks_ += b->onClick.Subscribe([this] { SelectTab(false); });
    if (engine::ui::Button* b = starsTabButton.Get())
        clicks_ += b->onClick.Subscribe([this] { SelectTab(true); });
    if (engine::ui::Button* b = leaderboardTabButton.Get())
        clicks_ += b->onClick.Subscribe([this] { SelectLeaderboardTab(); });
    // The state may have been entered before Start runs; shown_ then keeps the open window from
    // being hidden again.
    if (engine::ui::CanvasGroup* group = window.Get(); group && !shown_) ShowWindow(*group, false);
}

void GameRewardView::OnDestroy() {
    // The handlers capture this object, so they must be dropped before it goes.
    clicks_.Clear();
    playAgainClick_.Reset();
    tutorialSucceeded_.Reset();
    if (subscribed_)
        GameStateManager::UnsubscribeFromEvent(GameState::ScoreScreen, EventToSubscribe::EventEnter, this,
                                               &GameRewardView::OnGameRewardStateBegan);
    subscribed_ = false;
}

void GameRewardView::SetupForRoundTypes() {
    const LevelStats* stats = round_.stats.Get();
    // Unfinished stats are logged but still shown; only missing stats end the setup, leaving the
    // labels as they were.
    if (!stats || !stats->hasFinished) {
        engine::Log::Error("level stats isnt finished but we're setting up the score screen");
        if (!stats) return;
    }
    FillLabels(numCargoLabels, hud::FormatN0(stats->cargoDeliveredThisRound()));
    FillLabels(coinsEarnedLabels, hud::FormatN0(stats->cargoValueThisRound().ValueOf(CurrencyAmount::COINS)));
    // Cargo and coins above are filled for both kinds of round; score, stars and level name are
    // for ordinary rounds only.
    if (!SpecialEventRound()) {
        FillLabels(scoreLabels, hud::FormatN0(stats->scoreInRound));
        FillLabels(highScoreLabels, hud::FormatN0(round_.HighScore()));
        FillLabels(starsPercentLabels,
                   std::to_string(StarPercentage(stats->starsCollected, stats->starsSpawnedInLevel)) + "%");
        FillLabels(starsCountLabels,
                   FormatStarsCount(starsCountFormat, stats->starsCollected, stats->starsSpawnedInLevel));
        if (GameRewardCyclingStarCount* cycling = starCountDisplay.Get())
            cycling->InitialiseWithStars(stats->starsCollected, stats->starsSpawnedInLevel);
        // The level name needs a level with a leaderboard, level data that was not overridden, and
        // at least one name; the last condition also keeps the clamp below valid.
        const bool showLevel = round_.level && round_.level->HasLeaderboard() &&
                               !round_.levelDataOverridden && !difficultyLevelStrings.empty();
        ShowLabels(currentDifficultyLabels, showLevel);
        if (showLevel) {
            // A level past the list takes the last name: level 5 with four names uses index 3.
            const int at =
                std::clamp(round_.PlayedLevel(), 0, static_cast<int>(difficultyLevelStrings.size()) - 1);
            FillLabels(currentDifficultyLabels, difficultyLevelStrings[static_cast<std::size_t>(at)]);
        }
    } else {
        for (const auto* labels : {&scoreLabels, &highScoreLabels, &starsPercentLabels, &starsCountLabels,
                                   &currentDifficultyLabels})
            ShowLabels(*labels, false);
    }
}

void GameRewardView::OnGameRewardStateBegan() {
    SetupForRoundTypes();
    shown_ = true;
    if (engine::ui::CanvasGroup* group = window.Get()) ShowWindow(*group, true);
    // Comes before CheckForTutorials, whose delayed routine may open the stars tab; the other
    // order would let this call undo it if the delay were skipped.
    SelectTab(false);
    if (ScoreScreenTutorials* tutorials = round_.tutorials.Get())
        tutorialSucceeded_ = tutorials->OnFirstAllStarsTutorialSucceeded([this] { HandleTuteSucceeded(); });
    ScreenSoundCues::Play(shownSound);
    // The panels get the round after the labels are filled and the window is active, in list
    // order.
    for (const auto& ref : updateWhenGameRewardStarts)
        if (GameRewardStateDetailPanels* panel = ref.Get()) panel->OnGameRewardStateBegan(round_);
    CheckForTutorials();
}

// The cases are tried in order and each one returns, so a blocked play button rules out both the
// all-stars tutorial and the automatic stars tab.
void GameRewardView::CheckForTutorials() {
    ScoreScreenTutorials* tutorials = round_.tutorials.Get();
    const LevelStats* stats = round_.stats.Get();
    const bool finished = stats && stats->hasFinished;
    const bool allStars = stats && stats->DidAchieveAllStars(true);
    if (tutorials && tutorials->PlayButtonBlocked()) {
        if (round_.xpBarHasContainer && round_.xpBarHasContainer()) {
            // The container waits on the map: the player goes there rather than into another round.
            if (engine::ui::Button* b = playAgainButton.Get()) b->SetInteractable(false);
            // Disabling the button stops presses, and dropping the handler means nothing here
            // would answer a click even if the button were enabled again.
            playAgainClick_.Reset();
            playAgainBlocked_ = true;
            return;
        }
        // The repeat tutorial is for a finished round that missed some stars, and needs a way to
        // read the remaining cost.
        if (!finished || allStars || !round_.xpBarCostRemaining) return;
        const std::int64_t remaining = round_.xpBarCostRemaining();
        // With 1 remaining the special form is tried first, and the general one follows if it is
        // refused. With 3 remaining only the general form is queued; with 0 or less, none.
        if (remaining == 1 && tutorials->QueueRepeatTutorial(true)) return;
        if (remaining <= 0) return;
        tutorials->QueueRepeatTutorial(false);
        return;
    }
    // Asked for only after level 0 with every star, while the city's unlocked level is still below
    // 3.
    if (tutorials && tutorials->FirstAllStarsTutorialWaiting() && finished && round_.PlayedLevel() == 0 &&
        allStars && city && city->UnlockedLevel() < 3) {
        tutorials->QueueFirstAllStarsTutorial();
        // The tutorial has the player's eye: the quit button stops flashing for the rest of the screen.
        if (auto* quit = dynamic_cast<TwoToneButton*>(quitButton.Get())) quit->StopFlashing();
        if (FlashWhileContainersAvailable* flash = flashWithContainersComponent.Get())
            flash->SetEnabled(false);
        return;
    }
    // Opens the tab only if this level's reward can still be received, so replaying a level
    // already rewarded stays on the score page.
    if (finished && allStars && city && city->CanReceiveRewardForStarLevel(round_.PlayedLevel()))
        engine::StartRoutine(*this, OpenStarsTabAfter(openStarsTabDelay));
}

void GameRewardView::HandleTuteSucceeded() {
    if (TwoToneButton* stars = starsMenuToggleButton.Get()) stars->StartFlashing();
}

bool GameRewardView::QuitFlashCanShowInCurrentState() const {
    const GameStateManager* states = states_.Get();
    // Without a state manager the flash is allowed; otherwise neither Pause nor Game may be on
    // top.
    return !states || (!states->IsTopState(GameState::Pause) && !states->IsTopState(GameState::Game));
}

engine::Routine GameRewardView::OpenStarsTabAfter(float seconds) {
    // The tab changes only after the wait, so the score page is seen first. A tab chosen by the
    // player meanwhile is replaced.
    co_await engine::WaitSeconds{seconds};
    SelectTab(true);
}

// Each call sets all three tabs, so one page shows whatever was open before; every tab reference
// is optional.
void GameRewardView::SelectTab(bool stars) {
    if (engine::GameObject* tab = scoreTab.Get()) tab->SetActive(!stars);
    if (engine::GameObject* tab = starsTab.Get()) tab->SetActive(stars);
    if (engine::GameObject* tab = leaderboardTab.Get()) tab->SetActive(false);
}

void GameRewardView::SelectLeaderboardTab() {
    if (engine::GameObject* tab = scoreTab.Get()) tab->SetActive(false);
    if (engine::GameObject* tab = starsTab.Get()) tab->SetActive(false);
    if (engine::GameObject* tab = leaderboardTab.Get()) tab->SetActive(true);
}

bool GameRewardView::IsUnlockingStarRewards() const {
    const GameRewardStarMedalsPanel* panel = starRewardPanel.Get();
    return panel && panel->IsUnlockingStarRewards();
}

bool GameRewardView::CanLeave() const {
    // Refuses while a press was already accepted, a scene is loading or a medal reward is being
    // won. A refused press changes nothing, so the player can press again later.
    return !leaving_ && !LoadingBarDisplay::isLoadingAScene && !IsUnlockingStarRewards();
}

void GameRewardView::HandlePlayAgainButtonOnClick() {
    if (!CanLeave()) return;
    // Set before the callback runs, so a second press during it, on either button, is ignored.
    leaving_ = true;
    ScreenSoundCues::Play(buttonSound);
    if (round_.playAgain) round_.playAgain();
}

void GameRewardView::HandleQuitButtonOnClick() {
    if (!CanLeave()) return;
    leaving_ = true;
    ScreenSoundCues::Play(buttonSound);
    if (round_.quitToMap) round_.quitToMap();
}

}  // namespace sy
