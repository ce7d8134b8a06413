/*
 * Drives HUD visibility from the round's state changes. The window compares just the new state of
 * a change with its list, while the object toggle asks the manager about its listed states, on
 * enable and again after a change. Both hold their subscription from Start until OnDestroy,
 * because the callbacks capture this.
 */
#include "roundscreens/hud/layout/show_for_game_states.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowForGameStates);
SY_REGISTER_COMPONENT(HideInGameState);

using GameState = GameStateManager::GameState;

void ShowForGameStates::Start() {
    if (GameStateManager* states = RoundContext::StatesOf(*this))
        changed_ = states->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
            if (std::find(showInStates.begin(), showInStates.end(), next) != showInStates.end())
                FadeIn();
            else
                FadeOut();
        });
    // The window starts hidden whatever the current state is; a fade-in waits for the next change
    // event.
    SnapFadeOut();
}

void ShowForGameStates::OnDestroy() {
    changed_ = {};
}

bool HideInGameState::CanShow() const {
    const GameStateManager* gsm = GameStateManager::instance();
    if (!GameStateManager::IsReady()) return false;
    // An empty list gives true, so the object then shows in any state once the manager is ready.
    return std::none_of(statesToHide.begin(), statesToHide.end(),
                        [gsm](GameState s) { return gsm->IsInState(s); });
}

void HideInGameState::CheckToShow() {
    if (engine::GameObject* target = objToHide.Get()) target->SetActive(CanShow());
}

void HideInGameState::Start() {
    if (GameStateManager* states = RoundContext::StatesOf(*this))
        changed_ = states->OnGameStateChanged.Subscribe([this](GameState, GameState) { CheckToShow(); });
}

void HideInGameState::OnEnable() {
    CheckToShow();
}

void HideInGameState::OnDestroy() {
    changed_ = {};
}

}  // namespace sy
