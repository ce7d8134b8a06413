/*
 * Waits from the step's start for the whole tutorial to finish, then schedules the gift of tiles
 * and the follow-up tutorial. The subscription has to outlive the step, so StepEnded leaves it
 * alone and the handler resets it.
 */
#include "tutorials/mapsteps/tutorial_step_component_give_tiles_to_player.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tile_tutorials_link.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentGiveTilesToPlayer);

void TutorialStepComponentGiveTilesToPlayer::Read(const engine::FieldReader& r) {
    // Cleared first, so reading again replaces the list. An entry without a "value" counts as
    // Wood.
    tilesToGive.clear();
    if (r.Has("tilesToGive"))
        for (const engine::FieldReader& t : r.Array("tilesToGive"))
            tilesToGive.push_back(
                {ReadCatalogueShape(t, "tile"), ReadTileValue(t, "value", TileValue::Wood)});
    r.Read("playTutorialForTiles", playTutorialForTiles);
}

void TutorialStepComponentGiveTilesToPlayer::StepStarted(const TutorialStepContext& context) {
    // With no runner events there is no finish to wait for, and no tiles are given.
    if (!context.events) return;
    // Waits for the end of the whole tutorial, not of this step.
    tutorialFinished_ = context.events->OnTutorialFinished.Subscribe([this](TutorialData&) {
        tutorialFinished_.Reset();
        const std::vector<TileValueDefinition> tiles = tilesToGive;
        const std::string tutorial = playTutorialForTiles;
        // Works on copies of both settings, with the tiles given before the tutorial about them is
        // queued.
        CoroutineRunner::CallbackThisFrame([tiles, tutorial] {
            PlayerTileBank::GiveNewTilesToPlayer(tiles);
            if (!tutorial.empty()) TileTutorialsLink::QueueIfNew(tutorial);
        });
    });
}

}  // namespace sy
