// Every round gets a countdown on its own object (it moves itself in front of the camera), unless the scene
// brings one of its own. The view that draws the round hands it its animated object before it starts;
// without one, as in a round played headless, it stays idle.
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/states/run_ready_start_go.h"

namespace sy {

void round_parts::AddCountdown(engine::GameObject& round) {
    RunReadyStartGo* countdown = engine::FindObjectOfType<RunReadyStartGo>();
    if (!countdown)
        countdown = &engine::GameObject::Create("RunReadyStartGo").AddComponent<RunReadyStartGo>();
    countdown->SetRound(RoundContext::On(round));
}

}  // namespace sy
