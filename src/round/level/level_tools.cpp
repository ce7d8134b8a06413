/*
 * Runs two operations on whatever level is loaded, finding their objects by search rather than by
 * parameter. Both return a count and log it; replacing signs first needs a sign creator and a
 * world container.
 */
#include "round/level/level_tools.h"

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "round/feedback/signs/track_lollipop_creator.h"
#include "round/feedback/signs/world_track_bits_creator.h"
#include "round/level/world_container.h"
#include "track/track_mesh_reference.h"

namespace sy {

int LevelTools::FitTrackMeshes() {
    int fitted = 0;
    for (TrackMeshReference* reference : engine::FindObjectsOfType<TrackMeshReference>(true))
        if (reference->TrackUpdate()) ++fitted;
    engine::Log::Info("Level tools: {0} track meshes fitted", fitted);
    return fitted;
}

int LevelTools::ReplaceSignsWithPlacements() {
    // The loaded round's sign creator.
    const auto* bits = engine::FindObjectOfType<WorldTrackBitsCreator>(true);
    TrackLollipopCreator* creator = bits ? bits->lollipopCreator.get() : nullptr;
    if (!creator || !WorldContainer::instance()) {
        engine::Log::Warning("Level tools: no level with exit signs is loaded");
        return -1;
    }
    const int replaced = creator->ReplaceLollipopPrefabWithPlacement();
    // A negative result goes straight back and the signs are not put up again. Zero is no failure:
    // the signs still go up and the count is logged.
    if (replaced < 0) return replaced;
    creator->PutPrefabsInWorld();
    engine::Log::Info("Level tools: {0} signs stand on placements now", replaced);
    return replaced;
}

}  // namespace sy
