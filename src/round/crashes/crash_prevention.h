#pragma once
// The saved crash-prevention allowance, kept by two scene components of the Game scene. A round with a
// crash (after any tutorial) or that ended by crashes gives prevention for the next few rounds
// (EnablePreventCrashesIfCrashed); each crash-free round uses one up
// (DisablePreventCrashesWhenNoCrashesInRound). A crash prevented automatically counts as a crash for both, so
// it renews the allowance. What they announce is on the round's CrashPreventionEvents (the round's context).
#include <cstdint>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "round/states/end_game_reason.h"

namespace sy {

class EnablePreventCrashesIfCrashed : public engine::Behaviour {
  public:
    int crashPreventionRoundsToGive = 3;
    bool crashedInRound = false;
    bool isAfterTutorial = false;

    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }
    void HandleLevelEnded(EndGameReason reason);

  private:
    engine::SubscriptionSet subscriptions_;
};

class DisablePreventCrashesWhenNoCrashesInRound : public engine::Behaviour {
  public:
    int crashesInRound = 0;
    bool isAfterTutorial = false;

    void Awake() override;
    void OnDestroy() override { subscriptions_.Clear(); }
    void HandleLevelEnded(EndGameReason reason);

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
