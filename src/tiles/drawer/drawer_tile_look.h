#pragma once
// DrawerTileLook: a plain look for a track tile until the map draws tiles itself: a flat plate in the
// tile value's colour with a dark rail from each joined side to the middle, a box the pointer hits, the
// hover that lifts it while it is selected, and the lift that sets it on raised terrain.
namespace sy {

class TrackTilePiece;

class DrawerTileLook {
  public:
    /// Gives the tile its plate, rails and collider (once; a tile with a look gets its plate redone, one
    /// with another renderer is left alone).
    static void Apply(TrackTilePiece& tile);
};

}  // namespace sy
