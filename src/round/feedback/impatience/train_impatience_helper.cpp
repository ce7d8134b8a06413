/*
 * Feeds the train's state into its ImpatienceCounter on each update and acts on the step that
 * comes back: warning changes go to the controller and the sound cues, and a run-out starts the
 * engine. A train's first run-out may also spread: it spawns the ring and schedules a delayed
 * CatchViralImpatience on the other standing trains. The ring is only the picture of this; it
 * shares the spread speed with the delays but touches no train itself.
 */
#include "round/feedback/impatience/train_impatience_helper.h"

#include <algorithm>

#include "core/utils/game_object_utils.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "round/assembly/round_context.h"
#include "round/feedback/impatience/train_impatience_ring.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "track/track.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"

namespace sy {

// The impatience data is copied here, and the counter takes its two settings from that copy, so
// later changes to the controller's data do not reach this helper. A controller without data gets
// the defaults.
TrainImpatienceHelper::TrainImpatienceHelper(TrainController& controller)
    : controller_(controller),
      data_(controller.data() ? controller.data()->impatienceData : ImpatienceData{}) {
    counter_.warningTime = data_.impatienceWarningTime;
    counter_.drainPerSecond = data_.notHoldingDrainSpeed;
}

void TrainImpatienceHelper::Register() {
    ITrainImpatience::SetFactory([](TrainController& controller) -> std::unique_ptr<ITrainImpatience> {
        return std::make_unique<TrainImpatienceHelper>(controller);
    });
}

float TrainImpatienceHelper::GetMaxStoppingTime(const ImpatienceData& data, int difficulty,
                                                bool didAchieveMaxTime, bool isImpatient, bool isBlocked) {
    if (data.maxStopTime.empty()) return 0.0f;
    const int last = static_cast<int>(data.maxStopTime.size()) - 1;
    // With three rows, difficulty 5 reads row 2 and difficulty -1 reads row 0.
    const ImpatienceData::MaxStopTime& row = data.maxStopTime[std::clamp(difficulty, 0, last)];
    if (didAchieveMaxTime) return row.endOfRoundStopTime;
    if (isImpatient) return isBlocked ? row.impatientStopTimeAtTrackEnd : row.impatientStopTime;
    return isBlocked ? row.maximumStoppingTimeAtTrackEnd : row.maximumStoppingTime;
}

// Worked out afresh on each update, so the limit can change in the middle of a stop, for instance
// when the track ahead becomes blocked. Without a round or its stats it falls back to difficulty 0
// with the time bar not filled.
float TrainImpatienceHelper::CalculateMaxStoppingTime() const {
    const Train* train = controller_.owner();
    const RoundContext* round = train ? RoundContext::Of(*train) : nullptr;
    const LevelStats* stats = round ? round->levelStats() : nullptr;
    return GetMaxStoppingTime(data_, stats ? stats->selectedDifficulty() : 0,
                              stats ? stats->didAchieveMaxTime : false, isImpatient_,
                              controller_.IsBlocked());
}

bool TrainImpatienceHelper::TrainMoving() const {
    const Train* train = controller_.owner();
    if (!train || train->Stopped()) return false;
    const TrainEngine* engine = train->engine();
    // A train creeping at 0.01 or less counts as standing, as does one without an engine.
    return engine && engine->currentTrainSpeed > 0.01f;
}

void TrainImpatienceHelper::UpdateImpatience(float seconds) {
    Train* train = controller_.owner();
    if (!train) return;
    const bool wasShowing = counter_.showingWarning();
    const ImpatienceCounter::Step step =
        counter_.Update(seconds, TrainMoving(), controller_.IsHandlingInput(), CalculateMaxStoppingTime());
    if (counter_.showingWarning() != wasShowing) {
        // The counter has already flipped its own flag. It is put back so that SetShowingWarning
        // sees a change; otherwise that method would return early and neither the controller nor
        // the sound cue would hear of it.
        counter_.SetShowingWarning(wasShowing);
        SetShowingWarning(!wasShowing);
    }
    if (step.warningBegan) OnTrainWarning.Invoke();
    if (!step.ranOut) return;
    // Both flags change only once, so a train fires at most one ring. One that caught its
    // impatience from a ring fires none and keeps the ordinary stopping limits.
    if (!isImpatient_ && canTriggerViralImpatience_) {
        MakeAllTrainsImpatient();
        isImpatient_ = true;
        if (ImpatienceEvents* events = RoundEvents()) events->OnSoundCue.Invoke("Train_Cranky_Resume");
    }
    if (TrainEngine* engine = train->engine()) engine->StartEngine();
    controller_.DoOnImpatienceStartMoving();
    if (ImpatienceEvents* events = RoundEvents()) events->OnImpatienceBeginMoving.Invoke();
}

void TrainImpatienceHelper::SetShowingWarning(bool value) {
    if (counter_.showingWarning() == value) return;
    counter_.SetShowingWarning(value);
    controller_.DoOnImpatienceWarningChanged(value);
    if (ImpatienceEvents* events = value ? RoundEvents() : nullptr) events->OnSoundCue.Invoke("Train_Cranky");
}

void TrainImpatienceHelper::CatchViralImpatience() {
    // Shown before the count jumps, so the next counter step finds the warning already on and does
    // not report it as begun; that keeps OnTrainWarning quiet. A moving train gets only the jump,
    // which its next moving steps drain again.
    if (!TrainMoving()) SetShowingWarning(true);
    // With a limit of 10 and a warning time of 3, a count of 4 jumps to 7, while a count of 8
    // stays.
    counter_.JumpToWarning(CalculateMaxStoppingTime());
    canTriggerViralImpatience_ = false;
    if (ImpatienceEvents* events = RoundEvents()) events->OnSoundCue.Invoke("Train_Cranky_Circle");
}

ImpatienceEvents* TrainImpatienceHelper::RoundEvents() const {
    const Train* train = controller_.owner();
    RoundContext* round = train ? RoundContext::Of(*train) : nullptr;
    return round ? &round->impatience() : nullptr;
}

void TrainImpatienceHelper::SpawnRing() {
    Train* train = controller_.owner();
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL_IMPATIENCE_RING);
    // Leaving here costs only the picture: MakeAllTrainsImpatient still schedules the other
    // trains.
    if (!pool || !train || data_.impatienceRingPrefab.empty()) return;
    auto prefab = engine::Resources::Load<engine::Prefab>(data_.impatienceRingPrefab);
    if (!prefab) {
        engine::Log::Error("No impatience ring template at '{0}' (impatienceRingPrefab)",
                           data_.impatienceRingPrefab);
        return;
    }
    engine::Transform* ring = pool->Spawn(*prefab, train->GetPosition() + data_.impatienceRingSpawnOffset,
                                          engine::IdentityQuaternion());
    if (!ring) return;
    auto* component = ring->gameObject().GetComponent<TrainImpatienceRing>();
    if (component) component->Expand(data_.impatienceSpreadRadiusPerSec);
}

void TrainImpatienceHelper::MakeAllTrainsImpatient() {
    SpawnRing();
    Train* self = controller_.owner();
    const LevelController* level = LevelController::instance();
    // The spread speed divides the distance below, so zero or less spreads nothing.
    if (!self || !level || data_.impatienceSpreadRadiusPerSec <= 0.0f) return;
    for (Train* other : level->trains()) {
        if (!other || other == self) continue;
        const TrainEngine* engine = other->engine();
        // Decided when the ring fires, not when it arrives: a train whose engine is on now is left
        // out even if it stops before the ring gets there.
        if (engine && engine->engineOn) continue;
        // A train 30 units away with a spread of 10 per second catches it after 3 seconds.
        const float delay =
            glm::distance(self->GetPosition(), other->GetPosition()) / data_.impatienceSpreadRadiusPerSec;
        // The delayed call holds a ref and not a pointer, because the train may be gone by the
        // time it runs.
        engine::Ref<Train> target(*other);
        GameObjectUtils::ExecuteAfterDelay(*other, delay, [target] {
            Train* t = target.Get();
            if (!t) return;
            if (auto* c = t->GetTrainComponent<TrainController>()) c->CatchViralImpatience();
        });
    }
}

}  // namespace sy
