/*
 * Turns counted carriages, star power and train collisions into a running score and multiplier. A
 * successful carriage is priced by the scoring data and passed to AddScore, which applies the
 * multiplier in force at that moment; star power and collisions move only the multiplier. The
 * score has no field of its own: it is the target of the display number, so readers of the total
 * do not depend on the digits shown.
 */
#include "round/scoring/game_scoring_system.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/assembly/round_context.h"
#include "round/scoring/scoring_feeds.h"

namespace sy {

SY_REGISTER_COMPONENT(GameMultiplierScoringSystem);

void GameScoringSystem::Start() {
    scoreMultiplier_ = 1;
}

void GameScoringSystem::AddScore(int unmultipliedScore) {
    // At multiplier 3 a locomotive worth 10 adds 30; later multiplier changes leave those points
    // as they are.
    const int change = unmultipliedScore * scoreMultiplier_;
    scoreDisplayNumber.SetTarget(scoreDisplayNumber.target() + change);
    DoOnScoreUpdated(scoreDisplayNumber.target(), change);
}

void GameScoringSystem::AddMultiplier(int multi) {
    // At multiplier 1 a crash of -1 gives max(1, 0) = 1, and listeners are still told the
    // requested -1.
    scoreMultiplier_ = std::max(1, scoreMultiplier_ + multi);
    if (OnMultiplierUpdated.HasSubscribers()) OnMultiplierUpdated.Invoke(scoreMultiplier_, multi);
}

void GameScoringSystem::Reset() {
    scoreDisplayNumber.SetTarget(0);
    scoreMultiplier_ = 1;
    scoreDisplayNumber.Update(1.0f);  // the shown score is 0 at once
    DoOnScoreUpdated(0, 0);
}

void GameScoringSystem::DoOnScoreUpdated(int score, int change) {
    if (OnScoreUpdated.HasSubscribers()) OnScoreUpdated.Invoke(score, change);
}

void GameMultiplierScoringSystem::Start() {
    GameScoringSystem::Start();
    SetScoreMultiplier(1);
    // The score of the round this sits in; outside a round nothing is counted.
    RoundContext* round = RoundContext::Of(*this);
    if (!round) return;
    ScoringFeeds& feeds = round->scoringFeeds();
    carriageCounted_ = feeds.OnCarriageScoreCounted.Subscribe(
        [this](bool isLocomotive, bool success) { HandleOnCarriageScoreCounted(isLocomotive, success); });
    starPowerFilled_ = feeds.OnStarPowerFilled.Subscribe([this] { HandleOnStarPowerFilled(); });
    trainCollision_ = feeds.OnTrainCollision.Subscribe([this] { HandleOnTrainCollision(); });
}

// The handlers capture this object, so the subscriptions are dropped before it goes.
void GameMultiplierScoringSystem::OnDestroy() {
    carriageCounted_ = {};
    starPowerFilled_ = {};
    trainCollision_ = {};
    GameScoringSystem::OnDestroy();
}

void GameMultiplierScoringSystem::Read(const engine::FieldReader& r) {
    if (r.Has("scoringData")) {
        const std::string path = r.Get<std::string>("scoringData");
        scoringData = engine::Resources::Load<GameScoringData>(path);
        // A failed load leaves the pointer null; the first successful carriage then falls back to
        // default points.
        if (!scoringData) engine::Log::Error("GameMultiplierScoringSystem: no scoring data at '{0}'", path);
    }
    r.Read("multiplierIncrease", multiplierIncrease);
    r.Read("removeMultiplierOnCrash", removeMultiplierOnCrash);
}

void GameMultiplierScoringSystem::HandleOnCarriageScoreCounted(bool isLocomotive, bool success) {
    if (!success) return;  // a carriage that missed neither gives nor takes points
    if (!scoringData) {
        // A scene without point values still scores, at the default values.
        engine::Log::Error("GameMultiplierScoringSystem has no scoring data; using the default points");
        // Kept from here on, so the error above is not logged again for each carriage.
        scoringData = std::make_shared<GameScoringData>();
    }
    AddScore(scoringData->GetCarriageScore(isLocomotive));
}

void GameMultiplierScoringSystem::HandleOnStarPowerFilled() {
    AddMultiplier(multiplierIncrease);
}

void GameMultiplierScoringSystem::HandleOnTrainCollision() {
    AddMultiplier(removeMultiplierOnCrash);
}

}  // namespace sy
