// The crash aftermath of every assembled round: the crash manager with its crash-scoring mode and the
// real-time cleaner's tuning, the crash allowance, the round's side of crash handling and crash feedback,
// the saved crash-prevention rules, near-miss tracking and the star dropper. Crash zones and water are
// placed by the level; the collision components come with the trains' definitions.
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/cargo/train_collision_star_dropper.h"
#include "round/crashes/crash_feedback_round.h"
#include "round/crashes/crash_prevention.h"
#include "round/crashes/crash_round_link.h"
#include "trains/components/crash/crash_counting.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/components/crash/realtime_crash_cleaner.h"
#include "trains/crash/crash_lives.h"
#include "trains/crash/crash_physics.h"
#include "trains/crash/train_crash_manager.h"

namespace sy {
namespace {

constexpr const char* CRASH_MANAGER_OBJECT_NAME = "TrainCrashManager";
constexpr const char* REALTIME_CLEANER_TUNING = "trains/crash/realtime_cleaner";
constexpr const char* IMPACT_FORCES = "trains/crash/impact_forces";
constexpr const char* IMPACT_FORCES_CRASH_MODE = "trains/crash/impact_forces_crash_mode";
// The crash-scoring object: its rewards, crash names and badges authored with it.
constexpr const char* CRASH_SCORING = "trains/crash/crash_scoring";

/// The authored crash-scoring object under the manager's, or a bare one when the game has none.
CrashCounting& MakeCrashScoring(engine::GameObject& manager) {
    if (engine::Resources::Exists(CRASH_SCORING))
        if (auto prefab = engine::Resources::Load<engine::Prefab>(CRASH_SCORING)) {
            engine::GameObject& scoring = engine::Instantiate(*prefab, &manager.transform());
            if (auto* counting = scoring.GetComponent<CrashCounting>()) return *counting;
            engine::Log::Error(
                "{0}: no CrashCounting on its root; crashes are scored without rewards or badges",
                prefab->file);
            engine::Destroy(&scoring);
        }
    return manager.AddComponent<CrashCounting>();
}

void AddCrashManager(engine::GameObject& round) {
    if (engine::FindObjectOfType<TrainCrashManager>(true)) return;
    engine::GameObject& go = engine::GameObject::Create(CRASH_MANAGER_OBJECT_NAME, &round.transform());
    TrainCrashManager& manager = go.AddComponent<TrainCrashManager>();
    manager.realtimeCrashCleaning =
        engine::Resources::Load<TrainCrashRealtimeCleanerData>(REALTIME_CLEANER_TUNING);
    // The wreck is blown apart by the impact: harder in rounds that are about crashing.
    manager.impactExplosionsDefault = engine::Resources::Load<TrainCrashImpactForces>(IMPACT_FORCES);
    manager.impactExplosionsCrashMode =
        engine::Resources::Load<TrainCrashImpactForces>(IMPACT_FORCES_CRASH_MODE);
    // Crash scoring waits, switched off, until a crash-objective round enters Game.
    CrashCounting& counting = MakeCrashScoring(go);
    counting.SetEnabled(false);
    manager.crashScoringSystem = &counting;
}

}  // namespace

void round_parts::AddCrashes(engine::GameObject& round) {
    RoundAssembly::EnsureInScene<CrashRoundLink>(round).SetRound(RoundContext::On(round));
    RoundAssembly::EnsureInScene<CrashFeedbackRound>(round).SetRound(RoundContext::On(round));
    AddCrashManager(round);
    RoundAssembly::EnsureInScene<TrainCrashLives>(round);
    RoundAssembly::EnsureInScene<EnablePreventCrashesIfCrashed>(round);
    RoundAssembly::EnsureInScene<DisablePreventCrashesWhenNoCrashesInRound>(round);
    RoundAssembly::EnsureInScene<TrainNearMissTracker>(round);
    RoundAssembly::EnsureInScene<TrainCollisionStarDropper>(round).SetRound(RoundContext::On(round));
}

}  // namespace sy
