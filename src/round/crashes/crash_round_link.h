#pragma once
// CrashRoundLink: the round as the trains' crash handling sees it. A scene component of the Game scene
// that registers itself as the trains' ICrashRound and the round's RoundCrashLives, and raises the state
// stack's Game enter/exit/focus and Pause focus events as the round's. It hands a crashed train's star
// to the crash manager, flying off, and counts it as collected when the real-time cleaner says so. A
// crash the round prevents starts the boost the train's collision data names.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/assembly/round_services.h"
#include "round/states/game_state_manager.h"
#include "trains/crash/train_collision_round.h"

namespace sy {

class RoundContext;

class CrashRoundLink : public engine::Behaviour, public ICrashRound, public RoundCrashLives {
  public:
    /// The round whose tutorials hold the crash aftermath back; the round's assembly hands it over before
    /// the link starts. Without one no tutorial is seen.
    void SetRound(RoundContext& round);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ICrashRound.
    bool IsTutorialStateRunning() const override;
    bool IsTutorialInProgressOrQueued() const override;
    bool IsGameTopState() const override;
    void RequestWaitForCrash() override;
    /// The round's own answer; false without a round.
    bool IsCrashObjectiveRound() const override;
    void CountTrainsAsDelivered(int count) override;
    engine::Object* ReleaseStar(Train& train) override;
    void CollectReleasedStar(engine::Object& star) override;
    /// Starts the boost at a resource path (a prevented crash's ghost boost) unless it already runs.
    void ForceActivateBoost(const std::string& boost, bool consume) override;

    // RoundCrashLives.
    bool HasExceededAllowedCrashes() const override;

  private:
    struct Relay {
        GameStateManager::GameState state;
        GameStateManager::EventToSubscribe event;
        void (CrashRoundLink::*method)();
    };
    void GameEntered() { OnGameEntered.Invoke(); }
    void GameExited() { OnGameExited.Invoke(); }
    void GameGainedFocus() { OnGameGainedFocus.Invoke(); }
    void PauseGainedFocus() { OnPauseGainedFocus.Invoke(); }
    void PauseLostFocus() { OnPauseLostFocus.Invoke(); }
    static const std::vector<Relay>& Relays();

    engine::Ref<RoundContext> round_;
    bool tutorialRunning_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
