/*
 * Holds the rules common to boosts: how often one may be used, what a use costs and how its start
 * and end are announced. Activate checks and then calls ForceActivate, DeactivateBoost ends the
 * boost, and both paths finish in an overridable DoOn method that raises the event on the round
 * given at activation. OnStartRound loads the owned amount and resets the round's count.
 */
#include "round/boosts/ingame_boost.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/states/state_game_tutorial.h"

namespace sy {

SY_REGISTER_DATA_ASSET(IngameBoost);

void IngameBoost::Read(const engine::FieldReader& r) {
    r.Read("boostId", boostId);
    r.Read("maxUsePerRound", maxUsePerRound);
    r.Read("fillMaxTrains", fillMaxTrains);
}

bool IngameBoost::CanForceActivate() const {
    // Zero or less means no limit; with 2, the third counted use in a round is refused.
    const bool useLeft = maxUsePerRound <= 0 || currentUsedInRound < maxUsePerRound;
    return useLeft && !isBoostActive;
}

void IngameBoost::Activate(RoundContext* round, bool consumeBoost) {
    if (!CanActivate()) return;
    ForceActivate(round, consumeBoost);
}

void IngameBoost::ForceActivate(RoundContext* round, bool consumeBoost) {
    round_ = round;
    if (consumeBoost) ConsumeBoost();
    ConsumeRoundBoost();
    isBoostActive = true;
    DoOnBoostActivated();
}

RoundContext* IngameBoost::round() const {
    return round_.Get();
}

void IngameBoost::DoOnBoostActivated() {
    if (RoundContext* round = round_.Get()) round->boostEvents().OnBoostActivated.Invoke(*this);
}

void IngameBoost::DoOnBoostDeactivated() {
    if (RoundContext* round = round_.Get()) round->boostEvents().OnBoostDeactivated.Invoke(*this);
}

void IngameBoost::DeactivateBoost() {
    if (!isBoostActive) return;
    // Cleared before the hook, so a nested call during the wind-down returns at once.
    isBoostActive = false;
    DoOnBoostDeactivated();
}

void IngameBoost::ConsumeBoost() {
    --currentAmount;
    Save();
}

void IngameBoost::ConsumeRoundBoost() {
    // A use during a tutorial does not count towards the round's limit, though ConsumeBoost still
    // lowers the owned amount.
    if (!StateGameTutorial::IsTutorialRunning()) ++currentUsedInRound;
}

void IngameBoost::OnStartRound() {
    Load();
    currentUsedInRound = 0;
}

void IngameBoost::Load() {
    currentAmount =
        PlayerProgression::IsInitialised() ? PlayerProgression::instance()->GetInt(boostId, 0) : 0;
}

void IngameBoost::Save() const {
    if (PlayerProgression::IsInitialised()) PlayerProgression::instance()->SetInt(boostId, currentAmount);
}

std::string IngameBoost::Key() const {
    return name.empty() ? boostId : name;
}

}  // namespace sy
