/*
 * Runs one medal through two linked states: unlockState decides its look, starAnimationState
 * follows the count of the round's percentage. Bind comes first, then SetMedalLevel reads the
 * city's record and picks the starting look, beginning a count only for the level just played.
 * When a count with all stars ends, the medal raises medalFullyUnlocked on the panel, which opens
 * the medal one level up, and then claims its own reward. A tap on an open medal changes the
 * city's selection and returns to the medals as selectedNewCityLevel, which moves the frame.
 */
#include "roundscreens/scorescreen/game_reward_star_medal.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "roundscreens/scorescreen/game_reward_star_medal_percent_display.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardStarMedal);

namespace {
using Display = GameRewardStarMedalPercentDisplay;
}  // namespace

void GameRewardStarMedal::Bind(GameRewardStarMedalsPanel& panel, std::shared_ptr<StarMedalCity> city,
                               StarMedalRound round) {
    panel_ = &panel;
    city_ = std::move(city);
    round_ = round;
    // Old subscriptions go first, so binding again does not make the medal answer each event
    // twice.
    subscriptions_.Clear();
    subscriptions_ += panel.medalFullyUnlocked.Subscribe([this](int level) { OnMedalFullyUnlocked(level); });
    subscriptions_ +=
        panel.selectedNewCityLevel.Subscribe([this](int level) { OnSelectedNewCityLevel(level); });
}

void GameRewardStarMedal::Start() {
    // Kept apart from subscriptions_, so the Clear in Bind does not drop the click handler.
    if (engine::ui::Button* b = button.Get()) clicked_ = b->onClick.Subscribe([this] { OnClicked(); });
}

// The handlers capture this, so they must not outlive the medal.
void GameRewardStarMedal::OnDestroy() {
    subscriptions_.Clear();
    clicked_ = {};
}

void GameRewardStarMedal::SetMedalLevel(int level, const std::string& levelName) {
    medalLevel = level;
    if (engine::ui::Text* label = medalNameLabel.Get()) label->SetText(levelName);
    if (!city_) return;
    record_ = city_->Level(level);
    const bool played = level == round_.playedLevel;
    // A played level that is complete with levelledUp set counts as not completed before, so its
    // reward can still show and be won by the count.
    haslevelBeenPreviouslyCompleted = played ? record_.complete && !round_.levelledUp : record_.complete;
    ShowReward(!haslevelBeenPreviouslyCompleted && city_->HasRewardForStarLevel(level) &&
               !city_->HasReceivedRewardForStarLevel(level));
    Display* display = percentDisplay.Get();
    if (display) display->showsRoundProgress = played;
    if (played) {
        // A round below the stored best is not counted: with a best of 80, a round of 60 shows 80
        // at once, while a round of 80 or 90 counts up.
        if (RoundPercent() < static_cast<float>(record_.bestStarsCollectedPercent)) {
            SetInProgress();
            if (display) {
                display->SetPercentOnly(record_.bestStarsCollectedPercent);
                // Must follow SetInProgress, which puts the display into ALTERNATING.
                display->SetState(Display::State::SHOWING_PERCENT);
            }
        } else {
            if (display) display->SetValues(round_.starsCollected, round_.starsSpawned);
            SetInProgress();
            CountUpPercentage();
        }
    } else if (haslevelBeenPreviouslyCompleted) {
        if (display) display->SetPercentOnly(record_.bestStarsCollectedPercent);
        SetUnlockedPreviously();
    } else if (level == 0 || !city_->Level(level - 1).complete) {
        // Level 0 also lands here when neither played nor completed; testing it first keeps level
        // - 1 from asking the city for level -1.
        if (display) display->SetPercentOnly(0);
        SetLocked();
    } else if (round_.levelledUp) {
        // The level below is complete and the round levelled up, so this medal stays shut until
        // medalFullyUnlocked arrives. For example, when winning level 1 opens level 2, medal 2
        // waits here for medal 1's count.
        if (display) display->SetPercentOnly(0);
        SetWillBeUnlocked();
    } else {
        if (display) display->SetPercentOnly(record_.bestStarsCollectedPercent);
        SetInProgress();
    }
}

void GameRewardStarMedal::SetVisibility(bool show) {
    for (const auto& ref : hideWhileLocked)
        if (engine::GameObject* go = ref.Get()) go->SetActive(show);
}

void GameRewardStarMedal::ShowReward(bool show) {
    if (engine::GameObject* go = rewardObject.Get()) go->SetActive(show);
}

bool GameRewardStarMedal::IsShowingReward() const {
    const engine::GameObject* go = rewardObject.Get();
    return go && go->activeSelf();
}

void GameRewardStarMedal::SetMainColours(engine::Color colour) {
    if (engine::ui::Text* label = medalNameLabel.Get()) label->SetColor(colour);
    if (engine::ui::Text* label = rewardLabel.Get()) label->SetColor(colour);
    if (engine::ui::Image* circle = circleForStatus.Get()) circle->SetColor(colour);
}

void GameRewardStarMedal::SetInProgress() {
    SetState(UnlockState::IN_PROGRESS);
    if (Display* d = percentDisplay.Get()) d->SetState(Display::State::ALTERNATING);
    SetMainColours(circleUnlockedColor);
}

void GameRewardStarMedal::SetUnlockedPreviously() {
    SetState(UnlockState::UNLOCKED);
    if (Display* d = percentDisplay.Get()) d->ShowTick();
    SetMainColours(circleUnlockedColor);
    // The hideWhileLocked objects are switched off for a medal finished earlier too, not just for
    // a shut one.
    SetVisibility(false);
}

// Looks the same as LOCKED, but IsUnlockedOrUnlocking already answers true.
void GameRewardStarMedal::SetWillBeUnlocked() {
    SetState(UnlockState::UNLOCKING);
    if (Display* d = percentDisplay.Get()) d->SetState(Display::State::HIDDEN);
    SetMainColours(circleLockedColor);
    SetVisibility(false);
}

void GameRewardStarMedal::SetLocked() {
    SetState(UnlockState::LOCKED);
    if (Display* d = percentDisplay.Get()) d->SetState(Display::State::HIDDEN);
    SetMainColours(circleLockedColor);
    SetVisibility(false);
}

void GameRewardStarMedal::SetUnlockedNow() {
    SetState(UnlockState::JUST_UNLOCKED);
    SetMainColours(circleUnlockedColor);
    // The reward is claimed once: the city refuses a second claim.
    if (city_ && city_->CanReceiveRewardForStarLevel(medalLevel) && IsShowingReward()) {
        city_->ClaimRewardForStarLevel(medalLevel);
        // Hiding the reward also makes IsUnlockingStarReward false, even before the count has
        // reached Finished.
        ShowReward(false);
    }
}

void GameRewardStarMedal::SetState(UnlockState state) {
    unlockState = state;
    ApplyAnimatorBools();
}

void GameRewardStarMedal::ApplyAnimatorBools() {
    switch (unlockState) {
        case UnlockState::LOCKED:
        case UnlockState::UNLOCKING:
            animInProgress = animFinished = animFinishedPreviously = false;
            break;
        case UnlockState::IN_PROGRESS:
            animInProgress = true;
            animFinished = false;
            animFinishedPreviously = haslevelBeenPreviouslyCompleted;
            break;
        case UnlockState::JUST_UNLOCKED:
            animInProgress = animFinished = true;
            animFinishedPreviously = false;
            break;
        case UnlockState::UNLOCKED:
            // Exactly one of animInProgress and animFinishedPreviously is true in this state.
            animInProgress = !haslevelBeenPreviouslyCompleted;
            animFinished = false;
            animFinishedPreviously = haslevelBeenPreviouslyCompleted;
            break;
    }
}

void GameRewardStarMedal::Update() {
    if (!countPending_) return;
    // Cleared before the call, because CountUpPercentage may set it again.
    countPending_ = false;
    CountUpPercentage();
}

void GameRewardStarMedal::CountUpPercentage() {
    // A medal made while its tab is being shown is not live yet: it counts from its first frame.
    if (!isActiveAndEnabled() && starAnimationState != AnimationState::Finished) {
        countPending_ = true;
        return;
    }
    // A repeated call hurries the animation along. During the count it starts over from 0 at
    // double speed; after the count a speed of -1 skips straight to the ending; once Finished it
    // only sets the final look again. The running routine is stopped first, so two never drive the
    // same display.
    switch (starAnimationState) {
        case AnimationState::Unshown:
            engine::StopRoutine(count_);
            count_ = engine::StartRoutine(*this, CountRoutine(1.0f));
            break;
        case AnimationState::Showing:
            engine::StopRoutine(count_);
            count_ = engine::StartRoutine(*this, CountRoutine(2.0f));
            break;
        case AnimationState::PercentageFinished:
            engine::StopRoutine(count_);
            count_ = engine::StartRoutine(*this, CountRoutine(-1.0f));
            break;
        case AnimationState::Finished: {
            const Display* d = percentDisplay.Get();
            if (d && d->percentageDisplay.target() < 100)
                SetInProgress();
            else
                SetUnlockedNow();
            break;
        }
    }
}

engine::Routine GameRewardStarMedal::CountRoutine(float speed) {
    Display* display = percentDisplay.Get();
    if (speed > 0.0f) {
        starAnimationState = AnimationState::Showing;
        if (display) {
            display->StartPercentAt0();
            display->SetState(Display::State::SHOWING_PERCENT);
        }
        co_await engine::WaitSeconds{beginCountUpDelay};
        // The display is fetched again after each wait, since it may be gone by then; the loop
        // ends when it is, or when TickUpPercentText returns false.
        while ((display = percentDisplay.Get()) &&
               display->TickUpPercentText(engine::Time::deltaTime() * speed))
            co_await engine::NextFrame{};
    }
    starAnimationState = AnimationState::PercentageFinished;
    if ((display = percentDisplay.Get())) display->SetState(Display::State::ALTERNATING);
    // Without all stars the medal finishes here, still IN_PROGRESS, and the next medal is not
    // told.
    if (!round_.allStars) {
        starAnimationState = AnimationState::Finished;
        co_return;
    }
    ScreenSoundCues::Play(hit100PercentSound);
    // The state remains PercentageFinished during this wait, so IsAnimating stays true until the
    // unlock is done.
    co_await engine::WaitSeconds{postUnlockTimeToUnlockNextMedal};
    if (GameRewardStarMedalsPanel* panel = panel_.Get())
        if (panel->medalFullyUnlocked.HasSubscribers()) panel->medalFullyUnlocked.Invoke(medalLevel);
    // Runs after the event, so the next medal opens before this one changes its look and claims
    // its reward.
    SetUnlockedNow();
    starAnimationState = AnimationState::Finished;
}

void GameRewardStarMedal::DoOnEnabled() {
    ApplyAnimatorBools();
    // Only the played level's medal counts again, and only if the round reached the stored best.
    // The margin absorbs float error: with a best of 67, a round at 66.9995 still passes.
    if (unlockState == UnlockState::IN_PROGRESS && medalLevel == round_.playedLevel &&
        RoundPercent() >= static_cast<float>(record_.bestStarsCollectedPercent) - 0.001f)
        CountUpPercentage();
}

void GameRewardStarMedal::OnMedalFullyUnlocked(int level) {
    // Only the medal directly above answers: a win on level 1 opens medal 2.
    if (level != medalLevel - 1) return;
    // A medal that is already open ignores the event, so neither its look nor the sound repeats.
    if (unlockState == UnlockState::LOCKED || unlockState == UnlockState::UNLOCKING) {
        SetInProgress();
        SetVisibility(true);
        if (Display* d = percentDisplay.Get()) d->SetState(Display::State::SHOWING_PERCENT);
        ScreenSoundCues::Play(newDifficultyUnlockedSound);
    }
}

void GameRewardStarMedal::OnSelectedNewCityLevel(int level) {
    // Each bound medal hears the event, so the one that matches lights its frame and the others
    // turn theirs off.
    if (engine::ui::Image* frame = selectedFrame.Get()) frame->gameObject().SetActive(level == medalLevel);
}

bool GameRewardStarMedal::IsAnimating() const {
    return starAnimationState == AnimationState::Showing ||
           starAnimationState == AnimationState::PercentageFinished;
}

bool GameRewardStarMedal::IsUnlockingStarReward() const {
    return IsAnimating() && IsShowingReward();
}

void GameRewardStarMedal::OnClicked() {
    if (unlockState == UnlockState::IN_PROGRESS || unlockState == UnlockState::JUST_UNLOCKED ||
        unlockState == UnlockState::UNLOCKED) {
        SelectThisCityLevel();
        return;
    }
    // Reached by UNLOCKING medals as well as LOCKED ones: until the medal opens, a tap asks for
    // the explanation.
    if (GameRewardStarMedalsPanel* panel = panel_.Get())
        if (panel->selectedLockedLevel.HasSubscribers()) panel->selectedLockedLevel.Invoke(*this, medalLevel);
}

void GameRewardStarMedal::SelectThisCityLevel() {
    if (!city_) return;
    GameRewardStarMedalsPanel* panel = panel_.Get();
    const int minimum = city_->MinimumAllowedLevel();
    // Levels under the city's minimum cannot be chosen. With a minimum of 1, tapping medal 0 moves
    // the frame to medal 1 and reports the block, without calling SelectLevel.
    if (medalLevel < minimum) {
        if (panel) {
            panel->selectedNewCityLevel.Invoke(minimum);
            panel->selectedDifficultyBlockedByObjective.Invoke(minimum);
        }
        return;
    }
    // The city is changed before the event goes out, so a subscriber that reads the city finds the
    // new choice.
    SetCityLevel(medalLevel);
    ShowAsSelected();
}

// For level 2, a current selection of 0, 1 or 2 asks for 3, and a selection of 3 goes back to 2.
// Other levels are selected as given.
void GameRewardStarMedal::SetCityLevel(int level) {
    if (!city_) return;
    // The third medal stands for both Chaos and ChaosPlus: a first tap picks ChaosPlus (the city falls back
    // to Chaos while ChaosPlus is locked), the next toggles between the two.
    if (level == 2 && city_->SelectedLevel() <= 2)
        city_->SelectLevel(3, false);
    else
        city_->SelectLevel(level, true);
    // The name is read back from the city, because the level it settled on may differ from the one
    // asked for.
    if (engine::ui::Text* label = medalNameLabel.Get())
        label->SetText(city_->LevelName(city_->SelectedLevel()));
}

void GameRewardStarMedal::ShowAsSelected() {
    // Sends medalLevel rather than the city's level: the third medal sends 2 even while 3 is
    // selected, which is what the frame test compares with.
    if (GameRewardStarMedalsPanel* panel = panel_.Get()) panel->selectedNewCityLevel.Invoke(medalLevel);
}

}  // namespace sy
