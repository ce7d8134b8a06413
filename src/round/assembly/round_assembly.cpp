/*
 * Keeps two lists of round parts, a fixed one for the round itself and one filled by RegisterPart,
 * and merges them by order number whenever they are read. Build makes the root object with its
 * context, states and level controller, then runs the merged parts on it one after another. A part
 * joins a round only if it was registered before that round's Build reached the parts.
 */
#include "round/assembly/round_assembly.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_game.h"
#include "round/states/state_pause.h"
#include "round/states/state_post_game.h"
#include "round/states/state_pre_game.h"
#include "round/states/state_wait_for_crash.h"

namespace sy {
namespace {

struct RegisteredPart {
    std::string name;
    int order = 0;
    RoundAssembly::Part part;
};

// The round's own parts: every round it builds has them.
const std::vector<RegisteredPart>& OwnParts() {
    static const std::vector<RegisteredPart> parts{
        {"RoundCountdown", RoundAssembly::ROUND_COUNTDOWN, round_parts::AddCountdown},
        {"RoundStatistics", RoundAssembly::ROUND_STATISTICS, round_parts::AddStatistics},
        {"RoundTrainLinks", RoundAssembly::ROUND_TRAIN_LINKS, round_parts::AddTrainLinks},
        {"RoundExtras", RoundAssembly::ROUND_EXTRAS, round_parts::AddExtras},
        {"RoundInput", RoundAssembly::ROUND_INPUT, round_parts::AddInput},
        {"RoundCrashes", RoundAssembly::ROUND_CRASHES, round_parts::AddCrashes},
        {"RoundFeedback", RoundAssembly::ROUND_FEEDBACK, round_parts::AddFeedback},
    };
    return parts;
}

// The parts of the subsystems above the round, as they registered.
std::vector<RegisteredPart>& Parts() {
    // Made on first use, so a part can register while other static objects are still being
    // initialised.
    static std::vector<RegisteredPart> parts;
    return parts;
}

// The pointers lead into the two lists and hold only until the next RegisterPart, whose push_back
// may move the elements. Orders are unique across both lists, so the unstable sort still gives one
// fixed result.
std::vector<const RegisteredPart*> Sorted() {
    std::vector<const RegisteredPart*> sorted;
    for (const RegisteredPart& p : OwnParts())
        sorted.push_back(&p);
    for (const RegisteredPart& p : Parts())
        sorted.push_back(&p);
    std::sort(sorted.begin(), sorted.end(),
              [](const RegisteredPart* a, const RegisteredPart* b) { return a->order < b->order; });
    return sorted;
}

}  // namespace

// The round's own places count too: another name at 100 collides with RoundCountdown and throws.
// Registering the same name and place again keeps the first function and drops the new one.
bool RoundAssembly::RegisterPart(std::string name, int order, Part part) {
    std::vector<RegisteredPart>& parts = Parts();
    for (const RegisteredPart* p : Sorted()) {
        if (p->order == order && p->name == name) return true;  // installed again: it is there
        if (p->order == order)
            throw std::logic_error("Round parts " + p->name + " and " + name + " share the place " +
                                   std::to_string(order) + " in the round's assembly order");
    }
    parts.push_back({std::move(name), order, std::move(part)});
    return true;
}

std::vector<std::string> RoundAssembly::PartNames() {
    std::vector<std::string> names;
    for (const RegisteredPart* p : Sorted())
        names.push_back(p->name);
    return names;
}

engine::GameObject& RoundAssembly::Build() {
    engine::GameObject& root = engine::GameObject::Create("Round");
    RoundContext& context = RoundContext::On(root);
    // Called for its side effect: the trains' object exists before the states and parts are added.
    context.trains();
    context.SetStates(root.AddComponent<GameStateManager>());
    context.SetTimer(root.AddComponent<GameTimer>());
    root.AddComponent<StatePreGame>();
    root.AddComponent<StateGame>();
    root.AddComponent<StatePause>();
    root.AddComponent<StateWaitForCrash>();
    root.AddComponent<StatePostGame>();
    root.AddComponent<StateCountCargo>();
    context.SetLevelController(engine::GameObject::Create("LevelController").AddComponent<LevelController>());
    for (const RegisteredPart* p : Sorted()) {
        // Calling an empty std::function would throw. Such a part still holds its place and shows
        // in PartNames.
        if (!p->part) continue;
        p->part(root);
    }
    return root;
}

}  // namespace sy
