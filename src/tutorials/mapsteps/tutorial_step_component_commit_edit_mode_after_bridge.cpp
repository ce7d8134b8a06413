/*
 * Arms a one-shot bridge handler when the step ends, not when it starts. The handler puts off the
 * commit through the coroutine runner, then drops its own subscription and clears the flag that
 * StepEnded checks.
 */
#include "tutorials/mapsteps/tutorial_step_component_commit_edit_mode_after_bridge.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tiles/bridges/map_commit_bridge_window.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentCommitEditModeAfterBridge);

void TutorialStepComponentCommitEditModeAfterBridge::Read(const engine::FieldReader& r) {
    editState.name = r.Get<std::string>("editState", "");
}

void TutorialStepComponentCommitEditModeAfterBridge::StepEnded(const TutorialStepContext& context) {
    // A second step end before any bridge is built keeps the first subscription, so one bridge
    // still gives one commit.
    if (eventRegistered) return;
    eventRegistered = true;
    bridgeBuilt_ = MapCommitBridgeWindow::OnBuiltBridge.Subscribe([this, map = context.map] {
        const SimpleStateRef edit = editState;
        // The callback holds copies of the state reference and map handle, so it reads nothing
        // from the component when it runs.
        CoroutineRunner::CallbackThisFrame([edit, map] {
            if (MapContext* m = map.Get()) m->editSession.ValidateAndSaveLayout();
            const SimpleState* s = edit.state();
            StateManager* states = StateManager::instance();
            if (s && s->focused() && states) states->PopState();
        });
        bridgeBuilt_.Reset();
        eventRegistered = false;
    });
}

}  // namespace sy
