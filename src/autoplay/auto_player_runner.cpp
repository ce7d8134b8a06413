/*
 * Finds the automated player's controller at Awake and later switches it on in two stages: a
 * static call checks whether a start is allowed and activates the controller's object, then a
 * routine waits and starts the player. The static call works on whichever runner holds instance_,
 * and the routine belongs to that runner.
 */
#include "autoplay/auto_player_runner.h"

#include "autoplay/auto_play_controller.h"
#include "engine/app/application.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_COMPONENT(AutoPlayerRunner);

void AutoPlayerRunner::Read(const engine::FieldReader& r) {
    r.Read("controller", controllerObject);
}

void AutoPlayerRunner::Awake() {
    // The first living runner keeps the place: a later duplicate does not take it, and OnDestroy
    // clears it only for its holder.
    if (!instance_.IsAlive()) instance_ = this;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name == controllerObject)
            controller_ = child->gameObject().GetComponent<AutoPlayController>();
    // Searches more widely when no child has the configured name or the child found lacks the
    // component.
    if (!controller_.IsAlive()) controller_ = engine::FindObjectOfType<AutoPlayController>(true);
}

AutoPlayController* AutoPlayerRunner::controller() const {
    return controller_.Get();
}

void AutoPlayerRunner::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void AutoPlayerRunner::StartAutoPlayer() {
    AutoPlayerRunner* runner = instance();
    if (!runner) {
        engine::Log::Warning("AutoPlayerRunner: no runner in the scene; the automated player cannot start");
        return;
    }
    AutoPlayController* controller = runner->controller();
    if (AutoPlayController::IsRunning || !controller) return;
    if (mayStart && !mayStart()) {
        engine::Log::Warning(
            "AutoPlayerRunner: the automated player starts only with --autoplay or in a "
            "build with the debug tools");
        return;
    }
    // A run that records the round's touches keeps the player's draws apart from the game's, so that the
    // recording replays to the round it was made in.
    if (!engine::Application::commandLine().record.empty())
        controller->ownRandom = engine::Xorshift128::StateFromSeed(
            static_cast<int>(engine::Application::commandLine().seed.value_or(0)) + 1);
    controller->gameObject().SetActive(true);
    engine::StartRoutine(*runner, runner->DelayedStart());
}

engine::Routine AutoPlayerRunner::DelayedStart() {
    co_await engine::WaitRealSeconds{START_DELAY};
    // Both are tested again after the wait: the controller may be gone, or another call within the
    // same second may already have started the player.
    if (AutoPlayController* c = controller_.Get(); c && !AutoPlayController::IsRunning) c->StartAutoplayer();
}

}  // namespace sy
