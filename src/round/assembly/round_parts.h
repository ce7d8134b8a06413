#pragma once
// The round's own parts, in the order RoundAssembly adds them to every round it builds (each after the
// parts of the subsystems above it that come before it in RoundAssembly::Order).
#include "engine/object/game_object.h"

namespace sy::round_parts {

/// The countdown on its own object, unless the scene brings one.
void AddCountdown(engine::GameObject& round);
/// Statistics, score and cargo.
void AddStatistics(engine::GameObject& round);
/// What the trains ask of the round, and the carriage pool.
void AddTrainLinks(engine::GameObject& round);
/// Stars, boosts and pickups.
void AddExtras(engine::GameObject& round);
/// Touch input, the connection graph, the fallback camera and touch recording.
void AddInput(engine::GameObject& round);
/// Crash handling and its aftermath.
void AddCrashes(engine::GameObject& round);
/// What a player reads off the round: impatience, warning lights, track bits, touch feedback.
void AddFeedback(engine::GameObject& round);

}  // namespace sy::round_parts
