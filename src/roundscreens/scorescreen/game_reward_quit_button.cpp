/*
 * Switches the quit button's text between the quit string and the claim string. Enabling the
 * component picks one of them from the state at that moment, and each later frame can only move it
 * from quit to claim.
 */
#include "roundscreens/scorescreen/game_reward_quit_button.h"

#include "round/states/game_state_manager.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy {

using GameState = GameStateManager::GameState;

bool GameRewardQuitButton::CanShowInCurrentState() const {
    if (doContainerFlashOnPause) return true;
    const GameStateManager* gsm = states.Get();
    // With no state manager to ask, the claim look is allowed.
    return !gsm || (!gsm->IsTopState(GameState::Pause) && !gsm->IsTopState(GameState::Game));
}

bool GameRewardQuitButton::WantsClaim() const {
    return containersWaiting && containersWaiting() && CanShowInCurrentState();
}

void GameRewardQuitButton::OnEnable() {
    WantsClaim() ? ShowClaimButton() : ShowNormalButton();
}

void GameRewardQuitButton::Update() {
    // A container that joins the queue brings the claim look; the look is not taken back meanwhile.
    if (!showingClaim_ && WantsClaim()) ShowClaimButton();
}

void GameRewardQuitButton::ShowClaimButton() {
    if (shown_ && showingClaim_) return;
    shown_ = showingClaim_ = true;
    if (LocalisedUIText* text = quitButtonText.Get()) text->UpdateString(claimRewardString);
}

void GameRewardQuitButton::ShowNormalButton() {
    // showingClaim_ starts false, so it alone would make the first call return before any text was
    // written; shown_ marks that a look has been set once.
    if (shown_ && !showingClaim_) return;
    shown_ = true;
    showingClaim_ = false;
    if (LocalisedUIText* text = quitButtonText.Get()) text->UpdateString(quitString);
}

}  // namespace sy
