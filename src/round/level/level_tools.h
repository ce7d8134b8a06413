#pragma once
// LevelTools: level-authoring operations run on the level loaded in the game (the debug options offer them
// in a build with the debug panel): fit every extra track mesh to its track, and turn the level's exit
// signs, hand-placed ones included, into placements where they stand (the signs then go up again from
// those placements, as at the next start of the level).
namespace sy {

struct LevelTools {
    /// The number of extra track meshes fitted.
    static int FitTrackMeshes();
    /// The number of signs turned into placements; -1 (logged) when no level with signs is loaded.
    static int ReplaceSignsWithPlacements();
};

}  // namespace sy
